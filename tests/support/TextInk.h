#pragma once
// Where a drawn text's ink lies on its picture, in pixels: its top left at the
// operation's point, in the operation's font, as the picture paints it.

#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <optional>

inline QRectF textInk(const vb::PictureBox& picture, const vb::PictureOp& op)
{
    const QFontMetricsF metrics(picture.qtFont(op.font));
    const double baseline = op.px1.y() + metrics.ascent();
    QRectF ink = metrics.tightBoundingRect(op.text).translated(op.px1.x(), baseline);
    // An underline is ink too.
    if (op.font.underline)
        ink.setBottom(std::max(ink.bottom(), baseline + metrics.underlinePos() + metrics.lineWidth()));
    return ink;
}

// The ink of the first text drawn exactly so, if there is one.
inline std::optional<QRectF> textInk(const vb::PictureBox& picture, const QString& text)
{
    for (const vb::PictureOp& op : picture.ops(vb::PictureOp::Kind::Text))
        if (op.text == text)
            return textInk(picture, op);
    return std::nullopt;
}
