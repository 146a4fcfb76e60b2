#pragma once
// The value-entry window "Parameters.": a keypad and a text box for one value
// of a given input kind, with unit multipliers. Loaded afresh for each value
// and unloaded when the value is accepted or cancelled, or when another window
// of the program becomes active.
//
// The road of an accepted value is synchronous: acceptance writes the
// formatted value into the target label, whose change handler (inside the
// write) reads InputValue, may run the range check and redraws; only then is
// this window unloaded.

#include "platform/Controls.h"
#include "platform/Window.h"
#include "windows/InputKinds.h"

#include <cstdint>

class InputForm : public vb::SingleWindow<InputForm> {
public:
    InputForm();

    // Controls (reaching one loads the window).
    vb::Frame3D& Input_Value_Box() { return *loaded(Input_Value_Box_); }
    vb::Label& Message() { return *loaded(Message_); }
    vb::Label& Heading() { return *loaded(Heading_); }
    vb::Label& Label1() { return *loaded(Label1_); }
    vb::TextBox& InputValue() { return *loaded(InputValue_); }
    vb::Label& Label2() { return *loaded(Label2_); }
    vb::Label& OutputValue() { return *loaded(OutputValue_); }
    vb::ControlArray<vb::CommandButton>& Digits() { return loaded(Digits_); }
    vb::ControlArray<vb::CommandButton>& MultOption() { return loaded(MultOption_); } // indexes 1 to 3
    vb::CommandButton& Cancel() { return *loaded(Cancel_); }
    vb::CommandButton& OK() { return *loaded(OK_); }

    // The window's own variables (kept while unloaded).
    QString TypedText;
    double EntryValue = 0; // the value in effect, in the kind's base unit
    double TypedValue = 0; // the value as keyed, before any multiplier
    QString FormattedValue;

    // Handlers, public so that tests and the keyboard reach them alike.
    void Heading_Change();
    void SetMultipliersEnabled(bool Enable);
    void InputValue_KeyPress(int16_t& CharCode);
    void Digits_Click(int16_t Index);
    void MultOption_Click(int16_t Index);
    void OK_Click();
    void Cancel_Click();

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;

private:
    void AcceptValue();
    // The kind written in the heading; nullptr for a text that is no kind.
    const InputKind* kind();
    // Hint and keypad for the kind (the activation set-up).
    void setUpKeypad();
    // Reads the box as the topic windows will and formats that value, so the
    // formatted value always matches what is handed on.
    void formatFromBox();
    // Writes the box without taking the change as a typed edit.
    void writeBox(const QString& text);
    void focusBoxIfMultipliersEnabled();

    QPointer<vb::Frame3D> Input_Value_Box_;
    QPointer<vb::Label> Message_, Heading_, Label1_, Label2_, OutputValue_;
    QPointer<vb::TextBox> InputValue_;
    QPointer<vb::CommandButton> Cancel_, OK_;
    vb::ControlArray<vb::CommandButton> Digits_, MultOption_;

    bool writingBox_ = false;
    // Depth of the handlers that end an entry: a deactivation while one runs
    // (its own message boxes, the topic window's redraw) must not unload.
    int busy_ = 0;
};
