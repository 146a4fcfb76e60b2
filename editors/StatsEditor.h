#pragma once
// The statistics editor: a frequency table of up to sixteen rows, entered
// through the value-entry window, drawn at once as one of seven charts. The
// table lives in the captions of the row labels; every chart reads them
// again. Choosing a chart kind loads that kind's sample table.
//
// It takes part in the shared state as an editor: activated, it becomes
// CurrentForm (its chart kind is its SubTopic slot) but offers no topic
// toolbar.

#include "common/TopicWindow.h"
#include "editors/EditorWindow.h"
#include "editors/StatsCharts.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QPointer>

#include <QComboBox>
class QToolBar;

class StatsEditor : public EditorWindow<TopicWindow> {
public:
    StatsEditor();
    ~StatsEditor() override;
    static StatsEditor& instance() { return vb::Windows::get<StatsEditor>(); }

    static constexpr const char* Name = "StatsEditor";
    static constexpr int Rows = 16;
    static constexpr int Slot = 126;
    // The largest numbers an entry puts in the table; larger ones are
    // restricted to them. Frequencies are 16-bit. The values are held as
    // Singles, which hold every whole number up to 2^24 exactly.
    static constexpr int LargestFrequency = 32767;
    static constexpr int LargestValue = 16777216;

    int TopicSlot() const override { return Slot; }
    // Shows the window in front with the chart kind of its slot, as a choice
    // of that kind in the list does.
    void Proc_1() override;
    // Redraws the chart of the current table.
    void results() override;
    bool isToolWindow() const override { return true; }
    bool hasTheoryButton() const override { return false; }

    // Controls (reaching one loads the window).
    vb::PictureBox* Picture1() override { return loaded(Picture1_); }
    vb::PictureBox* Calcbox() override { return loaded(Calcbox_); }
    vb::Label& Label9() { return *loaded(Label9_); }
    vb::Label& Label2() { return *loaded(Label2_); }
    vb::Panel3D& SSPanel2() { return *loaded(SSPanel2_); }
    QComboBox& Combo1() { return *loaded(Combo1_); }
    QComboBox& Combo2() { return *loaded(Combo2_); }
    vb::ControlArray<vb::Label>& Nlabel() { return loaded(Nlabel_); }
    vb::ControlArray<vb::Label>& Values() { return loaded(Values_); }
    vb::ControlArray<vb::Label>& Values1() { return loaded(Values1_); }
    vb::ControlArray<vb::Label>& Freq() { return loaded(Freq_); }

    // The chart kind shown, 0 to 6.
    int chartKind() const;
    // The table as the charts read it.
    StatsTable table();

    void Combo1_Click();
    void Combo2_Click();
    // 1 "Notes", 2 "Graphs".
    void Toolbar1_ButtonClick(int Button);
    // Hides the notes and calculations windows (without loading them).
    void Picture1_Click();
    void Values_Click(int16_t Index);
    void Values1_Click(int16_t Index);
    void Freq_Click(int16_t Index);
    void Values_Change(int16_t Index);
    void Values1_Change(int16_t Index);
    void Freq_Change(int16_t Index);
    void DrawChart();

    QString WindowTitle = QStringLiteral("STATISTICS EDITOR");
    int16_t LastRow = 15;
    // The column clicked last: 0 value, 1 value to, 2 frequency.
    int16_t InputColumn = 0;

protected:
    void createEditorControls(QWidget* form) override;
    void editorControlsDestroyed() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void SelectChartKind();
    void LayoutDataColumns();
    void LoadSampleData();
    void FillEqualClasses();
    void OpenStatsInput(const QString& Kind, int16_t Index, QWidget* beside);
    void ShowStatsTheory();
    void openEntry(int16_t column, vb::Label& label, int16_t Index);
    void valueChanged(vb::Label& label);
    // The number a change of `label` brings: the value entry's box while it
    // writes the label (the label may show it shortened or as a word), else
    // the caption.
    double enteredValue(vb::Label& label);
    // Holds an entry within `largest`, with the range message.
    void restrictEntry(vb::Label& label, double& value, int largest);
    // Writes captions without their change handlers taking them as entries.
    void setCaptionQuietly(vb::Label& label, const QString& caption);

    bool writingTable_ = false;
    QPointer<vb::PictureBox> Picture1_, Calcbox_;
    QPointer<vb::Label> Label9_, Label2_, Label1_;
    QPointer<vb::Panel3D> SSPanel1_, SSPanel2_;
    QPointer<QComboBox> Combo1_, Combo2_;
    QPointer<QToolBar> Toolbar1_;
    vb::ControlArray<vb::Label> Nlabel_, Values_, Values1_, Freq_;
};
