// Benchmark (plain main, offscreen): the statistics editor's redraw of each
// of its seven charts (DrawChart, the picture painted), with each kind's
// sample table and with the largest table a student can enter: sixteen rows
// of frequency 32767.
//
//   StatsBench [--rounds N]     (N redraws per chart and table, default 200)

#include "bench/BenchSupport.h"
#include "bench/OffscreenTutor.h"
#include "common/SharedState.h"
#include "editors/StatsEditor.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"
#include "shell/MDIForm1.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::elapsedMs;
using bench::stats;
using bench::Stats;

void choose(QComboBox& list, int index)
{
    list.setCurrentIndex(index);
    Q_EMIT list.activated(index);
}

// Times `rounds` redraws, each up to the painted picture (the picture
// paints every operation as it is recorded).
void measure(StatsEditor& editor, int rounds, const char* table)
{
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        editor.DrawChart();
        (void)editor.Picture1()->image();
        ms.push_back(elapsedMs(t));
    }
    const Stats s = stats(ms);
    std::printf("  %-38s %-10s DrawChart median %6.3f ms, worst %6.3f ms, %4zu drawing operations\n",
        qPrintable(editor.Combo1().currentText()), table, s.median, s.worst, editor.Picture1()->log().size());
}

} // namespace

int main(int argc, char** argv)
{
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    bench::OffscreenTutor tutor;
    const int rounds = bench::rounds(QApplication::arguments(), 200);
    bench::OffscreenTutor::registerEverything();
    MDIForm1::instance().Load();
    QApplication::processEvents();

    StatsEditor& editor = StatsEditor::instance();
    editor.Show();
    editor.activate();
    std::printf("statistics editor, %d redraws per chart and table:\n", rounds);
    for (int kind = 0; kind < StatsChartKinds; ++kind) {
        choose(editor.Combo1(), kind);
        measure(editor, rounds, "samples");
        if (editor.Combo2().isEnabled())
            choose(editor.Combo2(), editor.Combo2().count() - 1);
        // The window's own writes, as a student's entries arrive.
        for (int i = 0; i < StatsEditor::Rows; ++i) {
            Shared.SuppressInput = false;
            editor.Freq()(i).setCaption(QStringLiteral("32767"));
        }
        measure(editor, rounds, "16 x 32767");
        QApplication::processEvents();
    }
    std::printf("message boxes answered: %d\n", tutor.messageBoxes());

    std::fflush(stdout);
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    return 0;
}
