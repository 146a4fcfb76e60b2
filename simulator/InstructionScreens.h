#pragma once
// The twelve instruction screens: the caption, the simulated machine, and the
// instruction's table with its description, eight mode rows, the worked
// example of the current mode, the marked current row and the example
// program on the first three prompt buttons.

#include "simulator/core/Instruction.h"

#include <QString>
#include <cstdint>

class TopicTemplate;

// Draws the screen on Shared.CurrentPicture (offset 30 and scale 1.28 in
// force) and stores the validated mode in Shared.ModeNumber. A failing step is
// skipped.
void DrawInstructionScreen(TopicTemplate& window, Instruction instruction);

// The memory view, the description box and the op-code table; validates
// Shared.ModeNumber (a mode the instruction lacks gives way to the next
// present one; below 1 or above 8 starts at 1), prints its example, marks its
// row and sets the example program's buttons. Returns the mode. Ends at a
// failing statement.
int32_t DrawInstructionTable(const QString& Description1, const QString& Description2, Instruction instruction);

// Captions SelectButton(0..2) of Shared.CurrentForm and shows exactly those
// that carry a line, with their value labels; buttons 3 and 4 are not touched.
void SetInstructionButtons(const QString& Line1, const QString& Line2, const QString& Line3);
