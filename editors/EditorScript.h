#pragma once
// What the expression editors ask of their script engine: a variable set from
// a value label's caption, and an expression's value as the text a result
// label shows.

#include <QString>

namespace vb {
class ScriptControl;
}

// Executes Prefix followed by Caption ("A = " and "2.5" give A = 2.5). A
// statement the engine refuses (an empty caption gives "A = ") is passed over
// silently: the variable keeps its value.
void assignFromCaption(vb::ScriptControl& engine, const QString& prefix, const QString& caption);

// The value of Expression as plain number text (" .25", "-3.5", "True"; the
// empty expression " 0"). Raises vb::VbError when the text does not parse,
// cannot be computed or gives neither a number nor a Boolean.
QString evaluatedText(vb::ScriptControl& engine, const QString& expression);
