#pragma once
// The tree-walking interpreter behind ScriptControl.

#include "platform/script/Ast.h"
#include "platform/script/Builtins.h"
#include "platform/script/Lexer.h"
#include "platform/script/ScriptControl.h"
#include "platform/script/ValueRelease.h"

#include <QHash>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

namespace vb::script {

struct Variable {
    ScriptValue value;
    bool isConst = false;
    bool fixedArray = false;
};

enum class Flow : uint8_t { Normal, ExitFor, ExitDo, ExitProcedure };

class Engine : public BuiltinContext {
public:
    // Caps: calls nested deeper than this, or using more stack than this, end
    // with "Out of stack space" long before the real stack runs out.
    static constexpr int maxCallDepth = 1000;
    static constexpr std::uintptr_t maxStackBytes = 2u << 20;
    // Held memory from which the values a run leaves behind go to the release thread.
    static constexpr qint64 largeRelease = qint64(16) << 20;
    // The progress handler runs every checkInterval units of work, and also
    // once progressPeriod has passed, whatever the count: the clock is read
    // every pollInterval units.
    static constexpr qint64 checkInterval = 4096;
    static constexpr qint64 pollInterval = 64;
    static constexpr std::chrono::milliseconds progressPeriod { 16 };

    Engine();
    ~Engine() override;

    void executeStatement(const QString& text);
    ScriptValue eval(const QString& text);
    void assignNumber(const QString& name, double value);
    void addObject(const QString& name, ScriptObject* object, bool membersGlobal);
    void addCode(const QString& text);
    ScriptValue run(const QString& name, const QList<ScriptValue>& args);
    const ScriptError& error() const { return error_; }

    qint64 stepLimit = ScriptControl::defaultStepLimit;
    const std::shared_ptr<ScriptBudget> budget = std::make_shared<ScriptBudget>();
    std::atomic<bool> stopRequested { false };
    std::function<void()> progressHandler;
    ScriptControl::InputBoxHandler inputBoxHandler;
    std::function<double()> randomSource;
    std::function<QDateTime()> clock;
    bool busy() const { return busy_; }
    // Waits until the values the last run left behind are freed and counted back.
    void waitForRelease() { release_.wait(); }

    // BuiltinContext
    double nextRandom() override;
    double lastRandom() override { return lastRandom_; }
    void reseedRandom(double seed) override;
    void randomizeFromClock() override;
    double nowSerial() override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    struct Frame {
        const Procedure* procedure = nullptr;
        std::vector<std::unique_ptr<Variable>> owned;
        Variable result;
        // The first local of that name, or null.
        Variable* local(int symbol) const;
        Variable& addLocal(int symbol);
        void shareLocal(int symbol, Variable* shared); // a ByRef parameter: the caller's variable

    private:
        void add(int symbol, Variable* variable);
        std::vector<std::pair<int, Variable*>> locals_;
        // By name once they are many: a row declaring thousands of names
        // would otherwise look through all those before for each of them.
        QHash<int, Variable*> index_;
    };

    class Operation; // guards one public operation: busy flag, budget, error record

    // statements
    Flow execBlock(const Block& block);
    Flow exec(const Stmt& stmt);
    void assign(const AssignStmt& s);
    void declare(const DimStmt& s);
    void declareConst(const ConstStmt& s);
    Flow execIf(const IfStmt& s);
    Flow execFor(const ForStmt& s);
    Flow execDo(const DoStmt& s);
    Flow execSelect(const SelectStmt& s);
    void step(const Stmt& s)
    {
        current_ = &s;
        if (++steps_ >= nextCheck_)
            checkpoint();
    }
    void checkpoint();
    // Work whose cost grows with its operands (long texts, big arrays) counts
    // as that many statements: the checks come as often inside it, and the
    // budget also bounds the time a program spends on it.
    void chargeWork(qint64 units)
    {
        steps_ += units;
        if (steps_ >= nextCheck_)
            checkpoint();
    }

    // The same for the work of freeing values: the progress handler comes as
    // by chargeWork, but nothing is raised.
    void chargeFreeing(qint64 units) noexcept;

    // expressions
    ScriptValue evaluate(const Expr& e);
    bool number(const Expr& e, double& out); // the plain-double path; false: take the general one
    ScriptValue evalName(const NameExpr& e);
    ScriptValue evalCall(const CallExpr& e);
    ScriptValue evalMember(const MemberExpr& e);
    ScriptValue callBuiltin(const Builtin& b, const ExprList& args);
    ScriptValue callProcedure(const ProcedurePtr& proc, const ExprList& args, bool byValue = false);
    ScriptValue callHost(const ScriptObject& object, int member, const ExprList& args);
    std::vector<int> indexes(const ExprList& args);
    bool truth(const Expr& e) { return evaluate(e).toBoolean(); }

    // names
    Variable* find(int symbol);
    Variable& findOrCreate(int symbol);
    Variable& declared(int symbol); // Dim, Const: in the running procedure, or at module level outside one
    Variable& global(int symbol);
    ProcedurePtr procedure(int symbol) const;
    const ScriptObject* globalMemberOwner(int symbol) const;
    void assignTo(Variable& v, const ScriptValue& value);

    SymbolTable symbols_;
    std::vector<std::unique_ptr<Variable>> globals_;
    QHash<int, ProcedurePtr> procedures_;
    QHash<int, ScriptObject*> objects_;
    std::vector<ScriptObject*> globalObjects_;
    QHash<QString, std::shared_ptr<const Expr>> evalCache_;

    Frame* frame_ = nullptr;
    const Stmt* current_ = nullptr;
    int depth_ = 0;
    std::uintptr_t stackBase_ = 0;
    qint64 steps_ = 0;
    qint64 nextCheck_ = 0; // the next reading of the clock, stop and budget
    qint64 nextProgress_ = 0; // the count at which the progress handler runs at the latest
    std::chrono::steady_clock::time_point lastProgress_;
    bool busy_ = false;
    ScriptError error_;
    ValueRelease release_; // declared late: destroyed (joined) before the values' budget goes

    std::mt19937_64 generator_;
    double lastRandom_ = 0;
};

} // namespace vb::script
