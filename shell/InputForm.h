#pragma once
// The value-entry window "Parameters.": a keypad and a text box for one value
// of a given input kind, with unit multipliers. Loaded afresh for each value.
// (Skeleton: controls only; keys, formatting and acceptance come next.)

#include "platform/Controls.h"
#include "platform/Window.h"

class InputForm : public vb::SingleWindow<InputForm> {
public:
    InputForm() : SingleWindow(QStringLiteral("InputForm")) {}

    // Controls (reaching one loads the window).
    vb::Frame3D& Input_Value_Box() { form(); return *Input_Value_Box_; }
    vb::Label& Message() { form(); return *Message_; }
    vb::Label& Heading() { form(); return *Heading_; }
    vb::Label& Label1() { form(); return *Label1_; }
    vb::TextBox& InputValue() { form(); return *InputValue_; }
    vb::Label& Label2() { form(); return *Label2_; }
    vb::Label& OutputValue() { form(); return *OutputValue_; }
    vb::ControlArray<vb::CommandButton>& Digits() { form(); return Digits_; }
    vb::ControlArray<vb::CommandButton>& MultOption() { form(); return MultOption_; }  // indexes 1 to 3
    vb::CommandButton& Cancel() { form(); return *Cancel_; }
    vb::CommandButton& OK() { form(); return *OK_; }

    // The window's own variables (kept while unloaded).
    QString TypedText;
    double EntryValue = 0;
    double TypedValue = 0;
    QString FormattedValue;

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    QPointer<vb::Frame3D> Input_Value_Box_;
    QPointer<vb::Label> Message_, Heading_, Label1_, Label2_, OutputValue_;
    QPointer<vb::TextBox> InputValue_;
    QPointer<vb::CommandButton> Cancel_, OK_;
    vb::ControlArray<vb::CommandButton> Digits_, MultOption_;
};
