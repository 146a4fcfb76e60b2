#pragma once
// The computer-system and network diagrams of the Computer Systems window,
// each a straight procedure over rows of parts. They draw on the current
// picture at offset 0 and the window's scale, and set the picture's tool tip;
// the local-area-network drawing also sets the window caption and the
// network button's caption.

#include <QString>
#include <cstdint>

class ComputerSystems;

void DrawHardwareConfiguration();
void DrawOperatingSystem();
void DrawLocalAreaNetworks(ComputerSystems& window);
void DrawWideAreaNetwork();
void DrawTelephoneSystem();

// A shared exchange with its three local exchanges, five homes and a
// business whose sign reads Caption, about (X, Y).
void DrawExchangeRing(int16_t X, int16_t Y, const QString& Caption);
// A house with the top left corner of its walls at (X, Y).
void DrawCustomerLink(int32_t X, int32_t Y);
