/*
 * Runs a private X server and window manager as child processes and drives them with the standard
 * X command-line tools. start() launches Xvfb, learns the display number it chose through a pipe,
 * then launches openbox on that display and waits until the window-manager check property appears
 * on the root window. stop() and the destructor end both children. Each query runs xprop or
 * xwininfo through popen and picks values out of their text with regular expressions, and each
 * input action runs one xdotool command through the shell, all on display_ as a successful start()
 * set it.
 */
#include "tests/desktop/XSession.h"

#include <QByteArray>
#include <QRegularExpression>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Starts a program that dies with this process, so a crashed test run leaves
// no server behind. `keepFd` stays open in the child (-1: none).
pid_t spawn(const std::vector<std::string>& args, const QString& display, int keepFd)
{
    // In the parent this returns the child's pid, or -1 if fork failed; only the child goes on to
    // set itself up and exec.
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // An empty display leaves DISPLAY as inherited, which is how Xvfb itself is started.
    if (!display.isEmpty())
        setenv("DISPLAY", display.toLocal8Bit().constData(), 1);
    // All three standard streams go to /dev/null, so the children's output never mixes with the
    // test output.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // Descriptors 3 to 255 are closed except keepFd, so the pipe's write end handed to Xvfb stays
    // open there while other inherited descriptors in that range do not reach the child.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd)
            close(fd);
    // argv points into the strings of `args`; they remain valid because exec is called before this
    // function returns.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if exec failed; 127 is the shell's exit code for a command that was not found,
    // and _exit skips the parent's atexit handlers and stdio flushing.
    _exit(127);
}

// Asks the child to end, polls every 10 ms for up to 5 s, then kills it and waits. A pid of 0 or
// less means nothing is running and is left alone; setting pid to 0 afterwards makes a second
// stop(), such as the destructor's after an explicit one, do nothing.
void terminate(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // waitpid gives 0 while the child runs; the pid once it is reaped, or -1 on error, ends the
    // loop.
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = 0;
}

// True once the child has been reaped, and also when waitpid fails; a reaped child must not reach
// terminate() again, so callers then set its pid to 0.
bool exited(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) != 0;
}

} // namespace

bool XSession::start(QSize screen, QString& error)
{
    int fds[2];
    if (pipe(fds) != 0) {
        error = QStringLiteral("no pipe");
        return false;
    }
    // The server picks a free display number and writes it to the pipe once
    // it accepts connections.
    const std::string size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()).toStdString();
    server_ = spawn(
        { "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp" }, QString(), fds[1]);
    // The parent closes its own copy of the write end; otherwise read() would never see end of
    // file when Xvfb dies before writing.
    close(fds[1]);
    std::string number;
    pollfd wait { fds[0], POLLIN, 0 };
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // Reads the number one byte at a time until a newline, end of file or the 20 s deadline: Xvfb
    // writing "3\n" leaves number "3" and display ":3".
    while (Clock::now() < deadline) {
        if (poll(&wait, 1, 100) > 0) {
            char c = 0;
            const ssize_t n = read(fds[0], &c, 1);
            if (n <= 0 || c == '\n')
                break;
            number += c;
        } else if (exited(server_)) {
            server_ = 0;
            break;
        }
    }
    close(fds[0]);
    // A timeout, an early exit and an empty line all end here, and stop() ends a server that may
    // still be running.
    if (number.empty()) {
        error = QStringLiteral("Xvfb did not start");
        stop();
        return false;
    }
    display_ = QStringLiteral(":") + QString::fromStdString(number);

    // The window manager has taken the screen once it names itself on the root.
    // On a loaded machine openbox now and then gives up at start-up (seen when
    // several test programs start their servers at once), so it gets a few
    // tries before the session counts as broken.
    constexpr int ManagerTries = 3;
    int exits = 0;
    const auto managerDeadline = Clock::now() + std::chrono::seconds(20);
    // Every check in the loop runs xprop on the root window, so each round also waits for that
    // process to finish.
    manager_ = spawn({ "openbox", "--sm-disable" }, display_, -1);
    while (Clock::now() < managerDeadline) {
        // xprop prints "window id # 0x..." for this property only once a window manager has set
        // it.
        if (property(0, "_NET_SUPPORTING_WM_CHECK").contains(QStringLiteral("window id")))
            return true;
        // All tries share the 20 s deadline; a restart follows a 200 ms pause, and the third exit
        // gives up.
        if (exited(manager_)) {
            manager_ = 0;
            if (++exits == ManagerTries)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            manager_ = spawn({ "openbox", "--sm-disable" }, display_, -1);
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Reached on the third exit or at the deadline; in the latter case openbox may still be
    // running, and stop() ends it together with the server.
    error = QStringLiteral("openbox did not take the display (it stopped %1 times)").arg(exits);
    stop();
    return false;
}

// The window manager is ended before the server it is connected to.
void XSession::stop()
{
    terminate(manager_);
    terminate(server_);
}

namespace {
// popen rather than QProcess: this also runs before the application exists.
QString commandOutput(const QString& command)
{
    // Reads the command's whole standard output; a failed popen and a command that prints nothing
    // both give an empty string.
    FILE* pipe = popen(command.toLocal8Bit().constData(), "r");
    if (!pipe)
        return QString();
    QByteArray out;
    char buffer[512];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, qsizetype(n));
    pclose(pipe);
    return QString::fromLocal8Bit(out);
}
} // namespace

QString XSession::property(unsigned long window, const char* name) const
{
    // Window 0 selects the root; any other id is passed to -id in decimal. stderr is discarded, so
    // an unknown window or property yields empty or partial text rather than an error.
    const QString command = QStringLiteral("xprop -display %1 %2 %3 2>/dev/null")
                                .arg(display_, window ? QStringLiteral("-id %1").arg(window) : QStringLiteral("-root"),
                                    QString::fromLatin1(name));
    return commandOutput(command);
}

namespace {
// Collects every hexadecimal number in the text in order: "window id # 0x600004, 0x800003" gives
// {0x600004, 0x800003}, and text without one gives an empty list.
QList<unsigned long> windowIds(const QString& text)
{
    QList<unsigned long> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    auto it = hex.globalMatch(text);
    while (it.hasNext())
        ids.append(it.next().captured(0).toULong(nullptr, 16));
    return ids;
}
} // namespace

QList<unsigned long> XSession::stacking() const
{
    return windowIds(property(0, "_NET_CLIENT_LIST_STACKING"));
}

unsigned long XSession::activeWindow() const
{
    const QList<unsigned long> ids = windowIds(property(0, "_NET_ACTIVE_WINDOW"));
    // 0 when the property is absent or lists no window.
    return ids.isEmpty() ? 0 : ids.first();
}

// Runs one xprop per managed window to read its _NET_WM_PID; windows that set no pid never match.
QList<unsigned long> XSession::windowsOf(qint64 pid) const
{
    QList<unsigned long> ours;
    static const QRegularExpression number(QStringLiteral("= (\\d+)"));
    for (unsigned long id : windowIds(property(0, "_NET_CLIENT_LIST"))) {
        const QRegularExpressionMatch m = number.match(property(id, "_NET_WM_PID"));
        if (m.hasMatch() && m.captured(1).toLongLong() == pid)
            ours.append(id);
    }
    return ours;
}

QString XSession::title(unsigned long window) const
{
    // The greedy group takes everything from the first '= "' up to the closing quote at the end of
    // the trimmed output; output that is no quoted string gives an empty title.
    static const QRegularExpression quoted(QStringLiteral("= \"(.*)\"$"));
    const QRegularExpressionMatch m = quoted.match(property(window, "_NET_WM_NAME").trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

QRect XSession::geometry(unsigned long window) const
{
    const QString command = QStringLiteral("xwininfo -display %1 -id %2 2>/dev/null").arg(display_).arg(window);
    const QString text = commandOutput(command);
    // Each field is read from xwininfo's "Name: value" lines; a missing field gives 0, so an
    // unknown window yields an empty rectangle at the origin.
    const auto value = [&](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QString::fromLatin1(name)));
        const QRegularExpressionMatch m = line.match(text);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
}

namespace {
bool runXdotool(const QString& display, const QString& arguments)
{
    // The arguments reach the shell unquoted, so callers must quote anything holding spaces or
    // shell characters; the result is true only when the command exits with status 0.
    const QString command = QStringLiteral("DISPLAY=%1 xdotool %2").arg(display, arguments);
    return std::system(command.toLocal8Bit().constData()) == 0;
}
} // namespace

bool XSession::moveMouse(QPoint global) const
{
    return runXdotool(display_, QStringLiteral("mousemove %1 %2").arg(global.x()).arg(global.y()));
}

bool XSession::click(QPoint global) const
{
    return runXdotool(display_, QStringLiteral("mousemove %1 %2 click 1").arg(global.x()).arg(global.y()));
}

bool XSession::keys(const QString& names) const
{
    return runXdotool(display_, QStringLiteral("key --delay 50 %1").arg(names));
}

bool XSession::type(const QString& text) const
{
    QString quoted = text;
    // Single quotes around the text keep the shell from reading it; each inner quote closes,
    // escapes and reopens them, so it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return runXdotool(display_, QStringLiteral("type --delay 20 '%1'").arg(quoted));
}

bool XSession::drag(QPoint from, QPoint to) const
{
    QString steps;
    // Four moves to the quarter points, each followed by a 50 ms pause: from (100,100) to
    // (200,140) they go to (125,110), (150,120), (175,130) and (200,140), so the last lands
    // exactly on `to`.
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = from + (to - from) * i / 4;
        steps += QStringLiteral(" mousemove %1 %2 sleep 0.05").arg(at.x()).arg(at.y());
    }
    return runXdotool(
        display_, QStringLiteral("mousemove %1 %2 mousedown 1%3 mouseup 1").arg(from.x()).arg(from.y()).arg(steps));
}

QList<int> XSession::frameExtents(unsigned long window) const
{
    QList<int> extents;
    // Needs all four comma-separated numbers; an absent property gives an empty list, not four
    // zeros.
    static const QRegularExpression number(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch m = number.match(property(window, "_NET_FRAME_EXTENTS"));
    if (m.hasMatch())
        for (int i = 1; i <= 4; ++i)
            extents.append(m.captured(i).toInt());
    return extents;
}
