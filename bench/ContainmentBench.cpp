// How well a student's program is contained: for each hostile program and
// each sample, the longest gap between two calls of the progress handler (the
// moments the window answers STOP, Esc and closing); for the endless ones,
// how long a stop takes to act; for the program that fills memory, the peak
// memory of the process when it has ended.
//
//   ContainmentBench [--seconds S]   (endless programs are stopped after S seconds, default 2)

#include "bench/BenchSupport.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramRun.h"
#include "editors/ProgramSamples.h"
#include "platform/script/ScriptError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

namespace {

struct HostileProgram {
    const char* name;
    const char* text;
    bool endless;
};

const HostileProgram hostilePrograms[] = {
    { "1 texts filling memory",
        "START\r\nDIM A(10000)\r\nS = Space(999990)\r\nFOR I = 1 TO 10000\r\nA(I) = S & I\r\nNEXT\r\nPRINT \"done\"\r\n"
        "FINISH",
        false },
    { "2 array copied", "START\r\nDIM A(600000)\r\nDO UNTIL 1 = 2\r\nB = A\r\nLOOP\r\nFINISH", true },
    { "2 array by value",
        "START\r\nDIM A(600000)\r\nDO UNTIL 1 = 2\r\nCALL Take(A)\r\nLOOP\r\nFINISH\r\nSUB Take(ByVal X)\r\nEND SUB",
        true },
    { "3 InStr", "START\r\nPRINT InStr(String(999999, \"a\"), \"b\" & String(499999, \"a\"))\r\nFINISH", false },
    { "3 texts built", "START\r\nDO UNTIL 1 = 2\r\nS = String(999990, \"a\") & Len(S)\r\nLOOP\r\nFINISH", true },
    { "4 long prompt", "START\r\nX = InputBox(String(1000, \"=\"))\r\nPRINT X\r\nFINISH", false },
    { "5 counting loop", "START\r\nFOR I = 1 TO 60000000\r\nN = N + 1\r\nNEXT\r\nPRINT N\r\nFINISH", false },
};

long peakMemoryMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Measured {
    double runMs = 0;
    double longestGapMs = 0;
    double stopMs = -1; // endless programs: from the stop request to the end of the run
    QString report;
};

Measured measure(ProgramRunner& runner, const QString& text, bool endless, double stopAfterMs)
{
    Measured m;
    QElapsedTimer sinceLast;
    runner.setProgressHandler([&] {
        m.longestGapMs = std::max(m.longestGapMs, bench::elapsedMs(sinceLast));
        sinceLast.start();
    });
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::atomic<Clock::rep> stopAt { 0 };
    std::atomic<bool> finished { false };
    std::thread stopper;
    if (endless) {
        stopper = std::thread([&] {
            const auto deadline = start + std::chrono::microseconds(qint64(stopAfterMs * 1000));
            while (!finished && Clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopAt = (Clock::now() - start).count();
            runner.engine().requestStop(); // as a click the window has seen
        });
    }
    sinceLast.start();
    const auto report = runner.run(text);
    const Clock::rep end = (Clock::now() - start).count();
    finished = true;
    if (stopper.joinable())
        stopper.join();
    m.longestGapMs = std::max(m.longestGapMs, bench::elapsedMs(sinceLast));
    const double nsPerTick = 1e9 * double(Clock::period::num) / double(Clock::period::den);
    m.runMs = double(end) * nsPerTick / 1e6;
    if (endless && stopAt > 0)
        m.stopMs = double(end - stopAt) * nsPerTick / 1e6;
    if (report)
        m.report = report->text.section(QLatin1Char('\n'), 0, 0);
    return m;
}

void print(const QString& name, const Measured& m)
{
    std::printf("%-24s %10.1f %12.2f %10s   %s\n", qPrintable(name), m.runMs, m.longestGapMs,
        m.stopMs >= 0 ? qPrintable(QString::number(m.stopMs, 'f', 2)) : "-", qPrintable(m.report));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--seconds"));
    const double stopAfterMs = 1000.0 * (at >= 0 && at + 1 < args.size() ? args.at(at + 1).toDouble() : 2.0);

    OutputObject().setSinks([](const QString&) {}, [] {});
    ProgramRunner runner;
    runner.setInputBoxHandler([](const QString&, const QString&, const QString&) { return QStringLiteral("3"); });

    std::printf("%-24s %10s %12s %10s   %s\n", "program", "run ms", "longest gap", "stop ms", "report");
    const long before = peakMemoryMb();
    for (const HostileProgram& p : hostilePrograms) {
        print(QString::fromLatin1(p.name), measure(runner, QString::fromLatin1(p.text), p.endless, stopAfterMs));
        if (p.name[0] == '1')
            std::printf("%-24s peak memory %ld MB (%ld MB before the run)\n", "", peakMemoryMb(), before);
    }
    for (int k = 1; k <= ProgramSampleCount; ++k)
        print(ProgramSampleList().at(k), measure(runner, ProgramSample(k), false, stopAfterMs));
    OutputObject().setSinks({}, {});
    return 0;
}
