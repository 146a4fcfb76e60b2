#pragma once
// Splits script text into tokens with their row and column (from 1). Names
// are case-blind: keywords are recognised in any case and every other name is
// interned as a lower-case symbol number.

#include <QHash>
#include <QString>
#include <deque>
#include <vector>

namespace vb::script {

enum class Tok : uint8_t {
    End,
    Newline,
    Colon,
    Comma,
    Dot,
    LeftParen,
    RightParen,
    Number,
    String,
    Name,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    // keywords
    And,
    Or,
    Not,
    Xor,
    Eqv,
    Imp,
    Mod,
    True,
    False,
    Empty,
    Null,
    Nothing,
    Dim,
    Public,
    Private,
    Const,
    Sub,
    Function,
    KwEnd,
    If,
    Then,
    Else,
    ElseIf,
    For,
    Each,
    To,
    Step,
    Next,
    Do,
    Loop,
    While,
    Until,
    Wend,
    Select,
    Case,
    Call,
    Exit,
    ByVal,
    ByRef,
    Set,
    Let,
    Option,
    ReDim,
};

struct Token {
    Tok kind = Tok::End;
    int line = 1;
    int column = 1;
    double number = 0;
    int symbol = -1; // Name: the interned lower-case name
    QString text; // String: the contents; Name: the name as written
};

// The tokens of a text, kept in blocks of a fixed size: a program of many rows
// grows its list a block at a time, each block filled between two of the
// engine's checks, where one list of them all would now and then be moved
// whole, with no check while the move and the first touch of its new memory
// last (a third of a second for a pasted program of 200,000 rows).
class TokenList {
public:
    static constexpr size_t blockSize = 4096;

    size_t size() const { return size_; }
    const Token& operator[](size_t i) const { return blocks_[i / blockSize][i % blockSize]; }
    Token& push_back(Token token);

private:
    std::vector<std::vector<Token>> blocks_;
    size_t size_ = 0;
};

// Lower-case names to symbol numbers, shared by everything one engine parses.
// The names stay for the engine's life, so one program after another may
// bring hundreds of thousands: they are kept in pieces and looked up in
// tables each made at its full size (each new one twice the last, up to a
// bound), where one list and one table grown as they fill would now and then
// be moved or rehashed whole, with no check of the engine while that lasts.
class SymbolTable {
public:
    int intern(const QString& name);
    const QString& name(int symbol) const { return names_[size_t(symbol)]; }
    int size() const { return int(names_.size()); }
    int find(const QString& name) const { return lookup(name.toLower()); }

private:
    int lookup(const QString& lowerName) const;

    std::vector<QHash<QString, int>> ids_;
    std::deque<QString> names_;
};

// The number of a literal as the lexer accepts it (digits, point, exponent);
// false when it is not finite.
bool readNumberLiteral(QStringView text, double& value);

// True for a word that cannot name a variable (keywords and Rem), given in lower case.
bool isReservedWord(const QString& lowerName);

// Throws ScriptException (syntax errors with row and column).
TokenList tokenize(const QString& text, SymbolTable& symbols);

} // namespace vb::script
