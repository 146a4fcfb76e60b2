#pragma once
// Reference placement of click-over rows, for tests: where a row's rectangle
// lies once its top and height are scaled (halves to even), which row a
// point shows, and the title a shown explanation starts with.

#include "common/HotspotRow.h"

#include <QString>
#include <cmath>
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

} // namespace clickover
