// How well a student's program is contained: for each hostile program and
// each sample, the longest gap between two calls of the progress handler (the
// moments the window answers STOP, Esc and closing); for the endless ones,
// how long a stop takes to act; for the program that fills memory, the peak
// memory of the process when it has ended; for a window closed after a run
// that kept many module values, how long closing takes.
//
// The window's own figures: its progress handler lets events in about every
// 15 ms, so a click waits at most that long plus the longest gap.
//
//   ContainmentBench [--seconds S]   (endless programs are stopped after S seconds, default 2)

#include "bench/BenchSupport.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramRun.h"
#include "editors/ProgramSamples.h"
#include "platform/script/ScriptError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sys/resource.h>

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
    { "2 array of texts freed",
        "START\r\nDIM A(900000)\r\nFOR I = 0 TO 900000\r\nA(I) = \"t\" & I\r\nNEXT\r\nDO UNTIL 1 = 2\r\nB = A\r\n"
        "B = 0\r\nLOOP\r\nFINISH",
        true },
    { "3 InStr", "START\r\nPRINT InStr(String(999999, \"a\"), \"b\" & String(499999, \"a\"))\r\nFINISH", false },
    { "3 InStr short", "START\r\nPRINT InStr(String(999999, \"a\"), \"ab\")\r\nFINISH", false },
    { "3 texts built", "START\r\nDO UNTIL 1 = 2\r\nS = String(999990, \"a\") & Len(S)\r\nLOOP\r\nFINISH", true },
    { "4 long prompt", "START\r\nX = InputBox(String(1000, \"=\"))\r\nPRINT X\r\nFINISH", false },
    { "5 counting loop", "START\r\nFOR I = 1 TO 60000000\r\nN = N + 1\r\nNEXT\r\nPRINT N\r\nFINISH", false },
};

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

long peakMemoryMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Measured {
    double runMs = 0;
    double longestGapMs = 0;
    double longestCpuGapMs = 0; // the same in this thread's processor time: the load of other processes left out
    double stopMs = -1; // endless programs: from the stop request to the end of the run
    QString report;
};

// The progress handler does what the window's does: events about every 15 ms.
// An endless program is stopped by a timer due after stopAfterMs, as a click
// would be: its stop time runs from the moment the click was due, so the wait
// for the window to look at its events is counted.
Measured measure(ProgramRunner& runner, const QString& text, bool endless, double stopAfterMs)
{
    Measured m;
    QElapsedTimer sinceLast;
    double cpuAtLast = 0;
    QElapsedTimer sinceEvents;
    QElapsedTimer total;
    runner.setProgressHandler([&] {
        m.longestGapMs = std::max(m.longestGapMs, bench::elapsedMs(sinceLast));
        m.longestCpuGapMs = std::max(m.longestCpuGapMs, threadCpuMs() - cpuAtLast);
        sinceLast.start();
        cpuAtLast = threadCpuMs();
        if (sinceEvents.elapsed() >= 15) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            sinceEvents.start();
        }
    });
    QTimer click;
    click.setSingleShot(true);
    click.setTimerType(Qt::PreciseTimer); // never early: the stop time counts from when it was due
    QObject::connect(&click, &QTimer::timeout, [&] { runner.requestStop(); });
    if (endless)
        click.start(int(stopAfterMs));
    total.start();
    sinceLast.start();
    cpuAtLast = threadCpuMs();
    sinceEvents.start();
    const auto report = runner.run(text);
    m.runMs = bench::elapsedMs(total);
    m.longestGapMs = std::max(m.longestGapMs, bench::elapsedMs(sinceLast));
    m.longestCpuGapMs = std::max(m.longestCpuGapMs, threadCpuMs() - cpuAtLast);
    if (endless && !click.isActive())
        m.stopMs = m.runMs - stopAfterMs;
    click.stop();
    if (report)
        m.report = report->text.section(QLatin1Char('\n'), 0, 0);
    return m;
}

// A window closed after a run that left many module values: how long the
// engine takes to go (the click that closes the window waits for it).
void measureClose(double stopAfterMs)
{
    const QString text = QStringLiteral("DIM M(900000)\r\nFOR I = 0 TO 900000\r\nM(I) = \"t\" & I\r\nNEXT\r\n"
                                        "START\r\nPRINT M(5)\r\nFINISH");
    auto runner = std::make_unique<ProgramRunner>();
    const Measured m = measure(*runner, text, false, stopAfterMs);
    QElapsedTimer closing;
    closing.start();
    runner.reset();
    std::printf("%-24s %10.1f %12.2f %12.2f %10s   closed in %.2f ms, %ld MB peak\n", "1 module values kept", m.runMs,
        m.longestGapMs, m.longestCpuGapMs, "-", bench::elapsedMs(closing), peakMemoryMb());
}

void print(const QString& name, const Measured& m)
{
    std::printf("%-24s %10.1f %12.2f %12.2f %10s   %s\n", qPrintable(name), m.runMs, m.longestGapMs, m.longestCpuGapMs,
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

    std::printf(
        "%-24s %10s %12s %12s %10s   %s\n", "program", "run ms", "longest gap", "gap cpu ms", "stop ms", "report");
    const long before = peakMemoryMb();
    for (const HostileProgram& p : hostilePrograms) {
        print(QString::fromLatin1(p.name), measure(runner, QString::fromLatin1(p.text), p.endless, stopAfterMs));
        if (p.name[0] == '1')
            std::printf("%-24s peak memory %ld MB (%ld MB before the run)\n", "", peakMemoryMb(), before);
    }
    measureClose(stopAfterMs);
    for (int k = 1; k <= ProgramSampleCount; ++k)
        print(ProgramSampleList().at(k), measure(runner, ProgramSample(k), false, stopAfterMs));
    OutputObject().setSinks({}, {});
    return 0;
}
