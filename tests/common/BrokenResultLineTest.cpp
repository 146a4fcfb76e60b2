// A line of working that would pass the picture's right edge goes on over
// further lines, broken before a " + " or " = ", so its result stays in sight.
#include "common/BrokenResultLine.h"

#include "tests/common/DrawingFixture.h"
#include "tests/support/QStringPrinting.h"

namespace TEST_FILE {

namespace {

// A text with its place, as the failures print it.
QString placed(const QString& text, double x, double y)
{
    return QStringLiteral("%1 at (%2, %3)").arg(text).arg(x).arg(y);
}

class BrokenResultLineTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText(); // 6 a character: the picture holds 114 after x 10
    }
    // The texts drawn, each with its place.
    QStringList drawn() const
    {
        QStringList out;
        for (const vb::PictureOp& op : pic.log())
            if (op.kind == vb::PictureOp::Kind::Text)
                out << placed(op.text, op.p1.x(), op.p1.y());
        return out;
    }
};

const QString Long(40, QLatin1Char('9'));

TEST_F(BrokenResultLineTest, ALineTooLongGoesOnBelowBeforeAPlusOrEqualsOrTheSignsNamed)
{
    const QString Times = QStringLiteral(" \u00D7 ");
    const struct {
        QString text;
        QStringList lines;
        QStringView breakSigns = {}; // none: the default signs
    } cases[] = {
        { QStringLiteral("Total = 2 + 3 = 5"), { placed(QStringLiteral("Total = 2 + 3 = 5"), 10, 110) } },
        { QStringLiteral("T = ") + Long + QStringLiteral(" + ") + Long + QStringLiteral(" + ") + Long
                + QStringLiteral(" = ") + Long,
            { placed(QStringLiteral("T = ") + Long + QStringLiteral(" + ") + Long, 10, 110),
                placed(QStringLiteral("+ ") + Long + QStringLiteral(" = ") + Long, 30, 130) } },
        // Each further line starts at the indent.
        { QStringLiteral("T = ") + Long + QStringLiteral(" + ") + Long + QStringLiteral(" + ") + Long
                + QStringLiteral(" + ") + Long + QStringLiteral(" = ") + Long,
            { placed(QStringLiteral("T = ") + Long + QStringLiteral(" + ") + Long, 10, 110),
                placed(QStringLiteral("+ ") + Long + QStringLiteral(" + ") + Long, 30, 130),
                placed(QStringLiteral("= ") + Long, 30, 150) } },
        // Nothing to break at: printed whole.
        { QString(120, QLatin1Char('9')), { placed(QString(120, QLatin1Char('9')), 10, 110) } },
        // A product breaks only where its caller names the sign.
        { QStringLiteral("= ") + Long + Times + Long + Times + Long,
            { placed(QStringLiteral("= ") + Long + Times + Long + Times + Long, 10, 110) } },
        { QStringLiteral("= ") + Long + Times + Long + Times + Long,
            { placed(QStringLiteral("= ") + Long + Times + Long, 10, 110),
                placed(QStringLiteral("\u00D7 ") + Long, 30, 130) },
            u"+=\u00D7" },
        { Long + QStringLiteral(" \u2212 ") + Long + QStringLiteral(" \u00F7 ") + Long + QStringLiteral(" + ") + Long,
            { placed(Long + QStringLiteral(" \u2212 ") + Long, 10, 110),
                placed(QStringLiteral("\u00F7 ") + Long + QStringLiteral(" + ") + Long, 30, 130) },
            u"\u2212\u00F7" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        pic.clearLog();
        if (!c.breakSigns.isEmpty()) {
            PrintResultLineBrokenAt(10, 110, c.text, 9, 8, 20, 20, false, { .signs = c.breakSigns.toString() });
            EXPECT_EQ(drawn(), c.lines);
            continue;
        }
        PrintResultLine(10, 110, c.text, 9, 8, 20);
        EXPECT_EQ(drawn(), c.lines);
        // Counted without printing, for a panel sized before its lines.
        pic.clearLog();
        EXPECT_EQ(ResultLineCount(10, c.text, 8), c.lines.size());
        EXPECT_TRUE(drawn().isEmpty());
    }
}

// The signs a caller names are break points too (a negative value's own sign
// is not one); rows end by the caller's right limit; the last row keeps room
// for the text printed after it.
TEST_F(BrokenResultLineTest, ALineBreaksAtTheNamedSignsWithinTheNamedLimits)
{
    const QString Short(30, QLatin1Char('9'));
    const QString Operators = QStringLiteral("+-×÷=");
    const struct {
        QString text;
        ResultLineBreaks breaks;
        QStringList lines;
    } cases[] = {
        { Long + QStringLiteral(" - (") + Long + QStringLiteral(" ÷ ") + Long + QStringLiteral(") ="),
            { .signs = Operators },
            { placed(Long + QStringLiteral(" - (") + Long, 10, 110),
                placed(QStringLiteral("÷ ") + Long + QStringLiteral(") ="), 30, 130) } },
        { Long + QStringLiteral(" × -") + Long + QStringLiteral(" - -") + Long, { .signs = Operators },
            { placed(Long + QStringLiteral(" × -") + Long, 10, 110), placed(QStringLiteral("- -") + Long, 30, 130) } },
        { Short + QStringLiteral(" + ") + Short, { .right = 300 },
            { placed(Short, 10, 110), placed(QStringLiteral("+ ") + Short, 30, 130) } },
        { Long + QStringLiteral(" + ") + Long + QStringLiteral(" = 5"), { .lastRowTail = 200 },
            { placed(Long + QStringLiteral(" + ") + Long, 10, 110), placed(QStringLiteral("= 5"), 30, 130) } },
        { Long + QStringLiteral(" + ") + Long + QStringLiteral(" = 5"), { .lastRowTail = 150 },
            { placed(Long + QStringLiteral(" + ") + Long + QStringLiteral(" = 5"), 10, 110) } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        pic.clearLog();
        EXPECT_EQ(PrintResultLineBrokenAt(10, 110, c.text, 9, 8, 20, 20, false, c.breaks),
            110 + 20 * int(c.lines.size() - 1));
        EXPECT_EQ(drawn(), c.lines);
    }
}

// Texts that follow one another stand each a gap after the one before; one
// that would pass the room starts the next row at the indent, broken there
// where it is too long for a row of its own.
TEST_F(BrokenResultLineTest, FollowingTextsGoOnTheNextRowWhereTheyWouldPassTheRoom)
{
    const QString Wide(110, QLatin1Char('9'));
    const QString Plus = QStringLiteral(" + ");
    const struct {
        QStringList texts;
        QStringList lines;
        int lastRowY;
    } cases[] = {
        { { QStringLiteral("T = 2 + 3 ="), QStringLiteral("5") },
            { placed(QStringLiteral("T = 2 + 3 ="), 10, 110), placed(QStringLiteral("5"), 81, 110) }, 110 },
        { { Wide, QStringLiteral("= 5") }, { placed(Wide, 10, 110), placed(QStringLiteral("= 5"), 675, 110) }, 110 },
        { { Wide, QStringLiteral("= 55555") }, { placed(Wide, 10, 110), placed(QStringLiteral("= 55555"), 30, 130) },
            130 },
        { { QStringLiteral("A ="), Long + Plus + Long + Plus + Long },
            { placed(QStringLiteral("A ="), 10, 110), placed(Long + Plus + Long, 30, 130),
                placed(QStringLiteral("+ ") + Long, 30, 150) },
            150 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.last().left(30).toStdString());
        pic.clearLog();
        EXPECT_EQ(PrintResultPieces(10, 110, c.texts, 5, 9, 8, 20, 20, false, {}), c.lastRowY);
        EXPECT_EQ(drawn(), c.lines);
    }
}

// The rows a line would be broken into, without printing it.
TEST_F(BrokenResultLineTest, TheRowsOfALineAreToldWithoutPrintingIt)
{
    const QString Plus = QStringLiteral(" + ");
    EXPECT_EQ(ResultLineRows(10, QStringLiteral("T = 2 + 3"), 8, 20, false, {}), QStringList { "T = 2 + 3" });
    // 40 + 3 + 40 characters end at 508; the next " + " and 40 would pass 699.
    EXPECT_EQ(ResultLineRows(10, Long + Plus + Long + Plus + Long, 8, 20, false, {}),
        (QStringList { Long + Plus + Long, QStringLiteral("+ ") + Long }));
    // The caller's own break signs count as in the printed line.
    const QString Times = QStringLiteral(" × ");
    EXPECT_EQ(ResultLineRows(10, QStringLiteral("= ") + Long + Times + Long + Times + Long, 8, 20, false,
                  { .signs = QStringLiteral("×") }),
        QStringList({ QStringLiteral("= ") + Long + Times + Long, QStringLiteral("× ") + Long }));
    EXPECT_TRUE(pic.log().empty());
}

// Texts on a row keep their gap where the row fits, and close it up just so
// the row ends inside the picture, never below the least gap.
TEST_F(BrokenResultLineTest, TheGapBetweenTextsClosesUpOnlyWhereTheRowWouldPassTheRoom)
{
    const auto three = [](int n) { return QStringList(3, QString(n, QLatin1Char('a'))); };
    EXPECT_EQ(GapThatFits(100, three(3), 8, false, 100, 10), 100);
    // 3 x 180 from 100 ends at 640: two gaps of 29 end it at 698.
    EXPECT_EQ(GapThatFits(100, three(30), 8, false, 100, 10), 29);
    EXPECT_EQ(GapThatFits(100, three(37), 8, false, 100, 10), 10);
}

} // namespace

} // namespace TEST_FILE
