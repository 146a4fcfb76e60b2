#include "editors/EditorScript.h"

#include "platform/script/ScriptControl.h"

void assignFromCaption(vb::ScriptControl& engine, const QString& prefix, const QString& caption)
{
    // Captions go through the one-statement door, never AddCode: a caption
    // can then never carry a second statement or a procedure.
    vb::skip([&] { engine.ExecuteStatement(prefix + caption); });
}

QString evaluatedText(vb::ScriptControl& engine, const QString& expression)
{
    return engine.Eval(expression).toPlainNumberText();
}
