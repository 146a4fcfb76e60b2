#pragma once
// Reading a drawing back from its recording picture's log: its texts, lines
// and arcs. The free functions take picture units, with y given before the
// window's scale (1.28 unless given; texts are placed at y x scale rounded,
// so a line is found within half a unit). `PictureReading` does the same in a
// drawing's own units, x before the window's offset as well.

#include "common/Colours.h"
#include "common/Drawing.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace drawn {

constexpr double TopicScale = 1.28;
// How far a text's top left may lie from where it is looked for, in picture
// units: across, unless a reader gives its own; down, always (a line is found
// to the rounding of its scaled y).
constexpr double TextWithin = 0.6;

// What `textOf` reads where nothing is drawn: no drawn text reads like it.
inline QString noText()
{
    return QStringLiteral("(none)");
}

// The texts of a picture, left to right.
inline std::vector<vb::PictureOp> texts(const vb::PictureBox* picture)
{
    auto ops = picture->ops(vb::PictureOp::Kind::Text);
    std::stable_sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.p1.x() < b.p1.x(); });
    return ops;
}

inline bool atY(const vb::PictureOp& op, double y, double scale)
{
    return std::fabs(op.p1.y() - std::round(y * scale)) < TextWithin;
}

inline bool atPlace(const vb::PictureOp& op, double x, double y, double scale, double withinX)
{
    return op.kind == vb::PictureOp::Kind::Text && std::fabs(op.p1.x() - x) < withinX && atY(op, y, scale);
}

// The texts on one line (optionally of one colour number), joined left to right.
inline QString line(
    const vb::PictureBox* picture, double y, std::optional<int> colour = std::nullopt, double scale = TopicScale)
{
    QString out;
    for (const auto& op : texts(picture))
        if (atY(op, y, scale) && (!colour || op.colour == penColour(*colour)))
            out += op.text;
    return out;
}

// The first text drawn with its top left at (x, y) (in a colour number, when
// one is given); nullopt when none is.
inline std::optional<vb::PictureOp> textAt(const vb::PictureBox* picture, double x, double y, double scale = TopicScale,
    double withinX = TextWithin, std::optional<int> colour = std::nullopt)
{
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        if (atPlace(op, x, y, scale, withinX) && (!colour || op.colour == penColour(*colour)))
            return op;
    return std::nullopt;
}

// The text drawn last at (x, y), looking only at the log from entry `since`
// on: what a redrawn place shows. nullptr when none is.
inline const vb::PictureOp* lastTextAt(const vb::PictureBox* picture, double x, double y, double scale = TopicScale,
    double withinX = TextWithin, size_t since = 0)
{
    const auto& log = picture->log();
    for (size_t i = log.size(); i > since; --i)
        if (atPlace(log[i - 1], x, y, scale, withinX))
            return &log[i - 1];
    return nullptr;
}

// The first text at (x, y) as read, `noText()` when none is there.
inline QString textOf(const vb::PictureBox* picture, double x, double y, double scale = TopicScale,
    double withinX = TextWithin, std::optional<int> colour = std::nullopt)
{
    const auto op = textAt(picture, x, y, scale, withinX, colour);
    return op ? op->text : noText();
}

// The text drawn last at (x, y) as read, `noText()` when none is there.
inline QString lastTextOf(
    const vb::PictureBox* picture, double x, double y, double scale = TopicScale, double withinX = TextWithin)
{
    const vb::PictureOp* op = lastTextAt(picture, x, y, scale, withinX);
    return op ? op->text : noText();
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
inline QStringList rowTexts(const vb::PictureBox* picture, double y, double scale)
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

// A text as a drawing placed it: top left in picture units (before the offset
// and scale given to `expectTexts`), colour number, weight, and the size given
// to the drawing (the font is one point larger; 0 leaves the size unchecked).
struct ExpectedText {
    int x, y;
    QString text;
    int32_t colour;
    bool bold = true;
    int size = 8;
};

inline void expectTexts(
    const vb::PictureBox* picture, const std::vector<ExpectedText>& expected, int offsetX = 0, double scale = 1.0)
{
    for (const ExpectedText& t : expected) {
        const auto op = textAt(picture, t.x + offsetX, t.y, scale);
        ASSERT_TRUE(op.has_value()) << "nothing at " << t.x << ", " << t.y << ": " << qPrintable(t.text);
        EXPECT_EQ(op->text, t.text) << t.x << ", " << t.y;
        EXPECT_EQ(op->colour, penColour(t.colour)) << qPrintable(t.text);
        EXPECT_EQ(op->font.bold, t.bold) << qPrintable(t.text);
        if (t.size != 0) {
            EXPECT_FLOAT_EQ(op->font.size, float(t.size + 1)) << qPrintable(t.text);
        }
    }
}

// The lines of a colour number, in drawing order.
inline std::vector<vb::PictureOp> linesOf(const vb::PictureBox* picture, int32_t colour)
{
    std::vector<vb::PictureOp> out;
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Line))
        if (op.colour == penColour(colour))
            out.push_back(op);
    return out;
}

// How a line is matched: each end within `within` (Manhattan), also drawn the
// other way round when `eitherWay`, and of that pen width unless it is 0.
struct LineMatch {
    double within = 0.01;
    bool eitherWay = false;
    int width = 0;
};

inline bool sameLine(QPointF a, QPointF b, QPointF from, QPointF to, const LineMatch& match)
{
    const auto near = [&](QPointF p, QPointF q) { return (p - q).manhattanLength() < match.within; };
    return (near(a, from) && near(b, to)) || (match.eitherWay && near(a, to) && near(b, from));
}

// Whether a line of the colour runs from `from` to `to`, in picture units.
inline bool hasLine(
    const vb::PictureBox* picture, int32_t colour, QPointF from, QPointF to, const LineMatch& match = {})
{
    const auto lines = linesOf(picture, colour);
    return std::any_of(lines.begin(), lines.end(), [&](const vb::PictureOp& op) {
        return sameLine(op.p1, op.p2, from, to, match) && (match.width == 0 || op.width == match.width);
    });
}

// Whether an arc of the colour is drawn at a centre with that radius, from and
// to whole degrees.
inline bool hasArc(
    const vb::PictureBox* picture, int32_t colour, QPointF centre, float radius, float fromDegrees, float toDegrees)
{
    const auto arcs = picture->ops(vb::PictureOp::Kind::Arc);
    return std::any_of(arcs.begin(), arcs.end(), [&](const vb::PictureOp& op) {
        return (op.p1 - centre).manhattanLength() < 0.01 && op.radius == radius
            && op.start == fromDegrees * DegreesToRadians && op.end == toDegrees * DegreesToRadians
            && op.colour == penColour(colour);
    });
}

} // namespace drawn

// A topic drawing read in its own units: x before the window's offset, y
// before its scale.
class PictureReading {
public:
    PictureReading(const vb::PictureBox* picture, float offsetX, float scale)
        : picture_(picture)
        , offsetX_(offsetX)
        , scale_(scale)
    {
    }

    // Every text drawn, left to right.
    std::vector<vb::PictureOp> texts() const { return drawn::texts(picture_); }
    QStringList allTexts() const { return drawn::allTexts(picture_); }
    bool has(const QString& text) const { return drawn::hasText(picture_, text); }
    QStringList containing(const QString& part) const { return drawn::textsContaining(picture_, part); }

    // The texts on line y (in a colour), joined left to right.
    QString line(double y, std::optional<int> colour = std::nullopt) const
    {
        return drawn::line(picture_, y, colour, scale_);
    }

    // The text at (x, y) of the drawing, as the free functions of the same names.
    std::optional<vb::PictureOp> textAt(double x, double y, double withinX = drawn::TextWithin) const
    {
        return drawn::textAt(picture_, x + offsetX_, y, scale_, withinX);
    }
    QString textOf(double x, double y, double withinX = drawn::TextWithin) const
    {
        return drawn::textOf(picture_, x + offsetX_, y, scale_, withinX);
    }
    QString lastTextOf(double x, double y, double withinX = drawn::TextWithin) const
    {
        return drawn::lastTextOf(picture_, x + offsetX_, y, scale_, withinX);
    }

    // Where a text was drawn (its first occurrence), in drawing units.
    std::optional<QPointF> at(const QString& text) const
    {
        const auto op = drawn::firstText(picture_, text);
        return op ? std::optional<QPointF>(unscaled(op->p1)) : std::nullopt;
    }
    // Whether a text was drawn at (x, y): x exactly, y to the rounding of its scaled line.
    ::testing::AssertionResult placedAt(const QString& text, double x, double y) const
    {
        const auto where = at(text);
        if (!where)
            return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" is not drawn";
        if (std::fabs(where->x() - x) > 0.01 || std::fabs(where->y() - y) > 0.5 / scale_)
            return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" is at (" << where->x() << ", "
                                                 << where->y() << "), not (" << x << ", " << y << ")";
        return ::testing::AssertionSuccess();
    }
    bool drawnIn(const QString& text, int colour) const
    {
        for (const auto& op : picture_->ops(vb::PictureOp::Kind::Text))
            if (op.text == text && op.colour == penColour(colour))
                return true;
        return false;
    }

    // Filled boxes of a colour, corners in drawing units, in drawing order.
    struct Box {
        QPointF from, to;
        double width() const { return to.x() - from.x(); }
        double height() const { return to.y() - from.y(); }
    };
    std::vector<Box> filledBoxes(int colour) const { return shapes(vb::PictureOp::Kind::FilledBox, colour); }
    std::vector<Box> lines(int colour) const { return shapes(vb::PictureOp::Kind::Line, colour); }
    // Whether a line of the colour runs from `from` to `to`, in drawing units.
    bool hasLine(int colour, QPointF from, QPointF to, const drawn::LineMatch& match = {}) const
    {
        const auto found = lines(colour);
        return std::any_of(
            found.begin(), found.end(), [&](const Box& l) { return drawn::sameLine(l.from, l.to, from, to, match); });
    }

    QPointF unscaled(QPointF p) const { return { p.x() - offsetX_, p.y() / scale_ }; }

private:
    std::vector<Box> shapes(vb::PictureOp::Kind kind, int colour) const
    {
        std::vector<Box> out;
        for (const auto& op : picture_->ops(kind))
            if (op.colour == penColour(colour))
                out.push_back({ unscaled(op.p1), unscaled(op.p2) });
        return out;
    }

    const vb::PictureBox* picture_;
    float offsetX_;
    float scale_;
};
