#pragma once
// The roads by which a student gives a topic window a value: the prompt
// button, then keys typed into the value entry, its keypad, its Delete key and
// multipliers, ended by OK, Enter or Cancel; or a text pasted into its box.
// Keys the entry refuses are refused here too, as they would be for the student.

#include <QString>

class QWidget;
class TopicWindow;

enum class Road {
    TypedThenOk, // keys typed into the box, then OK
    TypedThenEnter, // keys typed, then Enter
    Keypad, // the keypad key of each character (where there is an enabled one), then OK
    Multiplier, // keys typed, one multiplier, then OK
    DeleteThenEnter, // keys typed, a keypad digit and the keypad Delete, a backspace, then Enter
    Pasted, // the whole text pasted over the box, then OK
    Cancelled, // keys typed, then Cancel
};

QString roadName(Road road);

// Clicks prompt `prompt` and enters `text` by `road`; false when the value
// entry did not open. `multiplier` (1 to 3) is used by Road::Multiplier when
// that button is offered.
bool enterByRoad(TopicWindow& window, int prompt, const QString& text, Road road, int multiplier);
// The same for a window whose value labels open the value entry themselves:
// `prompt` is the control clicked.
bool enterByRoad(QWidget* prompt, const QString& text, Road road, int multiplier);

// Whether a button of a control array is there for the student to click.
template <class Array> bool offered(Array* buttons, int index)
{
    return buttons && buttons->contains(index) && !buttons->get(index)->isHidden() && buttons->get(index)->isEnabled();
}
