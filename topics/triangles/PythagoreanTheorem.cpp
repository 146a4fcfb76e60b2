#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/triangles/TriangleArithmetic.h"
#include "topics/triangles/TriangleRatios.h"
#include "topics/triangles/TriangleRatiosDrawings.h"
#include "topics/triangles/TriangleTexts.h"

#include <QPointF>
#include <array>
#include <cmath>
#include <optional>

namespace {

// "x²"
QString squareOf(const QString& x)
{
    return x + Symbol::Squared;
}

// The formulas and roots at the right, one row per side.
struct PythagorasSide {
    const char* name; // "a"
    const char* first; // "c"
    const char* sign; // " - "
    const char* second; // "b"
    int32_t colour;
};

constexpr std::array<PythagorasSide, 3> PythagorasSides { {
    { "a", "c", " - ", "b", 12 },
    { "b", "c", " - ", "a", 2 },
    { "c", "a", " + ", "b", 9 },
} };

constexpr triangles::ExampleLine PythagorasExample[] = {
    { 220, "Example.", true },
    { 240, "a = 1.25cm : b = 2.6cm" },
    { 265, "Equation Editor.", true },
    { 285, "Sqr(a^2 + b^2)" },
};

// The working in the calculations panel: three lines, then three roots each
// with its value; a text that could not be made is left out.
struct PythagorasWorking {
    std::array<std::optional<QString>, 3> lines;
    std::array<std::optional<QString>, 3> radicands; // of a, b and c
    std::array<std::optional<QString>, 3> values; // " = " and the root's value
};

constexpr int LineGap = 25; // between the working's rows
constexpr int BrokenStep = 15; // a long line goes on this much lower
constexpr int RootStep = 22; // clears a root sign's bar and tail
constexpr int DefaultWorkingFoot = 140; // the last root's row where nothing moved

// Where the working's rows stand: each a gap below where the one before
// ended. A long line is broken (PrintResultLine); a root's value that would
// pass the panel's edge after the root stands below it.
struct PythagorasRows {
    std::array<int, 3> line {}, root {}, value {};
    std::array<bool, 3> valueBelow {};
    int foot = 0; // the last row's y
};

PythagorasRows pythagorasRows(const PythagorasWorking& working)
{
    PythagorasRows rows;
    int y = 15;
    for (size_t i = 0; i < working.lines.size(); ++i) {
        rows.line[i] = y;
        const int count = working.lines[i] ? ResultLineCount(10, *working.lines[i], 8) : 1;
        y += (count - 1) * BrokenStep + LineGap;
    }
    for (size_t i = 0; i < working.radicands.size(); ++i) {
        rows.root[i] = y;
        if (working.radicands[i] && working.values[i]) {
            const double rootEnd = 10
                + squareRootWidth(
                    8, QString::fromLatin1(PythagorasSides[i].name), vb::True, *working.radicands[i], false);
            rows.valueBelow[i]
                = PassesPictureRoom(rootEnd + 10 + PrintedLineWidth(working.values[i]->trimmed(), 8, false));
        }
        rows.value[i] = rows.valueBelow[i] ? y + RootStep : y;
        rows.foot = rows.value[i];
        y = rows.value[i] + LineGap;
    }
    return rows;
}

QPointF roundedCurrentPoint()
{
    const vb::PictureBox* picture = Shared.CurrentPicture;
    return QPointF(vb::CInt(picture->CurrentX()), vb::CInt(picture->CurrentY()));
}

} // namespace

void DrawPythagoreanTheorem(TriangleRatios& w)
{
    using namespace triangles;
    printLine(
        30, 25, [&] { return QStringLiteral("opposite = ") + lengthText(w.Opposite); }, 12, 8, true);
    printLine(
        30, 45, [&] { return QStringLiteral("adjacent = ") + lengthText(w.Adjacent); }, 2, 8, true);
    // A hypotenuse beyond a Single is not worked out: no line shows the stale one.
    const bool hypotenuseWorked = vb::skip([&] { w.Hypotenuse = hypotenuseOfLegs(w.Opposite, w.Adjacent); });
    if (hypotenuseWorked) {
        printLine(
            30, 65, [&] { return QStringLiteral("hypotenuse = ") + lengthText(w.Hypotenuse); }, 9, 8, true);
    }
    // A zero adjacent side stands the triangle on end: the angle is a right angle.
    if (w.Adjacent == 0)
        w.Angle = 90;
    else
        vb::skip([&] { w.Angle = angleOfLegs(w.Opposite, w.Adjacent); });

    float scale = 0, a = 0, o = 0, h = 0;
    vb::skip([&] {
        scale = toSingle(divide(
            300, std::fabs(double(w.Adjacent)) + std::fabs(double(w.Opposite)) + std::fabs(double(w.Hypotenuse))));
    });
    vb::skip([&] { a = toSingle(double(scale) * w.Adjacent); });
    vb::skip([&] { o = toSingle(double(scale) * w.Opposite); });
    vb::skip([&] { h = toSingle(double(scale) * w.Hypotenuse); });

    vb::skip(DrawBox, 0, 220, 200, BoxRelative, a, a, 2, QStringLiteral("B"));
    vb::skip(DrawBox, 0, 220 + a, 200, BoxRelative, o, -o, 12, QStringLiteral("B"));
    vb::skip(DrawBox, 0, 220 + a, 200, BoxRelative, 0, -o, 12, QString());
    QPointF top(220, 200), u(220, 200), v(220, 200);
    vb::skip([&] { top = roundedCurrentPoint(); });
    vb::skip(DrawBox, 0, top.x(), top.y(), BoxAbsolute, 220, 200, 9, QString());
    // The square on the hypotenuse: two sides at right angles to it, then the far side.
    vb::skip([&] { DrawPolarLine(0, top.x(), top.y(), vb::CInt(h), w.Angle + 90, 9, vb::False); });
    vb::skip([&] { u = roundedCurrentPoint(); });
    vb::skip([&] { DrawPolarLine(0, 220, 200, vb::CInt(h), w.Angle + 90, 9, vb::False); });
    vb::skip([&] { v = QPointF(Shared.CurrentPicture->CurrentX(), Shared.CurrentPicture->CurrentY()); });
    vb::skip(DrawBox, 0, v.x(), v.y(), BoxAbsolute, u.x(), u.y(), 9, QString());

    printLine(
        vb::CInt(220 + double(a) + 5), vb::CInt(200 - double(o) / 2), [] { return QStringLiteral("opposite"); }, 12);
    printLine(
        vb::CInt(220 + double(a) / 2), 205, [] { return QStringLiteral("adjacent"); }, 2);
    // Where a steep triangle brings "opposite" over it, the hypotenuse's label
    // ends left of the hypotenuse instead.
    vb::skip([&] {
        const QString hypotenuse = QStringLiteral("hypotenuse");
        const int x = vb::CInt(220 + double(a) / 4);
        const int y = vb::CInt(200 - double(o) / 2);
        if (!LiesOverDrawnText(x, y, hypotenuse, 8, false))
            printLine(
                x, y, [&] { return hypotenuse; }, 9);
        else
            printTextRightAt(vb::CInt(220 + double(a) / 2 - 5), y, hypotenuse, 9);
    });
    printLine(
        20, 340, [] { return QStringLiteral("The square on the hypotenuse equals the"); }, 0);
    printLine(
        20, 355, [] { return QStringLiteral("sum of the squares of the other two sides."); }, 0);

    int y = 40;
    for (const PythagorasSide& side : PythagorasSides) {
        printLine(
            550, y,
            [&] {
                return squareOf(QString::fromLatin1(side.name)) + QStringLiteral(" = ")
                    + squareOf(QString::fromLatin1(side.first)) + QString::fromLatin1(side.sign)
                    + squareOf(QString::fromLatin1(side.second));
            },
            side.colour, 10, true);
        y += 20;
    }
    y = 230;
    for (const PythagorasSide& side : PythagorasSides) {
        vb::skip(PrintSquareRoot, 550, y, 10, QString::fromLatin1(side.name), side.colour, vb::True,
            squareOf(QString::fromLatin1(side.first)) + QString::fromLatin1(side.sign)
                + squareOf(QString::fromLatin1(side.second)),
            vb::True);
        y += 40;
    }
    printLine(
        150, 380, [] { return QStringLiteral("a = opposite"); }, 12, 8, true);
    printLine(
        250, 380, [] { return QStringLiteral("b = adjacent"); }, 2, 8, true);
    printLine(
        350, 380, [] { return QStringLiteral("c = hypotenuse"); }, 9, 8, true);
    printExample(PythagorasExample);

    startCalculations(w);
    // Every line of the working holds the hypotenuse: none is shown without it.
    if (!hypotenuseWorked)
        return;
    const auto sq = [](float value) { return squareOf(resultText(value)); };
    // A text that cannot be made leaves its statement out.
    const auto made = [](const auto& make) {
        std::optional<QString> text;
        vb::skip([&] { text = make(); });
        return text;
    };
    PythagorasWorking working;
    working.lines = {
        made([&] {
            return QStringLiteral("a") + Symbol::Squared + QStringLiteral(" = ") + sq(w.Hypotenuse)
                + QStringLiteral(" - ") + sq(w.Adjacent) + QStringLiteral(" = ") + resultText(squared(w.Opposite));
        }),
        made([&] {
            return QStringLiteral("b") + Symbol::Squared + QStringLiteral(" = ") + sq(w.Hypotenuse)
                + QStringLiteral(" - ") + sq(w.Opposite) + QStringLiteral(" = ") + resultText(squared(w.Adjacent));
        }),
        made([&] {
            return QStringLiteral("c") + Symbol::Squared + QStringLiteral(" = ") + sq(w.Opposite)
                + QStringLiteral(" + ") + sq(w.Adjacent) + QStringLiteral(" = ") + resultText(squared(w.Hypotenuse));
        }),
    };
    // Each root of the working, then its value after it.
    const struct {
        float first, second, result;
        const char* sign;
    } roots[] = {
        { w.Hypotenuse, w.Adjacent, w.Opposite, " - " },
        { w.Hypotenuse, w.Opposite, w.Adjacent, " - " },
        { w.Opposite, w.Adjacent, w.Hypotenuse, " + " },
    };
    for (size_t i = 0; i < std::size(roots); ++i) {
        working.radicands[i]
            = made([&] { return sq(roots[i].first) + QString::fromLatin1(roots[i].sign) + sq(roots[i].second); });
        working.values[i] = made([&] { return QStringLiteral(" = ") + resultText(roots[i].result); });
    }

    const PythagorasRows rows = pythagorasRows(working);
    // Rows moved down by long values take the panel's foot down with them.
    if (rows.foot > DefaultWorkingFoot) {
        vb::skip([&] { w.setCalcboxHeight(TheoremCalcboxHeight + rows.foot - DefaultWorkingFoot); });
        vb::skip(SizeCalcbox);
    }
    for (size_t i = 0; i < working.lines.size(); ++i)
        if (working.lines[i])
            vb::skip([&] { PrintResultLine(10, rows.line[i], *working.lines[i], 9, 8, BrokenStep); });
    for (size_t i = 0; i < std::size(roots); ++i) {
        if (working.radicands[i])
            vb::skip([&] {
                PrintSquareRoot(10, rows.root[i], 8, QString::fromLatin1(PythagorasSides[i].name), 9, vb::True,
                    *working.radicands[i], vb::False);
            });
        if (!working.values[i])
            continue;
        const QString value = *working.values[i];
        if (rows.valueBelow[i])
            printLine(
                30, rows.value[i], [&] { return value; }, 9);
        else
            calculationAfter(rows.value[i], [&] { return value; });
    }
}
