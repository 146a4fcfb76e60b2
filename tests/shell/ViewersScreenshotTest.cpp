// A look at a topic window with its theory and calculations windows open,
// saved as a PNG in the build folder's test output.
#include "common/SharedState.h"
#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ViewerTestWindow.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>

namespace TEST_FILE {

namespace {

// Writes the screenshot to testOutputDir(). Program state is reset before and after, so neither
// this test nor later ones inherit windows or shared values. ParaBreak is set to a blank line
// between the two theory paragraphs.
TEST(ViewersScreenshot, TopicWithTheoryAndCalculations)
{
    resetProgramState();
    Shared.ParaBreak = QStringLiteral("\n\n");
    MDIForm1& main = MDIForm1::instance();
    main.Move(0, 0, 24000, 17000);
    main.Show();
    main.mainWindow()->show();
    {
        // The window lives in this block, so it is unloaded and destroyed before the final reset.
        ViewerTestWindow topic(QStringLiteral("Percentages"));
        topic.setCaption(QStringLiteral("Percentages : Simple Interest"));
        topic.theory[0] = QStringLiteral("Simple interest is paid on the sum first lent only.");
        topic.theory[1] = QStringLiteral("Interest = Principal x Rate x Time / 100.");
        topic.Show();
        topic.Move(0, 0, 10875, 8055);
        Shared.CurrentForm = &topic;
        topic.results();
        for (int16_t button : { int16_t(3), int16_t(4) })
            ToolbarButtonAction(button);
        Theory::instance().activate();
        CalcForm::instance().activate();
        // Pending show and paint events are handled before grab, so the image holds the opened
        // theory and calculations windows.
        QApplication::processEvents();

        EXPECT_TRUE(Theory::instance().Visible());
        EXPECT_TRUE(CalcForm::instance().Visible());
        const QString file = testOutputDir() + QStringLiteral("/viewers-topic-theory-calculations.png");
        // save returns false if the PNG cannot be written; the check on exists confirms the file
        // is really there.
        EXPECT_TRUE(main.form()->grab().save(file));
        EXPECT_TRUE(QFile::exists(file));
        topic.Unload();
    }
    resetProgramState();
}

} // namespace

} // namespace TEST_FILE
