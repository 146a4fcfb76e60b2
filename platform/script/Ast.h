#pragma once
// The syntax tree of expressions, statements and procedures. Names are symbol
// numbers from the engine's SymbolTable; which variable a name means is decided
// when it runs (local, module level, procedure or host member).

#include "platform/script/ScriptOperators.h"
#include "platform/script/ScriptValue.h"

#include <memory>
#include <vector>

namespace vb::script {

struct Builtin;

enum class ExprKind : uint8_t { Literal, Name, Call, Member, Unary, Binary };

struct Expr {
    explicit Expr(ExprKind k)
        : kind(k)
    {
    }
    virtual ~Expr() = default;
    ExprKind kind;
    int line = 0;
    int column = 0;
    int depth = 1; // height of the tree below, kept small so evaluation cannot exhaust the stack
    // Made only of number literals, variables and + - * / ^ (and negation): the
    // evaluator may compute it in plain doubles while the variables hold numbers.
    bool numeric = false;
};
using ExprPtr = std::unique_ptr<Expr>;
using ExprList = std::vector<ExprPtr>;

struct LiteralExpr : Expr {
    LiteralExpr()
        : Expr(ExprKind::Literal)
    {
    }
    ScriptValue value;
};

// A bare name: a variable, or a function of the module called without arguments.
struct NameExpr : Expr {
    NameExpr()
        : Expr(ExprKind::Name)
    {
    }
    int symbol = -1;
};

// name(arguments): an array element, a built-in or a procedure of the module;
// also a built-in called without brackets (Date, Rnd).
struct CallExpr : Expr {
    CallExpr()
        : Expr(ExprKind::Call)
    {
    }
    int symbol = -1;
    const Builtin* builtin = nullptr;
    ExprList args;
    bool byValue = false; // "Twice (x)": the brackets make the argument a value, not the variable
};

// object.member[(arguments)] on an object the host added.
struct MemberExpr : Expr {
    MemberExpr()
        : Expr(ExprKind::Member)
    {
    }
    int object = -1;
    int member = -1;
    ExprList args;
};

struct UnaryExpr : Expr {
    UnaryExpr()
        : Expr(ExprKind::Unary)
    {
    }
    UnaryOp op = UnaryOp::Negate;
    ExprPtr operand;
};

struct BinaryExpr : Expr {
    BinaryExpr()
        : Expr(ExprKind::Binary)
    {
    }
    BinaryOp op = BinaryOp::Add;
    ExprPtr left;
    ExprPtr right;
};

enum class StmtKind : uint8_t { Assign, Call, Dim, Const, If, For, Do, Select, Exit, Nothing };

struct Stmt {
    explicit Stmt(StmtKind k)
        : kind(k)
    {
    }
    virtual ~Stmt() = default;
    StmtKind kind;
    int line = 0;
    int column = 0;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct AssignStmt : Stmt {
    AssignStmt()
        : Stmt(StmtKind::Assign)
    {
    }
    int symbol = -1;
    ExprList indexes; // empty for a plain variable
    bool indexed = false;
    ExprPtr value;
};

// A call used as a statement: "Show x", "Call Total(a, b)", "Output.Clear".
struct CallStmt : Stmt {
    CallStmt()
        : Stmt(StmtKind::Call)
    {
    }
    ExprPtr call; // a NameExpr, CallExpr or MemberExpr
};

struct DimItem {
    int symbol = -1;
    ExprList bounds; // upper bounds; empty for a plain variable
    bool isArray = false;
};

struct DimStmt : Stmt {
    DimStmt()
        : Stmt(StmtKind::Dim)
    {
    }
    std::vector<DimItem> items;
};

struct ConstStmt : Stmt {
    ConstStmt()
        : Stmt(StmtKind::Const)
    {
    }
    std::vector<std::pair<int, ExprPtr>> items;
};

struct IfBranch {
    ExprPtr condition;
    Block body;
};

struct IfStmt : Stmt {
    IfStmt()
        : Stmt(StmtKind::If)
    {
    }
    std::vector<IfBranch> branches;
    Block elseBody;
};

struct ForStmt : Stmt {
    ForStmt()
        : Stmt(StmtKind::For)
    {
    }
    int symbol = -1;
    ExprPtr from, to, step;
    Block body;
};

struct DoStmt : Stmt {
    DoStmt()
        : Stmt(StmtKind::Do)
    {
    }
    enum class Test : uint8_t { None, WhileBefore, UntilBefore, WhileAfter, UntilAfter };
    Test test = Test::None;
    ExprPtr condition;
    Block body;
};

struct CaseClause {
    ExprList values;
    Block body;
};

struct SelectStmt : Stmt {
    SelectStmt()
        : Stmt(StmtKind::Select)
    {
    }
    ExprPtr subject;
    std::vector<CaseClause> cases;
    bool hasElse = false;
    Block elseBody;
};

struct ExitStmt : Stmt {
    ExitStmt()
        : Stmt(StmtKind::Exit)
    {
    }
    enum class What : uint8_t { Sub, Function, For, Do };
    What what = What::Sub;
};

struct Parameter {
    int symbol = -1;
    bool byRef = true;
};

struct Procedure {
    int symbol = -1;
    bool isFunction = false;
    std::vector<Parameter> params;
    Block body;
    int line = 0;
    size_t tokens = 0; // read from, a measure of the tree's size
};
using ProcedurePtr = std::shared_ptr<const Procedure>;

// What one AddCode text holds: its procedures and its module-level statements.
struct Module {
    std::vector<ProcedurePtr> procedures;
    Block statements;
};

} // namespace vb::script
