/*
 * Builds the controls of the "Parameters." window. A vertical layout holds the heading, the
 * message and a framed grid with the input box and the output label, with three multiplier buttons
 * on its third row, followed by OK and Cancel. Thirty-nine keypad buttons are made hidden and left
 * out of every layout. controlsDestroyed empties both button arrays.
 */
#include "shell/InputForm.h"

#include <QGridLayout>
#include <QVBoxLayout>

void InputForm::createControls(QWidget* form)
{
    form->setWindowTitle(QStringLiteral("Parameters."));
    auto* layout = new QVBoxLayout(form);
    Heading_ = new vb::Label(form);
    Message_ = new vb::Label(form);
    Input_Value_Box_ = new vb::Frame3D(form);
    auto* box = new QGridLayout(Input_Value_Box_);
    Label1_ = new vb::Label(Input_Value_Box_);
    InputValue_ = new vb::TextBox(Input_Value_Box_);
    Label2_ = new vb::Label(Input_Value_Box_);
    OutputValue_ = new vb::Label(Input_Value_Box_);
    box->addWidget(Label1_, 0, 0);
    box->addWidget(InputValue_, 0, 1);
    box->addWidget(Label2_, 1, 0);
    box->addWidget(OutputValue_, 1, 1);
    // Indexes 0 to 38 make 39 buttons.
    for (int i = 0; i <= 38; ++i) {
        auto* b = new vb::CommandButton(form);
        b->hide();
        Digits_.add(i, b);
    }
    for (int i = 1; i <= 3; ++i) {
        auto* b = new vb::CommandButton(form);
        MultOption_.add(i, b);
        // MultOption index 1 to 3 goes to grid column 0 to 2 on row 2.
        box->addWidget(b, 2, i - 1);
    }
    OK_ = new vb::CommandButton(form);
    OK_->setCaption(QStringLiteral("OK"));
    Cancel_ = new vb::CommandButton(form);
    Cancel_->setCaption(QStringLiteral("Cancel"));
    layout->addWidget(Heading_);
    layout->addWidget(Message_);
    layout->addWidget(Input_Value_Box_);
    layout->addWidget(OK_);
    layout->addWidget(Cancel_);
}

void InputForm::controlsDestroyed()
{
    // Emptying the arrays keeps them from holding buttons that were destroyed with the window.
    Digits_.clear();
    MultOption_.clear();
}
