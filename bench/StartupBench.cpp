// Benchmark (whole processes, offscreen): the bare Qt MDI program beside the
// tutor's start-up to its main window shown (TutorStartup), and beside the
// tutor opening one topic and saving its pictures (`brelmark-snap 38`,
// "Addition" of Number Systems). The three run in turn, one warm-up round
// first, then N rounds; for each the median wall time and peak resident
// memory (from wait4), and the tutor's ratios to the bare one.
//
//   StartupBench [--rounds N]     (N rounds, default 7)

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

int roundsAsked(int argc, char** argv, int byDefault)
{
    for (int at = 1; at + 1 < argc; ++at)
        if (std::strcmp(argv[at], "--rounds") == 0)
            return std::max(1, std::atoi(argv[at + 1]));
    return byDefault;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = roundsAsked(argc, argv, 7);
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path here = fs::canonical("/proc/self/exe", failed).parent_path();
    const std::string bare = (here / "BareMdiWindow").string();
    const std::string tutor = (here / "TutorStartup").string();
    const std::string snap = (here.parent_path() / "tools" / "brelmark-snap").string();
    char folder[] = "/tmp/startup-bench-XXXXXX";
    if (failed || !mkdtemp(folder)) {
        std::fprintf(stderr, "StartupBench: no program folder or temporary folder\n");
        return 1;
    }
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::vector<std::string> bareCommand { bare };
    const std::vector<std::string> tutorCommand { tutor };
    const std::vector<std::string> snapCommand { snap, "38", "--out", folder };
    std::vector<Run> bareRuns, tutorRuns, snapRuns;
    int failures = 0;
    for (int round = 0; round <= rounds; ++round) {
        Run bareRun, tutorRun, snapRun;
        failures += !runOnce(bareCommand, bareRun);
        failures += !runOnce(tutorCommand, tutorRun);
        failures += !runOnce(snapCommand, snapRun);
        if (round == 0)
            continue; // the warm-up round fills the file cache
        bareRuns.push_back(bareRun);
        tutorRuns.push_back(tutorRun);
        snapRuns.push_back(snapRun);
    }
    fs::remove_all(folder, failed);
    if (failures) {
        std::fprintf(
            stderr, "StartupBench: %d runs failed (%s, %s, %s)\n", failures, bare.c_str(), tutor.c_str(), snap.c_str());
        return 1;
    }

    const Median b = medianOf(bareRuns), t = medianOf(tutorRuns), s = medianOf(snapRuns);
    std::printf("start-up, %d rounds in turn after one warm-up round, medians:\n", rounds);
    std::printf("  bare Qt MDI window:                wall %7.1f ms, peak memory %6.1f MB\n", b.wallMs, b.peakMb);
    std::printf("  tutor to its main window shown:    wall %7.1f ms, peak memory %6.1f MB  (%.2fx, %.2fx)\n", t.wallMs,
        t.peakMb, t.wallMs / b.wallMs, t.peakMb / b.peakMb);
    std::printf("  brelmark-snap 38 (one topic, three pictures saved):\n"
                "                                     wall %7.1f ms, peak memory %6.1f MB  (%.2fx, %.2fx)\n",
        s.wallMs, s.peakMb, s.wallMs / b.wallMs, s.peakMb / b.peakMb);
    return 0;
}
