#include "platform/script/Lexer.h"

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vb::script {

namespace {

// Names in the first table (which grows as it fills, as most programs use a
// few dozen), and the most in any later one: made at full size, such a table
// is a few hundred kilobytes first touched at once.
constexpr qsizetype firstSymbolTable = 1024;
constexpr qsizetype largestSymbolTable = qsizetype(1) << 18;

// The names the table of that number holds at most.
qsizetype symbolTableRoom(size_t table)
{
    return table >= 8 ? largestSymbolTable : std::min(largestSymbolTable, firstSymbolTable << table);
}

} // namespace

int SymbolTable::lookup(const QString& lowerName) const
{
    for (const QHash<QString, int>& table : ids_) {
        const auto it = table.constFind(lowerName);
        if (it != table.constEnd())
            return it.value();
    }
    return -1;
}

int SymbolTable::intern(const QString& name)
{
    const bool lower = std::none_of(name.begin(), name.end(), [](QChar c) { return c.isUpper(); });
    const QString key = lower ? name : name.toLower();
    if (const int known = lookup(key); known >= 0)
        return known;
    if (ids_.empty() || ids_.back().size() >= symbolTableRoom(ids_.size() - 1)) {
        ids_.emplace_back();
        if (ids_.size() > 1)
            ids_.back().reserve(symbolTableRoom(ids_.size() - 1));
    }
    const int id = int(names_.size());
    names_.push_back(key);
    ids_.back().insert(key, id);
    return id;
}

namespace {

struct Keyword {
    const char* name;
    Tok kind;
};

constexpr Keyword keywords[] = {
    { "and", Tok::And },
    { "or", Tok::Or },
    { "not", Tok::Not },
    { "xor", Tok::Xor },
    { "eqv", Tok::Eqv },
    { "imp", Tok::Imp },
    { "mod", Tok::Mod },
    { "true", Tok::True },
    { "false", Tok::False },
    { "empty", Tok::Empty },
    { "null", Tok::Null },
    { "nothing", Tok::Nothing },
    { "dim", Tok::Dim },
    { "public", Tok::Public },
    { "private", Tok::Private },
    { "const", Tok::Const },
    { "sub", Tok::Sub },
    { "function", Tok::Function },
    { "end", Tok::KwEnd },
    { "if", Tok::If },
    { "then", Tok::Then },
    { "else", Tok::Else },
    { "elseif", Tok::ElseIf },
    { "for", Tok::For },
    { "each", Tok::Each },
    { "to", Tok::To },
    { "step", Tok::Step },
    { "next", Tok::Next },
    { "do", Tok::Do },
    { "loop", Tok::Loop },
    { "while", Tok::While },
    { "until", Tok::Until },
    { "wend", Tok::Wend },
    { "select", Tok::Select },
    { "case", Tok::Case },
    { "call", Tok::Call },
    { "exit", Tok::Exit },
    { "byval", Tok::ByVal },
    { "byref", Tok::ByRef },
    { "set", Tok::Set },
    { "let", Tok::Let },
    { "option", Tok::Option },
    { "redim", Tok::ReDim },
};

// Tok::Name when the lower-case word is no keyword.
Tok keywordKind(const QString& lower)
{
    static const QHash<QString, Tok> table = [] {
        QHash<QString, Tok> t;
        for (const auto& k : keywords)
            t.insert(QString::fromLatin1(k.name), k.kind);
        return t;
    }();
    return table.value(lower, Tok::Name);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isNameStart(QChar c)
{
    return c.isLetter();
}
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0);
}

// Characters of one row read between two reports of the work.
constexpr qsizetype rowChargeBlock = qsizetype(1) << 15;

class Lexer {
public:
    Lexer(const QString& text, SymbolTable& symbols)
        : t_(text)
        , symbols_(symbols)
    {
    }

    TokenList run()
    {
        TokenList out;
        while (pos_ < t_.size()) {
            if (pos_ - charged_ >= rowChargeBlock)
                chargeRead(false);
            const QChar c = t_[pos_];
            if (isBlank(c)) {
                ++pos_;
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                push(out, Tok::Newline);
                newline();
            } else if (c == QLatin1Char('\'')) {
                skipComment();
            } else if (c == QLatin1Char('_') && continuation()) {
                // the line goes on below
            } else if (isDigit(c) || (c == QLatin1Char('.') && pos_ + 1 < t_.size() && isDigit(t_[pos_ + 1]))) {
                lexNumber(out);
            } else if (c == QLatin1Char('"')) {
                lexString(out);
            } else if (isNameStart(c)) {
                lexName(out);
            } else {
                lexSymbol(out);
            }
        }
        chargeRead(true);
        push(out, Tok::End);
        return out;
    }

private:
    int column() const { return int(pos_ - lineStart_) + 1; }

    Token& push(TokenList& out, Tok kind)
    {
        Token tok;
        tok.kind = kind;
        tok.line = line_;
        tok.column = column();
        return out.push_back(std::move(tok));
    }

    [[noreturn]] void fail(ScriptErrorNumber number) { throw ScriptException(number, line_, column()); }

    void newline()
    {
        chargeRead(true);
        if (t_[pos_] == QLatin1Char('\r') && pos_ + 1 < t_.size() && t_[pos_ + 1] == QLatin1Char('\n'))
            ++pos_;
        ++pos_;
        ++line_;
        lineStart_ = pos_;
    }

    // Reading a line is charged to the operation's work like a statement,
    // long lines in proportion and as they are read, so a pasted program of
    // many rows, or one very long row, brings the engine's checks, and a
    // stop, while it is read. Called within a row, and at its end.
    void chargeRead(bool rowEnds)
    {
        const qsizetype from = std::max(charged_, lineStart_);
        charged_ = pos_;
        placedAt(line_, 1, [&] { chargeScriptWork((rowEnds ? 1 : 0) + ((pos_ - from) >> scriptTextWorkShift)); });
    }

    void skipComment()
    {
        while (pos_ < t_.size() && t_[pos_] != QLatin1Char('\r') && t_[pos_] != QLatin1Char('\n')) {
            ++pos_;
            if (pos_ - charged_ >= rowChargeBlock)
                chargeRead(false);
        }
    }

    // " _" at the end of a line joins it with the next one.
    bool continuation()
    {
        if (pos_ > 0 && !isBlank(t_[pos_ - 1]))
            return false;
        qsizetype p = pos_ + 1;
        while (p < t_.size() && isBlank(t_[p]))
            ++p;
        if (p < t_.size() && t_[p] != QLatin1Char('\r') && t_[p] != QLatin1Char('\n'))
            return false;
        pos_ = p;
        if (pos_ < t_.size())
            newline();
        return true;
    }

    void lexNumber(TokenList& out)
    {
        Token& tok = push(out, Tok::Number);
        const qsizetype start = pos_;
        skipDigits();
        if (pos_ < t_.size() && t_[pos_] == QLatin1Char('.')) {
            ++pos_;
            skipDigits();
        }
        // An exponent only when E is followed by digits, so "3Exp(1)" is 3 then Exp.
        if (pos_ < t_.size() && (t_[pos_] == QLatin1Char('e') || t_[pos_] == QLatin1Char('E'))) {
            qsizetype p = pos_ + 1;
            if (p < t_.size() && (t_[p] == QLatin1Char('+') || t_[p] == QLatin1Char('-')))
                ++p;
            if (p < t_.size() && isDigit(t_[p])) {
                pos_ = p;
                skipDigits();
            }
        }
        if (!readNumberLiteral(QStringView(t_).mid(start, pos_ - start), tok.number))
            throw ScriptException(ScriptErrorNumber::Overflow, tok.line, tok.column);
    }

    // The digits of a number, charged as they are read, as the rest of a row.
    void skipDigits()
    {
        while (pos_ < t_.size() && isDigit(t_[pos_])) {
            ++pos_;
            if (pos_ - charged_ >= rowChargeBlock)
                chargeRead(false);
        }
    }

    void lexString(TokenList& out)
    {
        Token& tok = push(out, Tok::String);
        ++pos_;
        QString text;
        for (;;) {
            if (pos_ >= t_.size() || t_[pos_] == QLatin1Char('\r') || t_[pos_] == QLatin1Char('\n'))
                throw ScriptException(ScriptErrorNumber::UnterminatedString, tok.line, tok.column);
            if (t_[pos_] == QLatin1Char('"')) {
                if (pos_ + 1 < t_.size() && t_[pos_ + 1] == QLatin1Char('"')) {
                    text += QLatin1Char('"');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            // No value could hold it: read no further.
            if (text.size() >= scriptMaxTextLength)
                throw ScriptException(ScriptErrorNumber::OutOfMemory, tok.line, tok.column);
            text += t_[pos_++];
            if (pos_ - charged_ >= rowChargeBlock)
                chargeRead(false);
        }
        tok.text = text;
    }

    void lexName(TokenList& out)
    {
        const int col = column();
        const qsizetype start = pos_;
        while (pos_ < t_.size() && isNameChar(t_[pos_])) {
            ++pos_;
            // Longer than any name: read no further.
            if (pos_ - start > 255)
                throw ScriptException(ScriptErrorNumber::SyntaxError, line_, col);
        }
        const QString name = t_.mid(start, pos_ - start);
        const QString lower = name.toLower();
        if (lower == QLatin1String("rem")) {
            skipComment();
            return;
        }
        Token tok;
        tok.line = line_;
        tok.column = col;
        tok.kind = Tok::Name;
        tok.kind = keywordKind(lower);
        if (tok.kind == Tok::Name) {
            tok.symbol = symbols_.intern(lower);
            tok.text = name;
        }
        out.push_back(std::move(tok));
    }

    void lexSymbol(TokenList& out)
    {
        const QChar c = t_[pos_];
        const QChar next = pos_ + 1 < t_.size() ? t_[pos_ + 1] : QChar();
        Tok kind;
        int length = 1;
        switch (c.unicode()) {
        case ':':
            kind = Tok::Colon;
            break;
        case ',':
            kind = Tok::Comma;
            break;
        case '.':
            kind = Tok::Dot;
            break;
        case '(':
            kind = Tok::LeftParen;
            break;
        case ')':
            kind = Tok::RightParen;
            break;
        case '+':
            kind = Tok::Plus;
            break;
        case '-':
            kind = Tok::Minus;
            break;
        case '*':
            kind = Tok::Star;
            break;
        case '/':
            kind = Tok::Slash;
            break;
        case '\\':
            kind = Tok::Backslash;
            break;
        case '^':
            kind = Tok::Caret;
            break;
        case '&':
            kind = Tok::Ampersand;
            break;
        case '=':
            kind = Tok::Equal;
            break;
        case '<':
            kind = next == QLatin1Char('>') ? Tok::NotEqual : (next == QLatin1Char('=') ? Tok::LessEqual : Tok::Less);
            length = kind == Tok::Less ? 1 : 2;
            break;
        case '>':
            kind = next == QLatin1Char('=') ? Tok::GreaterEqual : Tok::Greater;
            length = kind == Tok::Greater ? 1 : 2;
            break;
        default:
            fail(ScriptErrorNumber::InvalidCharacter);
        }
        push(out, kind);
        pos_ += length;
    }

    const QString& t_;
    SymbolTable& symbols_;
    qsizetype pos_ = 0;
    qsizetype lineStart_ = 0;
    qsizetype charged_ = 0; // read up to here when the work was last reported
    int line_ = 1;
};

} // namespace

bool readNumberLiteral(QStringView text, double& value)
{
    // from_chars is locale-free and much quicker than QString::toDouble.
    std::string buffer;
    buffer.reserve(size_t(text.size()));
    for (const QChar c : text)
        buffer += char(c.unicode() < 128 ? c.unicode() : '?');
    const char* begin = buffer.data();
    const char* end = begin + buffer.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool isReservedWord(const QString& lowerName)
{
    return lowerName == QLatin1String("rem") || keywordKind(lowerName) != Tok::Name;
}

Token& TokenList::push_back(Token token)
{
    if (size_ % blockSize == 0) {
        blocks_.emplace_back();
        // The first block grows as it fills: most texts (an expression, a
        // statement) are a few tokens, and room for thousands would cost
        // each of them a large allocation.
        if (size_ > 0)
            blocks_.back().reserve(blockSize);
    }
    ++size_;
    blocks_.back().push_back(std::move(token));
    return blocks_.back().back();
}

TokenList tokenize(const QString& text, SymbolTable& symbols)
{
    return Lexer(text, symbols).run();
}

} // namespace vb::script
