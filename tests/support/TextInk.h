#pragma once
// Where a drawn text's ink lies on its picture, in pixels: its top left at the
// operation's point, in the operation's font, as the picture paints it.

#include "platform/PictureBox.h"
#include "tests/support/QStringPrinting.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

// A place as the failures print it.
inline QString inkPlace(const QRectF& ink)
{
    return QStringLiteral("(%1, %2 to %3, %4)").arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom());
}

// Every text drawn on the picture that is not blank, with its ink.
inline std::vector<std::pair<QString, QRectF>> textInks(const vb::PictureBox& picture)
{
    std::vector<std::pair<QString, QRectF>> inks;
    for (const vb::PictureOp& op : picture.ops(vb::PictureOp::Kind::Text))
        if (!op.text.trimmed().isEmpty())
            inks.emplace_back(op.text, textInk(picture, op));
    return inks;
}

// The texts whose ink passes the picture's edges (a pixel of slack) or lies
// over another text's, one line each: empty where every text is whole and
// clear. Inks sharing no more than Touch pixels either way count as clear (a
// superscript beside its base).
inline QStringList textsOutsideOrOver(const vb::PictureBox& picture, double Touch = 0)
{
    const QRectF area = QRectF(picture.rect()).adjusted(-1, -1, 1, 1);
    const auto inks = textInks(picture);
    QStringList found;
    for (size_t i = 0; i < inks.size(); ++i) {
        const auto& [text, ink] = inks[i];
        if (!area.contains(ink))
            found << QStringLiteral("%1 %2 outside %3 x %4")
                         .arg(text, inkPlace(ink))
                         .arg(picture.rect().width())
                         .arg(picture.rect().height());
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const QRectF shared = ink & inks[j].second;
            if (shared.width() > Touch && shared.height() > Touch)
                found << QStringLiteral("%1 %2 over %3 %4")
                             .arg(text, inkPlace(ink), inks[j].first, inkPlace(inks[j].second));
        }
    }
    return found;
}
