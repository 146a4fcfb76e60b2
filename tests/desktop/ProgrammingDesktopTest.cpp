// The programming window on a real desktop: a program that never ends is
// stopped with Esc, and one that asks for ever with the input box's "Stop
// program"; the tutor answers throughout.
#include "editors/ProgramPane.h"
#include "editors/Programming.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/QStringPrinting.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace TEST_FILE {

namespace {

class ProgrammingDesktopTest : public DesktopTest {
protected:
    Programming& open()
    {
        MDIForm1& main = startUp();
        main.editor_Click(10);
        Programming& w = Programming::instance();
        EXPECT_TRUE(waitFor([&] { return activeChild() == w.frame(); }));
        settle();
        return w;
    }
    // Acts on the first modal dialog that shows, polling until one does.
    void whenModal(std::function<void(QWidget&)> act)
    {
        // Parented to the application and given `act` by value, since it outlives this call; it is
        // stopped before `act` runs so a nested modal loop inside `act` cannot fire it a second
        // time.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, qApp, [poll, act] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                poll->deleteLater();
                poll->stop();
                act(*modal);
            }
        });
        poll->start(50);
    }
};

TEST_F(ProgrammingDesktopTest, EscapeAndStopProgramEndRunsThatNeverEnd)
{
    Programming& w = open();
    w.Program().setTextValue(QStringLiteral("START\r\nDO UNTIL 1 = 2\r\nLOOP\r\nFINISH"));
    w.Program().setFocus();
    bool showedStop = false;
    // Set before the Run click because that click returns only when the run ends; the timer fires
    // inside the running loop, reads the caption while it shows STOP, and sends Esc to whatever
    // has the keyboard.
    QTimer::singleShot(300, qApp, [&] {
        showedStop = w.RunButton().Caption() == QStringLiteral("STOP");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.Program(), Qt::Key_Escape);
    });
    QTest::mouseClick(&w.RunButton(), Qt::LeftButton);
    EXPECT_TRUE(showedStop);
    // Exactly one message: the stop notice, with nothing from the loop itself.
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_TRUE(messages_.messages()[0].text.startsWith(QStringLiteral("Program stopped by the student")));

    // Cleared so the second run's message count starts from zero.
    messages_.clear();
    w.Program().setTextValue(
        QStringLiteral("START\r\nDO UNTIL 1 = 2\r\nINPUT Your name, N\r\nPRINT N\r\nLOOP\r\nFINISH"));
    QString prompt;
    // Armed before the run because the INPUT box is modal and opens during the Run click; the
    // prompt is the INPUT line's text before the comma.
    whenModal([&](QWidget& box) {
        prompt = box.findChild<QTextEdit*>(QStringLiteral("Prompt"))->toPlainText();
        for (QPushButton* button : box.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Stop program"))
                QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::mouseClick(&w.RunButton(), Qt::LeftButton);
    EXPECT_EQ(prompt, "Your name");
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_TRUE(messages_.messages()[0].text.startsWith(QStringLiteral("Program stopped by the student")));
    // After "Stop program" the button is back to RUN, ready for another run.
    EXPECT_EQ(w.RunButton().Caption(), "RUN");
}

} // namespace

} // namespace TEST_FILE
