/*
 * Runs parsed script code against module state that lasts between operations: global variables,
 * procedures by symbol and host objects. Every public operation builds an Operation, which refuses
 * a nested operation, waits until the last run's values are released, resets the counters, and
 * turns any failure into a ScriptException carrying the row and column of the failing statement,
 * also kept in Error(). Statements pass through exec and execBlock, which return a Flow so that
 * Exit statements unwind to the loop or procedure they leave; expressions pass through evaluate,
 * which first tries a plain-double path. A name resolves to a local of the running frame, the
 * running function's result, a global, a procedure, and last a member of an object added with
 * membersGlobal. Work is counted in steps_, and checkpoint and chargeFreeing compare it with
 * nextCheck_ to stop long or cancelled runs and to call the progress handler.
 */
#include "platform/script/Engine.h"

#include "platform/script/Parser.h"

#include <QDate>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>

namespace vb::script {

using E = ScriptErrorNumber;

namespace {

// The current function's frame address; callProcedure measures stack use as its distance from the
// address recorded when the operation began.
std::uintptr_t stackAddress()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// eval keeps parsed expressions by their exact text; when the cache holds this many, the whole
// cache is cleared before the next one is inserted.
constexpr int evalCacheLimit = 512;

// Tokens from which a replaced procedure is freed on the release thread.
constexpr size_t largeProcedureTokens = size_t(1) << 16;

} // namespace

// --- one public operation ---------------------------------------------------

class Engine::Operation {
public:
    // The busy test comes before busy_ is set, so an operation started from a handler during a
    // run, such as the progress handler or a host call, fails with EngineBusy and leaves the
    // running one marked busy.
    explicit Operation(Engine& engine)
        : e_(engine)
        , budgetScope_(engine.budget)
    {
        if (e_.busy_)
            throw ScriptException(E::EngineBusy);
        e_.busy_ = true;
        // A stop asked while the last run's values are still being given back
        // is this operation's own: it is kept, and ends it at its first check.
        e_.stopRequested = false;
        // The last run's values are back in the budget before this one
        // counts; the host answers its events meanwhile.
        try {
            // If the wait throws, the constructor has not finished and the destructor will not
            // run, so busy_ is cleared here by hand before the exception goes on.
            e_.release_.wait(e_.progressHandler, progressPeriod);
        } catch (...) {
            e_.busy_ = false;
            throw;
        }
        e_.error_.Clear();
        e_.steps_ = 0;
        e_.nextProgress_ = checkInterval;
        // The first check comes at the poll interval, or sooner when the step limit is smaller.
        e_.nextCheck_ = std::min(pollInterval, e_.stepLimit);
        e_.lastProgress_ = std::chrono::steady_clock::now();
        e_.current_ = nullptr;
        e_.frame_ = nullptr;
        e_.depth_ = 0;
        // The base from which callProcedure measures how much stack the run has used.
        e_.stackBase_ = stackAddress();
    }
    // Runs on success and on failure alike, so a failed operation never leaves the engine marked
    // busy.
    ~Operation()
    {
        e_.busy_ = false;
        e_.frame_ = nullptr;
        e_.current_ = nullptr;
    }

    // Runs the body; any failure is recorded in Error() and raised again with
    // the row and column of the statement that was running.
    template <class F> auto run(F&& body) -> decltype(body())
    {
        try {
            return body();
        } catch (const ScriptException& ex) {
            fail(ex.number(), ex.description(), ex.hasPosition(), ex.line(), ex.column());
        } catch (const VbError& ex) {
            fail(ex.number(), ex.description(), false, 0, 0);
        } catch (const std::bad_alloc&) {
            fail(int(E::OutOfMemory), scriptErrorDescription(E::OutOfMemory), false, 0, 0);
        }
    }

    // The position reported when no statement is current, such as an error while parsing or in the
    // quick assignment path.
    int fallbackLine = 0;
    int fallbackColumn = 0;

private:
    [[noreturn]] void fail(int number, const QString& description, bool positioned, int line, int column)
    {
        if (!positioned) {
            // An error that carries no position of its own takes that of the statement running
            // when it was raised.
            line = e_.current_ ? e_.current_->line : fallbackLine;
            column = e_.current_ ? e_.current_->column : fallbackColumn;
        }
        e_.error_.Number = number;
        e_.error_.Description = description;
        e_.error_.Line = line;
        e_.error_.Column = column;
        throw ScriptException(number, description, line, column);
    }

    Engine& e_;
    ScriptBudget::Scope budgetScope_;
};

// Every charge that the budget makes, for work or for freeing values, is routed into this engine's
// step counter.
Engine::Engine()
    : generator_(std::random_device {}())
{
    budget->meter = [this](qint64 units) { chargeWork(units); };
    budget->freeingMeter = [this](qint64 units) { chargeFreeing(units); };
    ValueRelease::mergeFreedBlocksAtOnce();
}

Engine::~Engine()
{
    // Values handed to the host may outlive the engine and keep its budget.
    budget->meter = nullptr;
    budget->freeingMeter = nullptr;
    // The module's values go with the engine (the window that holds it is
    // closed): many of them are freed on a thread that outlives it, as a
    // run's are, so that closing answers at once.
    release_.handOver(ValueRelease::lasting());
    // The empty lambda exists only to own the globals, which are destroyed with it wherever
    // ValueRelease disposes of the task; below largeRelease they are destroyed here with the
    // engine.
    if (budget->memoryHeld() >= largeRelease)
        ValueRelease::lasting().later([globals = std::make_shared<decltype(globals_)>(std::move(globals_))] {});
}

// --- public operations -------------------------------------------------------

namespace {

bool isPlainDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isPlainBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// "name = number", as the editors send a value label's caption, read without
// the tokenizer (a plot sends one for every point). Anything else, or anything
// doubtful, goes the full way and gives the same result.
bool isPlainNameChar(QChar c)
{
    // ASCII letters, digits and underscore only, so a name holding any other character goes to the
    // tokenizer.
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

// Accepts blanks, an ASCII letter followed by name characters, blanks, "=", blanks, an optional
// sign, digits with an optional fraction, an optional exponent that has digits, and trailing
// blanks only. For example, "  x = -1.5e3 " gives name "x", column 3 and the value read from
// "-1.5e3"; "x = .", "x = 1e" and "x = 1 + 2" all return false.
bool quickAssignment(const QString& t, QString& name, int& column, double& value)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && isPlainBlank(t[i]))
        ++i;
    if (i >= n || !t[i].isLetter() || t[i].unicode() > 127)
        return false;
    const qsizetype nameStart = i;
    while (i < n && isPlainNameChar(t[i]))
        ++i;
    // The name is lower-cased, as assignNumber does, before the reserved-word test and interning.
    name = t.mid(nameStart, i - nameStart).toLower();
    // The column is one-based: a name after two blanks starts in column 3.
    column = int(nameStart) + 1;
    while (i < n && isPlainBlank(t[i]))
        ++i;
    if (i >= n || t[i] != QLatin1Char('='))
        return false;
    ++i;
    while (i < n && isPlainBlank(t[i]))
        ++i;
    const qsizetype numberStart = i;
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    bool digits = false;
    while (i < n && isPlainDigit(t[i])) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isPlainDigit(t[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            ++i;
        if (i >= n || !isPlainDigit(t[i]))
            return false;
        while (i < n && isPlainDigit(t[i]))
            ++i;
    }
    const qsizetype numberEnd = i;
    while (i < n && isPlainBlank(t[i]))
        ++i;
    if (i != n || isReservedWord(name))
        return false;
    // The sign is part of the text handed over, and readNumberLiteral's answer decides the result,
    // so text it refuses still goes the full way.
    return readNumberLiteral(QStringView(t).mid(numberStart, numberEnd - numberStart), value);
}

} // namespace

void Engine::executeStatement(const QString& text)
{
    Operation op(*this);
    QString name;
    double value = 0;
    // There is no frame during an operation, so the quick path always assigns a global, just as a
    // parsed module-level statement would.
    if (quickAssignment(text, name, op.fallbackColumn, value)) {
        op.fallbackLine = 1;
        op.run([&] { assignTo(global(symbols_.intern(name)), ScriptValue::fromNumber(value)); });
        return;
    }
    StmtPtr stmt; // outlives the error report, which reads the failing statement's row
    op.run([&] {
        stmt = parseSingleStatement(text, symbols_);
        exec(*stmt);
    });
}

ScriptValue Engine::eval(const QString& text)
{
    Operation op(*this);
    op.fallbackLine = 1;
    op.fallbackColumn = 1;
    // The local shared pointer keeps the tree alive while it is evaluated, whatever later happens
    // to the cache.
    std::shared_ptr<const Expr> expr;
    return op.run([&] {
        expr = evalCache_.value(text);
        if (!expr) {
            expr = parseExpression(text, symbols_);
            if (!expr)
                return ScriptValue(); // a blank text is Empty, not an error
            // For example, with 512 entries the next new text clears all of them and becomes the
            // only entry.
            if (evalCache_.size() >= evalCacheLimit)
                evalCache_.clear();
            evalCache_.insert(text, expr);
        }
        return evaluate(*expr);
    });
}

// The name must pass the same test as the quick assignment path and the value must be finite;
// "NaN" or infinity raises Overflow rather than being stored.
void Engine::assignNumber(const QString& name, double value)
{
    Operation op(*this);
    op.fallbackLine = 1;
    op.fallbackColumn = 1;
    op.run([&] {
        const QString lower = name.toLower();
        const bool plainName = !lower.isEmpty() && lower[0].isLetter() && lower[0].unicode() < 128
            && std::all_of(lower.begin(), lower.end(), isPlainNameChar) && !isReservedWord(lower);
        if (!plainName)
            raise(E::ExpectedIdentifier, name);
        // The statement's literal could not hold such a value either.
        if (!std::isfinite(value))
            raise(E::Overflow);
        assignTo(global(symbols_.intern(lower)), ScriptValue::fromNumber(value));
    });
}

// Not an Operation: it neither waits for released values nor resets state, so it tests busy_
// itself. A second object under the same name replaces the first in objects_, while globalObjects_
// keeps every one, searched in the order they were added.
void Engine::addObject(const QString& name, ScriptObject* object, bool membersGlobal)
{
    if (busy_)
        throw ScriptException(E::EngineBusy);
    if (!object)
        throw ScriptException(E::ObjectRequired);
    objects_.insert(symbols_.intern(name), object);
    if (membersGlobal)
        globalObjects_.push_back(object);
}

void Engine::addCode(const QString& text)
{
    Operation op(*this);
    Module module; // outlives the error report, which reads the failing statement's row
    op.run([&] {
        module = parseModule(text, symbols_);
        // Procedures are known before any statement runs, so a call may come
        // before the definition; a later definition replaces an earlier one.
        QHash<int, int> seen;
        for (const auto& proc : module.procedures) {
            // Two definitions of one name in a single text fail at the second one's row, column 1;
            // a definition from an earlier text is simply replaced.
            if (seen.contains(proc->symbol))
                throw ScriptException(E::NameRedefined, proc->line, 1);
            seen.insert(proc->symbol, proc->line);
        }
        std::vector<ProcedurePtr> replaced;
        for (const auto& proc : module.procedures) {
            // take() removes the old body; a small one is freed when old goes out of scope, unless
            // a running call still holds it through keepAlive.
            if (ProcedurePtr old = procedures_.take(proc->symbol); old && old->tokens >= largeProcedureTokens)
                replaced.push_back(std::move(old));
            procedures_.insert(proc->symbol, proc);
        }
        // A long procedure replaced (the program run before, of a row of
        // millions of items) takes a while to free: the release thread
        // frees it, and the new run answers at once.
        if (!replaced.empty())
            release_.later([replaced = std::make_shared<std::vector<ProcedurePtr>>(std::move(replaced))] {});
        // The module's statements run only after all of its procedures are registered.
        execBlock(module.statements);
    });
}

ScriptValue Engine::run(const QString& name, const QList<ScriptValue>& args)
{
    Operation op(*this);
    return op.run([&] {
        // find rather than intern, so an unknown name adds no symbol and is reported as
        // ProcedureNotFound under the name given.
        const int symbol = symbols_.find(name);
        const ProcedurePtr proc = symbol >= 0 ? procedure(symbol) : nullptr;
        if (!proc)
            raise(E::ProcedureNotFound, name);
        if (args.size() != qsizetype(proc->params.size()))
            raise(E::WrongArgumentCount, name);
        // Arguments are wrapped as literals, which are not names, so callProcedure hands each
        // parameter its own value and none shares a variable.
        ExprList literals;
        for (const auto& a : args) {
            auto lit = std::make_unique<LiteralExpr>();
            lit->value = a;
            literals.push_back(std::move(lit));
        }
        return callProcedure(proc, literals);
    });
}

// --- budget ----------------------------------------------------------------------

void Engine::checkpoint()
{
    if (steps_ >= stepLimit)
        raise(E::StoppedTooLong);
    if (stopRequested.load(std::memory_order_relaxed))
        raise(E::StoppedByUser);
    const auto now = std::chrono::steady_clock::now();
    if (steps_ >= nextProgress_ || now - lastProgress_ >= progressPeriod) {
        if (progressHandler)
            progressHandler();
        if (stopRequested.load(std::memory_order_relaxed))
            raise(E::StoppedByUser);
        nextProgress_ = steps_ + checkInterval;
        lastProgress_ = std::chrono::steady_clock::now();
    }
    nextCheck_ = std::min({ steps_ + pollInterval, nextProgress_, stepLimit });
}

// Charged while values are freed, often from destructors, so it never raises: it neither enforces
// the step limit nor honours a stop, and it swallows any exception from the handler. It only keeps
// the window answering during a long release.
void Engine::chargeFreeing(qint64 units) noexcept
{
    steps_ += units;
    if (steps_ < nextCheck_)
        return;
    // Unwinding frees what the run made; the window looks at its events once
    // the run has ended.
    if (std::uncaught_exceptions() > 0)
        return;
    if (steps_ >= nextProgress_ || std::chrono::steady_clock::now() - lastProgress_ >= progressPeriod) {
        if (progressHandler) {
            try {
                progressHandler();
            } catch (...) {
                // The handler's failure cannot end the run from a destructor;
                // a stop it asked for is seen at the next check.
            }
        }
        nextProgress_ = steps_ + checkInterval;
        lastProgress_ = std::chrono::steady_clock::now();
    }
    nextCheck_ = std::min({ steps_ + pollInterval, nextProgress_, stepLimit });
}

// --- names --------------------------------------------------------------------

namespace {

// Locals from which a frame looks them up by name rather than one by one.
constexpr size_t indexedLocals = 16;

} // namespace

// A linear search while there are few locals and a hash lookup once the index is built; both
// return the first variable added under a symbol.
Variable* Engine::Frame::local(int symbol) const
{
    if (!index_.isEmpty())
        return index_.value(symbol);
    for (const auto& [s, v] : locals_)
        if (s == symbol)
            return v;
    return nullptr;
}

Variable& Engine::Frame::addLocal(int symbol)
{
    owned.push_back(std::make_unique<Variable>());
    add(symbol, owned.back().get());
    return *owned.back();
}

void Engine::Frame::shareLocal(int symbol, Variable* shared)
{
    add(symbol, shared);
}

// The index is built when the sixteenth local is added and is kept up to date from then on.
// Inserting only symbols not already present keeps the first entry, matching what the linear
// search would find.
void Engine::Frame::add(int symbol, Variable* variable)
{
    locals_.emplace_back(symbol, variable);
    if (!index_.isEmpty()) {
        if (!index_.contains(symbol))
            index_.insert(symbol, variable);
    } else if (locals_.size() >= indexedLocals) {
        for (const auto& [s, v] : locals_)
            if (!index_.contains(s))
                index_.insert(s, v);
    }
}

// Locals come first, then the running function's own name as its result, then the global slot,
// which is null if the symbol has never been given a variable. Module globals are therefore
// visible inside procedures unless a local hides them.
Variable* Engine::find(int symbol)
{
    if (frame_) {
        if (Variable* v = frame_->local(symbol))
            return v;
        if (frame_->procedure->isFunction && frame_->procedure->symbol == symbol)
            return &frame_->result;
    }
    if (size_t(symbol) < globals_.size())
        return globals_[size_t(symbol)].get();
    return nullptr;
}

// The vector grows to symbol + 1 slots and each variable is made the first time it is asked for.
Variable& Engine::global(int symbol)
{
    if (size_t(symbol) >= globals_.size())
        globals_.resize(size_t(symbol) + 1);
    auto& slot = globals_[size_t(symbol)];
    if (!slot)
        slot = std::make_unique<Variable>();
    return *slot;
}

Variable& Engine::findOrCreate(int symbol)
{
    if (Variable* v = find(symbol))
        return *v;
    // A name first assigned inside a procedure is local to it.
    return frame_ ? frame_->addLocal(symbol) : global(symbol);
}

// Unlike findOrCreate, Dim and Const inside a procedure always make a local, even when a global
// has the same name; a second declaration of that local reuses it.
Variable& Engine::declared(int symbol)
{
    if (!frame_)
        return global(symbol);
    Variable* v = frame_->local(symbol);
    return v ? *v : frame_->addLocal(symbol);
}

ProcedurePtr Engine::procedure(int symbol) const
{
    return procedures_.value(symbol);
}

// The first object, in the order added, that has a method of that name owns it.
const ScriptObject* Engine::globalMemberOwner(int symbol) const
{
    if (globalObjects_.empty())
        return nullptr;
    const QString& name = symbols_.name(symbol);
    for (const ScriptObject* object : globalObjects_)
        if (object->hasMethod(name))
            return object;
    return nullptr;
}

// The only path for whole-variable assignment: constants and Dim'd fixed arrays refuse it, and an
// array value is stored through deepCopy() rather than as itself.
void Engine::assignTo(Variable& v, const ScriptValue& value)
{
    if (v.isConst)
        raise(E::IllegalAssignment);
    if (v.fixedArray)
        raise(E::FixedArray);
    v.value = value.isArray() ? value.deepCopy() : value;
}

// --- statements ------------------------------------------------------------------

Flow Engine::execBlock(const Block& block)
{
    // The first non-Normal flow stops the block and passes up to the statement that can consume
    // it.
    for (const auto& stmt : block) {
        const Flow flow = exec(*stmt);
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

Flow Engine::exec(const Stmt& stmt)
{
    step(stmt);
    switch (stmt.kind) {
    case StmtKind::Assign:
        assign(static_cast<const AssignStmt&>(stmt));
        return Flow::Normal;
    case StmtKind::Call:
        evaluate(*static_cast<const CallStmt&>(stmt).call);
        return Flow::Normal;
    case StmtKind::Dim:
        declare(static_cast<const DimStmt&>(stmt));
        return Flow::Normal;
    case StmtKind::Const:
        declareConst(static_cast<const ConstStmt&>(stmt));
        return Flow::Normal;
    case StmtKind::If:
        return execIf(static_cast<const IfStmt&>(stmt));
    case StmtKind::For:
        return execFor(static_cast<const ForStmt&>(stmt));
    case StmtKind::Do:
        return execDo(static_cast<const DoStmt&>(stmt));
    case StmtKind::Select:
        return execSelect(static_cast<const SelectStmt&>(stmt));
    case StmtKind::Exit:
        switch (static_cast<const ExitStmt&>(stmt).what) {
        case ExitStmt::What::For:
            return Flow::ExitFor;
        case ExitStmt::What::Do:
            return Flow::ExitDo;
        default:
            // Exit Sub and Exit Function both leave the running procedure.
            return Flow::ExitProcedure;
        }
    case StmtKind::Nothing:
        return Flow::Normal;
    }
    return Flow::Normal;
}

void Engine::assign(const AssignStmt& s)
{
    // The value is evaluated before the target is found, so a name first assigned by this
    // statement reads as Empty on the right-hand side.
    const ScriptValue value = evaluate(*s.value);
    if (!s.indexed) {
        assignTo(findOrCreate(s.symbol), value);
        return;
    }
    Variable* v = find(s.symbol);
    if (!v || !v->value.isArray())
        raise(E::TypeMismatch, symbols_.name(s.symbol));
    const std::vector<int> at = indexes(s.indexes);
    // An element is written directly, not through assignTo, so the elements of a fixed array can
    // change even though assigning the whole array raises FixedArray.
    v->value.array()->at(at) = value.isArray() ? value.deepCopy() : value;
}

// A declared array whose bounds match those it already has keeps its elements; otherwise it
// becomes a new array and is marked fixed, so later whole-array assignments fail. For example, Dim
// a(10) run twice keeps a's values, and Dim a(20) afterwards replaces them.
void Engine::declare(const DimStmt& s)
{
    for (const auto& item : s.items) {
        // Each name counts as a statement: one row may declare many thousands.
        chargeWork(1);
        Variable& v = declared(item.symbol);
        if (!item.isArray)
            continue; // a declared scalar keeps its value (module variables outlive runs)
        std::vector<int> bounds;
        for (const auto& b : item.bounds)
            bounds.push_back(wholeNumber(evaluate(*b)));
        if (v.value.isArray() && v.value.array()->upperBounds() == bounds)
            continue;
        v.isConst = false;
        v.value = ScriptValue::fromArray(std::make_shared<ScriptArray>(std::move(bounds), budget));
        v.fixedArray = true;
    }
}

void Engine::declareConst(const ConstStmt& s)
{
    for (const auto& [symbol, expr] : s.items) {
        const ScriptValue value = evaluate(*expr);
        if (value.isArray())
            raise(E::TypeMismatch);
        chargeWork(1);
        Variable& v = declared(symbol);
        // The value is set directly, not through assignTo, so a Const statement may define the
        // same name again, even over a variable or a fixed array.
        v.value = value;
        v.fixedArray = false;
        v.isConst = true;
    }
}

Flow Engine::execIf(const IfStmt& s)
{
    // Only the first branch whose condition is true runs; the conditions after it are not
    // evaluated.
    for (const auto& branch : s.branches)
        if (truth(*branch.condition))
            return execBlock(branch.body);
    return execBlock(s.elseBody);
}

Flow Engine::execFor(const ForStmt& s)
{
    // The bounds and the step are evaluated once, before the first pass.
    const double from = evaluate(*s.from).toNumber();
    const double to = evaluate(*s.to).toNumber();
    const double by = s.step ? evaluate(*s.step).toNumber() : 1.0;
    Variable& counter = findOrCreate(s.symbol);
    assignTo(counter, ScriptValue::fromNumber(from));
    for (;;) {
        // The counter is read again on each pass, so the body can change it. With a step of 0 and
        // from not above to, the loop runs until the step limit or an Exit For.
        const double now = counter.value.toNumber();
        // For i = 1 To 3 runs with 1, 2 and 3 and leaves i at 4; For i = 3 To 1 Step -1 runs with
        // 3, 2 and 1 and leaves i at 0.
        if (by >= 0 ? now > to : now < to)
            return Flow::Normal;
        const Flow flow = execBlock(s.body);
        // Exit For ends only this loop; Exit Do and Exit Sub pass on up to the statement they
        // leave.
        if (flow == Flow::ExitFor)
            return Flow::Normal;
        if (flow != Flow::Normal)
            return flow;
        step(s);
        assignTo(counter, ScriptValue::fromNumber(checkedNumber(counter.value.toNumber() + by)));
    }
}

Flow Engine::execDo(const DoStmt& s)
{
    using T = DoStmt::Test;
    // With Test::None the loop runs until an Exit statement, an error or the step limit.
    for (;;) {
        if (s.test == T::WhileBefore && !truth(*s.condition))
            return Flow::Normal;
        if (s.test == T::UntilBefore && truth(*s.condition))
            return Flow::Normal;
        const Flow flow = execBlock(s.body);
        if (flow == Flow::ExitDo)
            return Flow::Normal;
        if (flow != Flow::Normal)
            return flow;
        if (s.test == T::WhileAfter && !truth(*s.condition))
            return Flow::Normal;
        if (s.test == T::UntilAfter && truth(*s.condition))
            return Flow::Normal;
        step(s);
    }
}

Flow Engine::execSelect(const SelectStmt& s)
{
    const ScriptValue subject = evaluate(*s.subject);
    // The subject is evaluated once; the case values are evaluated in order only until one equals
    // it, and those after it are never evaluated.
    for (const auto& clause : s.cases)
        for (const auto& value : clause.values) {
            // Each value counts as a statement: one Case may list millions.
            chargeWork(1);
            if (compareValues(subject, evaluate(*value)) == 0)
                return execBlock(clause.body);
        }
    return execBlock(s.elseBody);
}

// --- expressions ---------------------------------------------------------------------

bool Engine::number(const Expr& e, double& out)
{
    switch (e.kind) {
    case ExprKind::Literal:
        out = static_cast<const LiteralExpr&>(e).value.number();
        return true;
    case ExprKind::Name: {
        const Variable* v = find(static_cast<const NameExpr&>(e).symbol);
        if (!v || !v->value.isNumeric())
            return false;
        out = v->value.number(); // Empty 0, True -1, a date its serial number
        return true;
    }
    case ExprKind::Unary:
        if (!number(*static_cast<const UnaryExpr&>(e).operand, out))
            return false;
        out = -out;
        return true;
    case ExprKind::Binary: {
        const auto& b = static_cast<const BinaryExpr&>(e);
        double right = 0;
        if (!number(*b.left, out) || !number(*b.right, right))
            return false;
        out = applyArithmetic(b.op, out, right);
        return true;
    }
    default:
        return false;
    }
}

ScriptValue Engine::evaluate(const Expr& e)
{
    // On failure nothing of the fast attempt is kept and the whole expression is evaluated again
    // from the start.
    if (e.numeric && (e.kind == ExprKind::Binary || e.kind == ExprKind::Unary)) {
        double value = 0;
        if (number(e, value))
            return ScriptValue::fromNumber(value);
    }
    switch (e.kind) {
    case ExprKind::Literal:
        return static_cast<const LiteralExpr&>(e).value;
    case ExprKind::Name:
        return evalName(static_cast<const NameExpr&>(e));
    case ExprKind::Call:
        return evalCall(static_cast<const CallExpr&>(e));
    case ExprKind::Member:
        return evalMember(static_cast<const MemberExpr&>(e));
    case ExprKind::Unary: {
        const auto& u = static_cast<const UnaryExpr&>(e);
        return applyUnary(u.op, evaluate(*u.operand));
    }
    case ExprKind::Binary: {
        const auto& b = static_cast<const BinaryExpr&>(e);
        // The left operand is evaluated before the right.
        const ScriptValue left = evaluate(*b.left);
        return applyBinary(b.op, left, evaluate(*b.right));
    }
    }
    return ScriptValue();
}

ScriptValue Engine::evalName(const NameExpr& e)
{
    if (const Variable* v = find(e.symbol))
        return v->value;
    // A procedure named without arguments is called, and a Sub then gives Empty.
    if (const ProcedurePtr proc = procedure(e.symbol))
        return callProcedure(proc, {});
    if (const ScriptObject* owner = globalMemberOwner(e.symbol))
        return callHost(*owner, e.symbol, {});
    return ScriptValue(); // a name never assigned reads as Empty
}

ScriptValue Engine::evalCall(const CallExpr& e)
{
    // The order decides what a name with arguments means: a built-in, the running function calling
    // itself, an array variable, a procedure, a global host member, or else a TypeMismatch.
    if (e.builtin)
        return callBuiltin(*e.builtin, e.args);
    // Inside a function its own name is the result, but with arguments a recursive call.
    if (frame_ && frame_->procedure->isFunction && frame_->procedure->symbol == e.symbol) {
        if (const ProcedurePtr self = procedure(e.symbol))
            return callProcedure(self, e.args, e.byValue);
    }
    if (Variable* v = find(e.symbol)) {
        if (!v->value.isArray())
            raise(E::TypeMismatch, symbols_.name(e.symbol));
        // A single index skips building the index vector.
        if (e.args.size() == 1)
            return v->value.array()->at(wholeNumber(evaluate(*e.args[0])));
        return v->value.array()->at(indexes(e.args));
    }
    if (const ProcedurePtr proc = procedure(e.symbol))
        return callProcedure(proc, e.args, e.byValue);
    if (const ScriptObject* owner = globalMemberOwner(e.symbol))
        return callHost(*owner, e.symbol, e.args);
    raise(E::TypeMismatch, symbols_.name(e.symbol)); // no such function
}

ScriptValue Engine::evalMember(const MemberExpr& e)
{
    const ScriptObject* object = objects_.value(e.object);
    if (!object)
        raise(E::ObjectRequired, symbols_.name(e.object));
    return callHost(*object, e.member, e.args);
}

ScriptValue Engine::callBuiltin(const Builtin& b, const ExprList& args)
{
    // Three slots, enough for the table's largest maxArgs.
    ScriptValue values[3];
    const int count = int(args.size());
    for (int i = 0; i < count; ++i)
        values[i] = evaluate(*args[size_t(i)]);
    return b.function(*this, values, count);
}

ScriptValue Engine::callHost(const ScriptObject& object, int member, const ExprList& args)
{
    QList<ScriptValue> values;
    values.reserve(qsizetype(args.size()));
    for (const auto& a : args) {
        // Each argument counts as a statement: one call may pass millions.
        chargeWork(1);
        values.push_back(evaluate(*a));
    }
    return object.call(symbols_.name(member), values);
}

// Arguments are evaluated and shared before frame_ is switched, so their names resolve in the
// caller's scope.
ScriptValue Engine::callProcedure(const ProcedurePtr& proc, const ExprList& args, bool byValue)
{
    if (args.size() != proc->params.size())
        raise(E::WrongArgumentCount, symbols_.name(proc->symbol));
    if (depth_ >= maxCallDepth)
        raise(E::OutOfStack);
    const std::uintptr_t here = stackAddress();
    // The distance is taken either way because the direction in which the stack grows is not
    // assumed.
    const std::uintptr_t used = here > stackBase_ ? here - stackBase_ : stackBase_ - here;
    if (used > maxStackBytes)
        raise(E::OutOfStack);

    Frame frame;
    frame.procedure = proc.get();
    for (size_t i = 0; i < args.size(); ++i) {
        chargeWork(1); // as for arguments to the host
        const Parameter& p = proc->params[i];
        // A plain variable passed to a ByRef parameter is shared with the caller.
        if (p.byRef && !byValue && args[i]->kind == ExprKind::Name) {
            // A name that is not found or is a constant falls through to being evaluated, and the
            // parameter then gets its own copy.
            if (Variable* v = find(static_cast<const NameExpr&>(*args[i]).symbol); v && !v->isConst) {
                frame.shareLocal(p.symbol, v);
                continue;
            }
        }
        ScriptValue value = evaluate(*args[i]);
        frame.addLocal(p.symbol).value = value.isArray() ? value.deepCopy() : std::move(value);
    }

    Frame* caller = frame_;
    const Stmt* callerStatement = current_;
    const ProcedurePtr keepAlive = proc; // a re-entrant AddCode cannot free a running body
    frame_ = &frame;
    ++depth_;
    struct Restore {
        Engine& e;
        Frame* caller;
        ~Restore()
        {
            e.frame_ = caller;
            --e.depth_;
        }
    } restore { *this, caller };
    // The locals of a run's outermost procedure, or of any procedure left by
    // an error, are dropped as the run ends: when they are large, the release
    // thread frees them, so ending or stopping a run that filled its budget
    // answers at once.
    struct ReleaseLocals {
        Engine& e;
        Frame& frame;
        ~ReleaseLocals()
        {
            const bool runEnds = e.depth_ == 1 || std::uncaught_exceptions() > 0;
            if (runEnds && !frame.owned.empty() && e.budget->memoryHeld() >= largeRelease)
                e.release_.later([owned = std::make_shared<decltype(frame.owned)>(std::move(frame.owned))] {});
        }
    } releaseLocals { *this, frame };
    execBlock(proc->body);
    // Restored only on a normal return; after an error current_ still names the failing statement,
    // whose row fail() reports.
    current_ = callerStatement;
    // A function's value is whatever its own name last held, Empty if it was never assigned.
    return proc->isFunction ? frame.result.value : ScriptValue();
}

std::vector<int> Engine::indexes(const ExprList& args)
{
    std::vector<int> out;
    out.reserve(args.size());
    for (const auto& a : args) {
        chargeWork(1); // as for arguments
        out.push_back(wholeNumber(evaluate(*a)));
    }
    return out;
}

// --- host services ---------------------------------------------------------------------

double Engine::nextRandom()
{
    // A randomSource, when set, replaces the generator entirely, and reseeding then has no effect
    // on what is drawn; the last value is kept for Rnd(0).
    if (randomSource)
        lastRandom_ = randomSource();
    else
        lastRandom_ = std::generate_canonical<double, 53>(generator_);
    return lastRandom_;
}

void Engine::reseedRandom(double seed)
{
    // The double's bit pattern is the seed, so the same seed always gives the same sequence and
    // seeds such as -1 and -2 give different ones.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    generator_.seed(bits);
}

void Engine::randomizeFromClock()
{
    generator_.seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

double Engine::nowSerial()
{
    // Days since 30 December 1899 plus the elapsed fraction of the day: noon on the following day
    // is 1.5.
    const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
    static const QDate epoch(1899, 12, 30);
    const double days = double(epoch.daysTo(now.date()));
    return days + now.time().msecsSinceStartOfDay() / 86400000.0;
}

QString Engine::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // Without a handler the default text is the answer; any answer is cut to the script's largest
    // text length.
    QString answer = inputBoxHandler ? inputBoxHandler(prompt, title, defaultText) : defaultText;
    if (answer.size() > scriptMaxTextLength)
        answer.truncate(scriptMaxTextLength);
    return answer;
}

} // namespace vb::script
