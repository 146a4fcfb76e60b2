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
// Then the same in the programming window itself, as a student meets it:
// a program is pasted into the program pane and RUN clicked; the bench
// records every moment the window's loop looks at its events (a timer due at
// every look) and gives the longest time between two of them, from the click
// to the run's end, and, where the run was still going when STOP was due
// (after S seconds), the time from then to the run's end: a window that does
// not look at its events takes the click only when the run is over. Under
// load the longest gap by wall time may be another process's; the bench
// also gives the longest by this thread's processor time ("cpu gap"), and
// the note says when the two began (ms after the click) and how long
// reading the program pane's text takes on its own, the first thing a click
// on RUN does.
//
// The expression editors are measured the same way: the longest time
// between two looks at the window's events while the algebra editor
// evaluates its eight lines four times over, or the graph editor evaluates
// and plots a costly equation.
//
// For the longest gap the bench also says where its wall time went: this
// thread's processor time, the time it waited for a processor while ready to
// run (the load of other processes), the rest, how often the thread went to
// sleep (a lock, the disk) and the page faults it took. On a virtual machine
// whose host does not report stolen time, "other" with no sleeps is time the
// host gave the processor to another machine.
//
//   ContainmentBench [--seconds S] [--window-stop S] [--only PATTERN]
//   (endless programs are stopped after S seconds, default 2; the window's
//   runs after --window-stop seconds, default 0.2; --only runs the hostile
//   programs and window cases whose name matches the regular expression, and
//   nothing else)

#include "bench/BenchSupport.h"
#include "editors/AlgebraEditor.h"
#include "editors/GraphEditor.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramRun.h"
#include "editors/ProgramSamples.h"
#include "editors/Programming.h"
#include "platform/Runtime.h"
#include "platform/script/ScriptError.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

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

// This thread's time ready to run but waiting for a processor, from the
// kernel's scheduler statistics (0 where they cannot be read).
double threadQueuedMs()
{
    static const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    char line[128] = {};
    if (file < 0 || ::pread(file, line, sizeof line - 1, 0) <= 0)
        return 0;
    char* end = nullptr;
    std::strtoull(line, &end, 10); // time on a processor, taken from the clock above
    return double(std::strtoull(end, nullptr, 10)) / 1.0e6;
}

rusage threadUsage()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
}

// Where the time of one stretch of the run went.
struct Clocks {
    QElapsedTimer wall;
    double cpuMs = 0;
    double queuedMs = 0;
    rusage usage {};
    void start()
    {
        wall.start();
        cpuMs = threadCpuMs();
        queuedMs = threadQueuedMs();
        usage = threadUsage();
    }
};

struct Gap {
    double wallMs = 0;
    double cpuMs = 0;
    double queuedMs = 0;
    long faults = 0;
    long sleeps = 0; // times the thread gave up its processor: waited for a lock, the disk, a timer
    static Gap since(const Clocks& c)
    {
        const rusage now = threadUsage();
        return { bench::elapsedMs(c.wall), threadCpuMs() - c.cpuMs, threadQueuedMs() - c.queuedMs,
            now.ru_minflt + now.ru_majflt - c.usage.ru_minflt - c.usage.ru_majflt, now.ru_nvcsw - c.usage.ru_nvcsw };
    }
};

long peakMemoryMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Measured {
    double runMs = 0;
    Gap longestGap; // by wall time
    double longestCpuGapMs = 0; // the longest in this thread's processor time: the load of other processes left out
    double stopMs = -1; // endless programs: from the stop request to the end of the run
    QString report;
    void count(const Gap& gap)
    {
        if (gap.wallMs > longestGap.wallMs)
            longestGap = gap;
        longestCpuGapMs = std::max(longestCpuGapMs, gap.cpuMs);
    }
};

// The progress handler does what the window's does: events about every 15 ms.
// An endless program is stopped by a timer due after stopAfterMs, as a click
// would be: its stop time runs from the moment the click was due, so the wait
// for the window to look at its events is counted.
Measured measure(ProgramRunner& runner, const QString& text, bool endless, double stopAfterMs)
{
    Measured m;
    Clocks sinceLast;
    QElapsedTimer sinceEvents;
    QElapsedTimer total;
    runner.setProgressHandler([&] {
        m.count(Gap::since(sinceLast));
        if (sinceEvents.elapsed() >= 15) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            sinceEvents.start();
        }
        // The handler's own time is the window's, not the program's.
        sinceLast.start();
    });
    QTimer click;
    click.setSingleShot(true);
    click.setTimerType(Qt::PreciseTimer); // never early: the stop time counts from when it was due
    QObject::connect(&click, &QTimer::timeout, [&] { runner.requestStop(); });
    if (endless)
        click.start(int(stopAfterMs));
    total.start();
    sinceLast.start();
    sinceEvents.start();
    const auto report = runner.run(text);
    m.runMs = bench::elapsedMs(total);
    m.count(Gap::since(sinceLast));
    if (endless && !click.isActive())
        m.stopMs = m.runMs - stopAfterMs;
    click.stop();
    if (report)
        m.report = report->text.section(QLatin1Char('\n'), 0, 0);
    return m;
}

void print(const QString& name, const Measured& m, const QString& note)
{
    const Gap& g = m.longestGap;
    std::printf("%-24s %9.1f %8.2f %7.2f %7.2f %7.2f %6ld %6ld %9.2f %8s   %s\n", qPrintable(name), m.runMs, g.wallMs,
        g.cpuMs, g.queuedMs, std::max(0.0, g.wallMs - g.cpuMs - g.queuedMs), g.sleeps, g.faults, m.longestCpuGapMs,
        m.stopMs >= 0 ? qPrintable(QString::number(m.stopMs, 'f', 2)) : "-", qPrintable(note));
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
    print(QStringLiteral("1 module values kept"), m,
        QStringLiteral("closed in %1 ms, %2 MB peak").arg(bench::elapsedMs(closing), 0, 'f', 2).arg(peakMemoryMb()));
}

// --- in the programming window ---------------------------------------------

QString pastedRows(int rows)
{
    QString program = QStringLiteral("START\r\n");
    for (int row = 0; row < rows; ++row)
        program += QStringLiteral("X = X + 1\r\n");
    return program + QStringLiteral("FINISH");
}

// One DIM row naming count variables.
QString declaredNames(int count)
{
    QString row = QStringLiteral("DIM V1");
    for (int i = 2; i <= count; ++i)
        row += QStringLiteral(", V") + QString::number(i);
    return row;
}

// count comma-separated ones: "1,1,1".
QString manyOnes(int count)
{
    return QStringLiteral("1,").repeated(count - 1) + QStringLiteral("1");
}

// One Const row naming count constants.
QString constantNames(int count)
{
    QString row = QStringLiteral("Const C1 = 1");
    for (int i = 2; i <= count; ++i)
        row += QStringLiteral(", C%1 = 1").arg(i);
    return row;
}

// Pasted rows of one statement with many items, run by the runner alone and
// in the window.
struct LongListRow {
    const char* name;
    const char* inWindow;
    QString program;
};

std::vector<LongListRow> longListRows()
{
    return {
        { "10 Case of 2.5M items", "w10 Case of 2.5M items",
            QStringLiteral("START\r\nSelect Case 2\r\nCase ") + manyOnes(2'500'000)
                + QStringLiteral("\r\nEnd Select\r\nFINISH") },
        { "10 Case of 500,000 items", "w10 Case of 500,000 items",
            QStringLiteral("START\r\nSelect Case 2\r\nCase ") + manyOnes(500'000)
                + QStringLiteral("\r\nEnd Select\r\nFINISH") },
        { "10 Show of 2.5M items", "w10 Show of 2.5M items",
            QStringLiteral("START\r\nShow ") + manyOnes(2'500'000) + QStringLiteral("\r\nFINISH") },
        { "10 call of 2.5M args", "w10 call of 2.5M args",
            QStringLiteral("START\r\nX = Take(") + manyOnes(2'500'000)
                + QStringLiteral(")\r\nFINISH\r\nFunction Take(A)\r\nEnd Function") },
        { "11 DIM of 454,000 names", "w11 DIM of 454,000 names",
            QStringLiteral("START\r\n") + declaredNames(454000) + QStringLiteral("\r\nFINISH") },
        { "11 Const of 100,000 names", "w11 Const of 100,000 names",
            QStringLiteral("START\r\n") + constantNames(100000) + QStringLiteral("\r\nFINISH") },
        { "12 number of 5M digits", "w12 number of 5M digits",
            QStringLiteral("START\r\nX = ") + QString(4'999'999, QLatin1Char('0')) + QStringLiteral("1\r\nFINISH") },
    };
}

// The window's looks at its events: the longest time between two of them by
// wall time (with this thread's processor time in it) and by processor time,
// each with when it began (ms after the click).
struct WindowLooks {
    double last = 0;
    double lastCpu = 0;
    double longest = 0;
    double longestFrom = 0;
    double longestCpu = 0;
    double longestByCpu = 0;
    double longestByCpuFrom = 0;

    void look(double now, double cpu)
    {
        if (now - last > longest) {
            longest = now - last;
            longestFrom = last;
            longestCpu = cpu - lastCpu;
        }
        if (cpu - lastCpu > longestByCpu) {
            longestByCpu = cpu - lastCpu;
            longestByCpuFrom = last;
        }
        last = now;
        lastCpu = cpu;
    }
};

struct WindowCase {
    const char* name;
    QString program;
    // The row (from 0) whose end the caret stands at when RUN is clicked, as
    // after pasting that row; -1 leaves it at the start.
    int caretRow = -1;
};

std::vector<WindowCase> windowCases()
{
    std::vector<WindowCase> cases {
        { "w1 PRINT 999,999 chars", QStringLiteral("START\r\nPRINT String(999999, \"a\")\r\nFINISH") },
        { "w1 PRINT 300,000 chars", QStringLiteral("START\r\nPRINT String(300000, \"a\")\r\nFINISH") },
        { "w2 IsNumeric long",
            QStringLiteral("START\r\nT = String(999999, \"7\")\r\nFOR I = 1 TO 200\r\nN = IsNumeric(T)\r\nNEXT\r\n"
                           "FINISH") },
        { "w2 text < number",
            QStringLiteral("START\r\nT = String(999999, \"7\")\r\nFOR I = 1 TO 200\r\nIF T < 1 THEN N = 1\r\nNEXT\r\n"
                           "FINISH") },
        { "w3 200,000 rows pasted", pastedRows(200000) },
        // Longer than any text a value holds: refused with the row it stands in.
        { "w3 literal of 5M chars",
            QStringLiteral("START\r\nPRINT 1\r\nPRINT \"") + QString(5'000'000, QLatin1Char('a'))
                + QStringLiteral("\"\r\nFINISH") },
        { "w5 100,000 short PRINTs", QStringLiteral("START\r\nFOR I = 1 TO 100000\r\nPRINT I\r\nNEXT\r\nFINISH") },
        // Empty rows until the output's limit: the most rows one run prints.
        { "w5 empty rows to limit", QStringLiteral("START\r\nDO UNTIL 1 = 2\r\nPRINT\r\nLOOP\r\nFINISH") },
        // Capitals longer than the small letters: each ß becomes SS.
        { "w6 UCase 999,999 ß",
            QStringLiteral("START\r\nS = String(999999, Chr(223))\r\nA = UCase(S)\r\nPRINT Len(A)\r\nFINISH") },
        { "w6 UCase 300,000 ß",
            QStringLiteral("START\r\nS = String(300000, Chr(223))\r\nA = UCase(S)\r\nPRINT Len(A)\r\nFINISH") },
        { "w6 LCase 999,999 chars",
            QStringLiteral("START\r\nS = String(999999, \"A\")\r\nA = LCase(S)\r\nPRINT Len(A)\r\nFINISH") },
        { "w7 DIM of 200,000 names",
            QStringLiteral("START\r\n") + declaredNames(200000) + QStringLiteral("\r\nFINISH") },
        { "w8 PRINT 999,999 breaks", QStringLiteral("START\r\nPRINT String(999999, Chr(10))\r\nFINISH") },
        { "w9 row of 5M chars",
            QStringLiteral("START\r\nX = 1 ' ") + QString(5'000'000, QLatin1Char('x')) + QStringLiteral("\r\nFINISH") },
        { "w9 DIM row of 1.1M chars",
            QStringLiteral("START\r\n") + declaredNames(130000) + QStringLiteral("\r\nFINISH") },
        { "w9 caret on 5M-char row",
            QStringLiteral("START\r\nX = 1 ' ") + QString(5'000'000, QLatin1Char('x')) + QStringLiteral("\r\nFINISH"),
            1 },
    };
    for (const LongListRow& row : longListRows())
        cases.push_back({ row.inWindow, row.program });
    return cases;
}

// Programs the runner alone reads and runs (the window's own panes left out:
// a pasted row of millions of characters takes the program pane itself a
// while to draw), each stopped after S seconds if still running.
std::vector<WindowCase> engineCases()
{
    std::vector<WindowCase> cases {
        { "6 UCase 999,999 ß", QStringLiteral("START\r\nS = String(999999, Chr(223))\r\nA = UCase(S)\r\nFINISH") },
        { "7 DIM of 200,000 names",
            QStringLiteral("START\r\n") + declaredNames(200000) + QStringLiteral("\r\nFINISH") },
        { "9 comment row of 5M chars",
            QStringLiteral("START\r\nX = 1 ' ") + QString(5'000'000, QLatin1Char('x')) + QStringLiteral("\r\nFINISH") },
        { "9 DIM row of 1.1M chars",
            QStringLiteral("START\r\n") + declaredNames(130000) + QStringLiteral("\r\nFINISH") },
    };
    for (const LongListRow& row : longListRows())
        cases.push_back({ row.name, row.program });
    return cases;
}

void measureInWindow(const WindowCase& c, double stopAfterMs)
{
    Programming& window = Programming::instance();
    window.Show();
    window.Program().setTextValue(c.program);
    if (c.caretRow >= 0) {
        QTextCursor caret(window.Program().document()->findBlockByNumber(c.caretRow));
        caret.movePosition(QTextCursor::EndOfBlock);
        window.Program().setTextCursor(caret);
        window.Program().setFocus();
    }
    QApplication::processEvents();
    // Drawn before the click, as when the student pastes it: a row of
    // millions of characters takes the pane itself seconds to draw.
    window.Program().viewport()->repaint();
    QElapsedTimer reading;
    reading.start();
    const double readingCpu = threadCpuMs();
    const qsizetype paneCharacters = window.Program().Text().size();
    const double readMs = bench::elapsedMs(reading);
    const double readCpuMs = threadCpuMs() - readingCpu;

    QElapsedTimer clock;
    WindowLooks looks;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] { looks.look(bench::elapsedMs(clock), threadCpuMs()); });
    QTimer stop;
    stop.setSingleShot(true);
    stop.setTimerType(Qt::PreciseTimer);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        if (window.isRunning())
            window.RunButton().click();
    });
    QString report;
    vb::setMessageBoxResponder([&](const QString& text, int, const QString&) {
        report = QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / "));
        return int(vb::vbOK);
    });
    look.start();
    stop.start(int(stopAfterMs));
    clock.start();
    looks.lastCpu = threadCpuMs();
    window.RunButton().click(); // returns when the run has ended
    const double runMs = bench::elapsedMs(clock);
    looks.look(runMs, threadCpuMs());
    look.stop();
    stop.stop();
    vb::setMessageBoxResponder({});
    std::printf("%-24s %9.1f %8.2f %7.2f %34s %9.2f %8s   %s\n", c.name, runMs, looks.longest, looks.longestCpu, "",
        looks.longestByCpu,
        // A click due while the program ran, whenever the window took it.
        runMs > stopAfterMs ? qPrintable(QString::number(runMs - stopAfterMs, 'f', 2)) : "-",
        qPrintable(QStringLiteral("gaps at %1, %2 ms; pane text (%3 chars) read in %4 ms (cpu %5) %6")
                       .arg(looks.longestFrom, 0, 'f', 1)
                       .arg(looks.longestByCpuFrom, 0, 'f', 1)
                       .arg(paneCharacters)
                       .arg(readMs, 0, 'f', 1)
                       .arg(readCpuMs, 0, 'f', 1)
                       .arg(report)));
}

// --- in the expression editors ---------------------------------------------

// An editor evaluates its lines after a change: the longest time between two
// looks at its events, from the change to the end of the evaluation.
void measureInEditor(const char* name, const std::function<void()>& change)
{
    QApplication::processEvents();
    QElapsedTimer clock;
    WindowLooks looks;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] { looks.look(bench::elapsedMs(clock), threadCpuMs()); });
    QString report;
    vb::setMessageBoxResponder([&](const QString& text, int, const QString&) {
        report = QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / "));
        return int(vb::vbOK);
    });
    look.start();
    clock.start();
    looks.lastCpu = threadCpuMs();
    change();
    const double ms = bench::elapsedMs(clock);
    looks.look(ms, threadCpuMs());
    look.stop();
    vb::setMessageBoxResponder({});
    std::printf("%-24s %9.1f %8.2f %7.2f %34s %9.2f %8s   %s\n", name, ms, looks.longest, looks.longestCpu, "",
        looks.longestByCpu, "-",
        qPrintable(QStringLiteral("gaps at %1, %2 ms %3")
                       .arg(looks.longestFrom, 0, 'f', 1)
                       .arg(looks.longestByCpuFrom, 0, 'f', 1)
                       .arg(report)));
}

// All eight lines of the algebra editor, evaluated four times over.
void measureAlgebraLines(const char* name, const QString& line)
{
    AlgebraEditor& editor = AlgebraEditor::instance();
    editor.Show();
    for (int i = 0; i < AlgebraEditor::LineCount; ++i)
        editor.ExpressionTextBox()(i).setTextValue(line);
    measureInEditor(name, [&] { editor.results(); });
}

// The graph editor's first equation, evaluated at x and plotted.
void measureGraphEquation(const char* name, const QString& equation)
{
    GraphEditor& editor = GraphEditor::instance();
    editor.Show();
    editor.EquationTextBox()(0).setTextValue(equation);
    measureInEditor(name, [&] { editor.results(); });
}

void measureEditors()
{
    const QString search = QStringLiteral("InStr(String(999999, \"a\"), \"b\" & String(499999, \"a\"))");
    const QString capitals = QStringLiteral("Len(UCase(String(300000, Chr(223))))");
    measureAlgebraLines("a1 algebra InStr x8", search);
    measureAlgebraLines("a1 algebra UCase x8", capitals);
    measureGraphEquation("a2 graph UCase", capitals);
    measureGraphEquation("a2 graph UCase 999,999", QStringLiteral("Len(UCase(String(999999, Chr(223))))"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--seconds"));
    const double stopAfterMs = 1000.0 * (at >= 0 && at + 1 < args.size() ? args.at(at + 1).toDouble() : 2.0);

    const qsizetype windowAt = args.indexOf(QStringLiteral("--window-stop"));
    const double windowStopMs
        = 1000.0 * (windowAt >= 0 && windowAt + 1 < args.size() ? args.at(windowAt + 1).toDouble() : 0.2);

    const qsizetype onlyAt = args.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt >= 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1) : QString();
    const QRegularExpression onlyPattern(only);

    OutputObject().setSinks([](const QString&) {}, [] {});
    ProgramRunner runner;
    runner.setInputBoxHandler([](const QString&, const QString&, const QString&) { return QStringLiteral("3"); });

    // The longest gap by wall time: its processor time, its wait for a
    // processor, the rest, its sleeps and page faults; then the longest gap
    // by processor time alone.
    std::printf("%-24s %9s %8s %7s %7s %7s %6s %6s %9s %8s   %s\n", "program", "run ms", "gap ms", "cpu", "queued",
        "other", "sleeps", "faults", "cpu gap", "stop ms", "report");
    const long before = peakMemoryMb();
    for (const HostileProgram& p : hostilePrograms) {
        if (!QString::fromLatin1(p.name).contains(onlyPattern))
            continue;
        const Measured m = measure(runner, QString::fromLatin1(p.text), p.endless, stopAfterMs);
        print(QString::fromLatin1(p.name), m, m.report);
        if (p.name[0] == '1')
            std::printf("%-24s peak memory %ld MB (%ld MB before the run)\n", "", peakMemoryMb(), before);
    }
    for (const WindowCase& c : engineCases()) {
        if (!QString::fromLatin1(c.name).contains(onlyPattern))
            continue;
        const Measured m = measure(runner, c.program, true, stopAfterMs);
        print(QString::fromLatin1(c.name), m, m.report);
    }
    for (const WindowCase& c : windowCases()) {
        if (QString::fromLatin1(c.name).contains(onlyPattern))
            measureInWindow(c, windowStopMs);
    }
    if (QStringLiteral("a1 a2 editors").contains(onlyPattern))
        measureEditors();
    // Gone before the application: its widgets cannot outlive it. The
    // pasted program is not kept.
    vb::setMessageBoxResponder([](const QString&, int, const QString&) { return int(vb::vbNo); });
    vb::Windows::destroyAll();
    vb::setMessageBoxResponder({});
    OutputObject().setSinks([](const QString&) {}, [] {});
    if (!only.isEmpty())
        return 0;
    measureClose(stopAfterMs);
    for (int k = 1; k <= ProgramSampleCount; ++k) {
        const Measured m = measure(runner, ProgramSample(k), false, stopAfterMs);
        print(ProgramSampleList().at(k), m, m.report);
    }
    OutputObject().setSinks({}, {});
    return 0;
}
