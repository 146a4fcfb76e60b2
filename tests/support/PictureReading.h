#pragma once
// Reading a topic drawing back from its recording picture in the drawing's own
// units: x before the window's offset, y before its scale (texts are placed at
// y x scale rounded, so a line is found within half a unit).

#include "common/Colours.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

class PictureReading {
public:
    PictureReading(vb::PictureBox* picture, float offsetX, float scale)
        : picture_(picture)
        , offsetX_(offsetX)
        , scale_(scale)
    {
    }

    // Every text drawn, left to right.
    std::vector<vb::PictureOp> texts() const
    {
        auto ops = picture_->ops(vb::PictureOp::Kind::Text);
        std::stable_sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.p1.x() < b.p1.x(); });
        return ops;
    }
    QStringList allTexts() const
    {
        QStringList out;
        for (const auto& op : picture_->ops(vb::PictureOp::Kind::Text))
            out << op.text;
        return out;
    }
    bool has(const QString& text) const { return allTexts().contains(text); }
    QStringList containing(const QString& part) const { return allTexts().filter(part); }

    // The texts on line y (in a colour), joined left to right.
    QString line(double y, std::optional<int> colour = std::nullopt) const
    {
        QString out;
        for (const auto& op : texts())
            if (onLine(op, y) && (!colour || op.colour == penColour(*colour)))
                out += op.text;
        return out;
    }

    // Where a text was drawn (its first occurrence), in drawing units.
    std::optional<QPointF> at(const QString& text) const
    {
        for (const auto& op : picture_->ops(vb::PictureOp::Kind::Text))
            if (op.text == text)
                return unscaled(op.p1);
        return std::nullopt;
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

    QPointF unscaled(QPointF p) const { return { p.x() - offsetX_, p.y() / scale_ }; }

private:
    bool onLine(const vb::PictureOp& op, double y) const { return std::fabs(op.p1.y() - std::round(y * scale_)) < 0.6; }
    std::vector<Box> shapes(vb::PictureOp::Kind kind, int colour) const
    {
        std::vector<Box> out;
        for (const auto& op : picture_->ops(kind))
            if (op.colour == penColour(colour))
                out.push_back({ unscaled(op.p1), unscaled(op.p2) });
        return out;
    }

    vb::PictureBox* picture_;
    float offsetX_;
    float scale_;
};
