#pragma once
// A result label shows its whole caption: a caption wider than the label is
// shown in a smaller font rather than cut, so no other number appears.

#include <QFont>

namespace vb {
class Label;
}

// The smallest font a result shrinks to: the longest result text, a sign,
// fifteen digits and a three-digit exponent, fits at it.
constexpr qreal ResultSmallestPointSize = 6;

// From now on every caption written to the label is shown in `full`, or in
// the largest smaller size, down to ResultSmallestPointSize, that shows it whole.
void showCaptionsWhole(vb::Label& label, const QFont& full);
