// The toolbar commands on every registered topic window: printing gives one
// page with the caption, copying and the viewers work, and zoom comes back.
#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/FrameWindow.h"
#include "frame/ToolbarActions.h"
#include "platform/Printer.h"
#include "shell/MDIForm1.h"
#include "tests/support/TestSupport.h"
#include "windows/Theory.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QProcess>

namespace TEST_FILE {

namespace {

class ToolbarOnTopics : public ProgramTest {
protected:
    // Clears the PDF output so that later tests do not print into the last file this test named.
    void TearDown() override
    {
        vb::Printer::setPdfOutput(QString());
        ProgramTest::TearDown();
    }
};

TEST_F(ToolbarOnTopics, EveryCommandWorksOnEveryTopicWindow)
{
    registerWindows();
    const QStringList names = registeredTopicWindows();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Each window starts from reset state with registrations restored, so one window's zoom,
        // size or printing cannot leak into the next.
        resetProgramState();
        registerWindows();
        MessageRecorder messages;
        Shared.ParaBreak = QStringLiteral("\n\n");
        MDIForm1::instance().Move(0, 0, 30000, 24000);
        const QString pdf = testOutputDir() + QStringLiteral("/toolbar-") + name + QStringLiteral(".pdf");
        // The old file is removed first, so the existence check below proves this run printed.
        QFile::remove(pdf);
        vb::Printer::setPdfOutput(pdf);

        TopicWindow* window = topicWindowByName(name);
        ASSERT_TRUE(window);
        window->Show();
        Shared.CurrentForm = window;
        // Proc_1 runs with CurrentForm pointing at the window. Messages from opening are then
        // cleared, so only the toolbar commands' messages are judged.
        window->Proc_1();
        messages.clear();

        // Buttons 1, 2, 3, 4, 7 and 6 are pressed in that order, with CurrentForm set again before
        // each so every command acts on this window. After the last press, zoom must be 0 and the
        // size back to its start.
        for (int16_t button : { 1, 2, 3, 4, 7, 6 }) {
            Shared.CurrentForm = window;
            ToolbarButtonAction(button);
        }
        EXPECT_TRUE(messages.messages().empty()) << messages.messages().front().text.toStdString();
        EXPECT_EQ(Shared.DisplayZoom, 0.0f);
        // The standard size, or the one size of a window that keeps it.
        const auto* frameWindow = dynamic_cast<FrameWindow*>(window);
        // A frame window that reports a fixed size is checked against it. Every other window is
        // checked against 10875 by 8055.
        const QSize size = (frameWindow ? frameWindow->fixedSizeTwips() : std::nullopt).value_or(QSize(10875, 8055));
        EXPECT_EQ(window->Width(), size.width());
        EXPECT_EQ(window->Height(), size.height());

        ASSERT_TRUE(QFile::exists(pdf));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        ASSERT_TRUE(text.waitForFinished(30000));
        // Ligatures the PDF's fonts set ("fi", "ff") read back as letters.
        const QString content
            = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        // simplified() folds line breaks and repeated spaces, so a caption or text wrapped over
        // lines in the PDF still matches. Only the first 30 characters of TheoryText1 are sought.
        EXPECT_TRUE(content.simplified().contains(window->Caption().simplified())) << content.toStdString();
        if (!Shared.TheoryText1.isEmpty()) {
            EXPECT_TRUE(content.simplified().contains(Shared.TheoryText1.simplified().left(30)));
        }
        // pdftotext ends every page with a form feed, so exactly one '\f' means exactly one page.
        EXPECT_EQ(content.count(QChar('\f')), 1); // one page
    }
    // The final reset leaves no topic state behind for the tests that follow.
    resetProgramState();
}

} // namespace

} // namespace TEST_FILE
