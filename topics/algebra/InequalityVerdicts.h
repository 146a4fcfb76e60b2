#pragma once
// The four statements of the inequalities example: v1, an operator, v2 and
// whether it holds, decided on the stored values (not their texts). No widgets.

#include <array>

struct InequalityStatement {
    const char* op; // with its blanks: " < "
    bool holds;
};

// The statements in their order down the picture: the strict ones first.
std::array<InequalityStatement, 4> inequalityStatements(float v1, float v2);
