#include "tests/support/MessageCheck.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

// Lines Qt prints about the machine the tests run on, not about the program:
// - the offscreen platform's "This plugin does not support raise()" and
//   "... propagateSizeHints()": it has no window manager to ask;
// - QStandardPaths warning that the machine has no runtime folder
//   (XDG_RUNTIME_DIR): QGuiApplication's platform start-up asks for it before
//   any test runs, and so does the single-instance lock's default folder. To
//   go once the start-up no longer asks Qt for that folder.
const char* const MachineLines[] = {
    "This plugin does not support ",
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

QMutex g_mutex;
QStringList g_recorded;
std::map<QString, int> g_expected; // start of an expected message -> times seen
QtMessageHandler g_previous = nullptr;

bool isMachineLine(const QString& text)
{
    for (const char* start : MachineLines)
        if (text.startsWith(QLatin1String(start)))
            return true;
    return false;
}

const char* typeName(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    default:
        return "message";
    }
}

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !isMachineLine(text)) {
        QMutexLocker lock(&g_mutex);
        bool expected = false;
        for (auto& [start, seen] : g_expected)
            if (text.startsWith(start)) {
                ++seen;
                expected = true;
            }
        if (!expected)
            g_recorded << QStringLiteral("%1: %2").arg(QLatin1String(typeName(type)), text);
    }
    if (g_previous)
        g_previous(type, context, text);
}

QStringList takeRecorded()
{
    QMutexLocker lock(&g_mutex);
    QStringList taken;
    taken.swap(g_recorded);
    return taken;
}

class FailOnMessages : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const QString& message : takeRecorded())
            ADD_FAILURE() << "Qt " << message.toStdString();
    }
};

} // namespace

void installMessageCheck()
{
    g_previous = qInstallMessageHandler(recordMessage);
    // Appended after the result printer: a test's end reaches the listeners in
    // reverse order, so the failure is added before the test's result is printed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailOnMessages);
}

bool noMessagesLeft()
{
    const QStringList left = takeRecorded();
    for (const QString& message : left)
        fprintf(stderr, "Qt %s outside any test\n", qPrintable(message));
    return left.isEmpty();
}

ExpectedMessage::ExpectedMessage(QString start)
    : start_(std::move(start))
{
    QMutexLocker lock(&g_mutex);
    g_expected[start_] = 0;
}

ExpectedMessage::~ExpectedMessage()
{
    int seen = 0;
    {
        QMutexLocker lock(&g_mutex);
        seen = g_expected[start_];
        g_expected.erase(start_);
    }
    if (seen == 0)
        ADD_FAILURE() << "Expected a Qt message starting \"" << start_.toStdString() << "\"; none came";
}
