#pragma once
// The character code a key press gives a control that takes typed characters,
// as the old runtime numbered them: printable characters by their Latin-1
// code (32 to 255), Enter 13 and Backspace 8. Keys without a character
// (arrows, function keys, Shift alone) and characters beyond Latin-1 give 0.

class QKeyEvent;

namespace vb {

int typedCharacterCode(const QKeyEvent& event);

} // namespace vb
