/*
 * Builds the graph editor window, evaluates three expressions of x in a script engine and plots
 * them as a line chart over the range x1 to x2. Form_Load declares the script variables, loads the
 * default equations and values, fills both lists and reaches RecalculateGraphs through
 * ShowVariables. RecalculateGraphs runs PlotAllExpressions, which assigns x, g and h, writes each
 * equation's value beside its box and then hands sampling to plotChart. Prompt labels report edits
 * through InputLabel_Change, which does nothing while Shared.SuppressInput is set, so handlers
 * that rewrite labels themselves set that flag around the rewrite.
 */
#include "editors/GraphEditor.h"

#include "common/DrawingTarget.h"
#include "common/NumberTextReading.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "editors/EditorScript.h"
#include "editors/GraphEditorTables.h"
#include "editors/GraphPlotWatch.h"
#include "frame/RangeCheck.h"
#include "platform/CaptionFit.h"
#include "platform/Runtime.h"
#include "platform/script/ScriptControl.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The window is held at 14235 by 11025 twips, frame included.
constexpr int GraphFormWidth = clientWidthOf(14235);
constexpr int GraphFormHeight = clientHeightOf(11025);
// Top, in twips, of the bottom row: the statistics list, the SUM caption, the clear buttons, the
// Edit button and the constants panel.
constexpr int GraphBottomTop = 9960;

// Sets the WindowText role on a copy of the widget's palette and applies the copy back, which
// changes only the text colour.
void setTextColour(QWidget& w, const QColor& colour)
{
    QPalette palette = w.palette();
    palette.setColor(QPalette::WindowText, colour);
    w.setPalette(palette);
}

// The tables' plain ASCII strings go through here; the tables marked UTF-8 are read with fromUtf8
// instead.
QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// A value label as the student reads it: the value entry writes a negative
// as "(-5)", which the leading-number rule would take as 0.
double labelValue(const QString& text)
{
    // readNumberText is tried first on the trimmed text; vb::Val's leading-number rule is used
    // only when it throws a VbError.
    try {
        return readNumberText(text.trimmed());
    } catch (const vb::VbError&) {
        return vb::Val(text);
    }
}

// A sample's value as a chart point: an empty expression or a value that is
// no number leaves the point empty.
double chartValue(const vb::ScriptValue& value)
{
    // Numbers and dates give their number directly; a text result counts only if parseWholeNumber
    // accepts it.
    if (value.isNumber() || value.isDate())
        return value.number();
    double number = 0;
    if (value.isText() && vb::parseWholeNumber(value.text(), number))
        return number;
    // NaN is the empty point; every other type, including a text the parse rejects, ends here.
    return std::numeric_limits<double>::quiet_NaN();
}

// Maps the flags listed in StatisticsFlags (1, 2, 4, 8 and 16) to chart statistics; 0 or any other
// value gives None.
vb::StatisticKind statisticKind(int16_t flag)
{
    switch (flag) {
    case 1:
        return vb::StatisticKind::Minimum;
    case 2:
        return vb::StatisticKind::Maximum;
    case 4:
        return vb::StatisticKind::Mean;
    case 8:
        return vb::StatisticKind::StandardDeviation;
    case 16:
        return vb::StatisticKind::Trend;
    default:
        return vb::StatisticKind::None;
    }
}

} // namespace

// The hooks let the keypad base read an equation row's name label and its text, and return the
// edited line to its box through MoveTo_Click.
GraphEditor::GraphEditor()
    : KeypadEditorWindow(QStringLiteral("GraphEditor"), GraphFormWidth, GraphFormHeight, graphKeypad(),
        KeypadHooks {
            .beforeKey = {},
            .lineName = [this](int i) { return Label1()(i).Caption(); },
            .lineText = [this](int i) { return EquationTextBox()(i).Text(); },
            .moveTo = [this] { MoveTo_Click(); },
        })
{
}

GraphEditor::~GraphEditor() = default;

// Places every control in twips and wraps each event handler in vb::guardEvent.
void GraphEditor::createEditorControls(QWidget* form)
{
    createToolbar(form, 5200, { "Notes", "Graphs" });
    Combo2_ = new QComboBox(form);
    Combo2_->setObjectName(QStringLiteral("Combo2"));
    place(Combo2_, 5280, 0, 4335, 375);
    // activated fires only on a choice the user makes, so filling the list in Form_Load does not
    // run Combo2_Click.
    QObject::connect(Combo2_, &QComboBox::activated, form, [this] { vb::guardEvent([this] { Combo2_Click(); }); });
    Check2_ = new vb::CheckBox(form);
    Check2_->setObjectName(QStringLiteral("Check2"));
    Check2_->setText(QStringLiteral("Format y"));
    place(Check2_, 12000, 120, 1455, 255);
    QObject::connect(Check2_, &QCheckBox::clicked, form, [this] { vb::guardEvent([this] { Check2_Click(); }); });

    const QFont rowFont(QStringLiteral("Arial"), 9);
    // One row per equation, 480 twips apart: row 0 at 480, row 2 at 1440. Each row has a coloured
    // name label, the expression box and a sunken value label.
    for (int16_t i = 0; i < EquationCount; ++i) {
        const int top = 480 + 480 * i;
        auto* name = new vb::Label(form);
        name->setObjectName(QStringLiteral("Label1_%1").arg(i));
        name->setCaption(QStringLiteral("Equation No. %1.").arg(i + 1));
        setTextColour(*name, EquationColours[i]);
        place(name, 240, top, 1455, 255);
        Label1_.add(i, name);

        auto* box = new vb::TextBox(form);
        box->setObjectName(QStringLiteral("EquationTextBox%1").arg(i));
        box->setFont(rowFont);
        place(box, 1800, top, 9495, 375);
        EquationTextBox_.add(i, box);

        auto* value = new vb::Label(form);
        value->setObjectName(QStringLiteral("Label4_%1").arg(i));
        value->setFont(rowFont);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackground(*value, Qt::white);
        place(value, 12000, top, 2055, 375);
        showCaptionsWhole(*value, rowFont);
        Label4_.add(i, value);
    }

    ReFreshButton_ = new vb::CommandButton(form);
    ReFreshButton_->setObjectName(QStringLiteral("ReFreshButton"));
    ReFreshButton_->setCaption(QStringLiteral("y ="));
    ReFreshButton_->setFocusPolicy(Qt::NoFocus);
    // A single tall button, 480 to 1815, that stands beside all three rows.
    place(ReFreshButton_, 11400, 480, 495, 1335);
    ReFreshButton_->Click = [this] { vb::guardEvent([this] { ReFreshButton_Click(); }); };

    SSPanel1_ = new vb::Panel3D(form);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    place(SSPanel1_, 0, 1920, 1695, 7935);
    Panel3D1_ = new vb::Panel3D(form);
    Panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    place(Panel3D1_, 12600, 1920, 1455, 7935);
    const std::pair<vb::Panel3D*, const char*> headings[]
        = { { SSPanel1_, "Array Values" }, { Panel3D1_, "Variables" } };
    for (const auto& [panel, text] : headings) {
        auto* heading = new QLabel(latin(text), panel);
        heading->setAlignment(Qt::AlignCenter);
        place(heading, 60, 60, panel == SSPanel1_.data() ? 1575 : 1335, 255);
    }
    // Prompts 0 to 8 (a to n, x, x1, x2) go to the Variables panel. Prompts 9 to 18 (the k and q
    // arrays) go to the Array Values panel, with a wider label slot (615 against 375) and the
    // value box moved right to 840.
    for (int16_t i = 0; i < VariableCount; ++i) {
        const GraphVariable& v = GraphVariables[i];
        vb::Panel3D* panel = i < 9 ? Panel3D1_ : SSPanel1_;
        const bool array = i >= 9;
        const Prompt prompt
            = addPrompt(panel, i, QRect(120, v.top, array ? 615 : 375, 375), QRect(array ? 840 : 600, v.top, 735, 375));
        prompt.button.setFocusPolicy(Qt::NoFocus);
        setBackground(prompt.label, LabelGroupColours[v.colourGroup].back);
        setTextColour(prompt.label, LabelGroupColours[v.colourGroup].text);
    }
    auto* operators
        = new QLabel(QStringLiteral("Include all numeric operators within the equation i.e. a * b."), SSPanel1_);
    operators->setWordWrap(true);
    place(operators, 120, 5400, 1455, 1200);
    Check1_ = new vb::CheckBox(Panel3D1_);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setText(QStringLiteral("Range x/10"));
    place(Check1_, 120, 4800, 1275, 255);
    QObject::connect(Check1_, &QCheckBox::clicked, form, [this] { vb::guardEvent([this] { Check1_Click(); }); });
    auto* shift = new QLabel(QStringLiteral("Use x1 and x2 for horizontal shift."), Panel3D1_);
    shift->setWordWrap(true);
    place(shift, 120, 5160, 1215, 1200);

    Picture1_ = new vb::PictureBox(form);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setBackColor(Qt::white);
    place(Picture1_, 1800, 1920, 10695, 7935);
    // The chart, the notes label and the keypad frame share Picture1's area; the toolbar and
    // ShowGraphsView decide which of them shows.
    MSChart1_ = new vb::ChartControl(Picture1_);
    MSChart1_->setObjectName(QStringLiteral("MSChart1"));
    place(MSChart1_, 0, 0, 10725, 8070);
    Label9_ = new vb::Label(Picture1_);
    Label9_->setObjectName(QStringLiteral("Label9"));
    Label9_->setWordWrap(true);
    Label9_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label9_->setFont(QFont(QStringLiteral("Arial"), 8));
    setBackground(*Label9_, Qt::white);
    place(Label9_, 150, 150, 10350, 7650);
    Label9_->hide();
    Frame_ = new vb::Frame3D(Picture1_);
    Frame_->setObjectName(QStringLiteral("Frame"));
    place(Frame_, 1440, 1680, 7575, 3855);
    createKeypad(Frame_);

    Combo1_ = new QComboBox(form);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    place(Combo1_, 120, GraphBottomTop, 2655, 375);
    QObject::connect(Combo1_, &QComboBox::activated, form, [this] { vb::guardEvent([this] { Combo1_Click(); }); });

    SSPanel3_ = new vb::Label(form);
    SSPanel3_->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel3_->setAlignment(Qt::AlignCenter);
    SSPanel3_->setWordWrap(true);
    SSPanel3_->setCaption(QStringLiteral("SUM array g = k() : h = q()"));
    place(SSPanel3_, 2880, GraphBottomTop, 2175, 495);

    const int clearLefts[] = { 5160, 7080 };
    const char* clearCaptions[] = { "Clear Equations", "Clear Values" };
    // Each button captures its own index, so Clear_Click(0) handles equations and Clear_Click(1)
    // handles values.
    for (int16_t i = 0; i < 2; ++i) {
        auto* button = new vb::CommandButton(form);
        button->setObjectName(QStringLiteral("Clear%1").arg(i));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCaption(latin(clearCaptions[i]));
        place(button, clearLefts[i], GraphBottomTop, 1815, 495);
        button->Click = [this, i] { vb::guardEvent([this, i] { Clear_Click(i); }); };
        Clear_.add(i, button);
    }
    Examples_ = new vb::CommandButton(form);
    Examples_->setObjectName(QStringLiteral("Examples"));
    Examples_->setFocusPolicy(Qt::NoFocus);
    Examples_->setCaption(QStringLiteral("Edit"));
    place(Examples_, 9000, GraphBottomTop, 1815, 495);
    Examples_->Click = [this] { vb::guardEvent([this] { Examples_Click(); }); };

    createConstantsPanel(form, QRect(10920, GraphBottomTop, 3135, 495), 20, 230);
    setCaption(QStringLiteral("Graph Editor"));
}

// The base class handles the destroyed controls first; the control arrays are then emptied, while
// the QPointer members clear themselves once their widgets are deleted.
void GraphEditor::editorControlsDestroyed()
{
    KeypadEditorWindow::editorControlsDestroyed();
    EquationTextBox_.clear();
    Label1_.clear();
    Label4_.clear();
    Clear_.clear();
}

// SuppressInput is set before the defaults are written, so the label changes they cause do not
// reach InputLabel_Change. The declaration runs before the default statements, which assign the k
// and q array elements.
void GraphEditor::Form_Load()
{
    fitFrame();
    Shared.CurrentPicture = Picture1();
    Shared.SuppressInput = true;
    Frame().hide();
    MoveTo().setEnabled(false);
    // These match the first statistics entry (None) and the default x1 and x2 labels of -100 and
    // 100.
    StatisticsFlag = 0;
    RangeX1 = -100;
    RangeX2 = 100;
    vb::skip([this] { ScriptControl1().ExecuteStatement(QString::fromLatin1(GraphDeclaration)); });
    SetDefaultEquations();
    SetDefaultValues();
    useDrawScale(1.0f);
    for (const char* entry : StatisticsEntries)
        Combo1().addItem(latin(entry));
    Combo1().setCurrentIndex(0);
    for (const GraphSample& sample : GraphSamples)
        Combo2().addItem(QString::fromUtf8(sample.listText));
    Combo2().setCurrentIndex(0);
    ShowVariables();
}

// Each step runs under vb::skip, so a failing step, such as the recalculation, does not stop the
// later ones.
void GraphEditor::ShowVariables()
{
    Show();
    Shared.CurrentForm = this;
    vb::skip([this] {
        Shared.CurrentPicture = Picture1();
        Shared.ToolbarFlagNotes = false;
        Shared.ToolbarFlagCopy = false;
        Shared.ToolbarFlagCalc = false;
        Shared.ToolbarFlagPrint = false;
        Shared.ToolbarFlagGraph = false;
    });
    for (int16_t i = 0; i < VariableCount; ++i)
        vb::skip([this, i] { (*SelectButton())(i).setCaption(latin(GraphVariables[i].caption)); });
    // The range labels are rewritten from RangeX1 and RangeX2, so they show the range actually
    // held.
    vb::skip([this] {
        QString text;
        FormatNumber(float(RangeX1), text, 1);
        (*InputLabel())(X1Index).setCaption(text);
        FormatNumber(float(RangeX2), text, 1);
        (*InputLabel())(X2Index).setCaption(text);
    });
    vb::skip([this] { RecalculateGraphs(); });
    vb::skip([this] { ShowExamples(); });
}

void GraphEditor::results()
{
    RecalculateGraphs();
}

// Input is let through only while plotting; on return SuppressInput is true, whatever it was
// before. CurrentForm and CurrentPicture are set again once the plot is done.
void GraphEditor::RecalculateGraphs()
{
    Shared.CurrentPicture = Picture1();
    Shared.SuppressInput = false;
    vb::setHourglass(true);
    usePicture(Shared.CurrentPicture, 1.0f, 0);
    PlotAllExpressions();
    usePicture(Shared.CurrentPicture, 1.0f, 0);
    Shared.CurrentForm = this;
    Shared.CurrentPicture = Picture1();
    vb::setHourglass(false);
    Shared.SuppressInput = true;
}

// A VbError while assigning x, g or h, or while evaluating any equation, shows one message and
// skips the chart. where is still empty before the loop, so an error in x, g or h names no
// equation.
void GraphEditor::PlotAllExpressions()
{
    QString where;
    // Range x/10 gives plotChart(10, 100): 10 rows per unit of x, spaced 0.01 apart. Otherwise it
    // gives plotChart(1, 1): one row per unit.
    const bool rangeTenth = Check1().Value() != 0;
    try {
        vb::ScriptControl& engine = ScriptControl1();
        engine.ExecuteStatement(QStringLiteral("x = ") + (*InputLabel())(XIndex).Caption());
        // The sums are of the values the labels show, a bracketed negative
        // included, so that g and h agree with the arrays.
        const auto sum = [this](int first, int last) {
            float total = 0;
            for (int i = first; i <= last; ++i)
                total += float(labelValue((*InputLabel())(i).Caption()));
            return vb::Str(total);
        };
        // With the default labels, g = 5 + 7 + 23 + 14 + 9 + 32 + 18 = 108 and h = -5.3 + 2 + 8,
        // about 4.7.
        engine.ExecuteStatement(QStringLiteral("g = ") + sum(FirstK, FirstK + 6));
        engine.ExecuteStatement(QStringLiteral("h = ") + sum(FirstQ, FirstQ + 2));
        const bool formatY = Check2().Value() != 0;
        for (int i = 1; i <= EquationCount; ++i) {
            where = QStringLiteral(" No. %1").arg(i);
            const QString text = EquationTextBox()(i - 1).Text();
            // With Format y checked, the value is evaluated as a number and shown with two
            // decimals; otherwise evaluatedText supplies the text.
            const QString shown = formatY ? vb::Format(engine.Eval(text).toNumber(), QStringLiteral("0.00"))
                                          : evaluatedText(engine, text);
            Label4()(i - 1).setCaption(QStringLiteral(" = ") + shown);
        }
    } catch (const vb::VbError&) {
        vb::MsgBox(QStringLiteral("Please re-check your entry for Expression") + where, vb::vbOKOnly,
            QStringLiteral("Expression evaluation error."));
        return;
    }
    vb::skip([&] { plotChart(rangeTenth ? 10 : 1, rangeTenth ? 100 : 1); });
}

// Rows run from i = RangeX1 * F + 1 to RangeX2 * F. With -100 to 100 and F = G = 1 that is i = -99
// to 100, so x = -100 to 99 over 200 rows. With F = 10 and G = 100 it is i = -999 to 1000, so x =
// -10 to 9.99 over 2000 rows.
void GraphEditor::plotChart(int F, int G)
{
    vb::ChartControl& chart = *MSChart1();
    vb::ScriptControl& engine = ScriptControl1();
    const QString xName = QStringLiteral("x");
    const int first = RangeX1 * F + 1;
    const int last = RangeX2 * F;
    const auto sampleX = [G](int i) { return (i - 1) / double(G); };
    // The samples are computed first and handed to the chart at the end: the
    // plot lets the window repaint and notice Esc as it goes, and a chart
    // changed meanwhile would rebuild itself at each of those moments.
    struct Sample {
        int row, column;
        double value;
    };
    std::vector<Sample> samples;
    // Rows are counted only during the first column's pass, so row labels cover just the rows that
    // pass reached.
    int labelledRows = 0;
    int plottedColumns = 0;
    QString stopped;
    // Esc or the time budget stops the plot; the points computed stay. The
    // watch holds back keys and clicks: it is gone before the message.
    {
        GraphPlotWatch watch;
        // A stop message or Esc ends the outer loop as well, so later equations are not sampled.
        for (int column = 1; column <= EquationCount && stopped.isEmpty() && !watch.escaped(); ++column) {
            // Read once: the engine parses each text once for the whole pass.
            const QString text = EquationTextBox()(column - 1).Text();
            int row = 1;
            for (int i = first; i <= last; ++i, ++row) {
                // Set as a number, not as "x = " and its text: a sample has at most
                // six significant digits, which the text would carry exactly.
                const double x = sampleX(i);
                // Only the time budget produces a message; Esc ends the pass silently.
                if (!watch.carryOn()) {
                    if (watch.overBudget())
                        stopped = QStringLiteral("Equation No. %1 takes too long to plot: the plot stopped at x = %2.")
                                      .arg(column)
                                      .arg(vb::Trim(vb::Str(x)));
                    break;
                }
                // A failing sample keeps the point the chart held there before.
                vb::skip([&] {
                    engine.setNumber(xName, x);
                    samples.push_back({ row, column, chartValue(engine.Eval(text)) });
                });
                // Records how far the first column got, for the row labels.
                if (column == 1)
                    labelledRows = row;
            }
            // Only columns finished without a stop receive a statistics line.
            if (stopped.isEmpty() && !watch.escaped())
                plottedColumns = column;
        }
    }

    vb::skip([&] { chart.setColumnCount(EquationCount); });
    vb::skip([&] { chart.setAxisTitle(0, QStringLiteral("Range x = x1 to x2")); });
    // The row count is RangeX2 * F - RangeX1 * F, which equals last - first + 1, so every sampled
    // row has a slot.
    vb::skip([&] { chart.setRowCount(RangeX2 * F - RangeX1 * F); });
    const int rows = chart.RowCount();
    // About ten category labels along the axis: 200 rows gives a step of 20, 2000 rows gives 200,
    // and 10 rows or fewer label every row.
    const int step = rows > 10 ? int(std::nearbyint(rows / 10.0)) : 1;
    vb::skip([&] { chart.setCategoryScale(vb::CategoryScale { false, step, step, true, true }); });
    // Each point is set under its own vb::skip, so one rejected point does not stop the rest.
    for (const Sample& sample : samples)
        vb::skip([&] { chart.setPoint(sample.row, sample.column, sample.value); });
    for (int row = 1; row <= labelledRows; ++row)
        vb::skip([&] { chart.setRowLabel(row, vb::Str(sampleX(first + row - 1))); });
    for (int column = 1; column <= plottedColumns; ++column) {
        const SeriesStatistic& look = SeriesStatistics[column - 1];
        // The line's colour and pen come from SeriesStatistics by column. The kind comes from
        // StatisticsFlag and is the same for every series.
        vb::skip([&] { chart.setStatisticLine(column, statisticKind(StatisticsFlag), look.colour, look.penStyle); });
    }
    if (!stopped.isEmpty())
        vb::MsgBox(stopped, vb::vbOKOnly, QStringLiteral("Plot stopped."));
}

// The labels are written before the statements run. x1 and x2 have no statement, so the script
// gets only the values that have a prefix.
void GraphEditor::SetDefaultValues()
{
    for (int i = 0; i < VariableCount; ++i)
        (*InputLabel())(i).setCaption(latin(GraphVariables[i].defaultLabel));
    for (const char* statement : DefaultStatements)
        vb::skip([&] { ScriptControl1().ExecuteStatement(latin(statement)); });
}

void GraphEditor::SetDefaultEquations()
{
    for (int i = 0; i < EquationCount; ++i)
        EquationTextBox()(i).setTextValue(latin(DefaultEquations[i]));
}

// The index and the label's current caption are kept so enterVariable can put the caption back if
// the entry gives no number. x1 and x2 take whole numbers; every other prompt takes decimals.
void GraphEditor::SelectButton_Click(int16_t Index)
{
    Shared.CurrentPicture = Picture1();
    entryIndex_ = Index;
    captionBeforeEntry_ = (*InputLabel())(Index).Caption();
    openValueEntry(Index, Index == X1Index || Index == X2Index ? InputKinds::Integer : InputKinds::Decimal);
}

// Any unsuppressed change recalculates, including one with an index outside the prompts.
void GraphEditor::InputLabel_Change(int index)
{
    if (Shared.SuppressInput)
        return;
    if (index == X1Index || index == X2Index)
        vb::skip([&] { enterRange(int16_t(index)); });
    else if (index >= 0 && index < VariableCount)
        enterVariable(int16_t(index));
    RecalculateGraphs();
}

// When readNumberText accepts the caption, the variable is assigned through its statement prefix.
// Otherwise the caption is restored only when this label is the one whose entry was opened last.
void GraphEditor::enterVariable(int16_t index)
{
    vb::Label& label = (*InputLabel())(index);
    const QString caption = label.Caption();
    double value = 0;
    if (vb::skip([&] { value = readNumberText(caption); })) {
        assignFromCaption(ScriptControl1(), latin(GraphVariables[index].statementPrefix), caption);
        return;
    }
    // The value entry writes a value beyond any number as "Infinity", which
    // the statement would read as a variable never assigned, setting 0. The
    // variable keeps its value and the label shows it again.
    if (index != entryIndex_)
        return;
    // The restore runs with input suppressed, so it does not re-enter InputLabel_Change; the
    // earlier flag value is put back afterwards.
    const bool suppressed = Shared.SuppressInput;
    Shared.SuppressInput = true;
    label.setCaption(captionBeforeEntry_);
    Shared.SuppressInput = suppressed;
}

void GraphEditor::enterRange(int16_t index)
{
    // Restricted before the conversion, so that a huge typed value becomes
    // the limit rather than an overflow that leaves the old range.
    // A value beyond any number ("1E+309" reads as infinity) is restricted too.
    // A label written with no value entry open is read itself: reading the
    // entry would load it behind the student's back.
    // The range check corrects the label it is given as the target.
    InputForm& entry = InputForm::instance();
    double typed = 0;
    if (entry.isLoaded()) {
        typed = vb::Val(entry.InputValue().Text());
    } else {
        Shared.InputTarget = &(*InputLabel())(index);
        typed = labelValue(Shared.InputTarget->Caption());
    }
    // A NaN reading is taken as 0.
    if (std::isnan(typed))
        typed = 0;
    CheckInputRange(typed, RangeLimit, RangeMaxMagnitudeNegative);
    // Clamped to ±RangeLimit and then rounded in the default rounding mode: 2500.4 gives 1000, an
    // infinite value gives 1000 with its sign, and -3.5 gives -4.
    const int value = int(std::nearbyint(std::clamp(typed, double(-RangeLimit), double(RangeLimit))));
    (index == X1Index ? RangeX1 : RangeX2) = value;
}

// Each button toggles, and its caption names what the next click will do.
void GraphEditor::Clear_Click(int16_t Index)
{
    if (Index == 0) {
        EquationsCleared = !EquationsCleared;
        if (EquationsCleared) {
            Clear()(0).setCaption(QStringLiteral("Default Equat."));
            // Clearing the equations also empties the keypad's edit line.
            Edit.EditText.clear();
            for (int i = 0; i < EquationCount; ++i)
                EquationTextBox()(i).setTextValue(QString());
        } else {
            SetDefaultEquations();
            Clear()(0).setCaption(QStringLiteral("Clear Equations"));
        }
    } else if (Index == 1) {
        // The labels all show 0. Each variable that has a statement prefix is set to 0 in the
        // script; x1 and x2 have none, so only their labels change.
        ValuesCleared = !ValuesCleared;
        if (ValuesCleared) {
            Clear()(1).setCaption(QStringLiteral("Default Values"));
            for (int i = 0; i < VariableCount; ++i)
                (*InputLabel())(i).setCaption(QStringLiteral("0"));
            for (const GraphVariable& v : GraphVariables)
                if (*v.statementPrefix)
                    vb::skip(
                        [&] { ScriptControl1().ExecuteStatement(latin(v.statementPrefix) + QStringLiteral("0")); });
        } else {
            SetDefaultValues();
            Clear()(1).setCaption(QStringLiteral("Clear Values"));
        }
    }
}

// An index outside the table, such as -1 when nothing is chosen, keeps the current flag but still
// recalculates.
void GraphEditor::Combo1_Click()
{
    const int entry = Combo1().currentIndex();
    if (entry >= 0 && entry < int(std::size(StatisticsFlags)))
        StatisticsFlag = StatisticsFlags[entry];
    RecalculateGraphs();
}

// Label rewrites run suppressed, so they do not each trigger InputLabel_Change and a
// recalculation. Every pick, including the first entry, resets x to 10 and the range to -100 to
// 100.
void GraphEditor::Combo2_Click()
{
    const bool wasSuppressed = Shared.SuppressInput;
    Shared.SuppressInput = true;
    const auto setRange = [this](const char* x, int x1, int x2) {
        (*InputLabel())(XIndex).setCaption(latin(x));
        (*InputLabel())(X1Index).setCaption(QString::number(x1));
        (*InputLabel())(X2Index).setCaption(QString::number(x2));
        RangeX1 = x1;
        RangeX2 = x2;
    };
    setRange("10", -100, 100);
    const int entry = Combo2().currentIndex();
    if (entry >= 0 && entry < int(std::size(GraphSamples))) {
        const GraphSample& sample = GraphSamples[entry];
        for (int i = 0; i < EquationCount; ++i)
            if (sample.boxes[i])
                EquationTextBox()(i).setTextValue(latin(sample.boxes[i]));
        // A sample with an x text sets its own x and range. For example, "y = Sin(x / r)" gives x
        // = 90 and a range of 0 to 360. The script's x is taken from the label when the next plot
        // runs.
        if (sample.x) {
            setRange(sample.x, sample.x1, sample.x2);
            Check1().setValue(0);
        }
    }
    // The earlier suppression state is restored before recalculating, because RecalculateGraphs
    // sets and clears the flag itself.
    Shared.SuppressInput = wasSuppressed;
    RecalculateGraphs();
}

// Sample spacing changes with this box, so the whole plot is redone.
void GraphEditor::Check1_Click()
{
    RecalculateGraphs();
}

// Calls PlotAllExpressions directly, so the hourglass, the picture and the SuppressInput handling
// of RecalculateGraphs are left out; the chart is still replotted.
void GraphEditor::Check2_Click()
{
    PlotAllExpressions();
}

void GraphEditor::Examples_Click()
{
    ExamplesShown = !ExamplesShown;
    ShowGraphsView();
}

// The button caption names the view that the next click shows.
void GraphEditor::ShowGraphsView()
{
    MSChart1()->setVisible(!ExamplesShown);
    Frame().setVisible(ExamplesShown);
    Examples().setCaption(ExamplesShown ? QStringLiteral("Graphs") : QStringLiteral("Edit"));
}

// Notes hides the keypad and the chart. Graphs hides the notes and the keypad and clears
// ExamplesShown, so the next Edit click brings the keypad up. Other button numbers do nothing.
void GraphEditor::Toolbar1_ButtonClick(int Button)
{
    if (Button == 1) {
        vb::skip([this] { Label9().show(); });
        vb::skip([this] { Frame().hide(); });
        vb::skip([this] { MSChart1()->hide(); });
    } else if (Button == 2) {
        vb::skip([this] { Label9().hide(); });
        vb::skip([this] { Frame().hide(); });
        vb::skip([this] { MSChart1()->show(); });
        ExamplesShown = false;
    }
}

void GraphEditor::ShowExamples()
{
    QStringList lines;
    for (const char* line : NotesLines)
        lines << QString::fromUtf8(line);
    // The notes are joined with CRLF into a single caption.
    Label9().setCaption(lines.join(QStringLiteral("\r\n")));
}

// The trimmed edit line goes into the box at EditIndex only when that index is 0 to 2; the edit
// line is emptied either way.
void GraphEditor::MoveTo_Click()
{
    Label6().setCaption(QStringLiteral("Select Graph Expression to Edit."));
    if (Edit.EditIndex >= 0 && Edit.EditIndex < EquationCount)
        EquationTextBox()(Edit.EditIndex).setTextValue(Edit.EditText.trimmed());
    Edit.EditText.clear();
}

// Always returns to the chart view before recalculating.
void GraphEditor::ReFreshButton_Click()
{
    ExamplesShown = false;
    ShowGraphsView();
    RecalculateGraphs();
}
