// Speed of the script engine on the two loads the windows put on it: the
// graph editor evaluating one expression at 60,000 values of x, and a
// student's program looping a million times.
#include "platform/script/ScriptControl.h"
#include "platform/vbrt.h"

#include <QStringList>
#include <cstdio>
#include <ctime>

namespace {

constexpr int samples = 60000;
const QString gauss = QStringLiteral("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6");

// Processor time of this thread: the machine may be shared, and waiting for a
// core is not the engine's time.
class Timer {
public:
    void start() { begin_ = now(); }
    double elapsed() const { return now() - begin_; }

private:
    static double now()
    {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    double begin_ = 0;
};

double milliseconds(const Timer& timer)
{
    return timer.elapsed();
}

void setUp(vb::ScriptControl& engine)
{
    for (const char* s : { "Public a, b, c, d, m, n, x1, x2, k(6), q(2)", "d = 25", "pi = 3.142", "r = 57.3" })
        engine.ExecuteStatement(QString::fromLatin1(s));
}

// The statement route: "x = " and the plain number text, then Eval.
double plotByStatements(double& checksum)
{
    vb::ScriptControl engine;
    setUp(engine);
    Timer timer;
    timer.start();
    for (int i = 0; i < samples; ++i) {
        engine.ExecuteStatement(QStringLiteral("x = ") + vb::Str(-300.0 + i * 0.01));
        checksum += engine.Eval(gauss).toNumber();
    }
    return milliseconds(timer);
}

// The same, with the statement texts made beforehand: the engine's own share.
double plotByPreparedStatements(double& checksum)
{
    vb::ScriptControl engine;
    setUp(engine);
    QStringList statements;
    for (int i = 0; i < samples; ++i)
        statements << QStringLiteral("x = ") + vb::Str(-300.0 + i * 0.01);
    Timer timer;
    timer.start();
    for (const QString& statement : statements) {
        engine.ExecuteStatement(statement);
        checksum += engine.Eval(gauss).toNumber();
    }
    return milliseconds(timer);
}

// The graph editor's way: x set as a number, then Eval.
double plotBySetNumber(double& checksum)
{
    vb::ScriptControl engine;
    setUp(engine);
    const QString x = QStringLiteral("x");
    Timer timer;
    timer.start();
    for (int i = 0; i < samples; ++i) {
        engine.setNumber(x, -300.0 + i * 0.01);
        checksum += engine.Eval(gauss).toNumber();
    }
    return milliseconds(timer);
}

// Eval alone, x changed through one parsed assignment each time.
double evalOnly(double& checksum)
{
    vb::ScriptControl engine;
    setUp(engine);
    Timer timer;
    timer.start();
    for (int i = 0; i < samples; ++i) {
        if (i % 1000 == 0)
            engine.ExecuteStatement(QStringLiteral("x = ") + QString::number(i));
        checksum += engine.Eval(gauss).toNumber();
    }
    return milliseconds(timer);
}

double millionLoop(double& result)
{
    vb::ScriptControl engine;
    engine.AddCode(
        QStringLiteral("Dim Total\r\nSub Main()\r\n s = 0\r\n For i = 1 To 1000000\r\n  s = s + i\r\n Next\r\n"
                       " Total = s\r\nEnd Sub\r\n"));
    Timer timer;
    timer.start();
    engine.Run(QStringLiteral("Main"));
    const double ms = milliseconds(timer);
    result = engine.Eval(QStringLiteral("Total")).toNumber();
    return ms;
}

double best(double (*run)(double&), double& value)
{
    double fastest = 1e300;
    for (int i = 0; i < 5; ++i) {
        value = 0;
        fastest = std::min(fastest, run(value));
    }
    return fastest;
}

} // namespace

int main()
{
    double value = 0;
    const double statements = best(plotByStatements, value);
    std::printf(
        "plot of 60000 points, \"x = \" statement + Eval each: %8.2f ms                   [%g]\n", statements, value);
    const double prepared = best(plotByPreparedStatements, value);
    std::printf(
        "the same with the statement texts made beforehand:  %8.2f ms                   [%g]\n", prepared, value);
    const double direct = best(plotBySetNumber, value);
    std::printf("the same with x set as a number (the graph editor): %8.2f ms (target < 30 ms)  [%g]\n", direct, value);
    const double evals = best(evalOnly, value);
    std::printf("60000 Evals of the normal-curve expression:        %8.2f ms (target < 30 ms)  [%g]\n", evals, value);
    const double loop = best(millionLoop, value);
    std::printf("For i = 1 To 1000000: s = s + i: Next:             %8.2f ms (target < 500 ms) [%.0f]\n", loop, value);
    return (evals < 30 && direct < 30 && loop < 500) ? 0 : 1;
}
