#pragma once
// The equation editor: one expression in the variables a, b, c, d, x and y,
// typed or built on a keypad, evaluated by the window's own script engine.
// Values arrive through the value-entry window; Enter shows the expression's
// value, Rounding rounds the shown value to two decimals. The window is never
// CurrentForm. Closing it discards the engine and its variables; EquationText
// and ExponentPending live on.

#include "editors/EditorWindow.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QPointer>

class EquationEditor : public EditorWindow<vb::SingleWindow<EquationEditor>> {
public:
    EquationEditor();
    ~EquationEditor() override;

    static constexpr int VariableCount = 6;

    // Controls (reaching one loads the window).
    vb::PictureBox& Picture1() { return *loaded(Picture1_); }
    vb::Frame3D& Frame() { return *loaded(Frame_); }
    vb::TextBox& EquationTextBox() { return *loaded(EquationTextBox_); }
    vb::ControlArray<vb::CommandButton>& Digits() { return loaded(Digits_); }
    vb::CommandButton& Enter() { return *loaded(Enter_); }
    vb::Label& Label1() { return *loaded(Label1_); }
    vb::Label& Label5() { return *loaded(Label5_); }
    vb::CommandButton& Rounding() { return *loaded(Rounding_); }
    vb::Label& Label3() { return *loaded(Label3_); }
    vb::Label& Label4() { return *loaded(Label4_); }
    vb::Panel3D& Panel3D1() { return *loaded(Panel3D1_); }
    vb::Label& Label2() { return *loaded(Label2_); }
    vb::ControlArray<vb::CommandButton>& SelectButton() { return loaded(SelectButton_); }
    vb::ControlArray<vb::Label>& InputLabel() { return loaded(InputLabel_); }

    // Evaluates the expression line and shows its value in Label4.
    void results();

    void SelectButton_Click(int16_t Index);
    void InputLabel_Change(int16_t Index);
    void EquationTextBox_Change();
    void Digits_Click(int16_t Index);
    void Enter_Click();
    void Rounding_Click();

    // The expression as the keypad builds it.
    QString EquationText;
    // Set by "E": the next sign key goes in without its blanks.
    bool ExponentPending = false;

protected:
    void createEditorControls(QWidget* form) override;
    void editorControlsDestroyed() override;
    void Form_Load() override;

private:
    void OpenEditorInput(const QString& Kind, int16_t Index);
    void ShowVariables();
    void EvaluateEquation();

    QPointer<vb::PictureBox> Picture1_;
    QPointer<vb::Frame3D> Frame_;
    QPointer<vb::TextBox> EquationTextBox_;
    QPointer<vb::CommandButton> Enter_, Rounding_;
    QPointer<vb::Label> Label1_, Label5_, Label3_, Label4_, Label2_;
    QPointer<vb::Panel3D> Panel3D1_;
    vb::ControlArray<vb::CommandButton> Digits_, SelectButton_;
    vb::ControlArray<vb::Label> InputLabel_;
};
