#pragma once
// The graph editor: up to three expressions of x, evaluated at one x with
// nineteen variables (single values, x, the range x1 to x2 and the arrays k
// and q whose sums are g and h), and plotted as a line chart over the range.
// Expressions are typed or built on the expression keypad; the centre area
// shows the chart, the keypad or the notes.
//
// It makes itself CurrentForm (for the value entry) but offers no topic
// toolbar. Closing it discards its script engine with the variables; the
// view and clear toggles and the edit line live on.

#include "editors/KeypadEditorWindow.h"
#include "platform/ChartControl.h"

#include <QComboBox>
#include <QPointer>

class GraphEditor : public KeypadEditorWindow {
public:
    GraphEditor();
    ~GraphEditor() override;
    static GraphEditor& instance() { return vb::Windows::get<GraphEditor>(); }

    static constexpr int EquationCount = 3;
    static constexpr int VariableCount = 19;
    static constexpr int16_t XIndex = 6, X1Index = 7, X2Index = 8, FirstKIndex = 9;
    // The chart's range of x is held to this magnitude.
    static constexpr int RangeLimit = 1000;

    void results() override;
    // The chart view copies the chart; the edit view copies the picture.
    bool copiesChart() const override { return !ExamplesShown; }

    // Controls (reaching one loads the window).
    vb::ControlArray<vb::TextBox>& EquationTextBox() { return loaded(EquationTextBox_); }
    vb::ControlArray<vb::Label>& Label1() { return loaded(Label1_); }
    vb::ControlArray<vb::Label>& Label4() { return loaded(Label4_); }
    vb::ControlArray<vb::CommandButton>& Clear() { return loaded(Clear_); }
    vb::CommandButton& Examples() { return *loaded(Examples_); }
    vb::CommandButton& ReFreshButton() { return *loaded(ReFreshButton_); }
    vb::CheckBox& Check1() { return *loaded(Check1_); }
    vb::CheckBox& Check2() { return *loaded(Check2_); }
    QComboBox& Combo1() { return *loaded(Combo1_); }
    QComboBox& Combo2() { return *loaded(Combo2_); }
    vb::Label& Label9() { return *loaded(Label9_); }
    vb::Label& SSPanel3() { return *loaded(SSPanel3_); }
    vb::Frame3D& Frame() { return *loaded(Frame_); }
    vb::ChartControl* MSChart1() override { return loaded(MSChart1_); }

    void SelectButton_Click(int16_t Index) override;
    void InputLabel_Change(int index) override;
    void Clear_Click(int16_t Index);
    void Combo1_Click();
    void Combo2_Click();
    void Check1_Click();
    void Check2_Click();
    void Examples_Click();
    // 1 Notes, 2 Graphs.
    void Toolbar1_ButtonClick(int Button) override;
    void MoveTo_Click();
    void ReFreshButton_Click();

    int RangeX1 = -100, RangeX2 = 100;
    int16_t StatisticsFlag = 0;
    bool ExamplesShown = false;
    bool EquationsCleared = false;
    bool ValuesCleared = false;

protected:
    void createEditorControls(QWidget* form) override;
    void editorControlsDestroyed() override;
    void Form_Load() override;

private:
    void ShowVariables();
    void RecalculateGraphs();
    void PlotAllExpressions();
    // Samples the three expressions over the range: F rows per unit of x, x = (i - 1) / G.
    void plotChart(int F, int G);
    void ShowExamples();
    void ShowGraphsView();
    void SetDefaultValues();
    void SetDefaultEquations();
    void enterRange(int16_t index);
    void enterVariable(int16_t index);

    // The prompt whose value entry was opened last, and its label then.
    int16_t entryIndex_ = -1;
    QString captionBeforeEntry_;
    QPointer<vb::Frame3D> Frame_;
    QPointer<vb::Label> Label9_, SSPanel3_;
    QPointer<vb::CommandButton> ReFreshButton_, Examples_;
    QPointer<vb::CheckBox> Check1_, Check2_;
    QPointer<QComboBox> Combo1_, Combo2_;
    QPointer<vb::ChartControl> MSChart1_;
    vb::ControlArray<vb::CommandButton> Clear_;
    vb::ControlArray<vb::Label> Label1_, Label4_;
    vb::ControlArray<vb::TextBox> EquationTextBox_;
};
