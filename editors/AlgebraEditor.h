#pragma once
// The algebra editor: eight expression lines, each a stage of simplifying the
// first, evaluated top to bottom for the same fourteen variables, so that a
// wrong step shows as a different result. Line k's result is held as Rk for
// the lines of the next pass; four passes after each change let such
// references settle. Lines are typed or built on the expression keypad; the
// window's toolbar switches between the keypad and the notes.
//
// It makes itself CurrentForm (for the value entry) but offers no topic
// toolbar. Closing it discards its script engine with the variables; the
// edit line's state and the toggles' flags live on.

#include "editors/KeypadEditorWindow.h"

#include <QPointer>

class AlgebraEditor : public KeypadEditorWindow {
public:
    AlgebraEditor();
    ~AlgebraEditor() override;
    static AlgebraEditor& instance() { return vb::Windows::get<AlgebraEditor>(); }

    static constexpr int LineCount = 8;
    static constexpr int VariableCount = 14;

    // The full evaluation after a change.
    void results() override;

    // Controls (reaching one loads the window).
    vb::ControlArray<vb::CommandButton>& Command1() { return loaded(Command1_); }
    vb::ControlArray<vb::TextBox>& ExpressionTextBox() { return loaded(ExpressionTextBox_); }
    vb::ControlArray<vb::Label>& Label4() { return loaded(Label4_); }
    vb::ControlArray<vb::Label>& Label11() { return loaded(Label11_); }
    vb::ControlArray<vb::CommandButton>& Clear() { return loaded(Clear_); }
    vb::Label& Label1() { return *loaded(Label1_); }
    vb::Label& Label7() { return *loaded(Label7_); }
    vb::Label& Label8() { return *loaded(Label8_); }
    vb::Label& Label9() { return *loaded(Label9_); }
    vb::Label& Label10() { return *loaded(Label10_); }
    vb::Label& Label12() { return *loaded(Label12_); }
    vb::Frame3D& Frame() { return *loaded(Frame_); }
    vb::CommandButton& ReFreshButton() { return *loaded(ReFreshButton_); }

    void SelectButton_Click(int16_t Index) override;
    void InputLabel_Change(int index) override;
    void Clear_Click(int16_t Index);
    // 1 "Notes", 2 "Edit Expressions".
    void Toolbar1_ButtonClick(int Button) override;
    void MoveTo_Click();
    void ReFreshButton_Click();
    void Command1_Click(int16_t Index);

    bool ExpressionsCleared = false;
    bool ValuesCleared = false;

protected:
    void createEditorControls(QWidget* form) override;
    void editorControlsDestroyed() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void ShowVariables();
    void RecalculateExpressions();
    // False when Esc stopped the pass: the passes after it are left out too.
    bool EvaluateAllExpressions();
    void SetSampleValues();
    void SetSampleExpressions();
    void colourLines();
    void clearLines();
    void clearValues();

    QPointer<vb::Frame3D> Frame_;
    QPointer<vb::Label> Label1_, Label7_, Label8_, Label9_, Label10_, Label12_;
    QPointer<vb::CommandButton> ReFreshButton_;
    vb::ControlArray<vb::CommandButton> Command1_, Clear_;
    vb::ControlArray<vb::Label> Label4_, Label11_;
    vb::ControlArray<vb::TextBox> ExpressionTextBox_;
};
