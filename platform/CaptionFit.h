#pragma once
// A label that shows its whole caption: a caption wider than the label is
// shown in a smaller font rather than cut, so no other number appears.

#include <QFont>

namespace vb {
class Label;
}

// The smallest font a caption shrinks to: the longest result text, a sign,
// fifteen digits and a three-digit exponent, fits at it.
constexpr qreal CaptionSmallestPointSize = 6;

// Shows the label's caption in `full`, or in the largest smaller size, down to
// CaptionSmallestPointSize, that shows it whole (frame, indent and margins
// included).
void fitCaptionInside(vb::Label& label, const QFont& full);

// From now on every caption written to the label is fitted so; the label's
// Change handler is taken for it.
void showCaptionsWhole(vb::Label& label, const QFont& full);
