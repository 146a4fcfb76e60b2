#include "topics/business/StatementFrame.h"

#include "common/CheckedTexts.h"
#include "common/DateTexts.h"
#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/TopicTemplate.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"

namespace {

// A few units left of the first placing: the longest labels end clear of the
// first amount column.
constexpr int16_t StatementLabelX = 110;
constexpr int16_t InnerColumnRight = 405;
constexpr int16_t OuterColumnRight = 555;
constexpr int StatementCalcboxHeight = 2200 / 15;

void printStatementAmount(int16_t right, int16_t y, const Figure& figure, int32_t colour)
{
    if (figure)
        vb::skip([&] { PrintTextRight(right, y, statementAmount(figure), colour, 8, vb::True); });
}

} // namespace

QString statementAmount(const Figure& figure)
{
    if (!figure)
        throw vb::VbError(vb::Overflow);
    return checked::numberText(*figure);
}

void beginStatement(TopicTemplate& window, const char* headingStart, int32_t colour, bool innerColumn)
{
    vb::skip([&] { window.setCalcboxHeight(StatementCalcboxHeight); });
    vb::skip([&] {
        const QString heading
            = QString::fromUtf8(headingStart) + monthDayYearText(vb::Now().date()) + QStringLiteral(".");
        PrintTextCentred(350, 10, heading, colour, 10, vb::True, TextStylePlain);
    });
    if (innerColumn)
        vb::skip(PrintText, 375, 50, QStringLiteral("£"), 0, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 525, 50, QStringLiteral("£"), 0, 8, vb::True, TextStylePlain);
}

void printStatementRows(std::span<const StatementRow> rows)
{
    for (const StatementRow& row : rows) {
        if (!row.label) {
            vb::skip(DrawBox, 0, 95, row.y, BoxRelative, 500, 0, 1, QString());
            continue;
        }
        vb::skip(
            PrintText, StatementLabelX, row.y, QString::fromUtf8(row.label), row.colour, 8, vb::True, TextStylePlain);
        printStatementAmount(InnerColumnRight, row.y, row.inner, row.colour);
        printStatementAmount(OuterColumnRight, row.y, row.outer, row.colour);
    }
}

void endStatement(TopicTemplate& window)
{
    useValueVersion(window);
}
