#pragma once
// The title panel beside the prompts shows the window's whole caption at any
// width the frame's layout leaves it: the caption wraps at blanks and its
// font steps down from 9 points until every line fits.

namespace vb {
class Panel3D;
}

void fitTitleCaption(vb::Panel3D& panel);
