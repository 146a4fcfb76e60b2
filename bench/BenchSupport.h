#pragma once
// What every benchmark reports: the median and worst of its timings, and how
// many rounds the command line asks for.

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace bench {

struct Stats {
    double median = 0;
    double worst = 0;
};

inline Stats stats(std::vector<double> ms)
{
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    return { ms[ms.size() / 2], ms.back() };
}

inline double elapsedMs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1.0e6;
}

// "--rounds N" among the arguments, else the benchmark's own default.
inline int rounds(const QStringList& args, int byDefault)
{
    const qsizetype at = args.indexOf(QStringLiteral("--rounds"));
    return at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : byDefault;
}

} // namespace bench
