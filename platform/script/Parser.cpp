/*
 * Turns script text into a syntax tree by recursive descent over the tokens that tokenize
 * produces, with three entry points: a whole module of procedures and statements, one declaration
 * or assignment, or one lone expression. Each entry point builds a temporary Parser whose only
 * state is a cursor into the finished token list, a nesting count kept by Nest, and the procedure
 * and loop counts that Exit is checked against. Each statement and list item charges script work
 * through chargeScriptWork as it is read. Any syntax error ends the parse by throwing
 * ScriptException with the row and column of the offending token.
 */
#include "platform/script/Parser.h"

#include "platform/script/Builtins.h"
#include "platform/script/ScriptError.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <iterator>

namespace vb::script {

namespace {

// Deeper nesting is refused as "Out of stack space" rather than risking the
// real stack while parsing or evaluating.
constexpr int maxNesting = 100;
// Compared with the depth of each binary or unary node as it is built, which is one more than its
// deepest operand, so a chain like 1+1+...+1 of 401 operators is refused at the operator that
// passes the bound.
constexpr int maxExpressionDepth = 400;

using E = ScriptErrorNumber;

// The items of one list (arguments, case values, names declared), gathered
// in pieces of a fixed size and joined once the list is read, a piece at a
// time with the work charged between: one vector grown item by item is now
// and then moved whole, and for a row of millions of items that move and the
// first touch of its new memory keep the engine's checks away for a tenth of
// a second and more.
template <class T> class PiecedList {
public:
    // Also the unit of charging: each piece moved when a list is joined costs pieceSize >> 6, that
    // is 64 units of script work.
    static constexpr size_t pieceSize = 4096;

    void push_back(T item)
    {
        // A new piece starts when there is none yet or the last one holds exactly pieceSize items,
        // so every piece but the last is full.
        if (pieces_.empty() || pieces_.back().size() == pieceSize) {
            pieces_.emplace_back();
            // The first piece grows as it fills: most lists hold a few items.
            if (pieces_.size() > 1)
                pieces_.back().reserve(pieceSize);
        }
        pieces_.back().push_back(std::move(item));
    }

    // The items in one vector; charge() is called before each piece moved.
    template <class Charge> std::vector<T> joined(Charge&& charge) &&
    {
        // A list of at most pieceSize items is handed over as it is, with no second copy and no
        // charge.
        if (pieces_.size() == 1)
            return std::move(pieces_.front());
        std::vector<T> all;
        // Exact total, because every piece but the last is full: three pieces with 10 items in the
        // last give 2 * 4096 + 10 = 8202.
        all.reserve((pieces_.size() - 1) * pieceSize + (pieces_.empty() ? 0 : pieces_.back().size()));
        for (std::vector<T>& piece : pieces_) {
            charge();
            std::move(piece.begin(), piece.end(), std::back_inserter(all));
            // Frees each piece's storage as soon as its items are moved, so the old pieces and the
            // joined vector are not both held in full.
            std::vector<T>().swap(piece);
        }
        return all;
    }

private:
    std::vector<std::vector<T>> pieces_;
};

// Cursor-based reader over one token list: peek and advance never move past the last token, and
// the methods below each consume exactly the tokens of the construct they return.
class Parser {
public:
    // The whole text is tokenized before any parsing, so a lexical error is thrown from here and
    // never reaches the parse methods.
    Parser(const QString& text, SymbolTable& symbols)
        : symbols_(symbols)
        , toks_(tokenize(text, symbols))
    {
    }

    // Top-level procedures and statements are kept apart in the module; a statement must be
    // followed by a newline, a colon or the end of the text.
    Module module()
    {
        Module m;
        skipSeparators();
        while (!at(Tok::End)) {
            // Looks past a leading Public or Private, so "Public Sub" starts a procedure while
            // "Public x" is read as a declaration.
            if (startsProcedure()) {
                m.procedures.push_back(procedure());
            } else {
                m.statements.push_back(statement());
                endOfStatement();
            }
            skipSeparators();
        }
        return m;
    }

    // Accepts only a declaration, a Const or an assignment, followed at most by newlines; a colon
    // or a second statement is refused as ExpectedEndOfStatement.
    StmtPtr single()
    {
        skipNewlines();
        const Token& first = peek();
        StmtPtr s;
        switch (first.kind) {
        case Tok::Dim:
        case Tok::Public:
        case Tok::Private:
            // Refused here so that the error points at the first token rather than at the Sub or
            // Function after it.
            if (peek(1).kind == Tok::Sub || peek(1).kind == Tok::Function)
                fail(E::SyntaxError, first);
            s = statement();
            break;
        case Tok::Const:
            s = statement();
            break;
        case Tok::Name:
            // Only "x = ..." or "x(...) = ..." can be an assignment; any other name start, such as
            // a bare call "f 1", is refused before anything is parsed.
            if (peek(1).kind != Tok::Equal && peek(1).kind != Tok::LeftParen)
                fail(E::SyntaxError, first);
            s = statement();
            // Catches "f(1)" with nothing after it, which statement() reads as a call.
            if (s->kind != StmtKind::Assign)
                fail(E::SyntaxError, first);
            break;
        default:
            fail(first.kind == Tok::End ? E::ExpectedStatement : E::SyntaxError, first);
        }
        skipNewlines();
        if (!at(Tok::End))
            fail(E::ExpectedEndOfStatement, peek());
        return s;
    }

    // Returns nullptr for text that is empty or holds only newlines.
    ExprPtr expressionOnly()
    {
        skipNewlines();
        if (at(Tok::End))
            return nullptr;
        ExprPtr e = expression();
        skipNewlines();
        if (!at(Tok::End))
            fail(E::ExpectedEndOfStatement, peek());
        return e;
    }

private:
    // --- tokens -----------------------------------------------------------
    const Token& peek(size_t ahead = 0) const { return toks_[std::min(pos_ + ahead, toks_.size() - 1)]; }
    // The token list is complete before parsing starts, so the Token references returned here and
    // by advance stay valid for the parser's life.
    bool at(Tok kind) const { return peek().kind == kind; }
    // At the last token the cursor stays put, so repeated reads at the end keep returning that
    // same token.
    const Token& advance()
    {
        const Token& t = peek();
        if (pos_ < toks_.size() - 1)
            ++pos_;
        return t;
    }
    bool accept(Tok kind)
    {
        if (!at(kind))
            return false;
        advance();
        return true;
    }
    // Returns the token it consumed, so callers can take its symbol or position directly.
    const Token& expect(Tok kind, E error)
    {
        if (!at(kind))
            fail(error, peek());
        return advance();
    }
    // Every syntax error leaves through here, carrying the row and column of the token passed in.
    [[noreturn]] void fail(E error, const Token& where) { throw ScriptException(error, where.line, where.column); }

    // Each item of a list (an argument, a case value, a name declared, a
    // parameter) is charged like a statement, so that one row of millions of
    // them brings the engine's checks, and a stop, while it is read.
    static void chargeItem(const Token& where)
    {
        // One unit per item, the same as one statement, charged with the item's row and column
        // given to placedAt.
        placedAt(where.line, where.column, [] { chargeScriptWork(1); });
    }

    // A list's pieces, joined with the moves charged as the items were.
    template <class T> static std::vector<T> joinedList(PiecedList<T>&& list, const Token& where)
    {
        // The moves are charged at the list's first token, 64 units per piece moved.
        return std::move(list).joined(
            [&where] { placedAt(where.line, where.column, [] { chargeScriptWork(PiecedList<T>::pieceSize >> 6); }); });
    }

    // Else counts as an end, so in "If c Then a Else b" the statement a stops before Else.
    bool atStatementEnd() const
    {
        const Tok k = peek().kind;
        return k == Tok::Newline || k == Tok::Colon || k == Tok::End || k == Tok::Else;
    }
    // Consumes exactly one separator; at the end of the text nothing is consumed and the statement
    // is accepted.
    void endOfStatement()
    {
        if (at(Tok::Newline) || at(Tok::Colon))
            advance();
        else if (!at(Tok::End))
            fail(E::ExpectedEndOfStatement, peek());
    }
    // Skips blank lines and stray colons between statements.
    void skipSeparators()
    {
        while (at(Tok::Newline) || at(Tok::Colon))
            advance();
    }
    // Colons are not skipped here, so the single-statement and expression entry points refuse
    // them.
    void skipNewlines()
    {
        while (at(Tok::Newline))
            advance();
    }

    // Counts blocks, brackets and prefix operators that enclose the current point; more than
    // maxNesting of them throws OutOfStack. If the constructor throws, the count is never lowered,
    // but that exception ends the parse and the parser is discarded with it.
    struct Nest {
        Nest(Parser& p, const Token& where)
            : p(p)
        {
            if (++p.nesting_ > maxNesting)
                p.fail(E::OutOfStack, where);
        }
        ~Nest() { --p.nesting_; }
        Parser& p;
    };

    // New node of type T stamped with the row and column of the given token.
    template <class T> std::unique_ptr<T> node(const Token& where)
    {
        auto n = std::make_unique<T>();
        n->line = where.line;
        n->column = where.column;
        return n;
    }

    // --- procedures ---------------------------------------------------------
    bool startsProcedure() const
    {
        // Offset of the token that would be Sub or Function: 1 after a leading Public or Private,
        // otherwise 0.
        size_t i = 0;
        if (peek().kind == Tok::Public || peek().kind == Tok::Private)
            i = 1;
        return peek(i).kind == Tok::Sub || peek(i).kind == Tok::Function;
    }

    // Reads "[Public|Private] Sub|Function name[(params)]", the body, and "End Sub" or "End
    // Function"; a name that belongs to a builtin is refused as NameRedefined.
    ProcedurePtr procedure()
    {
        const size_t first = pos_;
        if (at(Tok::Public) || at(Tok::Private))
            advance();
        auto proc = std::make_shared<Procedure>();
        const Token& kw = advance();
        proc->isFunction = kw.kind == Tok::Function;
        proc->line = kw.line;
        const Token& name = expect(Tok::Name, E::ExpectedIdentifier);
        if (findBuiltin(symbols_.name(name.symbol)))
            fail(E::NameRedefined, name);
        proc->symbol = name.symbol;
        if (accept(Tok::LeftParen)) {
            if (!at(Tok::RightParen)) {
                PiecedList<Parameter> params;
                do {
                    chargeItem(peek());
                    Parameter p;
                    // ByVal clears byRef; ByRef is accepted and leaves the parameter's default as
                    // it is.
                    if (accept(Tok::ByVal))
                        p.byRef = false;
                    else
                        accept(Tok::ByRef);
                    p.symbol = expect(Tok::Name, E::ExpectedIdentifier).symbol;
                    // "a()" marks an array parameter, and the brackets must be empty.
                    if (accept(Tok::LeftParen))
                        expect(Tok::RightParen, E::ExpectedCloseParen);
                    params.push_back(p);
                } while (accept(Tok::Comma));
                proc->params = joinedList(std::move(params), name);
            }
            expect(Tok::RightParen, E::ExpectedCloseParen);
        }
        endOfStatement();
        {
            // Only while the body is read, so Exit Sub or Exit Function is checked against the
            // kind of the procedure being read.
            const QScopedValueRollback<Tok> inside(procedure_, kw.kind);
            proc->body = block();
        }
        expect(Tok::KwEnd, E::ExpectedEnd);
        expect(proc->isFunction ? Tok::Function : Tok::Sub, proc->isFunction ? E::ExpectedFunction : E::ExpectedSub);
        // At the end of the text nothing needs to follow End Sub; anywhere else a separator is
        // required.
        if (!at(Tok::End))
            endOfStatement();
        // Tokens spanned, counting the trailing separator: "Sub a", newline, "End Sub", newline is
        // Sub, a, Newline, KwEnd, Sub, Newline, giving 6.
        proc->tokens = pos_ - first;
        return proc;
    }

    // --- statements ---------------------------------------------------------
    bool atBlockEnd() const
    {
        // Tokens that close a block; block() stops at any of them and leaves it to the caller to
        // accept the right one or fail.
        switch (peek().kind) {
        case Tok::End:
        case Tok::KwEnd:
        case Tok::Else:
        case Tok::ElseIf:
        case Tok::Next:
        case Tok::Loop:
        case Tok::Case:
        case Tok::Wend:
            return true;
        default:
            return false;
        }
    }

    // Statements up to a closing token, each ended by a separator; every block adds one level of
    // nesting.
    Block block()
    {
        Nest nest(*this, peek());
        Block b;
        skipSeparators();
        while (!atBlockEnd()) {
            b.push_back(statement());
            endOfStatement();
            skipSeparators();
        }
        return b;
    }

    // Dispatches on the first token; each case consumes its whole statement except the separator,
    // which the caller checks.
    StmtPtr statement()
    {
        const Token& t = peek();
        // Charged like running one, so that a long program brings the
        // engine's checks while it is read.
        placedAt(t.line, t.column, [] { chargeScriptWork(1); });
        switch (t.kind) {
        case Tok::Dim:
        case Tok::Public:
        case Tok::Private:
            advance();
            // "Public Const" and "Private Const" are constants; "Dim Const" goes on to
            // dimStatement and fails there as ExpectedIdentifier.
            if (t.kind != Tok::Dim && at(Tok::Const))
                return constStatement();
            if (at(Tok::Sub) || at(Tok::Function))
                fail(E::SyntaxError, peek()); // procedures cannot be nested
            return dimStatement(t);
        case Tok::Const:
            return constStatement();
        case Tok::If:
            return ifStatement();
        case Tok::For:
            return forStatement();
        case Tok::Do:
            return doStatement();
        case Tok::Select:
            return selectStatement();
        case Tok::Call: {
            advance();
            auto s = node<CallStmt>(t);
            const Token& name = expect(Tok::Name, E::ExpectedIdentifier);
            // Brackets are optional after Call: "Call f" and "Call f(a, b)" are both accepted.
            s->call = callTarget(name, true);
            return s;
        }
        case Tok::Exit:
            return exitStatement();
        case Tok::Option: {
            advance();
            const Token& word = expect(Tok::Name, E::ExpectedIdentifier);
            // Only "Option Explicit" is accepted, and it becomes a statement that does nothing.
            if (symbols_.name(word.symbol) != QLatin1String("explicit"))
                fail(E::SyntaxError, word);
            return plainStatement(t, StmtKind::Nothing);
        }
        case Tok::Name:
            return nameStatement();
        case Tok::Sub:
        case Tok::Function:
            fail(E::SyntaxError, t); // procedures cannot be nested
        default:
            fail(E::ExpectedStatement, t);
        }
    }

    // A statement carrying only a kind and a position, with no operands.
    StmtPtr plainStatement(const Token& where, StmtKind kind)
    {
        auto n = std::make_unique<Stmt>(kind);
        n->line = where.line;
        n->column = where.column;
        return n;
    }

    // Names, with bounds for arrays, separated by commas; "Dim a()" with empty brackets is refused
    // as ExpectedInteger.
    StmtPtr dimStatement(const Token& start)
    {
        auto s = node<DimStmt>(start);
        PiecedList<DimItem> items;
        do {
            chargeItem(peek());
            DimItem item;
            const Token& name = expect(Tok::Name, E::ExpectedIdentifier);
            item.symbol = name.symbol;
            if (accept(Tok::LeftParen)) {
                if (at(Tok::RightParen))
                    fail(E::ExpectedInteger, peek());
                item.isArray = true;
                item.bounds = expressionList();
                expect(Tok::RightParen, E::ExpectedCloseParen);
            }
            items.push_back(std::move(item));
        } while (accept(Tok::Comma));
        s->items = joinedList(std::move(items), start);
        return s;
    }

    // Each item is "name = expression", and items are separated by commas.
    StmtPtr constStatement()
    {
        const Token& start = advance();
        auto s = node<ConstStmt>(start);
        PiecedList<std::pair<int, ExprPtr>> items;
        do {
            chargeItem(peek());
            const int symbol = expect(Tok::Name, E::ExpectedIdentifier).symbol;
            expect(Tok::Equal, E::ExpectedEquals);
            items.push_back({ symbol, expression() });
        } while (accept(Tok::Comma));
        s->items = joinedList(std::move(items), start);
        return s;
    }

    // Text after Then on the same row makes the single-line form, which needs no End If.
    StmtPtr ifStatement()
    {
        auto s = node<IfStmt>(advance());
        IfBranch first;
        first.condition = expression();
        expect(Tok::Then, E::ExpectedThen);
        if (!at(Tok::Newline) && !at(Tok::End)) {
            // single line: If c Then a : b Else c
            first.body = inlineStatements();
            s->branches.push_back(std::move(first));
            // In the single-line form the Else body is also inline, so a nested "If a Then If b
            // Then x Else y" gives the Else to the inner If.
            if (accept(Tok::Else))
                s->elseBody = inlineStatements();
            return s;
        }
        first.body = block();
        s->branches.push_back(std::move(first));
        for (;;) {
            const Token& t = peek();
            if (accept(Tok::ElseIf)) {
                IfBranch b;
                b.condition = expression();
                expect(Tok::Then, E::ExpectedThen);
                b.body = block();
                s->branches.push_back(std::move(b));
            } else if (accept(Tok::Else)) {
                s->elseBody = block();
                expect(Tok::KwEnd, E::ExpectedEnd);
                expect(Tok::If, E::ExpectedIf);
                return s;
            } else if (accept(Tok::KwEnd)) {
                expect(Tok::If, E::ExpectedIf);
                return s;
            } else {
                // Any other closing token, such as Next, Loop or the end of the text, means End If
                // is missing.
                fail(E::ExpectedEnd, t);
            }
        }
    }

    // Colon-separated statements on one row; a trailing colon is consumed and the list ends at the
    // newline, the end of the text or Else.
    Block inlineStatements()
    {
        Nest nest(*this, peek());
        Block b;
        b.push_back(statement());
        while (accept(Tok::Colon) && !atStatementEnd())
            b.push_back(statement());
        return b;
    }

    StmtPtr forStatement()
    {
        auto s = node<ForStmt>(advance());
        // For Each is refused outright as a syntax error.
        if (at(Tok::Each))
            fail(E::SyntaxError, peek());
        s->symbol = expect(Tok::Name, E::ExpectedIdentifier).symbol;
        expect(Tok::Equal, E::ExpectedEquals);
        s->from = expression();
        expect(Tok::To, E::ExpectedTo);
        s->to = expression();
        if (accept(Tok::Step))
            s->step = expression();
        endOfStatement();
        {
            // Raised only for the body, so an Exit For in the bounds or step would not count as
            // inside the loop.
            const QScopedValueRollback<int> inside(forLoops_, forLoops_ + 1);
            s->body = block();
        }
        expect(Tok::Next, E::ExpectedNext);
        // A name after Next is skipped without being compared with the loop variable.
        if (at(Tok::Name))
            advance();
        return s;
    }

    // The test may stand after Do or after Loop, but not in both places.
    StmtPtr doStatement()
    {
        auto s = node<DoStmt>(advance());
        if (at(Tok::While) || at(Tok::Until)) {
            s->test = advance().kind == Tok::While ? DoStmt::Test::WhileBefore : DoStmt::Test::UntilBefore;
            s->condition = expression();
        }
        endOfStatement();
        {
            const QScopedValueRollback<int> inside(doLoops_, doLoops_ + 1);
            s->body = block();
        }
        expect(Tok::Loop, E::ExpectedLoop);
        if (at(Tok::While) || at(Tok::Until)) {
            // The second test is refused at its While or Until.
            if (s->test != DoStmt::Test::None)
                fail(E::ExpectedEndOfStatement, peek());
            s->test = advance().kind == Tok::While ? DoStmt::Test::WhileAfter : DoStmt::Test::UntilAfter;
            s->condition = expression();
        }
        return s;
    }

    // Case clauses follow until End Select; each clause's block stops at the next Case.
    StmtPtr selectStatement()
    {
        auto s = node<SelectStmt>(advance());
        expect(Tok::Case, E::ExpectedCase);
        s->subject = expression();
        endOfStatement();
        skipSeparators();
        while (accept(Tok::Case)) {
            // Case Else must be the last clause: a Case after it fails as ExpectedEnd.
            if (s->hasElse)
                fail(E::ExpectedEnd, peek());
            if (accept(Tok::Else)) {
                s->hasElse = true;
                s->elseBody = block();
            } else {
                CaseClause c;
                c.values = expressionList();
                c.body = block();
                s->cases.push_back(std::move(c));
            }
        }
        expect(Tok::KwEnd, E::ExpectedEnd);
        expect(Tok::Select, E::ExpectedSelect);
        return s;
    }

    // Exit must name Sub, Function, For or Do, and it must stand inside one of that kind.
    StmtPtr exitStatement()
    {
        const Token& exit = advance();
        auto s = node<ExitStmt>(exit);
        bool enclosed = false;
        // For and Do count any enclosing loop of that kind, so Exit For inside a Do inside a For
        // is accepted.
        switch (peek().kind) {
        case Tok::Sub:
            s->what = ExitStmt::What::Sub;
            enclosed = procedure_ == Tok::Sub;
            break;
        case Tok::Function:
            s->what = ExitStmt::What::Function;
            enclosed = procedure_ == Tok::Function;
            break;
        case Tok::For:
            s->what = ExitStmt::What::For;
            enclosed = forLoops_ > 0;
            break;
        case Tok::Do:
            s->what = ExitStmt::What::Do;
            enclosed = doLoops_ > 0;
            break;
        default:
            // An unknown word after Exit is reported at that word; a missing enclosing construct
            // is reported at Exit itself.
            fail(E::InvalidExit, peek());
        }
        if (!enclosed)
            fail(E::InvalidExit, exit);
        advance();
        return s;
    }

    // A statement that starts with a name: an assignment or a call.
    StmtPtr nameStatement()
    {
        // With "x = 1" the result is a plain assignment; with "x(1, 2) = 3" it is an indexed one.
        const Token& name = advance();
        if (accept(Tok::Equal)) {
            auto s = node<AssignStmt>(name);
            s->symbol = name.symbol;
            s->value = expression();
            return s;
        }
        if (at(Tok::LeftParen)) {
            // The cursor is rewound to the bracket if the bracketed reading fails.
            const size_t mark = pos_;
            advance();
            ExprList args;
            if (!at(Tok::RightParen))
                args = expressionList();
            if (accept(Tok::RightParen)) {
                if (accept(Tok::Equal)) {
                    auto s = node<AssignStmt>(name);
                    s->symbol = name.symbol;
                    s->indexed = true;
                    s->indexes = std::move(args);
                    s->value = expression();
                    return s;
                }
                // "f(a, b)" with nothing after it is a call whose arguments are exactly the
                // bracketed list.
                if (atStatementEnd()) {
                    auto s = node<CallStmt>(name);
                    s->call = makeCall(name, std::move(args));
                    // makeCall always builds a CallExpr, so the cast holds; byValue marks a call
                    // written as f(...) with nothing after it.
                    static_cast<CallExpr&>(*s->call).byValue = true;
                    return s;
                }
            }
            // The arguments are read again from the bracket, and they are charged a second time.
            pos_ = mark; // "Show (a + b) * 2": the bracket opens the first argument
        }
        auto s = node<CallStmt>(name);
        s->call = callTarget(name, false);
        return s;
    }

    // After "Call" or at the start of a statement: name[.member] with its arguments,
    // in brackets (after Call) or as a plain list.
    ExprPtr callTarget(const Token& name, bool bracketed)
    {
        if (accept(Tok::Dot)) {
            auto m = node<MemberExpr>(name);
            m->object = name.symbol;
            m->member = expect(Tok::Name, E::ExpectedIdentifier).symbol;
            m->args = callArguments(bracketed);
            return m;
        }
        return makeCall(name, callArguments(bracketed));
    }

    // Bracketed lists may be empty or absent; a plain list runs until the statement ends.
    ExprList callArguments(bool bracketed)
    {
        ExprList args;
        if (bracketed) {
            if (accept(Tok::LeftParen)) {
                if (!at(Tok::RightParen))
                    args = expressionList();
                expect(Tok::RightParen, E::ExpectedCloseParen);
            }
        } else if (!atStatementEnd()) {
            args = expressionList();
        }
        return args;
    }

    // Argument counts are checked against minArgs and maxArgs only for builtins; calls of other
    // names are not checked here.
    ExprPtr makeCall(const Token& name, ExprList args)
    {
        auto c = node<CallExpr>(name);
        c->symbol = name.symbol;
        c->builtin = findBuiltin(symbols_.name(name.symbol));
        if (c->builtin && (int(args.size()) < c->builtin->minArgs || int(args.size()) > c->builtin->maxArgs))
            fail(E::WrongArgumentCount, name);
        c->args = std::move(args);
        for (size_t i = 0; i < c->args.size(); ++i) {
            // Charged as the list was: a call may pass millions of arguments.
            if (i % PiecedList<ExprPtr>::pieceSize == 0 && i > 0)
                placedAt(name.line, name.column, [] { chargeScriptWork(PiecedList<ExprPtr>::pieceSize >> 6); });
            // The call's depth grows to one more than its deepest argument.
            c->depth = std::max(c->depth, c->args[i]->depth + 1);
        }
        return c;
    }

    // --- expressions --------------------------------------------------------
    ExprList expressionList()
    {
        const Token& start = peek();
        PiecedList<ExprPtr> list;
        do {
            chargeItem(peek());
            list.push_back(expression());
        } while (accept(Tok::Comma));
        return joinedList(std::move(list), start);
    }

    // Level 0 is Imp, the loosest operator, and each level reads its operands at the next, tighter
    // level.
    ExprPtr expression() { return binaryLevel(0); }

    // Up to six operators share one precedence level; count says how many of the slots are used.
    struct Level {
        Tok tokens[6];
        BinaryOp ops[6];
        int count;
    };

    // Levels run from loosest to tightest, so "1 + 2 & 3" is (1 + 2) & 3 and "a = b And c" is (a =
    // b) And c. Unary signs bind tighter than every level here, and "^" tighter still.
    static const Level& level(int i)
    {
        static const Level levels[] = {
            { { Tok::Imp }, { BinaryOp::Imp }, 1 },
            { { Tok::Eqv }, { BinaryOp::Eqv }, 1 },
            { { Tok::Xor }, { BinaryOp::Xor }, 1 },
            { { Tok::Or }, { BinaryOp::Or }, 1 },
            { { Tok::And }, { BinaryOp::And }, 1 },
            { {}, {}, 0 }, // Not
            { { Tok::Equal, Tok::NotEqual, Tok::Less, Tok::Greater, Tok::LessEqual, Tok::GreaterEqual },
                { BinaryOp::Equal, BinaryOp::NotEqual, BinaryOp::Less, BinaryOp::Greater, BinaryOp::LessEqual,
                    BinaryOp::GreaterEqual },
                6 },
            { { Tok::Ampersand }, { BinaryOp::Concat }, 1 },
            { { Tok::Plus, Tok::Minus }, { BinaryOp::Add, BinaryOp::Subtract }, 2 },
            { { Tok::Mod }, { BinaryOp::Mod }, 1 },
            { { Tok::Backslash }, { BinaryOp::IntDivide }, 1 },
            { { Tok::Star, Tok::Slash }, { BinaryOp::Multiply, BinaryOp::Divide }, 2 },
        };
        return levels[i];
    }
    // Must be the index of the empty row in the table; binaryLevel sends that index to
    // notExpression instead.
    static constexpr int notLevel = 5;
    // Must equal the number of rows in the table; past the last row, operands come from unary().
    static constexpr int levelCount = 12;

    ExprPtr operand(int i)
    {
        if (i + 1 < levelCount)
            return binaryLevel(i + 1);
        return unary();
    }

    // Loops rather than recursing on the right, so operators at one level group leftwards: "8 - 3
    // - 2" is (8 - 3) - 2.
    ExprPtr binaryLevel(int i)
    {
        if (i == notLevel)
            return notExpression();
        const Level& lv = level(i);
        ExprPtr left = operand(i);
        for (;;) {
            int found = -1;
            // The tokens of one level are all different, so at most one of them matches.
            for (int k = 0; k < lv.count; ++k)
                if (at(lv.tokens[k]))
                    found = k;
            if (found < 0)
                return left;
            const Token& op = advance();
            left = binary(op, lv.ops[found], std::move(left), operand(i));
        }
    }

    ExprPtr binary(const Token& op, BinaryOp kind, ExprPtr left, ExprPtr right)
    {
        auto b = node<BinaryExpr>(op);
        b->op = kind;
        // Overlong chains are refused here rather than at run time.
        b->depth = std::max(left->depth, right->depth) + 1;
        if (b->depth > maxExpressionDepth)
            fail(E::OutOfStack, op);
        // Marked numeric only when the operator is arithmetic and both operands are numeric.
        b->numeric = isArithmetic(kind) && left->numeric && right->numeric;
        b->left = std::move(left);
        b->right = std::move(right);
        return b;
    }

    ExprPtr prefix(const Token& op, UnaryOp kind, ExprPtr operand)
    {
        // A minus before a number literal is folded into the literal: "-5" becomes the literal -5
        // at the minus sign, and "- -5" folds twice back to 5. Plus is never folded.
        if (kind == UnaryOp::Negate && operand->kind == ExprKind::Literal) {
            auto* lit = static_cast<LiteralExpr*>(operand.get());
            if (lit->value.isNumber()) {
                lit->value = ScriptValue::fromNumber(-lit->value.number());
                lit->line = op.line;
                lit->column = op.column;
                return operand;
            }
        }
        auto u = node<UnaryExpr>(op);
        u->op = kind;
        u->depth = operand->depth + 1;
        if (u->depth > maxExpressionDepth)
            fail(E::OutOfStack, op);
        u->numeric = kind == UnaryOp::Negate && operand->numeric;
        u->operand = std::move(operand);
        return u;
    }

    // Not takes a whole comparison, so "Not a = b" is Not (a = b); each Not adds a level of
    // nesting.
    ExprPtr notExpression()
    {
        if (at(Tok::Not)) {
            const Token& op = advance();
            Nest nest(*this, op);
            return prefix(op, UnaryOp::Not, notExpression());
        }
        return binaryLevel(notLevel + 1);
    }

    // Unary minus binds less tightly than "^": -2 ^ 2 is -4.
    ExprPtr unary()
    {
        if (at(Tok::Minus) || at(Tok::Plus)) {
            const Token& op = advance();
            Nest nest(*this, op);
            return prefix(op, op.kind == Tok::Minus ? UnaryOp::Negate : UnaryOp::Plus, unary());
        }
        return power();
    }

    // "^" is left-associative (2 ^ 3 ^ 2 is 64); a sign right after it belongs
    // to the exponent (6 ^ -2).
    ExprPtr power()
    {
        ExprPtr left = primary();
        while (at(Tok::Caret)) {
            const Token& op = advance();
            left = binary(op, BinaryOp::Power, std::move(left), exponent());
        }
        return left;
    }

    // A sign binds only to the primary after it, so "2 ^ -3 ^ 2" is (2 ^ -3) ^ 2, the -3 being
    // folded into one literal.
    ExprPtr exponent()
    {
        if (at(Tok::Minus) || at(Tok::Plus)) {
            const Token& op = advance();
            Nest nest(*this, op);
            return prefix(op, op.kind == Tok::Minus ? UnaryOp::Negate : UnaryOp::Plus, exponent());
        }
        return primary();
    }

    ExprPtr literal(const Token& t, ScriptValue value)
    {
        auto lit = node<LiteralExpr>(t);
        lit->numeric = value.isNumber();
        lit->value = std::move(value);
        return lit;
    }

    ExprPtr primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Number:
            advance();
            return literal(t, ScriptValue::fromNumber(t.number));
        case Tok::String:
            advance();
            // The text value is made inside placedAt with the string's row and column.
            return literal(t, placedAt(t.line, t.column, [&] { return ScriptValue::fromText(t.text); }));
        case Tok::True:
            advance();
            return literal(t, ScriptValue::fromBoolean(true));
        case Tok::False:
            advance();
            return literal(t, ScriptValue::fromBoolean(false));
        case Tok::Empty:
            advance();
            return literal(t, ScriptValue());
        case Tok::LeftParen: {
            // Brackets only group and leave no node; each pair adds a level of nesting.
            advance();
            Nest nest(*this, t);
            ExprPtr inner = expression();
            expect(Tok::RightParen, E::ExpectedCloseParen);
            return inner;
        }
        case Tok::Name: {
            advance();
            // "a.b" or "a.b(args)": a member of the object named a.
            if (accept(Tok::Dot)) {
                auto m = node<MemberExpr>(t);
                m->object = t.symbol;
                m->member = expect(Tok::Name, E::ExpectedIdentifier).symbol;
                if (at(Tok::LeftParen))
                    m->args = bracketArguments();
                return m;
            }
            if (at(Tok::LeftParen))
                return makeCall(t, bracketArguments());
            const Builtin* builtin = findBuiltin(symbols_.name(t.symbol));
            // A bare builtin that may take no arguments becomes a call with none.
            if (builtin && builtin->minArgs == 0)
                return makeCall(t, {});
            auto n = node<NameExpr>(t);
            n->symbol = t.symbol;
            n->numeric = true;
            // A bare builtin that needs arguments is refused.
            if (builtin)
                fail(E::WrongArgumentCount, t);
            return n;
        }
        default:
            fail(E::ExpectedExpression, t);
        }
    }

    ExprList bracketArguments()
    {
        // Consumes the opening bracket that the caller has already seen.
        const Token& open = advance();
        Nest nest(*this, open);
        ExprList args;
        if (!at(Tok::RightParen))
            args = expressionList();
        expect(Tok::RightParen, E::ExpectedCloseParen);
        return args;
    }

    SymbolTable& symbols_;
    // Filled once by the constructor and never changed afterwards.
    TokenList toks_;
    size_t pos_ = 0;
    // Current count of the Nest guards that are alive.
    int nesting_ = 0;
    // What encloses the statement being read: Exit must name one of them,
    // or the program would leave its loop or procedure silently.
    Tok procedure_ = Tok::End; // Sub or Function while one is read
    int forLoops_ = 0; // loops around the statement, in its procedure
    // Like forLoops_, but for Do loops, which Exit Do is checked against.
    int doLoops_ = 0;
};

} // namespace

// Each call uses a fresh parser; only the symbol table is shared, so names keep the same numbers
// from one parse to the next.
Module parseModule(const QString& text, SymbolTable& symbols)
{
    return Parser(text, symbols).module();
}

// A declaration, a Const or an assignment, and nothing else.
StmtPtr parseSingleStatement(const QString& text, SymbolTable& symbols)
{
    return Parser(text, symbols).single();
}

// Returns nullptr when the text holds nothing but newlines.
ExprPtr parseExpression(const QString& text, SymbolTable& symbols)
{
    return Parser(text, symbols).expressionOnly();
}

} // namespace vb::script
