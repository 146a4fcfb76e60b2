/*
 * Builds and runs an editor in which a script engine evaluates eight expression lines against
 * fourteen variables and the results R1 to R8. createEditorControls lays out the line rows, the
 * variable panels, the keypad frame, the notes picture, the clear buttons and the constants panel.
 * Form_Load declares the script variables and fills in the samples, and ShowVariables then opens
 * the window cleared. Changing a value or moving an edit into a line runs RecalculateExpressions,
 * which repeats EvaluateAllExpressions up to four times. Shared.SuppressInput stays set outside a
 * recalculation, and while it is set InputLabel_Change does nothing.
 */
#include "editors/AlgebraEditor.h"

#include "common/Colours.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "editors/EditorScript.h"
#include "editors/EvaluationWatch.h"
#include "frame/TopicFrame.h"
#include "platform/CaptionFit.h"
#include "platform/Runtime.h"
#include "platform/script/ScriptControl.h"
#include "windows/InputKinds.h"
#include "windows/MainWindowLink.h"

#include <algorithm>

namespace {

// The window is held at 13155 by 8520 twips, frame included.
constexpr int AlgebraFormWidth = clientWidthOf(13155);
constexpr int AlgebraFormHeight = clientHeightOf(8520);

// Rows start 480 down and repeat every 360. Each control is 375 high, so neighbouring rows overlap
// by 15, and the eighth row ends at 480 + 2520 + 375 = 3375, above the band at 3480.
constexpr int RowTop = 480, RowStep = 360, RowHeight = 375;
// In the band, the variable panels sit at the two sides, and the keypad frame and the notes
// picture share the same middle rectangle.
constexpr int BandTop = 3480, BandHeight = 3855;
constexpr int AlgebraBottomTop = 7440;

// name is both the script variable and the select button's caption; sample is the value that
// SetSampleValues assigns to it.
struct AlgebraVariableSpec {
    const char* name;
    const char* sample;
};

// Prompt i sets variable i; 0 to 6 stand in the left panel, 7 to 13 in the right.
constexpr AlgebraVariableSpec AlgebraVariables[AlgebraEditor::VariableCount] = {
    { "a", "-4" },
    { "b", "6" },
    { "c", "-4" },
    { "d", "25" },
    { "m", "0" },
    { "n", "5" },
    { "x", "10" },
    { "y", "25.63" },
    { "j", "19.3" },
    { "k", "-56.2" },
    { "p", "44" },
    { "q", "-12" },
    { "s", "250" },
    { "t", "-42" },
};
// Index of "x" in AlgebraVariables. EvaluateAllExpressions assigns x from this label again at the
// start of every pass.
constexpr int XVariable = 6;

// The error of a run broken off from the keyboard.
constexpr int UserInterrupt = 18;

// Stages of simplifying the first line; the second adds up the other results.
constexpr const char* SampleExpressions[AlgebraEditor::LineCount] = {
    "3 * a + 2 * a",
    "R1 + R3 + R4 + R5 + R6 + R7 + R8",
    "a * (b + c)",
    "a * b + a * c",
    "(3 * a - 2 * b - 4) * (-a + 4 * b - 3)",
    "3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)",
    "(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)",
    "-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12",
};

// Declares every variable and result name in the script engine. Form_Load runs it once, before
// SetSampleValues assigns to these names.
constexpr const char* Declaration = "Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8";

// Joined with Shared.ParaBreak into Label12's caption, which is shown on the notes picture.
constexpr const char* NotesParagraphs[] = {
    "The Algebra Editor is designed to enable modification and evaluation up to eight levels of expression "
    "simplification and test each line independently.",
    "Your gradually simplified expressions can be typed directly into the eight text boxes or can be edited via a "
    "series of mouse clicks. This enables the algebra editor to be used on a whiteboard. Two values are also given "
    "as constants, the first 'pi' the second 'r' used to convert radians and degrees. ",
    "Normal mathematical rules of precedence apply, syntax errors of not closing brackets for example will generate "
    "an error. Variables R1 to R8 are reserved to enable the results of one line to be re-entered into another "
    "expression. This feature enables more complex expressions to be broken into smaller strings.",
    "When using R1, R2 etc as counters begin with the upper text boxes, as results are evaluated top to bottom. For "
    "example EQ1. 'R8' : EQ8 'R8 + 5' see that R1 is always the previous R8 count.",
};

// Palette numbers. While a line is being edited, its text and its result both take ChosenColour.
constexpr int LineColour = 9, ResultColour = 2, ChosenColour = 12;

// Copies the widget's palette, changes only the given role and sets it back, so the other roles
// keep their colours.
void setForeColour(QWidget& w, QPalette::ColorRole role, int colourNumber)
{
    QPalette palette = w.palette();
    palette.setColor(role, paletteColour(colourNumber));
    w.setPalette(palette);
}

} // namespace

// The hooks connect the keypad base to this window's lines. beforeKey recolours the lines,
// lineName and lineText read line i's edit-button caption and text, and moveTo runs MoveTo_Click.
AlgebraEditor::AlgebraEditor()
    : KeypadEditorWindow(QStringLiteral("AlgebraEditor"), AlgebraFormWidth, AlgebraFormHeight, algebraKeypad(),
        KeypadHooks {
            .beforeKey = [this] { colourLines(); },
            .lineName = [this](int i) { return Command1()(i).Caption(); },
            .lineText = [this](int i) { return ExpressionTextBox()(i).Text(); },
            .moveTo = [this] { MoveTo_Click(); },
        })
{
}

AlgebraEditor::~AlgebraEditor() = default;

void AlgebraEditor::createEditorControls(QWidget* form)
{
    // Toolbar1_ButtonClick treats button 1 as Notes and button 2 as Edit Expressions.
    createToolbar(form, AlgebraFormWidth, { "Notes", "Edit Expressions" });

    const QFont bold(QStringLiteral("Arial"), 9, QFont::Bold);
    for (int16_t i = 0; i < LineCount; ++i) {
        const int top = RowTop + RowStep * i;
        auto* choose = new vb::CommandButton(form);
        choose->setObjectName(QStringLiteral("Command1_%1").arg(i));
        choose->setCaption(QStringLiteral("Edit Expression %1.").arg(i + 1));
        choose->setFocusPolicy(Qt::NoFocus);
        place(choose, 120, top, 2055, RowHeight);
        // Captures i by value, so each button passes its own line number to Command1_Click.
        choose->Click = [this, i] { vb::guardEvent([this, i] { Command1_Click(i); }); };
        // Stored under index i so that Command1()(i) finds the button; editorControlsDestroyed
        // empties these arrays.
        Command1_.add(i, choose);

        auto* line = new vb::TextBox(form);
        line->setObjectName(QStringLiteral("ExpressionTextBox%1").arg(i));
        line->setFont(bold);
        place(line, 2280, top, 7935, RowHeight);
        ExpressionTextBox_.add(i, line);

        auto* result = new vb::Label(form);
        result->setObjectName(QStringLiteral("Label4_%1").arg(i));
        result->setFont(bold);
        result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackground(*result, Qt::white);
        place(result, 10920, top, 1695, RowHeight);
        showCaptionsWhole(*result, bold);
        Label4_.add(i, result);

        auto* name = new vb::Label(form);
        name->setObjectName(QStringLiteral("Label11_%1").arg(i));
        name->setCaption(QStringLiteral("R%1").arg(i + 1));
        place(name, 12720, top, 375, RowHeight);
        Label11_.add(i, name);
    }
    // Colours every line once all the rows exist; Edit.EditIndex decides which line is
    // highlighted.
    colourLines();

    ReFreshButton_ = new vb::CommandButton(form);
    ReFreshButton_->setObjectName(QStringLiteral("ReFreshButton"));
    ReFreshButton_->setCaption(QStringLiteral("="));
    ReFreshButton_->setFocusPolicy(Qt::NoFocus);
    // A single tall button beside the results: 2895 high from RowTop reaches 3375, the bottom of
    // the eighth row.
    place(ReFreshButton_, 10320, RowTop, 495, 2895);
    ReFreshButton_->Click = [this] { vb::guardEvent([this] { ReFreshButton_Click(); }); };

    Panel3D1_ = new vb::Panel3D(form);
    Panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    place(Panel3D1_, 120, BandTop, 2055, BandHeight);
    SSPanel1_ = new vb::Panel3D(form);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    place(SSPanel1_, 10920, BandTop, 2055, BandHeight);
    for (vb::Panel3D* panel : { Panel3D1_.data(), SSPanel1_.data() }) {
        auto* heading = new QLabel(QStringLiteral("Variables"), panel);
        heading->setAlignment(Qt::AlignCenter);
        place(heading, 120, 120, 1815, 255);
    }
    for (int16_t i = 0; i < VariableCount; ++i) {
        // Variables 0 to 6 go to the left panel and 7 to 13 to the right. Each column starts again
        // at 480, 480 apart, so variable 9 sits at 480 + 480 × 2 = 1440 in the right panel.
        vb::Panel3D* panel = i < 7 ? Panel3D1_ : SSPanel1_;
        const int top = 480 + 480 * (i % 7);
        const Prompt prompt = addPrompt(panel, i, QRect(120, top, 375, 375), QRect(600, top, 1335, 375));
        setBackground(prompt.label, QColor(128, 255, 255));
    }

    Frame_ = new vb::Frame3D(form);
    Frame_->setObjectName(QStringLiteral("Frame"));
    place(Frame_, 2280, BandTop, 8535, BandHeight);
    createKeypad(Frame_);
    // Four help lines, 240 apart, inside the frame from 2800 down; Form_Load sets their captions.
    const int helpTops[] = { 2800, 3040, 3280, 3520 };
    QPointer<vb::Label>* helps[] = { &Label1_, &Label8_, &Label9_, &Label10_ };
    const char* helpNames[] = { "Label1", "Label8", "Label9", "Label10" };
    for (int h = 0; h < 4; ++h) {
        *helps[h] = new vb::Label(Frame_);
        (*helps[h])->setObjectName(QString::fromLatin1(helpNames[h]));
        place(*helps[h], 120, helpTops[h], 8295, 240);
    }

    // Covers the same rectangle as Frame. Form_Load hides the picture and its label, and the
    // toolbar then switches between the two.
    Picture1_ = new vb::PictureBox(form);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setBackColor(Qt::white);
    place(Picture1_, 2280, BandTop, 8535, BandHeight);
    Label12_ = new vb::Label(Picture1_);
    Label12_->setObjectName(QStringLiteral("Label12"));
    Label12_->setWordWrap(true);
    Label12_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label12_->setFont(QFont(QStringLiteral("Arial"), 9));
    place(Label12_, 240, 240, 8055, 3375);

    Label7_ = new vb::Label(form);
    Label7_->setObjectName(QStringLiteral("Label7"));
    Label7_->setWordWrap(true);
    place(Label7_, 120, AlgebraBottomTop, 5055, 615);

    // Button 0 toggles the expressions, button 1 the values, and button 2 clears both. Buttons 0
    // and 1 get their captions when ShowVariables runs Clear_Click(2).
    const int clearLefts[] = { 5160, 6840, 8520 };
    for (int16_t i = 0; i < 3; ++i) {
        auto* button = new vb::CommandButton(form);
        button->setObjectName(QStringLiteral("Clear%1").arg(i));
        button->setFocusPolicy(Qt::NoFocus);
        place(button, clearLefts[i], AlgebraBottomTop, 1575, 495);
        button->Click = [this, i] { vb::guardEvent([this, i] { Clear_Click(i); }); };
        Clear_.add(i, button);
    }
    Clear_(2).setCaption(QStringLiteral("Clear All"));

    createConstantsPanel(form, QRect(10080, AlgebraBottomTop, 2895, 615), 60, 240);
    setCaption(QStringLiteral("Algebra Editor"));
}

void AlgebraEditor::editorControlsDestroyed()
{
    // Runs the base first, then empties the arrays filled here so that they keep no entries for
    // destroyed widgets.
    KeypadEditorWindow::editorControlsDestroyed();
    Command1_.clear();
    ExpressionTextBox_.clear();
    Label4_.clear();
    Label11_.clear();
    Clear_.clear();
}

void AlgebraEditor::Form_Load()
{
    // Centred across the main window but never past its left edge, and a tenth of its height down.
    // For example, main width 1000 and editor width 1200 give 500 − 600 = −100, so left is 0.
    // Form_Activate centres the window again.
    fitFrame();
    if (MainWindowLink* main = mainWindowLink()) {
        setLeft(std::max(0, main->mainWidth() / 2 - Width() / 2));
        setTop(main->mainHeight() / 10);
    }
    // Value-label changes are ignored while the sample captions are filled in below.
    Shared.SuppressInput = true;
    // Stays disabled until Command1_Click chooses a line.
    MoveTo().setEnabled(false);
    Picture1()->hide();
    Label12().hide();
    // Runs before SetSampleValues assigns to the declared names.
    ScriptControl1().ExecuteStatement(QString::fromLatin1(Declaration));
    Label1().setCaption(QStringLiteral("Notes:  Include all numerical operators."));
    Label8().setCaption(QStringLiteral("Radians and degrees multiply or divide by r [57.3]."));
    Label9().setCaption(QStringLiteral("Powers 6^-2 : Scientific notation 1.2E5 : R1 to R8 are resulting variables : "
                                       "R3 + 5 as +5 Counter."));
    Label10().setCaption(QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b "
                                        "= a * b / c = TRUE or FALSE"));
    Label7().setCaption(QStringLiteral("To simplify, enter each stage of expression and compare the results.\n"
                                       "Click upper textboxes to edit directly from the keyboard."));
    SetSampleExpressions();
    SetSampleValues();
    useDrawScale(1.0f);
    QStringList notes;
    for (const char* paragraph : NotesParagraphs)
        notes << QString::fromLatin1(paragraph);
    Label12().setCaption(notes.join(Shared.ParaBreak));
    // Shows the window, which recalculates with the samples and then clears everything.
    ShowVariables();
}

void AlgebraEditor::ShowVariables()
{
    // The window is shown and made the current form before the toolbar flags are set: Notes, Copy
    // and Calc on, Print and Graph off.
    Show();
    Shared.CurrentForm = this;
    vb::skip([] {
        Shared.ToolbarFlagNotes = true;
        Shared.ToolbarFlagCopy = true;
        Shared.ToolbarFlagCalc = true;
        Shared.ToolbarFlagPrint = false;
        Shared.ToolbarFlagGraph = false;
    });
    for (int16_t i = 0; i < VariableCount; ++i)
        vb::skip([this, i] { (*SelectButton())(i).setCaption(QString::fromLatin1(AlgebraVariables[i].name)); });
    // Recalculates with the samples first. Clear_Click(2) then blanks the lines, sets every value
    // and result to 0 and sets both toggles, so the clear buttons read Sample Expressions and
    // Sample Values.
    vb::skip([this] { RecalculateExpressions(); });
    // The window always opens cleared, the samples one click away.
    vb::skip([this] { Clear_Click(2); });
}

void AlgebraEditor::results()
{
    // Redrawing here means recalculating every line.
    RecalculateExpressions();
}

void AlgebraEditor::Form_Activate()
{
    EditorWindow::Form_Activate();
    if (MainWindowLink* main = mainWindowLink()) {
        // For example, a main window 800 high and an editor 900 high give (800 − 900) / 2 = −50,
        // which becomes 0.
        vb::skip([&] {
            // Centred; a main window smaller than the editor shows its top left corner.
            setTop(std::max(0, (main->mainHeight() - Height()) / 2));
            setLeft(std::max(0, (main->mainWidth() - Width()) / 2));
        });
    }
}

void AlgebraEditor::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // Both clear toggles go back to false and the toolbar's topic buttons are hidden. cancel is
    // never set, so closing always goes ahead.
    ExpressionsCleared = false;
    ValuesCleared = false;
    vb::skip(HideToolbarButtons);
}

void AlgebraEditor::SelectButton_Click(int16_t Index)
{
    // Opens value entry for variable Index, taking decimal input.
    openValueEntry(Index, InputKinds::Decimal);
}

void AlgebraEditor::InputLabel_Change(int index)
{
    if (Shared.SuppressInput)
        return;
    vb::skip([&] {
        // An index outside 0 to 13 skips the assignment but still recalculates. For index 1 the
        // prefix is "b = ", and the label's caption is passed with it to assignFromCaption.
        if (index >= 0 && index < VariableCount)
            assignFromCaption(ScriptControl1(),
                QString::fromLatin1(AlgebraVariables[index].name) + QStringLiteral(" = "),
                (*InputLabel())(index).Caption());
    });
    RecalculateExpressions();
}

void AlgebraEditor::RecalculateExpressions()
{
    // InputLabel_Change acts only between here and the end of this method.
    Shared.SuppressInput = false;
    vb::setHourglass(true);
    // Draws at scale 1 before and after the passes; each pass switches to Shared.DrawScale.
    usePicture(Shared.CurrentPicture, 1.0f, 0);
    // Four passes let lines that use later lines' results settle; Esc ends them all.
    for (int pass = 0; pass < 4; ++pass)
        if (!EvaluateAllExpressions())
            break;
    usePicture(Shared.CurrentPicture, 1.0f, 0);
    Shared.CurrentForm = this;
    vb::setHourglass(false);
    Shared.SuppressInput = true;
}

bool AlgebraEditor::EvaluateAllExpressions()
{
    // Stays 0 when the failure comes before the first line, for example a bad x caption, so the
    // message then names no line.
    int line = 0; // the line being worked on; it stays 8 while R1 to R8 are set
    bool escaped = false;
    try {
        usePicture(Shared.CurrentPicture, Shared.DrawScale, 0);
        vb::ScriptControl& engine = ScriptControl1();
        engine.ExecuteStatement(QStringLiteral("x = ") + (*InputLabel())(XVariable).Caption());
        // Costly lines take a while: the window repaints between them, keys
        // and clicks wait. Gone before any message is shown.
        EvaluationWatch watch;
        // Every line sees the R values of the previous pass.
        for (line = 1; line <= LineCount; ++line) {
            // Esc ends the pass as a faulty line does, on the line it had come to.
            if (!watch.carryOn()) {
                // Marks the run as escaped, so the method returns false and RecalculateExpressions
                // stops its passes.
                escaped = true;
                // Handled by the same catch as a faulty line, so Esc also shows the message,
                // naming the line it had reached.
                throw vb::VbError(UserInterrupt);
            }
            Label4()(line - 1).setCaption(evaluatedText(engine, ExpressionTextBox()(line - 1).Text()));
        }
        // The loop ends with line at 9, so it is set back to 8; a failing R assignment then
        // reports "No. 8".
        line = LineCount;
        for (int k = 1; k <= LineCount; ++k)
            engine.ExecuteStatement(QStringLiteral("R%1 = ").arg(k) + Label4()(k - 1).Caption());
    } catch (const vb::VbError&) {
        const QString where = line > 0 ? QStringLiteral(" No. %1").arg(line) : QString();
        vb::MsgBox(QStringLiteral("Please re-check your entry for Expression") + where, vb::vbOKOnly,
            QStringLiteral("Expression evaluation error."));
    }
    // Returns false only after Esc. A faulty line returns true, so the remaining passes still run.
    return !escaped;
}

void AlgebraEditor::SetSampleValues()
{
    // Sets the captions and the engine's variables separately, so that the two agree.
    for (int i = 0; i < VariableCount; ++i)
        (*InputLabel())(i).setCaption(QString::fromLatin1(AlgebraVariables[i].sample));
    for (int i = 0; i < VariableCount; ++i)
        ScriptControl1().ExecuteStatement(QString::fromLatin1(AlgebraVariables[i].name) + QStringLiteral(" = ")
            + QString::fromLatin1(AlgebraVariables[i].sample));
    // The two constants the notes describe; r converts between radians and degrees.
    ScriptControl1().ExecuteStatement(QStringLiteral("pi = 3.142"));
    ScriptControl1().ExecuteStatement(QStringLiteral("r = 57.3"));
    vb::setHourglass(false);
}

void AlgebraEditor::SetSampleExpressions()
{
    for (int i = 0; i < LineCount; ++i)
        ExpressionTextBox()(i).setTextValue(QString::fromLatin1(SampleExpressions[i]));
}

// Resets every line to its normal colours, then highlights the chosen line's text and result. An
// EditIndex outside 0 to 7 leaves no line highlighted.
void AlgebraEditor::colourLines()
{
    for (int i = 0; i < LineCount; ++i) {
        setForeColour(ExpressionTextBox()(i), QPalette::Text, LineColour);
        setForeColour(Label4()(i), QPalette::WindowText, ResultColour);
    }
    if (Edit.EditIndex >= 0 && Edit.EditIndex < LineCount) {
        setForeColour(ExpressionTextBox()(Edit.EditIndex), QPalette::Text, ChosenColour);
        setForeColour(Label4()(Edit.EditIndex), QPalette::WindowText, ChosenColour);
    }
}

// Empties the edit box, the edit text and every line and result, and resets their colours.
// Edit.EditIndex is left as it was.
void AlgebraEditor::clearLines()
{
    TextInputBox().setTextValue(QString());
    Edit.EditText.clear();
    for (int i = 0; i < LineCount; ++i) {
        ExpressionTextBox()(i).setTextValue(QString());
        Label4()(i).setCaption(QString());
        setForeColour(ExpressionTextBox()(i), QPalette::Text, LineColour);
        setForeColour(Label4()(i), QPalette::WindowText, ResultColour);
    }
}

// Sets both the captions and the engine's values to zero: all the variables, all the results and
// R1 to R8.
void AlgebraEditor::clearValues()
{
    for (int i = 0; i < VariableCount; ++i)
        (*InputLabel())(i).setCaption(QStringLiteral("0"));
    for (int i = 0; i < LineCount; ++i)
        Label4()(i).setCaption(QStringLiteral("0"));
    for (int i = 0; i < VariableCount; ++i)
        ScriptControl1().ExecuteStatement(QString::fromLatin1(AlgebraVariables[i].name) + QStringLiteral(" = 0"));
    for (int k = 1; k <= LineCount; ++k)
        ScriptControl1().ExecuteStatement(QStringLiteral("R%1 = 0").arg(k));
}

void AlgebraEditor::Clear_Click(int16_t Index)
{
    // Each toggle's caption names what the next click will do. Clearing offers the samples back,
    // and restoring offers clearing again.
    switch (Index) {
    case 0:
        ExpressionsCleared = !ExpressionsCleared;
        if (ExpressionsCleared) {
            Clear()(0).setCaption(QStringLiteral("Sample Expressions"));
            clearLines();
        } else {
            SetSampleExpressions();
            Clear()(0).setCaption(QStringLiteral("Clear Expressions"));
            // Restoring the sample expressions recalculates; clearing them does not.
            RecalculateExpressions();
        }
        break;
    case 1:
        ValuesCleared = !ValuesCleared;
        if (ValuesCleared) {
            Clear()(1).setCaption(QStringLiteral("Sample Values"));
            clearValues();
        } else {
            SetSampleValues();
            RecalculateExpressions();
            Clear()(1).setCaption(QStringLiteral("Clear Values"));
        }
        break;
    case 2:
        // Both toggles end true whatever they were before, so the next click on either button
        // restores its samples.
        clearLines();
        for (int i = 0; i < LineCount; ++i)
            Label4()(i).setCaption(QStringLiteral("0"));
        clearValues();
        ExpressionsCleared = true;
        ValuesCleared = true;
        Clear()(0).setCaption(QStringLiteral("Sample Expressions"));
        Clear()(1).setCaption(QStringLiteral("Sample Values"));
        break;
    default:
        break;
    }
}

void AlgebraEditor::Toolbar1_ButtonClick(int Button)
{
    // Buttons other than 1 and 2 are ignored. Button 1 shows the notes picture and its label and
    // hides the keypad frame; button 2 does the reverse.
    const bool notes = Button == 1;
    if (Button != 1 && Button != 2)
        return;
    vb::skip([&] { Picture1()->setVisible(notes); });
    vb::skip([&] { Label12().setVisible(notes); });
    vb::skip([&] { Frame().setVisible(!notes); });
}

void AlgebraEditor::Command1_Click(int16_t Index)
{
    // Chooses line Index for editing. The line is highlighted, its text is copied into the edit
    // box and Edit.EditText, MoveTo is enabled, and Label6 shows the button's caption, for example
    // "Edit Expression 3." for index 2.
    Edit.EditIndex = Index;
    colourLines();
    TextInputBox().setTextValue(ExpressionTextBox()(Index).Text());
    Edit.EditText = ExpressionTextBox()(Index).Text();
    MoveTo().setEnabled(true);
    Label6().setCaption(Command1()(Index).Caption());
}

void AlgebraEditor::MoveTo_Click()
{
    // Writes the trimmed edit box back into the chosen line and recalculates. EditIndex and the
    // enabled MoveTo stay as they are, so the same line can be edited again.
    Label6().setCaption(QStringLiteral("Select Expression to Edit."));
    ExpressionTextBox()(Edit.EditIndex).setTextValue(TextInputBox().Text().trimmed());
    RecalculateExpressions();
    Edit.EditText.clear();
    TextInputBox().setTextValue(QString());
}

void AlgebraEditor::ReFreshButton_Click()
{
    // Runs a single pass, without the hourglass, the scale-1 picture set-up or the SuppressInput
    // handling that RecalculateExpressions adds.
    EvaluateAllExpressions();
}
