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

// Whether an operation paints its whole area solid, hiding what it covers: a
// text in the back colour (how a drawing wipes a text) or a filled box.
inline std::optional<QRectF> solidCover(const vb::PictureBox& picture, const vb::PictureOp& op)
{
    using Kind = vb::PictureOp::Kind;
    if (op.kind == Kind::Text && op.colour == picture.BackColor())
        return textInk(picture, op);
    if (op.kind == Kind::FilledBox || (op.kind == Kind::Box && op.filled && op.fillStyle == 0))
        return QRectF(op.px1, op.px2).normalized();
    return std::nullopt;
}

// The texts the picture shows, in the order drawn, with their inks: not a
// blank text, nor a text in the back colour, nor one a later wipe or filled
// box covers whole (a pixel of slack for anti-aliased edges); a text drawn
// again at its place in its font counts once.
inline std::vector<std::pair<const vb::PictureOp*, QRectF>> shownTextInks(const vb::PictureBox& picture)
{
    std::vector<std::pair<const vb::PictureOp*, QRectF>> shown;
    for (const vb::PictureOp& op : picture.log()) {
        if (const std::optional<QRectF> cover = solidCover(picture, op)) {
            const QRectF covered = cover->adjusted(-1, -1, 1, 1);
            std::erase_if(shown, [&](const auto& text) { return covered.contains(text.second); });
            continue;
        }
        if (op.kind != vb::PictureOp::Kind::Text || op.text.trimmed().isEmpty())
            continue;
        // Drawn again, or drawn again longer (a value given more digits), it
        // paints the same glyphs over its own.
        const auto redrawn = std::find_if(shown.begin(), shown.end(), [&](const auto& text) {
            return text.first->px1 == op.px1 && text.first->font == op.font
                && (op.text.startsWith(text.first->text) || text.first->text.startsWith(op.text));
        });
        if (redrawn == shown.end())
            shown.emplace_back(&op, textInk(picture, op));
        else if (op.text.size() > redrawn->first->text.size())
            *redrawn = { &op, textInk(picture, op) };
    }
    return shown;
}

// Two shown texts whose inks overlap, the earlier drawn first.
struct TextOverlap {
    const vb::PictureOp* first;
    QRectF firstInk;
    const vb::PictureOp* second;
    QRectF secondInk;
};

// The pairs of shown texts whose inks share more than Touch pixels either
// way inside the picture (within Touch is a superscript beside its base).
inline std::vector<TextOverlap> overlappingTexts(const vb::PictureBox& picture, double Touch = 0)
{
    const auto inks = shownTextInks(picture);
    const QRectF area(picture.rect());
    std::vector<TextOverlap> found;
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const QRectF shared = inks[i].second & inks[j].second & area;
            if (shared.width() > Touch && shared.height() > Touch)
                found.push_back({ inks[i].first, inks[i].second, inks[j].first, inks[j].second });
        }
    return found;
}

// An overlap as the failures print it.
inline QString describedOverlap(const TextOverlap& overlap)
{
    return QStringLiteral("%1 %2 over %3 %4")
        .arg(overlap.first->text, inkPlace(overlap.firstInk), overlap.second->text, inkPlace(overlap.secondInk));
}

// The texts whose ink passes the picture's edges (a pixel of slack) or lies
// over another shown text's, one line each: empty where every text is whole
// and clear. Inks sharing no more than Touch pixels either way count as clear
// (a superscript beside its base).
inline QStringList textsOutsideOrOver(const vb::PictureBox& picture, double Touch = 0)
{
    const QRectF area = QRectF(picture.rect()).adjusted(-1, -1, 1, 1);
    QStringList found;
    for (const auto& [text, ink] : textInks(picture))
        if (!area.contains(ink))
            found << QStringLiteral("%1 %2 outside %3 x %4")
                         .arg(text, inkPlace(ink))
                         .arg(picture.rect().width())
                         .arg(picture.rect().height());
    for (const TextOverlap& overlap : overlappingTexts(picture, Touch))
        found << describedOverlap(overlap);
    return found;
}
