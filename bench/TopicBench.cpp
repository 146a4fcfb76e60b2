// Benchmark (plain main, offscreen): start-up time from process start to the
// main window shown, then every node of the contents opened in turn, and every
// sub-topic of the topic windows no contents chapter opens, timing each
// topic's set-up (Proc_1, which ends in results) and further redraws
// (results); the windows the Editors and Charts menus open; and the peak
// memory of the process after the first topic and after all of it.
//
//   TopicBench [--rounds N]     (N redraws per topic, default 5)
//   TopicBench --contents A-B   (only the contents nodes A to B, nothing else:
//                                for a profiler run on a few topics)

#include "bench/BenchSupport.h"
#include "bench/OffscreenTutor.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsPosition.h"
#include "shell/MDIForm1.h"
#include "shell/UnlistedTopicWindows.h"
#include "topics/business/BreakEven.h"
#include "topics/business/SupplyDemand.h"
#include "topics/data/DataHandling.h"
#include "topics/data/DataStructures.h"
#include "topics/hardware/ComputerHardware.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::elapsedMs;
using bench::stats;
using bench::Stats;

// How long the process had been running when this was called, in ms (Linux).
double processAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return 0;
    // Field 22 (start time in clock ticks since boot) follows the command name in brackets.
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return 0;
    const double startTicks = fields.at(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return (upSeconds - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

double peakMemoryMb()
{
    struct rusage usage { };
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// "--contents A-B" among the arguments: the first and last contents node to open.
std::optional<std::pair<int, int>> contentsRange(const QStringList& args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--contents"));
    if (at < 0 || at + 1 >= args.size())
        return std::nullopt;
    const QStringList ends = args.at(at + 1).split(QLatin1Char('-'));
    const int a = ends.value(0).toInt();
    return std::pair(a, ends.size() > 1 ? ends.at(1).toInt() : a);
}

// The picture paints what was recorded when its image is needed: include that.
void rasterise(TopicWindow* window)
{
    if (vb::PictureBox* picture = window->Picture1())
        (void)picture->image();
}

} // namespace

int main(int argc, char** argv)
{
    const double ageAtMain = processAgeMs();
    QElapsedTimer sinceMain;
    sinceMain.start();
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    bench::OffscreenTutor tutor;
    const int rounds = bench::rounds(QApplication::arguments(), 5);
    const double appMs = elapsedMs(sinceMain);
    bench::OffscreenTutor::registerEverything();
    const double fontsMs = elapsedMs(sinceMain);
    MDIForm1& main = MDIForm1::instance();
    main.Load();
    QApplication::processEvents();
    const double startupMs = ageAtMain + elapsedMs(sinceMain);
    std::printf("  of which: before main %.1f ms, application %.1f ms, fonts %.1f ms, main window %.1f ms\n", ageAtMain,
        appMs, fontsMs - appMs, elapsedMs(sinceMain) - fontsMs);

    std::vector<double> setUp, redraw, setUpBuilt, redrawBuilt;
    const QStringList built = registeredTopicWindows();
    int topics = 0;
    double peakAfterFirstTopic = 0;
    int first = 4, last = 282;
    vb::skip([&] {
        first = ContentsPosition.IndexStart(ContentsPosition.Book);
        last = ContentsPosition.IndexEnd(ContentsPosition.Book);
    });
    const std::optional<std::pair<int, int>> onlyNodes = contentsRange(QApplication::arguments());
    if (onlyNodes) {
        first = std::max(first, onlyNodes->first);
        last = std::min(last, onlyNodes->second);
    }
    // One topic: its set-up (Proc_1, by `open`), then `rounds` redraws; the
    // built ones are listed with their own figures.
    const auto timeTopic = [&](TopicWindow* window, const QString& label, bool isBuilt,
                               const std::function<void()>& open) {
        QElapsedTimer t;
        t.start();
        open();
        rasterise(window);
        const double setUpMs = elapsedMs(t);
        setUp.push_back(setUpMs);
        if (isBuilt)
            setUpBuilt.push_back(setUpMs);
        std::vector<double> thisTopic;
        for (int r = 0; r < rounds; ++r) {
            t.restart();
            window->results();
            rasterise(window);
            const double ms = elapsedMs(t);
            redraw.push_back(ms);
            thisTopic.push_back(ms);
            if (isBuilt)
                redrawBuilt.push_back(ms);
        }
        if (isBuilt) {
            const Stats s = stats(thisTopic);
            const size_t drawn = window->Picture1() ? window->Picture1()->log().size() : 0;
            std::printf("  %-3s %-50s set-up %6.2f ms, redraw median %6.2f worst %6.2f ms, %4zu drawing operations\n",
                qPrintable(label), qPrintable(window->Caption()), setUpMs, s.median, s.worst, drawn);
        }
        QApplication::processEvents();
        if (topics == 1)
            peakAfterFirstTopic = peakMemoryMb();
    };
    for (int index = first; index <= last; ++index) {
        bool notTopic = false;
        BrelmarkTreeIndex::instance().Contents(index, notTopic, true);
        TopicWindow* window = Shared.CurrentForm;
        if (notTopic || !window)
            continue;
        ++topics;
        window->ZOrder();
        timeTopic(window, QString::number(index), built.contains(window->name()), [window] { window->Proc_1(); });
    }
    if (onlyNodes) {
        std::fflush(stdout);
        vb::Windows::destroyAll();
        vb::SingleInstance::release();
        return 0;
    }
    // The topic windows no contents chapter opens: each of their sub-topics, by name.
    for (const QString& name : unlistedTopicWindows()) {
        TopicWindow* window = topicWindowByName(name);
        for (int sub = 0; window && sub < subTopicCount(*window); ++sub) {
            ++topics;
            timeTopic(window, QStringLiteral("#%1").arg(sub), true, [window, sub] { openOnSubTopic(*window, sub); });
        }
    }

    // The break-even chart, which the Charts menu opens: at its defaults, and at
    // its most units (a chart table of 1001 rows).
    BreakEven& breakEven = BreakEven::instance();
    for (int16_t units : { int16_t(300), int16_t(1000) }) {
        ++topics;
        timeTopic(&breakEven, QStringLiteral("BE"), true, [&breakEven, units] {
            openOnSubTopic(breakEven, 0);
            breakEven.UnitsEntered = units;
            breakEven.UnitsOfOutput = units;
        });
    }

    // The supply-and-demand window, which the Charts menu opens: each diagram of
    // its list at its defaults, and the market diagram with both sliders at
    // their far ends.
    SupplyDemand& supplyDemand = SupplyDemand::instance();
    for (int entry = 0; entry < SupplyDemand::DiagramCount; ++entry) {
        ++topics;
        timeTopic(&supplyDemand, QStringLiteral("SD%1").arg(entry), true, [&supplyDemand, entry] {
            supplyDemand.Show();
            supplyDemand.Combo1()->setCurrentIndex(entry);
            supplyDemand.Combo1_Click();
        });
    }
    ++topics;
    timeTopic(&supplyDemand, QStringLiteral("SD4"), true, [&supplyDemand] {
        supplyDemand.Slider1()->setValue(supplyDemand.Slider1()->minimum());
        supplyDemand.Slider2()->setValue(supplyDemand.Slider2()->maximum());
    });

    // The editors' recalculation: the equation editor's evaluation of one
    // expression, the algebra editor's four passes over its sample lines.
    std::vector<double> equation, algebra;
    EquationEditor& equationEditor = EquationEditor::instance();
    equationEditor.Show();
    equationEditor.EquationTextBox().setTextValue(
        QStringLiteral("(3 * a - 2 * b - 4) * (-a + 4 * b - 3) = Sqr(a * a) + 1E-4"));
    AlgebraEditor& algebraEditor = AlgebraEditor::instance();
    algebraEditor.Show();
    algebraEditor.Clear_Click(0);
    algebraEditor.Clear_Click(1);
    for (int r = 0; r < 20 * rounds; ++r) {
        QElapsedTimer t;
        t.start();
        equationEditor.results();
        equation.push_back(elapsedMs(t));
        t.restart();
        algebraEditor.results();
        algebra.push_back(elapsedMs(t));
    }

    // The graph editor's plot: at the defaults (three passes of 200 samples)
    // and over -1000 .. 1000 with "Range x/10" (three passes of 20000).
    std::vector<double> graphDefaults, graphWidest, graphWidestDrawn;
    GraphEditor& graphEditor = GraphEditor::instance();
    graphEditor.Show();
    for (int r = 0; r < 20 * rounds; ++r) {
        QElapsedTimer t;
        t.start();
        graphEditor.results();
        graphDefaults.push_back(elapsedMs(t));
    }
    const int defaultRows = graphEditor.MSChart1()->RowCount();
    graphEditor.RangeX1 = -GraphEditor::RangeLimit;
    graphEditor.RangeX2 = GraphEditor::RangeLimit;
    graphEditor.Check1().setValue(1);
    for (int r = 0; r < 2 * rounds; ++r) {
        QElapsedTimer t;
        t.start();
        graphEditor.results();
        graphWidest.push_back(elapsedMs(t));
        // The chart as the student then sees it: its view rebuilt and drawn.
        (void)graphEditor.MSChart1()->picture();
        graphWidestDrawn.push_back(elapsedMs(t));
    }

    // The hardware window's animation ticks: one raster pixel, one disc read-out.
    std::vector<double> rasterTick, discTick;
    ComputerHardware& hardware = ComputerHardware::instance();
    for (int subTopic : { 3, 8 }) {
        Shared.SubTopic(hardware.TopicSlot()) = subTopic;
        Shared.CurrentForm = &hardware;
        hardware.Proc_1();
        for (int r = 0; r < 100 * rounds; ++r) {
            QElapsedTimer t;
            t.start();
            if (subTopic == 3)
                hardware.Timer1_Timer();
            else
                hardware.Timer2_Timer();
            rasterise(&hardware);
            (subTopic == 3 ? rasterTick : discTick).push_back(elapsedMs(t));
        }
    }

    // The data-handling window: every sub-topic and page redrawn, and the
    // scanner's tick.
    std::vector<double> handlingRedraw, scannerTick;
    DataHandling& handling = DataHandling::instance();
    for (int subTopic = 0; subTopic <= DataHandling::BackupTopic; ++subTopic) {
        Shared.SubTopic(handling.TopicSlot()) = subTopic;
        Shared.CurrentForm = &handling;
        handling.Proc_1();
        const int pages = subTopic == DataHandling::ProcessingTopic ? 4 : subTopic == DataHandling::BackupTopic ? 3 : 1;
        for (int page = 0; page < pages; ++page) {
            for (int r = 0; r < 20 * rounds; ++r) {
                QElapsedTimer t;
                t.start();
                handling.results();
                rasterise(&handling);
                handlingRedraw.push_back(elapsedMs(t));
            }
            handling.Trigger_Click(0);
        }
        if (subTopic == DataHandling::DataEntryTopic) {
            for (int r = 0; r < 100 * rounds; ++r) {
                QElapsedTimer t;
                t.start();
                handling.Timer1_Timer();
                rasterise(&handling);
                scannerTick.push_back(elapsedMs(t));
            }
        }
    }

    // The longest list the sort draws: 25 values, up to 300 interchanges.
    std::vector<double> longSort;
    DataStructures& dataStructures = DataStructures::instance();
    Shared.SubTopic(dataStructures.TopicSlot()) = 0;
    dataStructures.Proc_1();
    dataStructures.DataItemCount = 25;
    for (int r = 0; r < 20 * rounds; ++r) {
        QElapsedTimer t;
        t.start();
        dataStructures.results();
        rasterise(&dataStructures);
        longSort.push_back(elapsedMs(t));
    }

    // The menus' windows the steps above did not open, as the menus open them:
    // the statistics editor, the programming window, the supply and demand chart.
    std::vector<double> menuWindows;
    const std::function<void()> menuClicks[] = { [&main] { main.editor_Click(4); }, [&main] { main.editor_Click(10); },
        [&main] { main.ChartSubMenu_Click(0); } };
    for (const auto& click : menuClicks) {
        QElapsedTimer t;
        t.start();
        click();
        QApplication::processEvents();
        menuWindows.push_back(elapsedMs(t));
    }

    const Stats all = stats(setUp), allRedraw = stats(redraw);
    const Stats builtSetUp = stats(setUpBuilt), builtRedraw = stats(redrawBuilt);
    std::printf("start-up (process start to main window shown): %.1f ms\n", startupMs);
    std::printf("topics opened: %d (%zu set-ups on built topic windows)\n", topics, setUpBuilt.size());
    std::printf("Proc_1 + results, all topics:   median %.2f ms, worst %.2f ms\n", all.median, all.worst);
    std::printf("results (redraw), all topics:   median %.2f ms, worst %.2f ms (%d rounds each)\n", allRedraw.median,
        allRedraw.worst, rounds);
    std::printf("Proc_1 + results, built topics: median %.2f ms, worst %.2f ms\n", builtSetUp.median, builtSetUp.worst);
    std::printf(
        "results (redraw), built topics: median %.2f ms, worst %.2f ms\n", builtRedraw.median, builtRedraw.worst);
    const Stats equationStats = stats(equation), algebraStats = stats(algebra);
    std::printf("equation editor results:        median %.3f ms, worst %.3f ms (shows %s)\n", equationStats.median,
        equationStats.worst, qPrintable(equationEditor.Label4().Caption()));
    std::printf("algebra editor, four passes:    median %.3f ms, worst %.3f ms (line 2 shows %s)\n",
        algebraStats.median, algebraStats.worst, qPrintable(algebraEditor.Label4()(1).Caption()));
    const Stats graphStats = stats(graphDefaults), widestStats = stats(graphWidest);
    std::printf("graph editor plot, defaults:    median %.3f ms, worst %.3f ms (%d rows)\n", graphStats.median,
        graphStats.worst, defaultRows);
    std::printf("graph editor plot, -1000..1000 with x/10: median %.2f ms, worst %.2f ms (%d rows, %s)\n",
        widestStats.median, widestStats.worst, graphEditor.MSChart1()->RowCount(),
        qPrintable(graphEditor.MSChart1()->settings().rowLabels.value(0)));
    const Stats drawnStats = stats(graphWidestDrawn);
    std::printf(
        "  the same with the chart drawn: median %.2f ms, worst %.2f ms\n", drawnStats.median, drawnStats.worst);
    const Stats rasterStats = stats(rasterTick), discStats = stats(discTick);
    std::printf(
        "hardware raster tick: median %.3f ms, worst %.3f ms; disc read-out tick: median %.3f ms, worst %.3f ms\n",
        rasterStats.median, rasterStats.worst, discStats.median, discStats.worst);
    const Stats handlingStats = stats(handlingRedraw), scannerStats = stats(scannerTick);
    std::printf("data handling redraw, every page: median %.3f ms, worst %.3f ms; scanner tick: median %.3f ms, worst "
                "%.3f ms\n",
        handlingStats.median, handlingStats.worst, scannerStats.median, scannerStats.worst);
    const Stats longSortStats = stats(longSort);
    std::printf(
        "sort of 25 values, redraw:      median %.3f ms, worst %.3f ms\n", longSortStats.median, longSortStats.worst);
    const Stats menuStats = stats(menuWindows);
    std::printf("statistics editor, programming, supply and demand opened by their menus: median %.2f ms, worst "
                "%.2f ms\n",
        menuStats.median, menuStats.worst);
    std::printf("peak memory (max resident set): after the first topic %.1f MB, after the whole tour %.1f MB\n",
        peakAfterFirstTopic, peakMemoryMb());
    std::printf("message boxes answered: %d\n", tutor.messageBoxes());

    std::fflush(stdout);
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    return 0;
}
