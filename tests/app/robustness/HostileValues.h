#pragma once
// The texts the robustness test enters into every prompt, and the bounded,
// deterministic share of them (with the road each goes by) that one prompt
// gets: consecutive prompts take consecutive windows of the list, so every
// text and every road comes round every few prompts without trying every
// combination.

#include "tests/app/robustness/StudentRoads.h"

#include <QString>
#include <QStringList>
#include <vector>

// Every hostile text in a fixed order: signs and points alone, values beyond a
// 16-bit whole number, a Single and a Double, the smallest subnormal, long runs
// of digits, and exponents with nothing after them.
const QStringList& hostileTexts();

// The texts beyond a Single or a Double: every prompt gets one of them.
const QStringList& beyondRangeTexts();

struct EntryStep {
    QString text;
    Road road;
    int multiplier; // 1 to 3, for Road::Multiplier
};

// What prompt number `ordinal` (counted over the run from any start) is given.
std::vector<EntryStep> stepsForPrompt(int ordinal);

// Texts of no prompt's kind, each typed and pasted: nothing, words a broken
// number text reads as, a number beyond a Double, a negative zero, characters
// beyond Latin-1 (digits of other scripts, an accented letter, an emoji),
// control characters, a NUL, and a paste of 10,000 characters (pasted only).
std::vector<EntryStep> foreignTextSteps();

// Whether the window's prompt number `promptInWindow` (from 0) gets the
// foreign texts: every prompt in the normal build; under the sanitizers a
// sample, the window's first prompt always among it.
bool triesForeignTexts(int promptInWindow);

// Whether the window's sub-topic number `subTopic` is checked once more after
// a Scale Up: every one in the normal build, a sample under the sanitizers.
bool checksAtLargerZoom(int subTopic);

// A text as a failure names it: control characters and NUL escaped, a long
// run of one character by its count.
QString describedText(const QString& text);
