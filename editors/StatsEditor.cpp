/*
 * Builds and runs the statistics editor window. It holds a chart picture, a table panel of up to
 * sixteen rows of x1, x2 and frequency cells, a chart-kind list and a row-count list. Choosing a
 * kind stores it in the shared SubTopic slot, lays out which columns show and which cells can be
 * edited, loads that kind's sample data and redraws. chartKind reads the kind back from the slot,
 * clamped to 0 to 6. Clicking a cell opens the value entry, whose writes arrive as Change events
 * that check the range, refill equal classes where the kind has them, and redraw through table()
 * and drawStatsChart. The Change handlers return at once while writingTable_ or
 * Shared.SuppressInput is set.
 */
#include "editors/StatsEditor.h"

#include "editors/FormLayout.h"

#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "editors/FrequencyTable.h"
#include "editors/StatsNotes.h"
#include "frame/RangeCheck.h"
#include "frame/TopicFrame.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"
#include "windows/MainWindowLink.h"
#include "windows/Theory.h"

#include <QComboBox>
#include <QToolBar>

#include <algorithm>

namespace {

using formlayout::place;
using formlayout::px;
using formlayout::setBackground;

// The window is held at 14235 by 10665 twips, frame included.
constexpr int StatsFormWidth = clientWidthOf(14235);
constexpr int StatsFormHeight = clientHeightOf(10665);
// Rows start 600 twips down the panel and step 360. Row 15 therefore sits at 6000, above the No.
// Values row at 6600.
constexpr int TableRowTop = 600;
constexpr int TableRowStep = 360;

// The column headers keep their runs of blanks so the words stand over the columns.
const char* const Headers[StatsChartKinds] = { "Data(x)       Freq.(f)", "Class x1 to x2    Freq.(f)",
    "Labels          Freq.(f)", "Class x1 to x2    Freq.(f)", "Class x1 to x2    Freq.(f)",
    "Class x1 to x2    Freq.(f)", "Labels          Freq.(f)" };

// The label captions loaded as sample data for kinds 2 and 6.
const char* const Months[StatsEditor::Rows] = { "JAN 07", "FEB 07", "MAR 07", "APR 07", "MAY 07", "JUN 07", "JUL 07",
    "AUG 07", "SEP 07", "OCT 07", "NOV 07", "DEC 07", "JAN 08", "FEB 08", "MAR 08", "APR 08" };

struct UnequalRow {
    int x1, x2, f;
};
// Kind 4's sample, in which some classes are a single value (x1 equal to x2).
const UnequalRow UnequalSample[StatsEditor::Rows] = { { 2, 13, 64 }, { 14, 14, 23 }, { 15, 19, 7 }, { 20, 23, 56 },
    { 24, 24, 12 }, { 25, 33, 65 }, { 34, 37, 14 }, { 38, 41, 23 }, { 42, 43, 47 }, { 44, 44, 76 }, { 45, 49, 42 },
    { 50, 54, 85 }, { 55, 55, 34 }, { 56, 61, 43 }, { 62, 64, 57 }, { 65, 65, 86 } };

// Kind 5's fixed sample frequencies, one for each of the sixteen rows.
const int CumulativeSample[StatsEditor::Rows] = { 2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1 };

bool equalClasses(int kind)
{
    // Kinds 1, 3 and 5 use classes of equal width. For these, an edited value refills the class
    // columns through FillEqualClasses.
    return kind == 1 || kind == 3 || kind == 5;
}

} // namespace

StatsEditor::StatsEditor()
    : EditorWindow(QString::fromLatin1(Name), StatsFormWidth, StatsFormHeight)
{
}

StatsEditor::~StatsEditor() = default;

int StatsEditor::chartKind() const
{
    // The shared slot may hold any number. Clamping keeps it a valid index into Headers, the chart
    // tables and calcHeights.
    return std::clamp<int>(Shared.SubTopic(Slot), 0, StatsChartKinds - 1);
}

void StatsEditor::createEditorControls(QWidget* form)
{
    Toolbar1_ = new QToolBar(form);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    place(Toolbar1_, 0, 0, 5900, 420);
    const char* tips[] = { "Notes", "Graphs" };
    // Button 1 shows the notes and button 2 redraws the chart; both go through
    // Toolbar1_ButtonClick.
    for (int button = 1; button <= 2; ++button) {
        QAction* action = Toolbar1_->addAction(QString::fromLatin1(tips[button - 1]));
        action->setToolTip(QString::fromLatin1(tips[button - 1]));
        QObject::connect(action, &QAction::triggered, form,
            [this, button] { vb::guardEvent([this, button] { Toolbar1_ButtonClick(button); }); });
    }
    Combo1_ = new QComboBox(form);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setFont(QFont(QStringLiteral("Arial"), 9));
    place(Combo1_, 6000, 0, 4815, 360);

    Picture1_ = new vb::PictureBox(form);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    place(Picture1_, 120, 480, 11655, 9615);
    // The picture's scale matches the charts' 581 by 445 units.
    Picture1_->setScale(0, 0, 581, 445);
    Picture1_->Click = [this] { vb::guardEvent([this] { Picture1_Click(); }); };
    // The notes label is a child of the picture and covers most of it. It stays hidden until the
    // Notes button shows it.
    Label9_ = new vb::Label(Picture1_);
    Label9_->setObjectName(QStringLiteral("Label9"));
    Label9_->setWordWrap(true);
    Label9_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label9_->setFont(QFont(QStringLiteral("Arial"), 10));
    setBackground(*Label9_, Qt::white);
    place(Label9_, 120, 120, 11400, 8820);
    Label9_->hide();

    // Never shown. DrawChart clears it and sets its height for each kind.
    Calcbox_ = new vb::PictureBox(form);
    Calcbox_->setObjectName(QStringLiteral("Calcbox"));
    Calcbox_->hide();

    SSPanel1_ = new vb::Panel3D(form);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    place(SSPanel1_, 11880, 480, 2175, 7095);
    Label2_ = new vb::Label(SSPanel1_);
    Label2_->setObjectName(QStringLiteral("Label2"));
    // To the panel's inner edge: the header's last word overran the narrower
    // width in the fonts the window is shown in.
    place(Label2_, 360, 240, 1785, 255);
    // Each row gets a number label, a Values cell at 420, a Values1 cell at 960 and a Freq cell at
    // 1560. Each is stored in its array under index i.
    for (int16_t i = 0; i < Rows; ++i) {
        const int top = TableRowTop + TableRowStep * i;
        auto* number = new vb::Label(SSPanel1_);
        number->setObjectName(QStringLiteral("Nlabel%1").arg(i));
        number->setCaption(QString::number(i));
        place(number, 120, top, 180, 255);
        Nlabel_.add(i, number);
        // The lambda captures i and top by reference, which works because it is only called within
        // this iteration.
        const auto cell = [&](const QString& name, int left) {
            auto* label = new vb::Label(SSPanel1_);
            label->setObjectName(name.arg(i));
            label->setFrameShape(QFrame::Box);
            label->setAlignment(Qt::AlignCenter);
            setBackground(*label, Qt::white);
            place(label, left, top, 495, 255);
            return label;
        };
        auto* value = cell(QStringLiteral("Values%1"), 420);
        value->Click = [this, i] { vb::guardEvent([this, i] { Values_Click(i); }); };
        value->Change = [this, i] { vb::guardEvent([this, i] { Values_Change(i); }); };
        Values_.add(i, value);
        auto* valueTo = cell(QStringLiteral("Values1_%1"), 960);
        valueTo->Click = [this, i] { vb::guardEvent([this, i] { Values1_Click(i); }); };
        valueTo->Change = [this, i] { vb::guardEvent([this, i] { Values1_Change(i); }); };
        Values1_.add(i, valueTo);
        auto* frequency = cell(QStringLiteral("Freq%1"), 1560);
        frequency->Click = [this, i] { vb::guardEvent([this, i] { Freq_Click(i); }); };
        frequency->Change = [this, i] { vb::guardEvent([this, i] { Freq_Change(i); }); };
        Freq_.add(i, frequency);
    }
    Label1_ = new vb::Label(SSPanel1_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setCaption(QStringLiteral("No. Values"));
    place(Label1_, 120, 6600, 855, 255);
    Combo2_ = new QComboBox(SSPanel1_);
    Combo2_->setObjectName(QStringLiteral("Combo2"));
    place(Combo2_, 1080, 6600, 975, 315);

    SSPanel2_ = new vb::Panel3D(form);
    SSPanel2_->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2_->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    place(SSPanel2_, 11880, 7680, 2175, 2415);
    SSPanel2_->captionLabel()->setWordWrap(true);
}

void StatsEditor::editorControlsDestroyed()
{
    // Empties the four label arrays filled by createEditorControls.
    Nlabel_ = {};
    Values_ = {};
    Values1_ = {};
    Freq_ = {};
}

void StatsEditor::Form_Load()
{
    Shared.CurrentForm = this;
    usePicture(Picture1(), 1.0f, 0);
    // LastRow is set again by Combo2_Click below (index 0, the text "4"), and then set to 12 by
    // SelectChartKind through Combo1_Click.
    LastRow = 15;
    vb::Randomize();
    // Row counts 4 to 15; item n sits at index n - 4.
    for (int n = 4; n <= 15; ++n)
        Combo2().addItem(QString::number(n));
    for (int kind = 0; kind < StatsChartKinds; ++kind)
        Combo1().addItem(statsChartText(kind));
    // A student's choice of either list runs its handler; the lists' own
    // signals are connected after filling them so loading runs each once.
    Combo2().setCurrentIndex(0);
    vb::skip([this] { Combo2_Click(); });
    Combo1().setCurrentIndex(0);
    vb::skip([this] { Combo1_Click(); });
    QObject::connect(
        Combo1_, qOverload<int>(&QComboBox::activated), form(), [this] { vb::guardEvent([this] { Combo1_Click(); }); });
    QObject::connect(
        Combo2_, qOverload<int>(&QComboBox::activated), form(), [this] { vb::guardEvent([this] { Combo2_Click(); }); });
}

void StatsEditor::Form_Activate()
{
    // The charts' labels are written at the library's usual precision.
    Shared.FullPrecision = false;
    Shared.CurrentForm = this;
    EditorWindow::Form_Activate();
    if (MainWindowLink* main = mainWindowLink()) {
        vb::skip([&] {
            // Centred; a main window smaller than the editor shows its top
            // left corner, so the title bar stays within reach.
            setTop(std::max(0, (main->mainHeight() - Height()) / 2));
            setLeft(std::max(0, (main->mainWidth() - Width()) / 2));
        });
    }
}

void StatsEditor::Proc_1()
{
    // Loading chooses the first kind: take the slot's before it.
    const int kind = chartKind();
    Show();
    ZOrder();
    // setCurrentIndex does not emit activated, so the handler is called here directly.
    Combo1().setCurrentIndex(kind);
    vb::skip([this] { Combo1_Click(); });
}

void StatsEditor::results()
{
    DrawChart();
}

void StatsEditor::Picture1_Click()
{
    // Referring to a shared window loads it: hide only those that are there.
    if (Theory::instance().isLoaded())
        Theory::instance().Hide();
    if (CalcForm::instance().isLoaded())
        CalcForm::instance().Hide();
}

void StatsEditor::Combo1_Click()
{
    Shared.CurrentForm = this;
    usePicture(Picture1());
    // currentIndex is -1 when nothing is selected; max keeps the slot at 0 in that case.
    Shared.SubTopic(Slot) = std::max(0, Combo1().currentIndex());
    Label9().hide();
    SelectChartKind();
}

void StatsEditor::Combo2_Click()
{
    Label9().hide();
    vb::skip([this] { LastRow = vb::CInt(vb::Val(Combo2().currentText())); });
    // Whatever the list's text reads as, the clamp holds LastRow to 4 to 15 before the columns are
    // laid out.
    LastRow = std::clamp<int16_t>(LastRow, 4, 15);
    vb::skip([this] { LayoutDataColumns(); });
    vb::skip([this] { DrawChart(); });
}

void StatsEditor::SelectChartKind()
{
    Show();
    Shared.CurrentForm = this;
    usePicture(Picture1());
    Shared.ToolbarFlagGraph = false;
    // Only the cumulative frequency kind turns the calculation flag on; every other toolbar flag
    // is cleared.
    Shared.ToolbarFlagCalc = chartKind() == 5;
    Shared.ToolbarFlagNotes = false;
    Shared.ToolbarFlagPrint = false;
    Shared.ToolbarFlagCopy = false;
    // Each new kind starts at 12 rows (13 shown). LoadSampleData raises kind 5 to 15, and the row
    // list is disabled for that kind.
    LastRow = 12;
    vb::skip([this] { LayoutDataColumns(); });
    vb::skip([this] { LoadSampleData(); });
    Combo2().setEnabled(chartKind() != 5);
    Label2().setCaption(QString::fromLatin1(Headers[chartKind()]));
    vb::skip([this] { DrawChart(); });
}

void StatsEditor::LayoutDataColumns()
{
    const int kind = chartKind();
    for (int i = 0; i < Rows; ++i) {
        // Rows past LastRow are hidden. Values1 shows only for the class kinds 1, 3, 4 and 5.
        const bool shown = i <= LastRow;
        Nlabel()(i).setVisible(shown);
        Values()(i).setVisible(shown);
        Values1()(i).setVisible(shown && kind != 0 && kind != 2 && kind != 6);
        Freq()(i).setVisible(shown);
        // Kind 0 has no x2 column, so its frequency cell moves left to 1260, next to Values. Kinds
        // 2 and 6 widen Values to 1010 to hold label texts.
        Freq()(i).move(px(kind == 0 ? 1260 : 1560), px(TableRowTop + TableRowStep * i));
        Values()(i).resize(px(kind == 2 || kind == 6 ? 1010 : 495), px(255));
        switch (kind) {
        case 0:
        case 2:
        case 6:
            // In kinds 0, 2 and 6 the value cells are disabled and hold the loaded labels.
            Values()(i).setEnabled(false);
            break;
        case 4:
            Values()(i).setEnabled(true);
            Values1()(i).setEnabled(true);
            break;
        // For kinds 1, 3 and 5, rows from 1 on are disabled; their values come from
        // FillEqualClasses.
        default:
            // x1 of the first row stays as the kind before left it.
            if (i > 0) {
                Values()(i).setEnabled(false);
                Values1()(i).setEnabled(false);
            }
        }
    }
}

void StatsEditor::LoadSampleData()
{
    const int kind = chartKind();
    // A whole number from 1 to 10: Int of Rnd times 10 gives 0 to 9, plus 1.
    const auto random = [] { return QString::number(int(vb::Int(vb::Rnd() * 10)) + 1); };
    // Set around the sample writes so the Change handlers ignore them.
    writingTable_ = true;
    if (kind == 5) {
        LastRow = 15;
        // LayoutDataColumns ran with 12 rows, so kind 5 shows all sixteen rows again here.
        for (int i = 0; i < Rows; ++i) {
            Nlabel()(i).show();
            Values()(i).show();
            Values1()(i).show();
            Freq()(i).show();
        }
    }
    for (int i = 0; i < Rows; ++i) {
        switch (kind) {
        case 0:
            Values()(i).setCaption(QString::number(i));
            Values1()(i).setCaption(QString());
            Freq()(i).setCaption(random());
            break;
        case 1:
        case 3:
        case 5:
            // Classes of width 5: row 0 is 1 to 5, row 1 is 6 to 10, and so on to row 15, which is
            // 76 to 80.
            Values()(i).setCaption(QString::number(1 + 5 * i));
            Values1()(i).setCaption(QString::number(5 + 5 * i));
            Freq()(i).setCaption(kind == 5 ? QString::number(CumulativeSample[i]) : random());
            break;
        case 2:
        case 6:
            // Values1 is not written for these kinds and keeps its old captions, which stay
            // hidden.
            Freq()(i).setCaption(random());
            Values()(i).setCaption(QString::fromLatin1(Months[i]));
            break;
        default:
            Values()(i).setCaption(QString::number(UnequalSample[i].x1));
            Values1()(i).setCaption(QString::number(UnequalSample[i].x2));
            Freq()(i).setCaption(QString::number(UnequalSample[i].f));
        }
    }
    writingTable_ = false;
}

void StatsEditor::FillEqualClasses()
{
    QStringList x1, x2;
    for (int i = 0; i < Rows; ++i) {
        x1 << Values()(i).Caption();
        x2 << Values1()(i).Caption();
    }
    // A row that is no number ends the fill; the rows before it stay filled.
    stats::fillEqualClasses(x1, x2, LastRow);
    // Rows from 1 on are written back; row 0 keeps its captions.
    for (int i = 1; i < Rows; ++i) {
        setCaptionQuietly(Values()(i), x1[i]);
        setCaptionQuietly(Values1()(i), x2[i]);
    }
}

void StatsEditor::setCaptionQuietly(vb::Label& label, const QString& caption)
{
    writingTable_ = true;
    label.setCaption(caption);
    writingTable_ = false;
}

void StatsEditor::openEntry(int16_t column, vb::Label& label, int16_t Index)
{
    // Set while the entry opens and cleared once OpenStatsInput returns.
    Shared.SuppressInput = true;
    Shared.InputTarget = &label;
    InputColumn = column;
    // The calculations go; the notes, if shown, stay in front to read from.
    if (CalcForm::instance().isLoaded())
        vb::skip([] { CalcForm::instance().Hide(); });
    if (Theory::instance().isLoaded() && Theory::instance().Visible())
        vb::skip([] { Theory::instance().ZOrder(); });
    // Every column is entered as a positive integer.
    vb::skip([&] { OpenStatsInput(QString::fromLatin1(InputKinds::PositiveInteger), Index, &label); });
    Shared.SuppressInput = false;
}

void StatsEditor::Values_Click(int16_t Index)
{
    openEntry(0, Values()(Index), Index);
}
void StatsEditor::Values1_Click(int16_t Index)
{
    openEntry(1, Values1()(Index), Index);
}
void StatsEditor::Freq_Click(int16_t Index)
{
    openEntry(2, Freq()(Index), Index);
}

void StatsEditor::OpenStatsInput(const QString& Kind, int16_t Index, QWidget* beside)
{
    static const char* const prompts[] = { "Value (", "Value to (", "Frequency (" };
    // Example: column 2 and row 3 give "Frequency (3)". The column is clamped, so an out-of-range
    // InputColumn still finds a prompt.
    const QString prompt
        = QString::fromLatin1(prompts[std::clamp<int>(InputColumn, 0, 2)]) + QString::number(Index) + QLatin1Char(')');
    OpenValueEntry(prompt, Kind, beside);
}

double StatsEditor::enteredValue(vb::Label& label)
{
    // While this label is the entry's target and the entry is loaded, the value is read from the
    // entry's text rather than the caption.
    if (Shared.InputTarget == &label && InputForm::instance().isLoaded())
        return vb::Val(InputForm::instance().InputValue().Text());
    return vb::Val(label.Caption());
}

void StatsEditor::restrictEntry(vb::Label& label, double& value, int largest)
{
    // Only the value entry's writes: the window's own are in range already.
    if (Shared.InputTarget == &label)
        vb::skip([&] { CheckInputRange(value, largest, RangeMaxMagnitude); });
}

void StatsEditor::Values_Change(int16_t Index)
{
    valueChanged(Values()(Index));
}

void StatsEditor::Values1_Change(int16_t Index)
{
    valueChanged(Values1()(Index));
}

void StatsEditor::valueChanged(vb::Label& label)
{
    if (Shared.SuppressInput || writingTable_)
        return;
    Label9().hide();
    // A value beyond the table's whole numbers (shown by the entry as a long
    // exponent or as "Infinity") is restricted, with the message; one within
    // them keeps the text the entry wrote.
    double value = enteredValue(label);
    // The largest value allowed differs by column: LargestValue here, LargestFrequency for
    // frequencies.
    restrictEntry(label, value, LargestValue);
    if (equalClasses(chartKind()))
        vb::skip([this] { FillEqualClasses(); });
    vb::skip([this] { DrawChart(); });
}

void StatsEditor::Freq_Change(int16_t Index)
{
    if (Shared.SuppressInput || writingTable_)
        return;
    Label9().hide();
    double value = enteredValue(Freq()(Index));
    restrictEntry(Freq()(Index), value, LargestFrequency);
    // The caption is rewritten as the frequency stats::frequencyOf gives for the entered value.
    // setCaptionQuietly keeps this write from coming back here.
    setCaptionQuietly(Freq()(Index), vb::CStr(double(stats::frequencyOf(value))));
    vb::skip([this] { DrawChart(); });
}

StatsTable StatsEditor::table()
{
    StatsTable t;
    t.lastRow = LastRow;
    // All sixteen rows are copied. readCaptions then reads only rows 0 to lastRow.
    for (int i = 0; i < Rows; ++i) {
        t.values << Values()(i).Caption();
        t.values1 << Values1()(i).Caption();
        t.freq << Freq()(i).Caption();
    }
    t.readCaptions();
    return t;
}

void StatsEditor::DrawChart()
{
    Calcbox()->Cls();
    Picture1()->Cls();
    const float zoom = Shared.DisplayZoom;
    // The zoom is held at 0 while drawing and restored afterwards.
    Shared.DisplayZoom = 0;
    Shared.SuppressInput = false;
    vb::setHourglass(true);
    usePicture(Picture1(), 1.0f, 0);
    const int kind = chartKind();
    setCaption(WindowTitle + QStringLiteral(":   ") + statsChartText(kind));
    // The calculation box's height for each kind, indexed like the chart tables.
    const int calcHeights[StatsChartKinds] = { 148, 148, 148, 148, 148, 300, 267 };
    Calcbox()->resize(Calcbox()->width(), calcHeights[kind]);
    drawStatsChart(kind, table());
    usePicture(Picture1(), 1.0f, 0);
    Shared.CurrentForm = this;
    // SSPanel2 repeats the window caption just set, which ends with the chart kind's name.
    SSPanel2().setCaption(Caption());
    Shared.DisplayZoom = zoom;
    vb::setHourglass(false);
    // SuppressInput is false during drawing and left true afterwards, so Change events are ignored
    // until openEntry clears it.
    Shared.SuppressInput = true;
}

void StatsEditor::Toolbar1_ButtonClick(int Button)
{
    if (Button == 1) {
        Label9().show();
        // The picture is cleared so the notes label stands over an empty chart.
        Picture1()->Cls();
        ShowStatsTheory();
    } else if (Button == 2) {
        Label9().hide();
        vb::skip([this] { DrawChart(); });
    }
}

void StatsEditor::ShowStatsTheory()
{
    Shared.CurrentForm = this;
    // The shared notes texts hold the kind's paragraphs too, as for a topic.
    const QStringList notes = statsNotes(chartKind());
    // notes.value gives an empty string past the list's end, so fewer than four paragraphs clear
    // the remaining shared texts.
    QString* texts[] = { &Shared.TheoryText1, &Shared.TheoryText2, &Shared.TheoryText3, &Shared.TheoryText4 };
    for (int i = 0; i < 4; ++i)
        *texts[i] = notes.value(i);
    // The label shows all the paragraphs joined by the shared paragraph break.
    Label9().setCaption(notes.join(Shared.ParaBreak));
}
