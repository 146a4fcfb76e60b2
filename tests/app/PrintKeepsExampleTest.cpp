// Printing and copying draw the window again at the standard size and back: a
// drawing made from random numbers puts the example on screen on the page and
// on the clipboard, and the window keeps it.
#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/MDIForm1.h"
#include "tests/support/CloseBox.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TopicRoads.h"

#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

namespace TEST_FILE {

namespace {

constexpr int PrintButton = 1;
constexpr int CopyButton = 2;

// Every sub-topic whose drawing takes random numbers, and those whose
// window holds what a drawing could be tempted to write back.
struct RandomExample {
    const char* window;
    int subTopic;
};

constexpr RandomExample RandomExamples[] = {
    { "DataAnalysis", 1 }, // standard deviation
    { "DataAnalysis", 2 }, // pie chart
    { "DataAnalysis", 3 }, // probability tree
    { "DataAnalysis", 4 }, // addition law
    { "DataAnalysis", 5 }, // multiplication law: a throw at every drawing
    { "DataAnalysis", 6 }, // quartiles
    { "DataAnalysis", 7 }, // cumulative frequency
    { "DataAnalysis", 9 }, // sampling theory
    { "DataAnalysis", 11 }, // moving average
    { "DataAnalysis", 12 }, // seasonality
    { "DataStructures", 0 }, // sorting
    { "DataStructures", 1 }, // merging
    { "DataFiles", 3 }, // hash tables
    { "DataFiles", 7 }, // cyclic redundancy check
    { "CircleAngles", 3 }, // tangent
    { "CircleAngles", 4 }, // arc
    { "CircleAngles", 5 }, // arc length
    { "CircleAngles", 6 }, // segment
    { "CircleAngles", 7 }, // segment area
    { "CircleAngles", 8 }, // sector area
    { "Algebra0", 3 }, // order of operations
    { "Algebra0", 6 }, // combining like terms
    { "LinearEquations", 4 }, // the examples buttons' equations
    { "LinearEquations", 5 }, { "LinearEquations", 6 }, { "TriangleAngles", 0 }, { "TriangleAngles", 1 },
    { "TriangleAngles", 2 }, { "TriangleAngles", 3 }, { "NumberSystems", 12 }, // matrices
    { "NumberSystems", 13 }, { "ComputerHardware", 4 }, // video memory
    { "ComputerHardware", 5 }, { "ComputerHardware", 6 }, { "ComputerProgramming", 9 }, // procedures
    { "TriangleRatios", 4 }, // a side by sine: the figure works the angle again from its sides
    { "DataStructures", 6 }, // linked list: the free rows' pointers
};

// The picture's texts and then the calculations panel's, in drawing order.
QStringList textsOf(TopicWindow& window)
{
    QStringList texts = drawn::allTexts(window.Picture1());
    if (window.Calcbox())
        texts += drawn::allTexts(window.Calcbox());
    return texts;
}

// The texts of what the page shows: the picture, and the calculations panel
// where the window offers it.
QStringList printedTextsOf(TopicWindow& window)
{
    QStringList texts = drawn::allTexts(window.Picture1());
    if (Shared.ToolbarFlagCalc && window.Calcbox())
        texts += drawn::allTexts(window.Calcbox());
    return texts;
}

// Where two lists of texts part: the first text of each that differs.
std::string firstDifference(const QStringList& before, const QStringList& after)
{
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        const QString was = before.value(i, QStringLiteral("(none)"));
        const QString now = after.value(i, QStringLiteral("(none)"));
        if (was != now)
            return "text " + std::to_string(i) + ": \"" + was.toStdString() + "\" became \"" + now.toStdString() + "\"";
    }
    return "the same";
}

// The numbers a text holds, each as written.
QStringList numbersIn(const QString& text)
{
    // ".5" is a number, the "10" of "No.10" is one too.
    static const QRegularExpression number(QStringLiteral("(?<![\\w.])\\.\\d+|\\d+(?:\\.\\d+)?"));
    QStringList numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        numbers << match.captured();
    return numbers;
}

QString textOfPdf(const QString& pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
    if (!reader.waitForFinished(30000))
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

class PrintKeepsExample : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
        MDIForm1::instance().Load();
        MDIForm1::instance().mainWindow()->show();
    }
    void TearDown() override
    {
        vb::Printer::setPdfOutput(QString());
        ProgramTest::TearDown();
    }
    // A student's click on a toolbar button.
    static void clickToolbar(int button)
    {
        auto* toolbar = MDIForm1::instance().mainWindow()->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        ASSERT_NE(toolbar, nullptr);
        QWidget* widget = toolbar->widgetForAction(MDIForm1::instance().Toolbar1Button(button));
        ASSERT_NE(widget, nullptr);
        runQueuedEvents();
        ASSERT_TRUE(widget->isVisible()) << "toolbar button " << button << " is hidden";
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    MessageRecorder messages;
};

TEST_F(PrintKeepsExample, ThePagePrintedAndCopiedIsTheExampleOnScreenAndTheWindowKeepsIt)
{
    for (const RandomExample& row : RandomExamples) {
        SCOPED_TRACE(std::string(row.window) + " sub-topic " + std::to_string(row.subTopic));
        TopicWindow* window = topicWindowByName(QString::fromLatin1(row.window));
        ASSERT_NE(window, nullptr);
        window->Show();
        openSubTopic(*window, row.subTopic);
        const QStringList before = textsOf(*window);
        const QStringList onScreen
            = numbersIn(printedTextsOf(*window).join(u' ').normalized(QString::NormalizationForm_KC));
        ASSERT_FALSE(onScreen.isEmpty());

        const QString pdf = testOutputDir() + QStringLiteral("/keeps-example-") + QString::fromLatin1(row.window)
            + QString::number(row.subTopic) + QStringLiteral(".pdf");
        QFile::remove(pdf);
        vb::Printer::setPdfOutput(pdf);
        clickToolbar(PrintButton);
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(textsOf(*window), before) << "after printing, " << firstDifference(before, textsOf(*window));

        // Every number the printed views show is on the page (a text drawn
        // twice over itself reads once there).
        const QStringList onPage = numbersIn(textOfPdf(pdf));
        for (const QString& number : onScreen)
            EXPECT_TRUE(onPage.contains(number)) << qPrintable(number) << " is not on the page";

        clickToolbar(CopyButton);
        EXPECT_EQ(textsOf(*window), before) << "after copying, " << firstDifference(before, textsOf(*window));
        window->Unload();
    }
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.messages().front().text);
}

} // namespace

} // namespace TEST_FILE
