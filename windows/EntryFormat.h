#pragma once
// The formatted value of an entry: the entered value written for its input
// kind, as the value label will show it.

#include "windows/InputKinds.h"

#include <QString>

// `value` is the entered number in the kind's base unit (microfarads for
// capacitance), `text` the entry's own text (the hexadecimal kinds and
// "Alpha Numeric." format the text). Angles are expected clamped already.
// Returns false for a kind that formats nothing (the formatted value stays).
bool formatEntry(EntryFormat format, double value, const QString& text, QString& out);

// The text the value-entry window would have written for a value a topic
// window holds (farads for capacitance): the fallback where the window's own
// label formatter cannot write it.
QString heldValueEntryText(const QString& kindName, double held);
