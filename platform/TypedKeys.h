#pragma once
// The character code a key press gives a control that takes typed characters,
// as the old runtime numbered them: printable characters by their Latin-1
// code (32 to 255), Enter 13 and Backspace 8. Keys without a character
// (arrows, function keys, Shift alone) and characters beyond Latin-1 give 0.

#include <QChar>

class QKeyEvent;

namespace vb {

int typedCharacterCode(const QKeyEvent& event);
// The code of one character as a key would give it: 0 for a control
// character and for one beyond Latin-1, which no key filter names.
int characterCode(QChar c);
// Whether the key puts in a character that has no code (one beyond Latin-1:
// digits of other scripts, an emoji): a box that filters its keys refuses it,
// as it would refuse any character its filter does not name.
bool typesUncodedCharacter(const QKeyEvent& event);

} // namespace vb
