#pragma once
// The texts of a typed character's code and the bit frames that carry it,
// without widgets: what the keyboard and serial pictures print and trace.

#include <QString>

// The eight binary digits of the code, most significant first, without a gap
// between the halves ("01000001"); a code above 255 keeps its eight lowest bits.
QString codeBinaryText(int code);
// Hexadecimal in capitals without leading zeros ("41", "D").
QString codeHexText(int code);
QString codeDecimalText(int code);
// The character itself (Latin-1).
QString codeCharacterText(int code);

// The serial frame of the serial-port picture, in the order sent: start bit
// "0", the data bits least significant first, the odd-parity bit, stop bit "1".
QString oddParityFrame(const QString& binary);
// Every bit of a frame turned over (the line driver's output).
QString invertedFrame(const QString& frame);
// The frame of the serial-and-parallel picture as drawn, left to right: stop
// bit "1", the data bits most significant first, start bit "0".
QString drawnSerialFrame(const QString& binary);
