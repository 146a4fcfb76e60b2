#pragma once
// The text-entry window "Program line entry.": a text box, a keypad of 51
// keys that append characters and program tokens, a "Lower Case" option for
// the keypad's letters, and OK and Cancel. OK hands the line to the
// programming window's label InputLabel. Every way out unloads the window.

#include "platform/Controls.h"
#include "platform/Window.h"

#include <QPointer>

class InputTextForm : public vb::SingleWindow<InputTextForm> {
public:
    InputTextForm()
        : SingleWindow(QStringLiteral("InputTextForm"))
    {
    }

    // Controls (reaching one loads the window).
    vb::Frame3D& Input_Value_Box() { return *loaded(Input_Value_Box_); }
    vb::Label& Message() { return *loaded(Message_); }
    vb::Label& Label1() { return *loaded(Label1_); }
    vb::TextBox& InputValue() { return *loaded(InputValue_); }
    vb::ControlArray<vb::CommandButton>& Digits() { return loaded(Digits_); }
    vb::CheckBox& Check1() { return *loaded(Check1_); }
    vb::CommandButton& OK() { return *loaded(OK_); }
    vb::CommandButton& Cancel() { return *loaded(Cancel_); }

    void Digits_Click(int16_t Index);
    void OK_Click();
    void Cancel_Click();

    // The text a keypad key appends as the key table gives it ("" outside 0 to 50).
    static QString keyText(int index);

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void AcceptText();

    QPointer<vb::Frame3D> Input_Value_Box_;
    QPointer<vb::Label> Message_, Label1_;
    QPointer<vb::TextBox> InputValue_;
    QPointer<vb::CheckBox> Check1_;
    QPointer<vb::CommandButton> OK_, Cancel_;
    vb::ControlArray<vb::CommandButton> Digits_;
};
