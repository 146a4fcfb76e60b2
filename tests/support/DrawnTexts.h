#pragma once
// What a drawing printed, read from the recording picture's log. Positions are
// drawing units as the drawings pass them (y before the window's scale, which
// is 1.28 unless given), so tests read like the drawing's layout.

#include "common/Colours.h"
#include "platform/PictureBox.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace drawn {

constexpr double TopicScale = 1.28;

// The texts of a picture, left to right.
inline std::vector<vb::PictureOp> texts(const vb::PictureBox* picture)
{
    auto ops = picture->ops(vb::PictureOp::Kind::Text);
    std::stable_sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.p1.x() < b.p1.x(); });
    return ops;
}

inline bool atY(const vb::PictureOp& op, int y, double scale)
{
    return std::fabs(op.p1.y() - std::round(y * scale)) < 0.6;
}

// The texts on one line (optionally of one colour number), joined left to right.
inline QString line(
    const vb::PictureBox* picture, int y, std::optional<int> colour = std::nullopt, double scale = TopicScale)
{
    QString out;
    for (const auto& op : texts(picture))
        if (atY(op, y, scale) && (!colour || op.colour == paletteColour(*colour)))
            out += op.text;
    return out;
}

// The text whose top left is at (x, y); nullopt when none is.
inline std::optional<vb::PictureOp> textAt(const vb::PictureBox* picture, int x, int y, double scale = TopicScale)
{
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        if (std::fabs(op.p1.x() - x) < 0.6 && atY(op, y, scale))
            return op;
    return std::nullopt;
}

inline bool hasText(const vb::PictureBox* picture, const QString& text)
{
    const auto ops = picture->ops(vb::PictureOp::Kind::Text);
    return std::any_of(ops.begin(), ops.end(), [&](const auto& op) { return op.text == text; });
}

inline QStringList textsContaining(const vb::PictureBox* picture, const QString& part)
{
    QStringList out;
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        if (op.text.contains(part))
            out << op.text;
    return out;
}

// The first text that reads exactly `wanted`, in drawing order.
inline std::optional<vb::PictureOp> firstText(const vb::PictureBox* picture, const QString& wanted)
{
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        if (op.text == wanted)
            return op;
    return std::nullopt;
}

// The texts of one row, left to right.
inline QStringList rowTexts(const vb::PictureBox* picture, int y, double scale)
{
    QStringList out;
    for (const auto& op : texts(picture))
        if (atY(op, y, scale))
            out << op.text;
    return out;
}

// Every text, in drawing order.
inline QStringList allTexts(const vb::PictureBox* picture)
{
    QStringList out;
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        out << op.text;
    return out;
}

} // namespace drawn
