/*
 * Tests the expression keypad in its algebra and graph variants, each hosted alone by KeypadHost
 * in a bare frame. The host hands the keypad an EditLineState and hooks that count key presses and
 * MoveTo clicks and supply line names and texts from the host's eight lines. Checks compare both
 * state.EditText and the visible box because the two can differ: the graph variant shows a line
 * without its leading blanks while EditText keeps them. Cut, Copy and Paste are checked against
 * ClipText and the system clipboard.
 */
#include "editors/ExpressionKeypad.h"

#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>
#include <memory>

namespace TEST_FILE {

namespace {

// Key indexes both variants use.
constexpr int16_t Plus = 45, Minus = 46, Times = 47, Sqr = 42, Exponent = 58, Cut = 52, Clear = 53, Paste = 59,
                  Power = 50;
// Indexes of keys only the algebra variant has; in the graph variant index 28 is a different key.
constexpr int16_t AlgebraDelete = 28, AlgebraCopy = 60;

// A window of its own for the keypad: a frame, expression lines and the state.
struct KeypadHost {
    // The hooks capture this and variant by reference, so the host is kept on the heap and the
    // variant must outlive it.
    explicit KeypadHost(const KeypadVariant& variant)
        : keypad(variant, state,
            KeypadHooks {
                .beforeKey = [this] { ++keysSeen; },
                .lineName =
                    [&variant](int i) {
                        // choosesLineByKeys picks the graph's naming; the index is shown
                        // one-based, so EditIndex 4 gives "Edit Expression 5.".
                        return QString::fromLatin1(
                            variant.choosesLineByKeys ? "Equation No. %1." : "Edit Expression %1.")
                            .arg(i + 1);
                    },
                .lineText = [this](int i) { return lines[i]; },
                .moveTo = [this] { ++moves; },
            })
    {
        // Builds the keypad's controls inside the frame; the keys and box exist only after this.
        keypad.create(&frame);
    }
    void keys(std::initializer_list<int16_t> indexes)
    {
        for (int16_t i : indexes)
            keypad.Digits_Click(i);
    }
    QString box() { return keypad.TextInputBox().Text(); }

    // Members are built in declaration order, so frame, state and lines exist before keypad's
    // constructor takes state and before create() uses frame.
    QWidget frame;
    EditLineState state;
    QString lines[8];
    int keysSeen = 0;
    int moves = 0;
    ExpressionKeypad keypad;
};

class ExpressionKeypadTest : public ProgramTest {
protected:
    std::unique_ptr<KeypadHost> algebra() { return std::make_unique<KeypadHost>(algebraKeypad()); }
    std::unique_ptr<KeypadHost> graph() { return std::make_unique<KeypadHost>(graphKeypad()); }
};

TEST_F(ExpressionKeypadTest, KeySequencesBuildTheEditLine)
{
    // Algebra shows the first digit's leading blank in the box (" 2 * Sqr("); graph keeps it only
    // in EditText. Three algebra Deletes after "1 + " leave "1".
    const struct {
        bool graph;
        std::initializer_list<int16_t> keys;
        const char* editText;
        const char* box;
    } cases[] = {
        { false, { 2, Times, Sqr }, " 2 * Sqr(", " 2 * Sqr(" },
        { true, { 2, Times, Sqr }, " 2 * Sqr(", "2 * Sqr(" },
        { false, { 1, Plus, AlgebraDelete, AlgebraDelete, AlgebraDelete }, "1", "1" },
        { false, { AlgebraDelete }, "", "" },
        { false, { 1, Exponent, Minus, 4 }, "1E-4", "1E-4" },
        { true, { 1, Exponent, Minus, 4, Minus }, "1E-4 - ", "1E-4 - " },
        { false, { Exponent, 5, Plus }, "E5+", "E5+" },
        { true, { 1, Exponent, Clear, Plus }, " + ", "+ " },
        { false, { 2, Power, 3 }, "2^3", "2^3" },
        { true, { 2, Power, 3 }, "2^ 3", "2^ 3" },
        { true, { 28, 29, 21 }, "q(1)q(2)k(0)", "q(1)q(2)k(0)" },
        { false, { 19, 20, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27 }, "pirmnxyjkpqst", "pirmnxyjkpqst" },
        { true, { 54, 30, 31 }, " ()", "()" },
    };
    for (const auto& c : cases) {
        auto host = c.graph ? graph() : algebra();
        host->keys(c.keys);
        EXPECT_EQ(host->state.EditText, QString::fromLatin1(c.editText)) << c.editText;
        EXPECT_EQ(host->box(), QString::fromLatin1(c.box)) << c.editText;
    }
}

TEST_F(ExpressionKeypadTest, EveryKeyEnablesMoveToAndShowsTheLineName)
{
    auto host = algebra();
    // Before any key MoveTo is disabled and the label asks for a line; one key enables it and
    // names line EditIndex + 1.
    EXPECT_FALSE(host->keypad.MoveTo().isEnabled());
    EXPECT_EQ(host->keypad.Label6().Caption(), QStringLiteral("Select Expression to Edit."));
    host->state.EditIndex = 4;
    host->keys({ 7 });
    EXPECT_TRUE(host->keypad.MoveTo().isEnabled());
    EXPECT_EQ(host->keypad.Label6().Caption(), QStringLiteral("Edit Expression 5."));
    EXPECT_EQ(host->keysSeen, 1);
    host->keypad.MoveTo().click();
    EXPECT_EQ(host->moves, 1);
}

TEST_F(ExpressionKeypadTest, TypedTextIsLostAtTheNextKey)
{
    auto host = algebra();
    host->keys({ 1 });
    // Text typed into the box is dropped: the next key rebuilds from EditText "1", giving "12".
    host->keypad.TextInputBox().setText(QStringLiteral("typed"));
    host->keys({ 2 });
    EXPECT_EQ(host->box(), QStringLiteral("12"));
}

TEST_F(ExpressionKeypadTest, PasteInsertsTheClipTextInFrontOfTheSelection)
{
    for (const KeypadVariant* variant : { &algebraKeypad(), &graphKeypad() }) {
        auto host = std::make_unique<KeypadHost>(*variant);
        host->keypad.TextInputBox().setText(QStringLiteral("a * b + c"));
        // Selection from 4 for 5 characters is "b + c"; Paste puts "x" in front of it and leaves
        // the cursor after the insert, at 5.
        host->keypad.TextInputBox().setSelection(4, 5);
        host->state.ClipText = QStringLiteral("x");
        host->keys({ Paste });
        EXPECT_EQ(host->box(), QStringLiteral("a * xb + c"));
        EXPECT_EQ(host->state.EditText, QStringLiteral("a * xb + c"));
        EXPECT_EQ(host->keypad.TextInputBox().cursorPosition(), 5);
    }
}

TEST_F(ExpressionKeypadTest, CutTakesTheSelectionIntoClipTextAndTheClipboard)
{
    auto host = graph();
    host->keypad.TextInputBox().setText(QStringLiteral("a * b + c"));
    host->keypad.TextInputBox().setSelection(4, 5);
    // Cut removes "b + c" and puts it both in ClipText and on the system clipboard.
    host->keys({ Cut });
    EXPECT_EQ(host->state.ClipText, QStringLiteral("b + c"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("b + c"));
    EXPECT_EQ(host->box(), QStringLiteral("a * "));
    EXPECT_EQ(host->state.EditText, QStringLiteral("a * "));
}

TEST_F(ExpressionKeypadTest, PasteAfterACutPutsTheTextBackWhereItWasCut)
{
    for (const KeypadVariant* variant : { &algebraKeypad(), &graphKeypad() }) {
        auto host = std::make_unique<KeypadHost>(*variant);
        host->keypad.TextInputBox().setText(QStringLiteral("2.5E6 * Exp(-(x))"));
        // From 9 for 5 characters is "xp(-(", leaving "2.5E6 * Ex))" with the cursor at 9, where
        // Paste puts it back.
        host->keypad.TextInputBox().setSelection(9, 5);
        host->keys({ Cut });
        EXPECT_EQ(host->box(), QStringLiteral("2.5E6 * Ex))"));
        EXPECT_EQ(host->keypad.TextInputBox().cursorPosition(), 9);
        host->keys({ Paste });
        EXPECT_EQ(host->box(), QStringLiteral("2.5E6 * Exp(-(x))"));
        EXPECT_EQ(host->state.EditText, QStringLiteral("2.5E6 * Exp(-(x))"));
    }
}

TEST_F(ExpressionKeypadTest, CutWithNothingSelectedEmptiesClipTextAndClipboard)
{
    for (const KeypadVariant* variant : { &algebraKeypad(), &graphKeypad() }) {
        auto host = std::make_unique<KeypadHost>(*variant);
        // The clipboard is preset so it can be seen that Cut with no selection empties it as well
        // as ClipText; Paste of the empty text then changes nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("elsewhere"));
        host->state.ClipText = QStringLiteral("old");
        host->keys({ 1, Plus, 2 });
        host->keys({ Cut });
        EXPECT_EQ(host->state.ClipText, QString());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
        EXPECT_EQ(host->box(), QStringLiteral("1 + 2"));
        host->keys({ Paste });
        EXPECT_EQ(host->box(), QStringLiteral("1 + 2"));
    }
}

TEST_F(ExpressionKeypadTest, AlgebraCopyThenPasteRepeatsTheSelection)
{
    auto host = algebra();
    QGuiApplication::clipboard()->setText(QStringLiteral("elsewhere"));
    host->keys({ 3, Times, 10 });
    host->keypad.TextInputBox().selectAll();
    // Copy fills ClipText but, unlike Cut, leaves the system clipboard and the box text unchanged.
    host->keys({ AlgebraCopy });
    EXPECT_EQ(host->state.ClipText, QStringLiteral("3 * a"));
    EXPECT_EQ(host->state.EditText, QStringLiteral("3 * a"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("elsewhere"));
    // end(false) moves the cursor to the end with no selection, so Paste appends.
    host->keypad.TextInputBox().end(false);
    host->keys({ Paste });
    EXPECT_EQ(host->box(), QStringLiteral("3 * a3 * a"));
}

TEST_F(ExpressionKeypadTest, GraphEditKeysLoadTheirLine)
{
    auto host = graph();
    host->lines[1] = QStringLiteral("  -a * x^2");
    host->keys({ 56 });
    EXPECT_EQ(host->state.EditIndex, 1);
    EXPECT_EQ(host->state.EditText, QStringLiteral("  -a * x^2"));
    EXPECT_EQ(host->box(), QStringLiteral("-a * x^2"));
    EXPECT_EQ(host->keypad.Label6().Caption(), QStringLiteral("Equation No. 2."));
    EXPECT_EQ(host->keypad.MoveTo().Caption(), QStringLiteral("Move to Equ. 2."));
}

TEST_F(ExpressionKeypadTest, EachVariantHasItsKeys)
{
    auto a = algebra();
    auto g = graph();
    // The variants differ in key count and index set: 51 exists only in the graph keypad, 60 only
    // in the algebra one.
    EXPECT_EQ(a->keypad.Digits().Count(), 43);
    EXPECT_EQ(g->keypad.Digits().Count(), 60);
    EXPECT_EQ(a->keypad.Digits()(AlgebraDelete).toolTip(), QStringLiteral("Delete one character left."));
    EXPECT_EQ(g->keypad.Digits()(28).Caption(), QStringLiteral("q(1)"));
    EXPECT_FALSE(a->keypad.Digits().contains(51));
    EXPECT_FALSE(g->keypad.Digits().contains(AlgebraCopy));
    EXPECT_EQ(a->keypad.MoveTo().Caption(), QStringLiteral("Enter"));
    EXPECT_EQ(g->keypad.MoveTo().Caption(), QStringLiteral("Move to Equ. 1."));
}

} // namespace

} // namespace TEST_FILE
