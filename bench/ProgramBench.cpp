// Speed of a RUN click in the programming window: each sample program
// translated and run, its input boxes answered at once, in an engine that is
// kept from run to run as the window keeps it.
//
//   ProgramBench [--rounds N]     (N runs of each sample, default 50)

#include "bench/BenchSupport.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramRun.h"
#include "editors/ProgramSamples.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Processor time of this thread: the machine may be shared, and waiting for a
// core is not the run's time.
double threadMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = bench::rounds(app.arguments(), 50);

    qsizetype printed = 0;
    OutputObject().setSinks([&](const QString& appended) { printed += appended.size(); }, [] {});
    ProgramRunner runner;
    runner.setInputBoxHandler([](const QString&, const QString&, const QString&) { return QStringLiteral("3"); });

    std::vector<double> all;
    int failures = 0;
    std::printf("%-20s %10s %10s   (ms per translate and run, %d runs each)\n", "sample", "median", "worst", rounds);
    for (int k = 1; k <= ProgramSampleCount; ++k) {
        const QString text = ProgramSample(k);
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) {
            const double start = threadMs();
            failures += runner.run(text).has_value() ? 1 : 0;
            times.push_back(threadMs() - start);
        }
        const bench::Stats sample = bench::stats(times);
        std::printf("%-20s %10.3f %10.3f\n", qPrintable(ProgramSampleList().at(k)), sample.median, sample.worst);
        all.insert(all.end(), times.begin(), times.end());
    }
    const bench::Stats overall = bench::stats(all);
    std::printf("%-20s %10.3f %10.3f   (targets: median < 1 ms, worst < 16 ms) [%lld characters, %d errors]\n",
        "all samples", overall.median, overall.worst, static_cast<long long>(printed), failures);
    OutputObject().setSinks({}, {});
    return failures == 0 ? 0 : 1;
}
