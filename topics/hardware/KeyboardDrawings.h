#pragma once
// What a typed key does in the hardware window: the keyboard encoder with its
// listing of codes and the drawn monitor, the serial port with its logic and
// line-level traces, and serial against parallel transfer. Each draws on the
// current picture with the offset and scale the window's redraw leaves.

#include <cstdint>

class ComputerHardware;

// The static picture of the keyboard sub-topic; the listing and the monitor's
// characters come with the next key.
void DrawCharacterCodes(ComputerHardware& window);
// The small monitor with its top left corner at (X, Y).
void DrawVduScreen(int16_t X, int16_t Y);
// A key in the keyboard sub-topic: the buffer, the listing and the monitor.
void ShowKeyOnCharacterCodes(ComputerHardware& window, int code);

// The serial pictures show "A" as soon as they are drawn.
void DrawSerialPort(ComputerHardware& window);
void ShowKeyOnSerialPort(int code);
void DrawSerialParallelTransfer(ComputerHardware& window);
void ShowKeyOnSerialParallelTransfer(int code);

// The picture's tool tip in the three keyboard sub-topics.
inline constexpr const char* TypeKeysTip = "Enter data from your keyboard.";
