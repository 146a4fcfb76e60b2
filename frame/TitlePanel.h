#pragma once
// The title panel beside the prompts shows the window's whole caption at the
// width the frame's layout leaves it: the caption wraps at blanks and its
// font steps down from 9 points until every line fits. False when even the
// smallest font leaves a word or a line outside: the panel would show only
// pieces of its caption.

namespace vb {
class Panel3D;
}

bool fitTitleCaption(vb::Panel3D& panel);
