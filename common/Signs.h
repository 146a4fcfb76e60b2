#pragma once
// The signs worked examples, captions and notes print, as the characters they are.

#include <QChar>
#include <QString>

namespace Symbol {
inline constexpr QChar Degree(0x00B0);
inline constexpr QChar PlusMinus(0x00B1);
inline constexpr QChar Squared(0x00B2);
inline constexpr QChar Cubed(0x00B3);
inline constexpr QChar Quarter(0x00BC);
inline constexpr QChar Times(0x00D7);
inline constexpr QChar Divide(0x00F7);
// A small o with a stroke: the drawings' mark for an angle.
inline constexpr QChar AngleMark(0x00F8);

// The multiplication sign between two factors, a blank either side.
inline const QString TimesBetween = QStringLiteral(" \u00D7 ");
} // namespace Symbol
