#pragma once
// The device pictures of the hardware window: the mouse's encoder wheel, light
// mixed from three colours, the flat-panel scan, video memory, the disk pack
// and the disc read-out. Each draws on the current picture with the offset and
// scale the window's redraw (or the handler helper) leaves.

#include <cstdint>

class ComputerHardware;

// The mouse with its wheel at rest; a rotate button turns the wheel one slot
// left (0) or right (1) over the picture, without clearing it.
void DrawMouseSignals();
void TurnMouseWheel(int direction);

// Light discs mixed on a black ground, and the slider values mixed into one.
void DrawAdditiveColourMixing(ComputerHardware& window);

// The flat panel; the drawing starts the scan where the position stands, and
// each tick draws the counters and one pixel.
void DrawFlatPanelDisplay(ComputerHardware& window);
void DrawRasterStep(ComputerHardware& window);

// Random video memory and the screens it drives.
void DrawSimpleGraphicsAdaptor();
void DrawIntensityLevels(int32_t scheme);
void DrawColourMonitor();

// The disk pack worked out from the window's six values, also in Calcbox.
void DrawDiskDrives(ComputerHardware& window);

// The disc read-out: the drawing starts the timer; each tick moves the bit
// stream one cell under the laser and draws the whole figure.
void DrawCdRom(ComputerHardware& window);
void DrawDiscStep(ComputerHardware& window);
