/*
 * Builds the equation editor: a keypad that writes an equation into a text box, six variable
 * buttons with value labels, and a result label. Key clicks append to the EquationText member and
 * copy it back into the text box, while typing in the box copies the box into EquationText. Enter
 * evaluates the box's text in the window's script engine and shows plain number text in Label4, or
 * True/False when the text compares two sides with " = ". Setting a value label assigns its
 * variable in the engine and evaluates again, unless Shared.SuppressInput is set at that moment.
 */
#include "editors/EquationEditor.h"

#include "editors/FormLayout.h"

#include "common/Colours.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "editors/EditorScript.h"
#include "editors/ResultRounding.h"
#include "frame/TopicFrame.h"
#include "platform/Runtime.h"
#include "platform/script/ScriptControl.h"
#include "windows/InputKinds.h"
#include "windows/MainWindowLink.h"

namespace {

using formlayout::place;
using formlayout::px;
using formlayout::withoutLeadingBlanks;

// Client area, in twips.
constexpr int EquationFormWidth = 9345;
constexpr int EquationFormHeight = 4290;

constexpr int EquationKeyHeight = 375;

// One keypad button. The index is its slot in the Digits control array, so the indices need not
// run in order. Left, top and width are in twips, and every key shares EquationKeyHeight.
struct KeySpec {
    int16_t index;
    const char* caption;
    const char* toolTip;
    int left, top, width;
};

// The keypad: a key appends its caption unless it is a command
// ("<Delete", "Clear", "Space", "E").
constexpr KeySpec Keys[] = {
    { 0, "0", "Numeric 0", 240, 840, 375 },
    { 1, "1", "Numeric 1", 720, 840, 375 },
    { 2, "2", "Numeric 2", 1200, 840, 375 },
    { 3, "3", "Numeric 3", 1680, 840, 375 },
    { 4, "4", "Numeric 4", 2160, 840, 375 },
    { 5, "5", "Numeric 5", 2640, 840, 375 },
    { 6, "6", "Numeric 6", 3120, 840, 375 },
    { 7, "7", "Numeric 7", 3600, 840, 375 },
    { 8, "8", "Numeric 8", 4080, 840, 375 },
    { 9, "9", "Numeric 9", 4560, 840, 375 },
    { 10, "a", "Variable a", 5040, 840, 375 },
    { 11, "b", "Variable b", 5520, 840, 375 },
    { 12, "c", "Variable c", 6000, 840, 375 },
    { 13, "d", "variable d", 6480, 840, 375 },
    { 15, "x", "Variable x", 240, 1320, 375 },
    { 16, "y", "Variable y", 720, 1320, 375 },
    { 58, "E", "To write expression in Exponent form.", 1200, 1320, 375 },
    { 32, "Abs(", "The absolute value of a number.", 1680, 1320, 495 },
    { 33, "Atn(", "Inverse trigonometric function of Tan.", 2280, 1320, 495 },
    { 34, "Cos(", "Ratio of two sides of a right triangle.", 2880, 1320, 495 },
    { 35, "Exp(", "Complements the action of Log.", 3480, 1320, 495 },
    { 36, "Fix(", "Removes the fractional part of number.", 4080, 1320, 495 },
    { 37, "Int(", "Removes the fractional part of number.", 4680, 1320, 495 },
    { 38, "Log(", "See Graph Editor for format.", 5280, 1320, 495 },
    { 51, "Mod", "Divide two numbers and return only the remainder", 5880, 1320, 495 },
    { 39, "Rnd(", "Returns a value less than 1 but greater than or equal to zero.", 6480, 1320, 495 },
    { 40, "Sgn(", "Returns value of the Sgn function.", 240, 1800, 495 },
    { 41, "Sin(", "Ratio of two sides of a right triangle", 840, 1800, 495 },
    { 42, "Sqr(", "Square root of a number.", 1440, 1800, 495 },
    { 43, "Tan(", "Ratio of two sides of a right triangle.", 2040, 1800, 495 },
    { 44, ".", "Decimal point.", 2640, 1800, 375 },
    { 45, " + ", "Addition sign.", 3120, 1800, 375 },
    { 46, " - ", "Subtraction sign.", 3600, 1800, 375 },
    { 47, " * ", "Multiplication sign.", 4080, 1800, 375 },
    { 48, " / ", "Divides two numbers and returns a floating-point result.", 4560, 1800, 375 },
    { 49, " \\ ", "Divides two numbers and returns an integer result", 5040, 1800, 375 },
    { 50, "^ ", "Raise a number to the power of an exponent", 5520, 1800, 375 },
    { 30, "(", "Open brackets", 6000, 1800, 375 },
    { 31, ")", "Close brackets", 6480, 1800, 375 },
    { 59, " = ", "Equals sign.", 1200, 2280, 375 },
    { 54, "Space", "Insert Space", 1680, 2280, 855 },
    { 53, "Clear", "Clear equation.", 2640, 2280, 855 },
    { 52, "<Delete", "Delete one character left.", 3600, 2280, 1215 },
};

// These keys are handled by index in Digits_Click rather than by their caption. Changing one of
// these numbers without changing the Keys table breaks that handling.
constexpr int16_t PlusKey = 45, MinusKey = 46, DeleteKey = 52, ClearKey = 53, SpaceKey = 54, ExponentKey = 58;

struct EquationVariableSpec {
    const char* caption;
    const char* prefix;
};

// Prompt button caption and the statement that takes the value label's text.
constexpr EquationVariableSpec EquationVariables[EquationEditor::VariableCount] = {
    { "a", "A = " },
    { "b", "B = " },
    { "c", "C = " },
    { "d", "D = " },
    { "x", "x = " },
    { "y", "y = " },
};

} // namespace

// The client size is handed to EditorWindow, which fixes the form at that size when its controls
// are built.
EquationEditor::EquationEditor()
    : EditorWindow(QStringLiteral("EquationEditor"), EquationFormWidth, EquationFormHeight)
{
}

EquationEditor::~EquationEditor() = default;

void EquationEditor::createEditorControls(QWidget* form)
{

    // Picture1 holds the equation frame and the result row, and it is the picture that usePicture
    // selects before each evaluation.
    Picture1_ = new vb::PictureBox(form);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setBackColor(buttonFaceColour());
    place(Picture1_, 120, 120, 7575, 4095);

    Frame_ = new vb::Frame3D(Picture1_);
    Frame_->setObjectName(QStringLiteral("Frame"));
    place(Frame_, 120, -120, 7335, 3615);

    EquationTextBox_ = new vb::TextBox(Frame_);
    EquationTextBox_->setObjectName(QStringLiteral("EquationTextBox"));
    place(EquationTextBox_, 120, 240, 7095, 375);
    EquationTextBox_->Change = [this] { EquationTextBox_Change(); };

    // The control arrays are emptied before they are filled, because the controls are built again
    // each time the window loads after a close.
    Digits_.clear();
    for (const KeySpec& key : Keys) {
        auto* button = new vb::CommandButton(Frame_);
        button->setObjectName(QStringLiteral("Digits%1").arg(key.index));
        button->setFocusPolicy(Qt::NoFocus);
        place(button, key.left, key.top, key.width, EquationKeyHeight);
        const int16_t index = key.index;
        // Each key captures its own index, so Digits_Click learns which key was pressed without
        // reading the sender.
        button->Click = [this, index] { vb::guardEvent([this, index] { Digits_Click(index); }); };
        Digits_.add(index, button);
    }

    Enter_ = new vb::CommandButton(Frame_);
    Enter_->setObjectName(QStringLiteral("Enter"));
    Enter_->setCaption(QStringLiteral("Enter"));
    Enter_->setFocusPolicy(Qt::NoFocus);
    place(Enter_, 4920, 2280, 1455, 375);
    Enter_->Click = [this] { vb::guardEvent([this] { Enter_Click(); }); };

    Label1_ = new vb::Label(Frame_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    place(Label1_, 240, 2760, 6975, 255);
    Label5_ = new vb::Label(Frame_);
    Label5_->setObjectName(QStringLiteral("Label5"));
    place(Label5_, 240, 3120, 6975, 255);

    Rounding_ = new vb::CommandButton(Picture1_);
    Rounding_->setObjectName(QStringLiteral("Rounding"));
    Rounding_->setCaption(QStringLiteral("Rounding"));
    Rounding_->setFocusPolicy(Qt::NoFocus);
    place(Rounding_, 2520, 3600, 1335, 375);
    Rounding_->Click = [this] { vb::guardEvent([this] { Rounding_Click(); }); };

    Label3_ = new vb::Label(Picture1_);
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setCaption(QStringLiteral("Result."));
    place(Label3_, 4200, 3720, 735, 255);

    Label4_ = new vb::Label(Picture1_);
    Label4_->setObjectName(QStringLiteral("Label4"));
    Label4_->setFont(QFont(QStringLiteral("Arial"), 9));
    Label4_->setFrameShape(QFrame::Box);
    Label4_->setAutoFillBackground(true);
    QPalette white = Label4_->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label4_->setPalette(white);
    place(Label4_, 5040, 3600, 2295, 375);

    Panel3D1_ = new vb::Panel3D(form);
    Panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    place(Panel3D1_, 7800, 120, 1455, 4095);

    Label2_ = new vb::Label(Panel3D1_);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setFont(QFont(QStringLiteral("Arial"), 9));
    Label2_->setAlignment(Qt::AlignCenter);
    Label2_->setCaption(QStringLiteral("Variables"));
    place(Label2_, 120, 120, 1215, 255);

    SelectButton_.clear();
    InputLabel_.clear();
    for (int16_t i = 0; i < VariableCount; ++i) {
        auto* button = new vb::CommandButton(Panel3D1_);
        button->setObjectName(QStringLiteral("SelectButton%1").arg(i));
        // The rows are 480 twips apart from a top of 480. For example, variable 5 (y) sits at 480
        // + 480 * 5 = 2880.
        place(button, 120, 480 + 480 * i, 375, 375);
        button->Click = [this, i] { vb::guardEvent([this, i] { SelectButton_Click(i); }); };
        SelectButton_.add(i, button);

        auto* label = new vb::Label(Panel3D1_);
        label->setObjectName(QStringLiteral("InputLabel%1").arg(i));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette cyan = label->palette();
        cyan.setColor(QPalette::Window, QColor(128, 255, 255));
        label->setPalette(cyan);
        place(label, 600, 480 + 480 * i, 735, 375);
        // The Change handler receives the row index. InputLabel_Change uses it to pick the
        // matching statement prefix from EquationVariables.
        label->Change = [this, i] { vb::guardEvent([this, i] { InputLabel_Change(i); }); };
        InputLabel_.add(i, label);
    }
    setCaption(QStringLiteral("Equation Editor"));
}

void EquationEditor::editorControlsDestroyed()
{
    // These arrays hold pointers to widgets that died with the form, so they are emptied here just
    // as the script engine is discarded.
    Digits_.clear();
    SelectButton_.clear();
    InputLabel_.clear();
}

void EquationEditor::Form_Load()
{
    fitFrame();
    if (MainWindowLink* main = mainWindowLink()) {
        // The 9345-twip form is roughly centred across the main window. For example, a main window
        // 12000 wide gives a left edge of 6000 - 4500 = 1500, and the top sits at a fifth of the
        // main window's height.
        setLeft(main->mainWidth() / 2 - 4500);
        setTop(main->mainHeight() / 5);
    }
    usePicture(&Picture1());
    // Input labels are kept from assigning variables until results() clears the flag.
    Shared.SuppressInput = true;
    // The six variables are declared in the fresh engine, so an expression that uses one before it
    // is set still evaluates instead of failing on an unknown name.
    ScriptControl1().ExecuteStatement(QStringLiteral("Public a, b, c, d, y, x"));
    Label1().setCaption(
        QStringLiteral("Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. "));
    Label5().setCaption(
        QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c"));
    // The captions and tool tips come from the same Keys table that placed the buttons, so each
    // key's index matches its text.
    for (const KeySpec& key : Keys) {
        Digits()(key.index).setCaption(QString::fromLatin1(key.caption));
        Digits()(key.index).setToolTip(QString::fromLatin1(key.toolTip));
    }
    ShowVariables();
}

void EquationEditor::ShowVariables()
{
    Show();
    // Each step runs under vb::skip, so one that fails does not stop the captions or the first
    // evaluation from following.
    vb::skip([this] { usePicture(&Picture1()); });
    for (int i = 0; i < VariableCount; ++i)
        vb::skip([this, i] { SelectButton()(i).setCaption(QString::fromLatin1(EquationVariables[i].caption)); });
    vb::skip([this] { results(); });
}

void EquationEditor::SelectButton_Click(int16_t Index)
{
    usePicture(&Picture1());
    Shared.SuppressInput = true;
    Shared.InputTarget = &InputLabel()(Index);
    // Shared.InputTarget is set first, so the value entry writes its result into this row's label.
    // SuppressInput is cleared only after the entry has been opened.
    OpenEditorInput(QString::fromLatin1(InputKinds::Decimal), Index);
    Shared.SuppressInput = false;
}

void EquationEditor::OpenEditorInput(const QString& Kind, int16_t Index)
{
    // This window is never CurrentForm, so the prompt is read from its own button.
    OpenValueEntry(SelectButton()(Index).Caption(), Kind, &SelectButton()(Index));
}

void EquationEditor::InputLabel_Change(int16_t Index)
{
    if (Shared.SuppressInput)
        return;
    // The range check keeps an out-of-range index from reading past EquationVariables. A statement
    // the engine refuses leaves the variable as it was, and the equation is still evaluated again.
    vb::skip([&] {
        if (Index >= 0 && Index < VariableCount)
            assignFromCaption(
                ScriptControl1(), QString::fromLatin1(EquationVariables[Index].prefix), InputLabel()(Index).Caption());
    });
    vb::skip([this] { results(); });
}

void EquationEditor::EquationTextBox_Change()
{
    EquationText = EquationTextBox().Text();
}

void EquationEditor::Digits_Click(int16_t Index)
{
    const QString caption = Digits()(Index).Caption();
    // When + or - follows E, the spaces are trimmed from the caption, so the keys 2, E, -, 3 give
    // "2E-3" rather than "2E - 3". Otherwise the padded caption is appended, as in "1 + ".
    switch (Index) {
    case PlusKey:
    case MinusKey:
        if (ExponentPending) {
            EquationText += caption.trimmed();
            ExponentPending = false;
        } else {
            EquationText += caption;
        }
        break;
    // Delete appends nothing here and removes the last character below. On empty text, chop leaves
    // it empty.
    case DeleteKey:
        break;
    case SpaceKey:
        EquationText += u' ';
        break;
    case ExponentKey:
        EquationText += u'E';
        ExponentPending = true;
        break;
    default:
        EquationText += caption;
        break;
    }
    if (Index == DeleteKey)
        EquationText.chop(1);
    // Clear falls through to the default branch, which appends its caption, but that text is
    // discarded here along with the rest of the equation, the pending exponent and the shown
    // result.
    if (Index == ClearKey) {
        EquationText.clear();
        EquationTextBox().setTextValue(QString());
        ExponentPending = false;
        Label4().setCaption(QString());
    }
    // The text box gets EquationText with its leading blanks removed, so an equation that begins
    // with " - " shows as "- ".
    EquationTextBox().setTextValue(withoutLeadingBlanks(EquationText));
}

void EquationEditor::Enter_Click()
{
    // The exponent flag is dropped so that the next + or - after an evaluation is padded again.
    ExponentPending = false;
    results();
}

void EquationEditor::results()
{
    vb::skip([this] { usePicture(&Picture1(), 1.0f, 0); });
    // SuppressInput is cleared only while the evaluation runs and is set again afterwards. This
    // leaves value labels ignored until SelectButton_Click clears the flag once more.
    Shared.SuppressInput = false;
    // The hourglass is turned off even when evaluation or drawing fails, because each of those
    // steps runs under vb::skip.
    vb::setHourglass(true);
    vb::skip([this] { EvaluateEquation(); });
    vb::skip([this] { usePicture(&Picture1(), 1.0f, 0); });
    vb::setHourglass(false);
    Shared.SuppressInput = true;
}

void EquationEditor::EvaluateEquation()
{
    try {
        // The text box is evaluated rather than EquationText. An empty box shows " 0".
        Label4().setCaption(evaluatedText(ScriptControl1(), EquationTextBox().Text()));
    } catch (const vb::VbError&) {
        vb::MsgBox(
            QStringLiteral("Please re-check your entry"), vb::vbOKOnly, QStringLiteral("Equation evaluation error."));
    }
}

void EquationEditor::Rounding_Click()
{
    // When roundedResultText returns no value, for example for an empty or non-numeric caption,
    // the result is left as it stands.
    if (const auto rounded = roundedResultText(Label4().Caption()))
        Label4().setCaption(*rounded);
}
