#pragma once
// The four register boxes of the simulator: accumulator, X, Y and program
// counter, painted from the machine as it stands.

enum class RegisterBox { Accumulator, XRegister, YRegister, ProgramCounter };

// Paints one box on Shared.CurrentPicture: a shadowed box with its outline,
// the title, the value with "h", "Decimal = " and "Binary = " followed by the
// binary digits. Decides nothing: settle the register first.
void paintRegisterBox(RegisterBox box);
