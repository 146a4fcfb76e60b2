#pragma once
// What must hold of a topic window after every step a student takes: no text
// shown reads as a number that is not one, every value label shows the value
// its field holds, range messages carry their title, the window still
// redraws, and every control shown lies inside its parent and the window.

#include "tests/support/TestSupport.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

class TopicWindow;
class TopicTemplate;

// Whether a text reads "inf", "nan", "-nan", "1.#...", "Infinity" or "NaN" (as
// a word of its own, in any letter case but "Infinity", which must be capitalised).
bool readsAsBrokenNumber(const QString& text);

// The texts on the picture, in the calculations box, in the labels, captions
// and panels of the window, and in the messages shown, that read as broken numbers.
QStringList brokenNumberTexts(TopicWindow& window, const std::vector<RecordedMessage>& messages);

// Each value label of the current sub-topic shows the value its field holds:
// as the value entry formats it for the prompt's kind, as the range check
// writes it, or as the window's own set-up writes it; never empty.
::testing::AssertionResult labelsShowHeldValues(TopicTemplate& window);

// Each value label of the current sub-topic reads as a text of its prompt's
// kind, as the student can enter it: a kind whose keys type no minus holds no
// negative value, and a kind kept as text (binary, octal, hexadecimal) shows
// only characters its keys type.
::testing::AssertionResult labelsOfTheirKinds(TopicTemplate& window);

// Every range message is titled "Input range limited.".
::testing::AssertionResult rangeMessagesTitled(const std::vector<RecordedMessage>& messages);
int countRangeMessages(const std::vector<RecordedMessage>& messages);

// Every control of the window that is not hidden lies wholly inside its
// parent's rectangle and inside the window's client area, so that the student
// sees all of it; the few controls a window places partly outside on purpose
// are named, with their reason, in the allow-list of WindowChecks.cpp.
::testing::AssertionResult controlsInsideWindow(TopicWindow& window);

// A redraw runs: a probe text put on the picture is cleared by results(), and
// the window is still the current, loaded one with no value entry left open.
::testing::AssertionResult stillAnswers(TopicWindow& window);
