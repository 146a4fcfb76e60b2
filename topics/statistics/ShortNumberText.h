#pragma once
// The statistics drawings' "short" number text: the runtime's short text (a
// blank before a number that is not negative, no zero before the point), of
// the value as it stands or first rounded to two decimals (halves to even),
// as each drawing asks.

#include <QString>

enum class ShortRounding {
    AsItStands,
    TwoDecimals,
};

// A Single keeps at most 7 significant digits, a Double 15.
QString shortText(float value, ShortRounding rounding);
QString shortText(double value, ShortRounding rounding);
