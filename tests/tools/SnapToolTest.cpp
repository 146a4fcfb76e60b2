// The picture tool as a person runs it: on the --window road every option
// acts (timer ticks, an extra button pressed by its caption), and an option it
// cannot carry out is refused with a message and exit code 2, saving nothing.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace TEST_FILE {

namespace {

struct SnapRun {
    int exitCode = -1;
    QString errors;
    QDir out;
};

class SnapToolTest : public ::testing::Test {
protected:
    SnapRun snap(QStringList arguments)
    {
        folders_.push_back(std::make_unique<QTemporaryDir>());
        SnapRun run;
        run.out = QDir(folders_.back()->path());
        arguments << QStringLiteral("--out") << run.out.path();
        QProcess tool;
        tool.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        tool.start(QStringLiteral(SNAP_TOOL), arguments);
        EXPECT_TRUE(tool.waitForFinished(120000)) << arguments.join(' ').toStdString();
        run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        run.errors = QString::fromLocal8Bit(tool.readAllStandardError());
        return run;
    }
    static QImage picture(const SnapRun& run, const QString& name)
    {
        const QImage image(run.out.filePath(name));
        EXPECT_FALSE(image.isNull()) << name.toStdString() << " was not saved";
        return image;
    }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> folders_;
};

// A step on the window road changes the picture: timer ticks (the flat
// panel's raster runs on a timer from its set-up) and an extra button pressed
// by its caption (the algebra rules step on to the next rule).
TEST_F(SnapToolTest, StepsOnTheWindowRoadChangeThePicture)
{
    const struct {
        const char* window;
        const char* sub;
        const char* option;
        const char* value;
    } cases[] = {
        { "ComputerHardware", "3", "--ticks", "2" },
        { "Algebra0", "2", "--action", "Next Example" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const QStringList window { "--window", c.window, "--sub", c.sub };
        const SnapRun before = snap(window);
        const SnapRun after = snap(QStringList(window) << c.option << c.value);
        ASSERT_EQ(before.exitCode, 0) << before.errors.toStdString();
        ASSERT_EQ(after.exitCode, 0) << after.errors.toStdString();
        const QString name = QStringLiteral("window-%1-sub%2-picture.png").arg(c.window, c.sub);
        EXPECT_NE(picture(before, name), picture(after, name));
    }
}

TEST_F(SnapToolTest, AnOptionItCannotCarryOutIsRefused)
{
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        { { "--window", "CircleAngles", "--sub", "4", "--click", "3" }, "button 3 is not shown" },
        { { "--window", "CircleAngles", "--sub", "4", "--action", "No Such Button" },
            "no button No Such Button is shown and enabled" },
        { { "--window", "CircleAngles", "--sub", "4", "--sample", "1" }, "--sample needs the programming window" },
        { { "--window", "CircleAngles", "--sub", "4", "--drop", "100" }, "the window has no object to drop" },
        { { "--window", "CircleAngles", "--sub", "4", "--slider", "3" }, "the window has no slider" },
        { { "--window", "CircleAngles", "--sub", "4", "--check", "Check1" }, "the window has no check box Check1" },
        { { "--window", "CircleAngles", "--sub", "4", "--enter", "Nothing=3" }, "Nothing is not shown or not enabled" },
        { { "--window", "CircleAngles", "--sub", "4", "--ticks" }, "--ticks needs a value" },
        { { "--window", "CircleAngles", "--sub", "4", "--frobnicate", "1" }, "unknown option --frobnicate" },
        { { "--window", "NoSuchWindow" }, "no window is registered as NoSuchWindow" },
        { { "38", "--sub", "1" }, "--sub needs --window: a topic of the contents opens on its own sub-topic" },
        { { "38", "1", "2", "3", "4" }, "prompt 3 is not shown" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const SnapRun run = snap(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        EXPECT_TRUE(run.out.entryList(QDir::Files).isEmpty()) << run.out.entryList().join(' ').toStdString();
    }
}

} // namespace

// The list that pictures of every window start from: windows no chapter
// opens, each with its sub-topic count, and no window a chapter opens.
TEST(SnapToolListTest, ListsTheWindowsNoChapterOpensWithTheirSubTopics)
{
    QProcess tool;
    tool.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    tool.start(QStringLiteral(SNAP_TOOL), { QStringLiteral("--list-windows") });
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const char* line : { "Algebra0 8", "BreakEven 1", "EquationEditor 0", "Instr_1 12", "SupplyDemand 5" })
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line << " in " << lines.join(" | ").toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QLatin1String("ComputerHardware ")))
            << "a chapter's window: " << line.toStdString();
}

} // namespace TEST_FILE
