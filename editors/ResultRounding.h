#pragma once
// The equation editor's "Rounding": the shown result read as a single-precision
// number and rounded to two decimals.

#include <QString>
#include <optional>

// Shown's leading number (0 when it starts with none, so "True" gives " 0")
// kept to single precision, rounded to two decimals with halves to the even
// neighbour, as plain number text. Nothing when the number lies beyond the
// single-precision range: the caller leaves the result as it is.
std::optional<QString> roundedResultText(const QString& shown);
