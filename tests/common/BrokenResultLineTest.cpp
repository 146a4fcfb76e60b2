// A line of working that would pass the picture's right edge goes on over
// further lines, broken before a " + " or " = ", so its result stays in sight.
#include "common/BrokenResultLine.h"

#include "tests/common/DrawingFixture.h"

namespace TEST_FILE {

namespace {

class BrokenResultLineTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText(); // 6 a character: the picture holds 114 after x 10
    }
    // The texts drawn, each with its place.
    std::vector<std::pair<QString, QPointF>> drawn() const
    {
        std::vector<std::pair<QString, QPointF>> out;
        for (const vb::PictureOp& op : pic.log())
            if (op.kind == vb::PictureOp::Kind::Text)
                out.emplace_back(op.text, op.p1);
        return out;
    }
};

const QString Long(40, QLatin1Char('9'));

TEST_F(BrokenResultLineTest, ALineTooLongGoesOnBelowBeforeAPlusOrEquals)
{
    const struct {
        QString text;
        std::vector<std::pair<QString, QPointF>> lines;
    } cases[] = {
        { QStringLiteral("Total = 2 + 3 = 5"), { { QStringLiteral("Total = 2 + 3 = 5"), QPointF(10, 110) } } },
        { QStringLiteral("T = ") + Long + QStringLiteral(" + ") + Long + QStringLiteral(" + ") + Long
                + QStringLiteral(" = ") + Long,
            { { QStringLiteral("T = ") + Long + QStringLiteral(" + ") + Long, QPointF(10, 110) },
                { QStringLiteral("+ ") + Long + QStringLiteral(" = ") + Long, QPointF(30, 130) } } },
        // Nothing to break at: printed whole.
        { QString(120, QLatin1Char('9')), { { QString(120, QLatin1Char('9')), QPointF(10, 110) } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        pic.clearLog();
        PrintResultLine(10, 110, c.text, 9, 8, 20);
        EXPECT_EQ(drawn(), c.lines);
    }
}

} // namespace

} // namespace TEST_FILE
