/*
 * Builds the keypad's widgets from a KeypadVariant's key table and routes each key through
 * Digits_Click. Digits_Click edits the shared EditLineState and then writes EditText into the edit
 * box. Only Cut and Paste work on the box's own text and selection; they then copy the box back
 * into EditText. The algebra and graph variants differ in their keys, edit width, captions, delete
 * and copy keys, and whether keys 55 to 57 load a line. Hooks let the window act before a key,
 * name and supply lines, and handle MoveTo.
 */
#include "editors/ExpressionKeypad.h"

#include "editors/FormLayout.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using formlayout::px;
using formlayout::withoutLeadingBlanks;

// All sizes are in twips; px converts them when a widget is placed.
constexpr int KeypadKeyHeight = 375;
constexpr int EditLeft = 120, EditTop = 240, EditHeight = 405;
constexpr int HeadingTop = 700, HeadingWidth = 4000, HeadingHeight = 255;
constexpr int MoveToWidth = 1455;

// Rows at 1000, 1440, 1880 and 2320; plain keys 375 wide in steps of 480.
constexpr KeypadKey AlgebraKeys[] = {
    { 0, "0", "", 120, 1000, 375 },
    { 1, "1", "", 600, 1000, 375 },
    { 2, "2", "", 1080, 1000, 375 },
    { 3, "3", "", 1560, 1000, 375 },
    { 4, "4", "", 2040, 1000, 375 },
    { 5, "5", "", 2520, 1000, 375 },
    { 6, "6", "", 3000, 1000, 375 },
    { 7, "7", "", 3480, 1000, 375 },
    { 8, "8", "", 3960, 1000, 375 },
    { 9, "9", "", 4440, 1000, 375 },
    { 10, "a", "", 4920, 1000, 375 },
    { 11, "b", "", 5400, 1000, 375 },
    { 12, "c", "", 5880, 1000, 375 },
    { 13, "d", "", 6360, 1000, 375 },
    { 14, "m", "", 6840, 1000, 375 },
    { 15, "n", "", 7320, 1000, 375 },
    { 16, "x", "", 120, 1440, 375 },
    { 21, "y", "", 600, 1440, 375 },
    { 22, "j", "", 1080, 1440, 375 },
    { 23, "k", "", 1560, 1440, 375 },
    { 24, "p", "", 2040, 1440, 375 },
    { 25, "q", "", 2520, 1440, 375 },
    { 26, "s", "", 3000, 1440, 375 },
    { 27, "t", "", 3480, 1440, 375 },
    { 19, "pi", "", 4440, 1440, 375 },
    { 20, "r", "", 4920, 1440, 375 },
    { 58, "E", "", 5400, 1440, 375 },
    { 42, "Sqr(", "", 120, 1880, 495 },
    { 44, ".", "", 720, 1880, 375 },
    { 45, " + ", "", 1200, 1880, 375 },
    { 46, " - ", "", 1680, 1880, 375 },
    { 47, " * ", "", 2160, 1880, 375 },
    { 48, " / ", "", 2640, 1880, 375 },
    { 49, " \\ ", "", 3120, 1880, 375 },
    { 50, "^", "", 3600, 1880, 375 },
    { 30, "(", "", 4080, 1880, 375 },
    { 31, ")", "", 4560, 1880, 375 },
    { 54, "Space", "", 5040, 1880, 855 },
    { 60, "Copy", "", 6000, 1880, 735 },
    { 52, "Cut", "", 6840, 1880, 615 },
    { 59, "Paste", "", 7560, 1880, 615 },
    { 53, "Clear", "", 4680, 2320, 855 },
    { 28, "< Delete", "Delete one character left.", 5640, 2320, 855 },
};

// Rows at 1000, 1440, 1880, 2320 and 2760.
constexpr KeypadKey GraphKeys[] = {
    { 0, "0", "", 120, 1000, 375 },
    { 1, "1", "", 600, 1000, 375 },
    { 2, "2", "", 1080, 1000, 375 },
    { 3, "3", "", 1560, 1000, 375 },
    { 4, "4", "", 2040, 1000, 375 },
    { 5, "5", "", 2520, 1000, 375 },
    { 6, "6", "", 3000, 1000, 375 },
    { 7, "7", "", 3480, 1000, 375 },
    { 8, "8", "", 3960, 1000, 375 },
    { 9, "9", "", 4440, 1000, 375 },
    { 10, "a", "", 4920, 1000, 375 },
    { 11, "b", "", 5400, 1000, 375 },
    { 12, "c", "", 5880, 1000, 375 },
    { 13, "d", "", 6360, 1000, 375 },
    { 14, "m", "", 6840, 1000, 375 },
    { 15, "n", "", 120, 1440, 375 },
    { 16, "x", "", 600, 1440, 375 },
    { 17, "g", "", 1080, 1440, 375 },
    { 18, "h", "", 1560, 1440, 375 },
    { 19, "pi", "", 2040, 1440, 375 },
    { 20, "r", "", 2520, 1440, 375 },
    { 58, "E", "", 3000, 1440, 375 },
    { 21, "k(0)", "", 3480, 1440, 495 },
    { 22, "k(1)", "", 4080, 1440, 495 },
    { 23, "k(2)", "", 4680, 1440, 495 },
    { 24, "k(3)", "", 5280, 1440, 495 },
    { 25, "k(4)", "", 5880, 1440, 495 },
    { 26, "k(5)", "", 6480, 1440, 495 },
    { 27, "q(0)", "", 120, 1880, 495 },
    { 28, "q(1)", "", 720, 1880, 495 },
    { 29, "q(2)", "", 1320, 1880, 495 },
    { 32, "Abs(", "", 1920, 1880, 495 },
    { 33, "Atn(", "", 2520, 1880, 495 },
    { 34, "Cos(", "", 3120, 1880, 495 },
    { 35, "Exp(", "", 3720, 1880, 495 },
    { 36, "Fix(", "", 4320, 1880, 495 },
    { 37, "Int(", "", 4920, 1880, 495 },
    { 38, "Log(", "", 5520, 1880, 495 },
    { 51, "Mod", "", 6120, 1880, 495 },
    { 39, "Rnd(", "", 6720, 1880, 495 },
    { 40, "Sgn(", "", 120, 2320, 495 },
    { 41, "Sin(", "", 720, 2320, 495 },
    { 42, "Sqr(", "", 1320, 2320, 495 },
    { 43, "Tan(", "", 1920, 2320, 495 },
    { 44, ".", "", 2520, 2320, 375 },
    { 45, " + ", "", 3000, 2320, 375 },
    { 46, " - ", "", 3480, 2320, 375 },
    { 47, " * ", "", 3960, 2320, 375 },
    { 48, " / ", "", 4440, 2320, 375 },
    { 49, " \\ ", "", 4920, 2320, 375 },
    { 50, "^ ", "", 5400, 2320, 375 },
    { 30, "(", "", 5880, 2320, 375 },
    { 31, ")", "", 6360, 2320, 375 },
    { 55, "Edit 1.", "", 120, 2760, 735 },
    { 56, "Edit 2.", "", 960, 2760, 735 },
    { 57, "Edit 3.", "", 1800, 2760, 735 },
    { 54, "Space", "", 2640, 2760, 855 },
    { 53, "Clear", "", 3600, 2760, 855 },
    { 52, "Cut", "", 4560, 2760, 495 },
    { 59, "Paste", "", 5160, 2760, 615 },
};

// The caret, or the start of the selection.
int selectionStart(const vb::TextBox& box)
{
    // When text is selected this is the selection's left edge, where Cut removes from and Paste
    // inserts.
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}

} // namespace

const KeypadVariant& algebraKeypad()
{
    // Algebra: an 8295-twip edit box, leading blanks shown, key 28 deletes and key 60 copies, and
    // no keys load a line.
    static const KeypadVariant variant { AlgebraKeys, 8295, "Select Expression to Edit.", "Enter", 6600, 2320, true, 28,
        60, false };
    return variant;
}

const KeypadVariant& graphKeypad()
{
    static const KeypadVariant variant { GraphKeys, 7335, "Select Equation to Edit.", "Move to Equ. 1.", 5880, 2760,
        false, -1, -1, true };
    return variant;
}

// Only references to the variant and the state are kept, so both must outlive the keypad. The
// static variants and the window's own state do.
ExpressionKeypad::ExpressionKeypad(const KeypadVariant& variant, EditLineState& state, KeypadHooks hooks)
    : variant_(variant)
    , state_(state)
    , hooks_(std::move(hooks))
{
}

void ExpressionKeypad::create(QWidget* frame)
{
    TextInputBox_ = new vb::TextBox(frame);
    TextInputBox_->setObjectName(QStringLiteral("TextInputBox"));
    TextInputBox_->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    TextInputBox_->setGeometry(px(EditLeft), px(EditTop), px(variant_.editBoxWidth), px(EditHeight));
    // A click on a key (which takes no focus) gives the focus to the first
    // container that takes it; a box losing the focus so drops its selection
    // before Cut or Copy reads it. The keypad passes such a focus to the box.
    frame->setFocusProxy(TextInputBox_);

    Label6_ = new vb::Label(frame);
    Label6_->setObjectName(QStringLiteral("Label6"));
    Label6_->setCaption(QString::fromLatin1(variant_.editHeading));
    Label6_->setGeometry(px(EditLeft), px(HeadingTop), px(HeadingWidth), px(HeadingHeight));

    // Cleared first, so building again after the window reopens does not keep entries for deleted
    // buttons.
    Digits_.clear();
    for (const KeypadKey& key : variant_.keys) {
        auto* button = new vb::CommandButton(frame);
        // Buttons are named after their key index, not their position in the table.
        button->setObjectName(QStringLiteral("Digits%1").arg(key.index));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCaption(QString::fromLatin1(key.caption));
        // An empty tooltip string means no tooltip; in the shown tables only "< Delete" has one.
        if (*key.toolTip)
            button->setToolTip(QString::fromLatin1(key.toolTip));
        button->setGeometry(px(key.left), px(key.top), px(key.width), px(KeypadKeyHeight));
        const int16_t index = key.index;
        // The lambda captures the key's index, which is what Digits_Click and the key constants
        // test against.
        button->Click = [this, index] { vb::guardEvent([this, index] { Digits_Click(index); }); };
        Digits_.add(index, button);
    }

    MoveTo_ = new vb::CommandButton(frame);
    MoveTo_->setObjectName(QStringLiteral("MoveTo"));
    MoveTo_->setFocusPolicy(Qt::NoFocus);
    MoveTo_->setCaption(QString::fromLatin1(variant_.moveToCaption));
    MoveTo_->setGeometry(px(variant_.moveToLeft), px(variant_.moveToTop), px(MoveToWidth), px(KeypadKeyHeight));
    // MoveTo stays disabled until the first key press enables it.
    MoveTo_->setEnabled(false);
    MoveTo_->Click = [this] {
        vb::guardEvent([this] {
            if (hooks_.moveTo)
                hooks_.moveTo();
        });
    };
}

void ExpressionKeypad::destroyed()
{
    Digits_.clear();
}

void ExpressionKeypad::Digits_Click(int16_t Index)
{
    QString& text = state_.EditText;
    if (hooks_.beforeKey)
        hooks_.beforeKey();
    // Every key, Copy included, enables MoveTo.
    MoveTo().setEnabled(true);

    // Step 1: what the key appends.
    const QString caption = Digits()(Index).Caption();
    // Delete removes the last character in step 2; on an empty text, chop leaves the text empty.
    const bool isDelete = Index == variant_.deleteKey;
    const bool isCopy = Index == variant_.copyKey;
    if (isDelete || Index == CutKey || isCopy) {
    } else if (Index == PlusKey || Index == MinusKey) {
        // After E, one sign goes in trimmed and clears the flag. For example, "1E" followed by " -
        // " gives "1E-", not "1E - ".
        if (state_.ExponentPending) {
            text += caption.trimmed();
            state_.ExponentPending = false;
        } else {
            text += caption;
        }
    } else if (Index == SpaceKey) {
        // Space appends one blank, not its caption.
        text += u' ';
    } else if (Index == ExponentKey) {
        text += u'E';
        state_.ExponentPending = true;
    } else {
        // Clear, Paste and the line keys also append their captions here; the steps below replace
        // the text.
        text += caption;
    }

    // Step 2: the commands.
    if (isDelete)
        text.chop(1);
    // The blank goes at the front of the whole EditText. For example, "2" then "Sin(" gives "
    // 2Sin(", which the graph variant shows as "2Sin(".
    if (Index >= FirstFunctionKey && Index <= LastFunctionKey)
        text.prepend(u' ');
    // Cut returns before step 3, so the box keeps its edited text and EditText takes it, including
    // anything typed straight into the box.
    if (Index == CutKey) {
        EditCut();
        text = TextInputBox().Text();
        return;
    }
    if (Index == PasteKey) {
        // The paste text is ClipText, set by Cut or Copy.
        EditPaste(state_.ClipText);
        text = TextInputBox().Text();
        return;
    }
    if (isCopy) {
        // Copy changes neither EditText nor the box, and it does not touch the system clipboard.
        state_.ClipText = TextInputBox().selectedText();
        return;
    }
    // Clear also drops a pending exponent, so the next sign gets its blanks again.
    if (Index == ClearKey) {
        text.clear();
        state_.ExponentPending = false;
    }
    if (variant_.choosesLineByKeys && Index >= FirstLineKey && Index <= LastLineKey) {
        state_.EditIndex = int16_t(Index - FirstLineKey);
        text = hooks_.lineText ? hooks_.lineText(state_.EditIndex) : QString();
        MoveTo().setCaption(QStringLiteral("Move to Equ. %1.").arg(state_.EditIndex + 1));
    }

    // Step 3: show.
    if (hooks_.lineName)
        Label6().setCaption(hooks_.lineName(state_.EditIndex));
    // Rewriting the box from EditText discards anything typed straight into it. The graph variant
    // shows the text without its leading blanks, but EditText keeps them.
    TextInputBox().setTextValue(variant_.showsLeadingBlanks ? text : withoutLeadingBlanks(text));
}

void ExpressionKeypad::EditCut()
{
    // Each step is passed over on error and the next goes on.
    QString box;
    // If the first step fails, start and length stay 0, the clip becomes empty and the box is
    // rewritten unchanged.
    int start = 0, length = 0;
    vb::skip([&] {
        box = TextInputBox().Text();
        start = selectionStart(TextInputBox());
        length = int(TextInputBox().selectedText().size());
    });
    // For example, box "a+bc" with "+b" selected gives start 1 and length 2, so ClipText is "+b"
    // and the box becomes "ac" with the caret at 1.
    vb::skip([&] { state_.ClipText = box.mid(start, length); });
    // The system clipboard also receives the cut text, although Paste reads ClipText.
    vb::skip([&] { QGuiApplication::clipboard()->setText(state_.ClipText); });
    vb::skip([&] { TextInputBox().setTextValue(box.left(start) + box.mid(start + length)); });
    // A new text puts the caret at its end; a Paste after the Cut belongs
    // where the cut text was.
    vb::skip([&] { TextInputBox().setCursorPosition(start); });
}

// For example, box "ac" with the caret at 1 and Clip "+b" gives "a+bc" with the caret at 3.
void ExpressionKeypad::EditPaste(const QString& Clip)
{
    QString box;
    int start = 0;
    vb::skip([&] {
        box = TextInputBox().Text();
        start = selectionStart(TextInputBox());
    });
    // A selection is not replaced: the clip goes in front of it.
    vb::skip([&] { TextInputBox().setTextValue(box.left(start) + Clip + box.mid(start)); });
    // The caret goes just after the inserted clip.
    vb::skip([&] { TextInputBox().setCursorPosition(start + int(Clip.size())); });
}
