#pragma once
// The font names the program asks for ("Verdana", "Arial") resolve to the
// installed stand-ins through Qt's font substitution.

namespace vb {

void installFontSubstitutes();

} // namespace vb
