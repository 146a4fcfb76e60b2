// The statistics editor's tables and charts: a table of captions (numbers of
// every size, signs, exponents, blanks and stray characters), any row count
// and every chart kind. Every point drawn must be a finite number and no text
// may show "Infinity" or "NaN"; a crash or sanitizer report is a finding.
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "editors/StatsCharts.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A caption as the table could hold one: mostly numbers, some odd texts.
QString caption(FuzzInput& in)
{
    switch (in.byte() % 4) {
    case 0:
        return vb::Str(double(int16_t(in.raw<int16_t>())));
    case 1: {
        const double v = in.raw<double>();
        return std::isfinite(v) ? vb::Str(v) : QStringLiteral("0");
    }
    case 2: {
        static const char pieces[] = "0123456789-+.E ()e,";
        QString text;
        for (int i = in.byte() % 10; i > 0; --i)
            text += QLatin1Char(pieces[in.byte() % (sizeof pieces - 1)]);
        return text;
    }
    default:
        return QString::number(in.byte());
    }
}

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 2048;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    static vb::PictureBox* pic = [] {
        auto* p = new vb::PictureBox;
        p->resize(581, 445);
        return p;
    }();
    FuzzInput in(data, size);
    const int kind = in.byte() % StatsChartKinds;
    StatsTable table;
    table.lastRow = 4 + in.byte() % 12;
    for (int i = 0; i < 16; ++i) {
        table.values << caption(in);
        table.values1 << caption(in);
        table.freq << caption(in);
    }
    table.readCaptions();
    Shared.CurrentPicture = pic;
    pic->Cls();
    pic->clearLog();
    usePicture(pic, 1.0f, 0);
    try {
        drawStatsChart(kind, table);
    } catch (const vb::VbError&) {
        // a drawing the old runtime would have stopped with its error
    }
    for (const vb::PictureOp& op : pic->log()) {
        const bool broken = !finite(op.p1) || !finite(op.p2) || !std::isfinite(op.radius) || !std::isfinite(op.start)
            || !std::isfinite(op.end) || op.text.contains(QStringLiteral("Infinity"))
            || op.text.contains(QStringLiteral("NaN"));
        if (broken) {
            std::fprintf(stderr, "chart %d: operation %d at (%g, %g)-(%g, %g), radius %g, angles %g to %g, text '%s'\n",
                kind, int(op.kind), op.p1.x(), op.p1.y(), op.p2.x(), op.p2.y(), double(op.radius), double(op.start),
                double(op.end), qPrintable(op.text));
            for (int i = 0; i <= table.lastRow; ++i)
                std::fprintf(stderr, "  row %d: '%s' '%s' '%s'\n", i, qPrintable(table.values[i]),
                    qPrintable(table.values1[i]), qPrintable(table.freq[i]));
            std::abort();
        }
    }
    return 0;
}
