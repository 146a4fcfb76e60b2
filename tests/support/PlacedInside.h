#pragma once
// A child window's frame placed in its workspace's viewport, side by side:
// wholly inside where it fits, at the start where it does not.

#include <QRect>
#include <gtest/gtest.h>

inline void expectPlacedInside(const QRect& frame, const QRect& room)
{
    const auto along = [](const char* side, int at, int length, int roomLength) {
        if (length <= roomLength) {
            EXPECT_GE(at, 0) << side;
            EXPECT_LE(at + length, roomLength) << side << ": at " << at << ", " << length << " long in " << roomLength;
        } else {
            EXPECT_EQ(at, 0) << side;
        }
    };
    along("across", frame.x(), frame.width(), room.width());
    along("down", frame.y(), frame.height(), room.height());
}
