#pragma once
// Builds the syntax tree from tokens. Syntax errors are ScriptExceptions with
// the row and column of the token where the text stopped making sense.

#include "platform/script/Ast.h"
#include "platform/script/Lexer.h"

namespace vb::script {

// A whole module text (AddCode): procedures and module-level statements.
Module parseModule(const QString& text, SymbolTable& symbols);

// One declaration or assignment (ExecuteStatement); nothing else is accepted.
StmtPtr parseSingleStatement(const QString& text, SymbolTable& symbols);

// One expression (Eval); a blank text gives nullptr.
ExprPtr parseExpression(const QString& text, SymbolTable& symbols);

} // namespace vb::script
