// Benchmark (whole processes, offscreen): the bare Qt MDI program beside the
// tutor's own start-up that opens one topic and saves its pictures
// (`brelmark-snap 38`, "Addition" of Number Systems). The two run in turn,
// one warm-up pair first, then N pairs; for each the median wall time and
// peak resident memory (from wait4), and the tutor's ratios to the bare one.
//
//   StartupBench [--rounds N]     (N pairs, default 7)

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double wallMs = 0;
    double peakMb = 0;
};

struct Median {
    double wallMs = 0;
    double peakMb = 0;
};

// Runs the program to its end with its output discarded; false when it could
// not start or did not end with status 0.
bool runOnce(const std::vector<std::string>& command, Run& run)
{
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage { };
    pid_t ended = -1;
    do
        ended = wait4(child, &status, 0, &usage);
    while (ended < 0 && errno == EINTR);
    const auto finished = std::chrono::steady_clock::now();
    run.wallMs = std::chrono::duration<double, std::milli>(finished - started).count();
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Median medianOf(const std::vector<Run>& runs)
{
    std::vector<double> wall, peak;
    for (const Run& run : runs) {
        wall.push_back(run.wallMs);
        peak.push_back(run.peakMb);
    }
    return { median(wall), median(peak) };
}

int pairsAsked(int argc, char** argv, int byDefault)
{
    for (int at = 1; at + 1 < argc; ++at)
        if (std::strcmp(argv[at], "--rounds") == 0)
            return std::max(1, std::atoi(argv[at + 1]));
    return byDefault;
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = pairsAsked(argc, argv, 7);
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path here = fs::canonical("/proc/self/exe", failed).parent_path();
    const std::string bare = (here / "BareMdiWindow").string();
    const std::string snap = (here.parent_path() / "tools" / "brelmark-snap").string();
    char folder[] = "/tmp/startup-bench-XXXXXX";
    if (failed || !mkdtemp(folder)) {
        std::fprintf(stderr, "StartupBench: no program folder or temporary folder\n");
        return 1;
    }
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::vector<std::string> bareCommand { bare };
    const std::vector<std::string> snapCommand { snap, "38", "--out", folder };
    std::vector<Run> bareRuns, snapRuns;
    int failures = 0;
    for (int pair = 0; pair <= pairs; ++pair) {
        Run bareRun, snapRun;
        failures += !runOnce(bareCommand, bareRun);
        failures += !runOnce(snapCommand, snapRun);
        if (pair == 0)
            continue; // the warm-up pair fills the file cache
        bareRuns.push_back(bareRun);
        snapRuns.push_back(snapRun);
    }
    fs::remove_all(folder, failed);
    if (failures) {
        std::fprintf(stderr, "StartupBench: %d runs failed (%s, %s)\n", failures, bare.c_str(), snap.c_str());
        return 1;
    }

    const Median b = medianOf(bareRuns), s = medianOf(snapRuns);
    std::printf("start-up, %d pairs in turn after one warm-up pair, medians:\n", pairs);
    std::printf("  bare Qt MDI window:              wall %7.1f ms, peak memory %6.1f MB\n", b.wallMs, b.peakMb);
    std::printf("  brelmark-snap 38 (open, save):   wall %7.1f ms, peak memory %6.1f MB\n", s.wallMs, s.peakMb);
    std::printf("  ratio to the bare window:        wall %7.2fx,   peak memory %6.2fx\n", s.wallMs / b.wallMs,
        s.peakMb / b.peakMb);
    return 0;
}
