#pragma once
// Reference placement of click-over rows, for tests: where a row's rectangle
// lies once its top and height are scaled (halves to even), which row a
// point shows, and the title a shown explanation starts with.

#include "common/HotspotRow.h"

#include <QString>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace clickover {

struct Placed {
    double left, top, right, bottom;
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
};

inline Placed placed(const HotspotRow& row, float scale = 1.28f)
{
    const double top = std::nearbyint(double(float(row.top) * scale));
    const double height = std::nearbyint(double(float(row.height) * scale));
    return { double(row.left), top, double(row.left + row.width), top + height };
}

// The title, in capitals, of the last row that strictly holds the point; empty for none.
inline QString expectedTitle(std::span<const HotspotRow> table, double x, double y)
{
    QString title;
    for (const HotspotRow& row : table) {
        const Placed p = placed(row);
        if (p.left < x && x < p.right && p.top < y && y < p.bottom)
            title = QString::fromUtf8(row.title).toUpper();
    }
    return title;
}

// The whole explanation a row shows.
inline QString explanation(const HotspotRow& row)
{
    return QString::fromUtf8(row.title).toUpper() + QStringLiteral("  ") + QString::fromUtf8(row.paragraph1)
        + QStringLiteral("\n\n") + QString::fromUtf8(row.paragraph2);
}

// The title a shown explanation starts with (before its two blanks).
inline QString shownTitle(const QString& shown)
{
    return shown.isEmpty() ? QString() : shown.left(int(shown.indexOf(QStringLiteral("  "))));
}

// Presses over every row of a table, as shown: at its centre a row shows its
// own explanation, or the title of a later row that covers the centre (never,
// when `centresUncovered`); on each of its four edges, the row that strictly
// holds that point or nothing.
inline void expectEveryRowAnswers(
    std::span<const HotspotRow> table, const std::function<QString(float x, float y)>& press, bool centresUncovered)
{
    for (const HotspotRow& row : table) {
        const Placed p = placed(row);
        const double cx = p.centreX(), cy = p.centreY();
        const QString own = QString::fromUtf8(row.title).toUpper();
        const QString expected = expectedTitle(table, cx, cy);
        if (centresUncovered) {
            EXPECT_EQ(expected, own) << row.title;
        }
        const QString atCentre = press(float(cx), float(cy));
        if (expected == own) {
            EXPECT_EQ(atCentre, explanation(row)) << row.title;
        } else {
            EXPECT_EQ(shownTitle(atCentre), expected) << row.title;
        }
        const struct {
            double x, y;
        } edges[] = { { p.left, cy }, { p.right, cy }, { cx, p.top }, { cx, p.bottom } };
        for (const auto& edge : edges)
            EXPECT_EQ(shownTitle(press(float(edge.x), float(edge.y))), expectedTitle(table, edge.x, edge.y))
                << row.title << " edge " << edge.x << ", " << edge.y;
    }
}

} // namespace clickover
