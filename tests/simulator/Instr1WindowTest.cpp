// The "INSTRUCTION SET 1" window through its handlers: the screen it opens
// on, the op-code tables, rows chosen by a press on the table, values typed in
// hexadecimal, the mnemonic button running the instruction, the marked row on
// screen and on a printed page, and its notes.
#include "tests/simulator/Instr1WindowFixture.h"

#include "common/Colours.h"
#include "platform/Window.h"
#include "windows/Theory.h"

#include <QPainter>

#include <optional>

namespace TEST_FILE {

namespace {

// The window's toolbar slot, used to read the toolbar mask the window leaves in the shared state.
constexpr int Slot = Instr_1::Slot;

TEST_F(Instr1WindowTest, OpensOnTheLoadScreenWithTheViewPromptsAndRowOneMarked)
{
    open(0);
    EXPECT_EQ(w().Caption(), QStringLiteral("INSTRUCTION SET 1:   LDA Load the Accumulator."));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("LDA"));
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_EQ(picture().toolTip(), QStringLiteral("Click mouse over instruction Op-Code."));
    EXPECT_EQ(Shared.ToolbarMask(Slot), 7);
    EXPECT_EQ(Shared.ModeNumber, 1);
    // On opening, the three operand prompts 0 to 2 and their labels stay hidden; only the
    // view-address and content prompts 3 and 4 are offered.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(promptShown(i)) << i;
        EXPECT_TRUE((*w().InputLabel())(i).isHidden()) << i;
    }
    EXPECT_EQ(prompt(3), QStringLiteral("Select Addr."));
    EXPECT_EQ(prompt(4), QStringLiteral("Addr. Contents"));
    for (int i : { 3, 4 }) {
        EXPECT_TRUE(promptShown(i)) << i;
        EXPECT_FALSE((*w().InputLabel())(i).isHidden()) << i;
    }
    // The example strip at drawing position (6, 305) describes the marked row's instruction with
    // its sample values.
    EXPECT_EQ(textOf(6, 305), QStringLiteral("addr(0504h) = 56h : LDA = C2h : addr(1234h)."));
    // Exactly one band is drawn. Row one's band starts at drawing y 218, scaled by 1.28 to 279.04,
    // and its x of 62 on the picture is 32 units plus the screen offset 30.
    const std::vector<vb::PictureOp> marked = bands();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].p1, QPointF(62, 218 * 1.28f));
    EXPECT_EQ(marked[0].colour, paletteColour(13));
    // The band is drawn with the not-xor pen, so the picture must be back in copy-pen mode
    // afterwards, or later drawing would invert as well.
    EXPECT_EQ(picture().DrawMode(), vb::DrawMode::CopyPen);
}

TEST_F(Instr1WindowTest, ControlsStandWhereTheWindowPutsThem)
{
    open(0);
    struct Place {
        QWidget* control;
        int left, top;
    };
    // Expected corners and the common width are in twips; vb::twipsToPixels turns them into pixels
    // before they are compared with the widgets.
    const Place places[] = {
        { (*w().SelectButton()).get(0), 120, 120 },
        { (*w().SelectButton()).get(2), 3000, 120 },
        { (*w().SelectButton()).get(3), 7560, 120 },
        { (*w().SelectButton()).get(4), 9000, 120 },
        { (*w().InputLabel()).get(3), 4440, 600 },
        { (*w().InputLabel()).get(4), 5880, 600 },
        { (*w().Trigger()).get(0), 9000, 600 },
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->pos(), QPoint(vb::twipsToPixels(p.left), vb::twipsToPixels(p.top)))
            << p.control->objectName().toStdString();
        EXPECT_EQ(p.control->width(), vb::twipsToPixels(1455)) << p.control->objectName().toStdString();
    }
    // Prompt 4, the rightmost at 9000 twips, must end inside the panel.
    EXPECT_LT((*w().SelectButton()).get(4)->geometry().right(), w().Panel3D1()->width());
}

TEST_F(Instr1WindowTest, TheTableHeadingRowsAndDescriptions)
{
    open(0);
    const vb::PictureOp* heading = textAt(40, 202);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, QStringLiteral("Mnemonic     OP Code (Byte 1)      Byte 2.      Byte 3.   Address Mode"));
    EXPECT_EQ(heading->colour, paletteColour(14));
    EXPECT_EQ(textOf(230, 167), QStringLiteral("LDA. Data replaces previous"));
    EXPECT_EQ(textOf(264, 177), QStringLiteral("accumulator contents."));

    struct RowCase {
        int subTopic;
        int row;
        QStringList texts; // at x 40, 70, 150, 235, 295, 370
    };
    // Each case opens its sub-topic and reads one row at drawing y 207 + 10 * row, so row 4 is at
    // 247. A row a sub-topic lacks prints a single space or nothing, and trimming makes both
    // compare equal to the blank expected.
    const RowCase rows[] = {
        { 0, 4, { "LDA", "addr, X", "BD", "Low", "High", "Absolute, X" } },
        { 0, 2, { "LDA", "zpage", "A5", "zpage", "", "Zero page" } },
        { 8, 7, { "LDX", "(zpage), Y", "B6", "zpage", "", "(Indirect), Y" } },
        { 8, 8, { " ", " ", "", "", "", "" } },
        { 10, 8, { "STX", "zpage, Y", "96", "zpage", "", "Zero Page, Y" } },
        { 11, 8, { "STY", "zpage, X", "94", "zpage", "", "Zero Page, X" } },
        { 1, 3, { " ", " ", "", "", "", "" } },
    };
    const int columns[] = { 40, 70, 150, 235, 295, 370 };
    for (const RowCase& c : rows) {
        open(c.subTopic);
        for (int k = 0; k < 6; ++k) {
            const vb::PictureOp* op = textAt(columns[k], 207 + 10 * c.row);
            const QString shown = op ? op->text : QString();
            EXPECT_EQ(shown.trimmed(), c.texts[k].trimmed())
                << "sub-topic " << c.subTopic << " row " << c.row << " column " << columns[k];
            // Any text found in a column, blanks included, must be drawn in the table's colour 14.
            if (op) {
                EXPECT_EQ(op->colour, paletteColour(14));
            }
        }
    }
}

TEST_F(Instr1WindowTest, TheTableHeadingEndsInsideTheTable)
{
    open(0);
    const vb::PictureOp* heading = textAt(40, 202);
    ASSERT_NE(heading, nullptr);
    // The table is the box whose top lies above the heading's pixel y and whose bottom lies below
    // it; when several boxes qualify, the last one drawn is kept.
    std::optional<vb::PictureOp> table;
    for (const vb::PictureOp& op : picture().ops(vb::PictureOp::Kind::Box))
        if (op.px1.y() < heading->px1.y() && op.px2.y() > heading->px1.y())
            table = op;
    ASSERT_TRUE(table.has_value());
    // The heading's right end is measured in pixels with Qt's metrics for the font it was drawn
    // in, matching px1, which is also in pixels.
    const QFontMetricsF metrics(picture().qtFont(heading->font));
    const double headingRight = heading->px1.x() + metrics.horizontalAdvance(heading->text);
    EXPECT_LT(headingRight, table->px2.x()) << heading->text.toStdString();
    // The last column's title starts no further right than the column itself.
    const vb::PictureOp* modeName = textAt(370, 217);
    ASSERT_NE(modeName, nullptr);
    // The width of the text before "Address Mode" gives where that title starts; it must not lie
    // right of row 1's mode name at drawing x 370.
    const QString beforeModeTitle = heading->text.left(heading->text.indexOf(QStringLiteral("Address Mode")));
    EXPECT_LE(heading->px1.x() + metrics.horizontalAdvance(beforeModeTitle), modeName->px1.x());
}

TEST_F(Instr1WindowTest, APressOnARowChoosesItsMode)
{
    // Each case gives a press in picture units, the mode it must choose, the operand prompts
    // offered afterwards in index order, and the example strip expected.
    struct Case {
        int subTopic;
        float x, y;
        int32_t mode;
        QStringList prompts; // those shown
        const char* strip;
    };
    const Case cases[] = {
        { 2, 200, 320, 4, { "addr, X", "LDA data", "LDX ??h" }, "addr(0504h) = 34h : LDX = 04h : addr,X = 0500h." },
        { 2, 200, 335, 5, { "addr, Y", "LDA data", "LDY ??h" },
            "addr(0500h) = 34h : LDY = 04h : LDA = 7Ah : addr,Y = 0500h." },
        { 1, 200, 312, 4, { "addr, X", "LDX ??h" }, "addr(0504h) = 34h : LDX = 04h : addr,X = 0500h." },
        { 10, 200, 335, 8, { "zpage, Y", "LDX data", "LDY ??h" },
            "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,X = F0h." },
        { 0, 200, 310, 3, { "data" }, "data = BCh." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << " at " << c.y);
        open(c.subTopic);
        press(c.x, c.y);
        EXPECT_EQ(Shared.ModeNumber, c.mode);
        QStringList shown;
        // Prompts are collected in index order, so the comparison also checks which of the three
        // buttons carries which caption.
        for (int i = 0; i < 3; ++i)
            if (promptShown(i))
                shown << prompt(i);
        EXPECT_EQ(shown, c.prompts);
        EXPECT_EQ(textOf(6, 305), QString::fromLatin1(c.strip));
        ASSERT_EQ(bands().size(), 1u);
        // The band follows the chosen mode: its top is (10 * mode + 208) * 1.28, so mode 4 gives
        // 317.44 and mode 8 gives 368.64.
        EXPECT_EQ(bands()[0].p1.y(), float(10 * c.mode + 208) * 1.28f);
    }
    // From three lines back to mode 1: two buttons stay, the third hides.
    open(2);
    // The press at 320 selects mode 4 with its three prompts; the press at 280 then returns to
    // mode 1.
    press(200, 320);
    press(200, 280);
    EXPECT_EQ(Shared.ModeNumber, 1);
    EXPECT_TRUE(promptShown(0));
    EXPECT_TRUE(promptShown(1));
    EXPECT_FALSE(promptShown(2));
    EXPECT_TRUE((*w().InputLabel())(2).isHidden());
}

TEST_F(Instr1WindowTest, APressBetweenRowsRedrawsAndOneBesideTheTableDoesNothing)
{
    open(2);
    press(200, 320);
    // A marker text printed straight onto the picture; if it is missing from the log afterwards,
    // the press redrew the whole screen.
    picture().Print(QStringLiteral("probe"));
    // A press at y 290 falls between rows: mode 4 is kept, yet the screen is redrawn.
    press(200, 290);
    EXPECT_EQ(Shared.ModeNumber, 4);
    for (const vb::PictureOp& op : picture().ops(vb::PictureOp::Kind::Text))
        EXPECT_NE(op.text, QStringLiteral("probe")) << "redrawn";

    // From here on the log size is the measure. Presses at x 31 and 457, beside the table, and at
    // y 250, above it, must add no operation and leave mode 4.
    const size_t drawn = picture().log().size();
    for (float x : { 31.0f, 457.0f }) {
        press(x, 320);
        EXPECT_EQ(Shared.ModeNumber, 4) << x;
        EXPECT_EQ(picture().log().size(), drawn) << x;
    }
    press(200, 250);
    EXPECT_EQ(picture().log().size(), drawn) << "above the table";
}

TEST_F(Instr1WindowTest, AddWithCarryIndexedByXThroughTheWindow)
{
    open(2);
    press(200, 320);
    // In mode 4 (addr, X) the four typed digits are the base address. With the X of 04h shown in
    // the strip, the effective address is 0504h, whose cell holds 56h and becomes the highlighted
    // row.
    enter(0, QStringLiteral("0500"));
    EXPECT_EQ(Shared.HexDigitCount, 4);
    EXPECT_EQ(label(0), QStringLiteral("0500h"));
    EXPECT_EQ(machine().SimEffectiveAddress, 0x0504);
    EXPECT_EQ(counterShown(), QStringLiteral("0003h"));
    EXPECT_EQ(highlightedRow(), std::make_pair(QStringLiteral("0504"), QStringLiteral("56h")));

    // The data prompt takes two digits and loads A at once, so A shows 10h before the instruction
    // runs.
    enter(1, QStringLiteral("10"));
    EXPECT_EQ(Shared.HexDigitCount, 2);
    EXPECT_EQ(label(1), QStringLiteral("10h"));
    EXPECT_EQ(accumulatorShown(), QStringLiteral("10h"));

    const size_t before = picture().log().size();
    // Running ADC gives 10h + 56h = 66h, which is 102 in decimal with no carry out; of the flags
    // only V is set.
    pressMnemonic();
    EXPECT_GT(picture().log().size(), before) << "drawn over, not cleared";
    EXPECT_EQ(accumulatorShown(), QStringLiteral("66h"));
    EXPECT_EQ(textOf(40, 53), QStringLiteral("Decimal = 102"));
    EXPECT_EQ(machineFlags(), QStringLiteral("0100000")); // N V B D I Z C
    EXPECT_EQ(shownFlags(), machineFlags());
    EXPECT_EQ(counterShown(), QStringLiteral("0003h")) << "the set-up's count shows at the next redraw";

    // A full redraw then shows the counter at 0005h. A second ADC adds 56h again: 66h + 56h = BCh,
    // and N is set because bit 7 is now 1.
    w().results();
    EXPECT_EQ(counterShown(), QStringLiteral("0005h"));
    pressMnemonic();
    EXPECT_EQ(accumulatorShown(), QStringLiteral("BCh"));
    EXPECT_EQ(machineFlags(), QStringLiteral("1100000"));
    EXPECT_EQ(shownFlags(), machineFlags());
}

TEST_F(Instr1WindowTest, StoreXInZeroPageIndexedByY)
{
    open(10);
    press(200, 335); // row 5 is absent: the next present row is 8
    EXPECT_EQ(Shared.ModeNumber, 8);
    // A two-digit zero-page operand; the expected effective address is 0024h.
    enter(0, QStringLiteral("20"));
    EXPECT_EQ(Shared.HexDigitCount, 2);
    EXPECT_EQ(machine().SimEffectiveAddress, 0x24);
    enter(1, QStringLiteral("7E"));
    EXPECT_EQ(machine().SimXRegister, QStringLiteral("7E"));
    // STX only stores X: the flags must come out unchanged, both in the machine and on screen,
    // while the highlighted row at 0024 shows the stored 7Eh.
    const QString flags = machineFlags();
    pressMnemonic();
    EXPECT_EQ(highlightedRow(), std::make_pair(QStringLiteral("0024"), QStringLiteral("7Eh")));
    EXPECT_EQ(machineFlags(), flags);
    EXPECT_EQ(shownFlags(), flags);
}

TEST_F(Instr1WindowTest, LoadAbsoluteFromTheViewAddress)
{
    open(0);
    // The view-address prompt moves the highlight to 0504, which holds 56h. LDA absolute then
    // loads that value, and the counter stays at 0000h.
    enter(Instr_1::ViewAddressPrompt, QStringLiteral("0504"));
    EXPECT_EQ(Shared.HexDigitCount, 4);
    EXPECT_EQ(label(3), QStringLiteral("0504h"));
    EXPECT_EQ(highlightedRow(), std::make_pair(QStringLiteral("0504"), QStringLiteral("56h")));
    pressMnemonic();
    EXPECT_EQ(accumulatorShown(), QStringLiteral("56h"));
    EXPECT_TRUE(machine().SimFlagV);
    EXPECT_EQ(counterShown(), QStringLiteral("0000h"));
}

TEST_F(Instr1WindowTest, AViewAddressBeyondTheMemoryShowsNoContentsAndTakesNone)
{
    open(0);
    const size_t screen = picture().log().size();
    // FFFF lies beyond the memory. The 22-row view starts ten rows earlier at FFF5 and wraps, so
    // row 10 is FFFF, row 11 is 0000 and row 21 is 000A; no row gets a content text.
    enter(Instr_1::ViewAddressPrompt, QStringLiteral("FFFF"));
    EXPECT_EQ(textOf(520, 50), QStringLiteral("FFF5"));
    EXPECT_EQ(textOf(520, 50 + 11 * 21), QStringLiteral("000A"));
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(textAt(570, 50 + 11 * k, screen), nullptr) << "row " << k;
    EXPECT_EQ(highlightedRow().first, QStringLiteral("FFFF"));

    // A content entered at such an address draws nothing and writes no cell, not even the wrapped
    // 000A.
    const size_t drawn = picture().log().size();
    enter(Instr_1::MemoryContentPrompt, QStringLiteral("12"));
    EXPECT_EQ(picture().log().size(), drawn);
    EXPECT_EQ(machine().cellText(0x000A), QStringLiteral("00"));
}

TEST_F(Instr1WindowTest, ANewSetUpResetsTheMachineButKeepsTheViewAddress)
{
    open(0);
    enter(Instr_1::ViewAddressPrompt, QStringLiteral("1234"));
    // This run in mode 4 with operand 20 leaves 0024 highlighted. The new set-up then resets A to
    // 05 and the counter to 0 and returns to mode 1, but keeps the operand and the highlighted
    // address.
    press(200, 320);
    enter(0, QStringLiteral("20"));
    pressMnemonic();
    open(1);
    EXPECT_EQ(Shared.ModeNumber, 1);
    EXPECT_EQ(machine().SimAccumulator, QStringLiteral("05"));
    EXPECT_EQ(machine().SimProgramCounter, 0);
    EXPECT_EQ(highlightedRow().first, QStringLiteral("0024"));
    EXPECT_EQ(machine().SimOperand, QStringLiteral("0020"));

    open(0);
    // A view address entered before a set-up survives it: sub-topic 1, whose button reads STA,
    // opens with 1234 and its content ABh highlighted.
    enter(Instr_1::ViewAddressPrompt, QStringLiteral("1234"));
    open(1);
    EXPECT_EQ(highlightedRow(), std::make_pair(QStringLiteral("1234"), QStringLiteral("ABh")));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("STA"));
}

TEST_F(Instr1WindowTest, AModeBelowOneMarksRowOne)
{
    open(2);
    // Both 0 and -3 are raised to mode 1 by results(), and the single band lands on row one at 218
    // * 1.28.
    for (int32_t mode : { 0, -3 }) {
        Shared.ModeNumber = mode;
        w().results();
        EXPECT_EQ(Shared.ModeNumber, 1) << mode;
        ASSERT_EQ(bands().size(), 1u) << mode;
        EXPECT_EQ(bands()[0].p1.y(), 218 * 1.28f) << mode;
    }
}

TEST_F(Instr1WindowTest, PartialRedrawsUseTheScreensOffsetAndScale)
{
    open(2);
    // What another window's redraw leaves behind.
    Shared.DrawOffsetX = 50;
    Shared.DrawScale = 1.21f;
    // Entering an operand redraws the counter box. Its left edge of 290 is 260 units plus the
    // screen offset 30, not the stray 50, and its top uses the scale 1.28, not 1.21.
    enter(0, QStringLiteral("0005"));
    const std::vector<vb::PictureOp> boxes = picture().ops(vb::PictureOp::Kind::FilledBox);
    const auto counterBox = std::find_if(
        boxes.rbegin(), boxes.rend(), [](const vb::PictureOp& op) { return op.colour == paletteColour(12); });
    ASSERT_NE(counterBox, boxes.rend());
    EXPECT_EQ(counterBox->p1, QPointF(290, 30 * 1.28f));

    // The stray placement is set again before the run, so the mnemonic's partial redraw is checked
    // on its own: A's text must land where onPicture puts it.
    Shared.DrawOffsetX = 50;
    Shared.DrawScale = 1.21f;
    pressMnemonic();
    EXPECT_EQ(textAt(80, 37)->p1, onPicture(80, 37));
}

TEST_F(Instr1WindowTest, TheMarkedRowIsInvertedOnScreenAndOnThePrintedPage)
{
    open(0);
    // Two points 440 units right of the screen offset, converted to pixels: one inside row one's
    // band at y 223, one 20 units lower.
    const QPointF inBand = picture().toPixels(QPointF(30 + 440, 223 * 1.28));
    const QPointF outside = picture().toPixels(QPointF(30 + 440, 243 * 1.28));
    const QImage screen = picture().image();
    EXPECT_EQ(screen.pixel(inBand.toPoint()), qRgb(128, 255, 128));
    EXPECT_EQ(screen.pixel(outside.toPoint()), qRgb(128, 0, 128));

    // A page at twice the size, painted as printing paints the picture.
    QImage page(picture().width() * 2, picture().height() * 2, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // render scales the picture into the page rectangle, so the same points sit at twice their
        // coordinates, and the inverted band must keep its colours through the scaling.
        picture().render(painter, QRectF(page.rect()));
    }
    EXPECT_EQ(page.pixel((inBand * 2).toPoint()), qRgb(128, 255, 128));
    EXPECT_EQ(page.pixel((outside * 2).toPoint()), qRgb(128, 0, 128));
}

TEST_F(Instr1WindowTest, TheNotesOfSomeInstructions)
{
    // The paragraph texts below are compared as plain text under this break string.
    Shared.ParaBreak = QStringLiteral("\n");
    struct Case {
        int subTopic;
        int paragraph; // 1 to 4
        const char* text;
    };
    const Case cases[] = {
        { 0, 4, "To execute the instruction click the LDA button." },
        { 6, 2, "This instruction does not update the accumulator." },
        { 4, 1, "The second of our logical instructions is the OR function." },
        { 8, 2, "Data can also be directly input using the #data instruction." },
    };
    for (const Case& c : cases) {
        open(c.subTopic);
        w().TheoryButton();
        // The theory button fills the four shared paragraph texts, and the theory window takes
        // this window's caption.
        const QString paragraphs[] = { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
        EXPECT_EQ(paragraphs[c.paragraph - 1], QString::fromLatin1(c.text)) << c.subTopic;
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
    }
    // Sub-topic 11 fills only the first paragraph and leaves the other three empty.
    open(11);
    w().TheoryButton();
    EXPECT_FALSE(Shared.TheoryText1.isEmpty());
    EXPECT_TRUE(Shared.TheoryText2.isEmpty());
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

// Pictures of every row of the add screen, for a person to look at.
TEST_F(Instr1WindowTest, PicturesOfEveryRowOfTheAddScreen)
{
    open(2);
    // results() redraws each of sub-topic 2's eight modes, which must stay as set; each picture is
    // saved to the test output directory.
    for (int32_t mode = 1; mode <= 8; ++mode) {
        Shared.ModeNumber = mode;
        w().results();
        EXPECT_EQ(Shared.ModeNumber, mode);
        EXPECT_TRUE(picture().saveImage(testOutputDir() + QStringLiteral("/instr1-adc-mode%1.png").arg(mode)));
    }
}

} // namespace

} // namespace TEST_FILE

namespace TEST_FILE {

namespace {

TEST_F(Instr1WindowTest, AClickEmptiesTheLabelAndACancelledEntryGivesItsTextBack)
{
    open(0);
    // The three typed digits are padded to four, 0504.
    enter(Instr_1::ViewAddressPrompt, QStringLiteral("504"));
    ASSERT_EQ(label(3), QStringLiteral("0504h"));
    // Clicking the prompt opens the entry, and the label stays empty while it is open. Cancel
    // closes the entry, gives the old caption back and leaves the effective address at 0504h.
    w().SelectButton_Click(Instr_1::ViewAddressPrompt);
    EXPECT_EQ(label(3), QString()) << "emptied while the entry is open";
    QTest::keyClicks(&InputForm::instance().InputValue(), QStringLiteral("12"));
    QTest::mouseClick(&InputForm::instance().Cancel(), Qt::LeftButton);
    EXPECT_FALSE(InputForm::instance().isLoaded());
    EXPECT_EQ(label(3), QStringLiteral("0504h"));
    EXPECT_EQ(machine().SimEffectiveAddress, 0x0504);

    // A text the entry's keys would refuse, written straight into the label:
    // its digits count, and the label shows the ones kept.
    open(2);
    // Prompt 1 of sub-topic 2 is the data prompt. Shared.InputTarget is the label the open entry
    // writes to, and Unload ends the entry without OK; A and the label must both read 09.
    w().SelectButton_Click(1);
    InputForm::instance().InputValue().setText(QStringLiteral("-1e309"));
    Shared.InputTarget->setCaption(QStringLiteral("-Infinity"));
    InputForm::instance().Unload();
    EXPECT_EQ(machine().SimAccumulator, QStringLiteral("09"));
    EXPECT_EQ(label(1), QStringLiteral("09h"));

    // The same value typed again enters again: the operand moves the counter each time.
    open(2);
    // Each entry of 10 advances the counter by 3 from 0, giving 6 after two, and the label pads
    // the operand to four digits.
    enter(0, QStringLiteral("10"));
    enter(0, QStringLiteral("10"));
    EXPECT_EQ(machine().SimProgramCounter, 6);
    EXPECT_EQ(label(0), QStringLiteral("0010h"));
}

} // namespace

} // namespace TEST_FILE
