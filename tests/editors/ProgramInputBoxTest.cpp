/*
 * Drives the program input dialog from inside its own modal loop. Each test first queues a
 * callback with whenOpen and then calls askProgramInput; the callback runs once the dialog's event
 * loop has started. It finds the dialog as the active modal widget, records the prompt text, and
 * then types into the dialog, clicks a button or closes it. The checks are on the text and stop
 * flag of the returned ProgramInputAnswer for OK, Cancel and Stop program, on a very long prompt,
 * and on a stop requested from outside while the box is open. Pictures of the dialog are saved to
 * the test output folder.
 */
#include "editors/ProgramInputBox.h"

#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace TEST_FILE {

namespace {

class ProgramInputBoxTest : public ProgramTest {
protected:
    // Acts on the open dialog once it is shown.
    void whenOpen(std::function<void(QDialog&)> act)
    {
        // A zero-delay single shot fires only when control reaches an event loop, and the first
        // one reached is the one askProgramInput's modal dialog starts. So whenOpen must be called
        // before askProgramInput, or there is no dialog for the callback to find.
        QTimer::singleShot(0, qApp, [this, act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The prompt is copied before act runs, so a test can still check it after the dialog
            // has closed. The prompt is read from the child text edit named "Prompt".
            shownPrompt = dialog->findChild<QTextEdit*>(QStringLiteral("Prompt"))->toPlainText();
            act(*dialog);
        });
    }
    // Matches the button caption exactly and returns null when no button matches.
    static QPushButton* button(QDialog& dialog, const char* text)
    {
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QLatin1String(text))
                return b;
        return nullptr;
    }

    // Overwritten by every dialog that opens, so after a call it holds the prompt of the last box
    // shown.
    QString shownPrompt;
};

TEST_F(ProgramInputBoxTest, OkCancelAndStopProgram)
{
    // Every case types the same text and presses a different button. Only OK gives back the typed
    // text, and only Stop program sets stop; Cancel gives an empty text with stop false.
    const struct {
        const char* typed;
        const char* pressed;
        const char* text;
        bool stop;
    } cases[] = {
        { "15", "OK", "15", false },
        { "15", "Cancel", "", false },
        { "15", "Stop program", "", true },
    };
    for (const auto& c : cases) {
        // c is captured by reference. That holds because the loop variable lives until
        // askProgramInput returns, which is after the callback has run.
        whenOpen([&c](QDialog& dialog) {
            QLineEdit* line = dialog.findChild<QLineEdit*>();
            // Clearing the line first makes the typed text replace whatever the line held before.
            line->clear();
            QTest::keyClicks(line, QString::fromLatin1(c.typed));
            button(dialog, c.pressed)->click();
        });
        const ProgramInputAnswer answer = askProgramInput(QStringLiteral("Your age"), QString(), QString());
        EXPECT_EQ(shownPrompt, "Your age");
        EXPECT_EQ(answer.text, QString::fromLatin1(c.text)) << c.pressed;
        EXPECT_EQ(answer.stop, c.stop) << c.pressed;
    }
}

TEST_F(ProgramInputBoxTest, LooksAsDesigned)
{
    whenOpen([](QDialog& dialog) {
        // The saved picture is for a person to inspect; the test itself checks only that saving
        // succeeds and that the title passed in becomes the window title.
        EXPECT_TRUE(dialog.grab().save(QDir(testOutputDir()).filePath(QStringLiteral("program-input-box.png"))));
        EXPECT_EQ(dialog.windowTitle(), "Calculations");
        dialog.reject();
    });
    askProgramInput(QStringLiteral("First Number"), QStringLiteral("Calculations"), QString());
}

// A prompt with no blank to wrap at, short or huge: the box stays on the
// screen with its line and three buttons inside it.
TEST_F(ProgramInputBoxTest, ALongPromptFitsTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Prompts of 1000 and 1,000,000 '=' characters contain no blank, so the text cannot wrap at
    // word boundaries.
    for (const qsizetype length : { qsizetype(1000), qsizetype(1'000'000) }) {
        bool checked = false;
        whenOpen([&](QDialog& dialog) {
            EXPECT_LE(dialog.frameGeometry().width(), area.width()) << length;
            EXPECT_LE(dialog.frameGeometry().height(), area.height()) << length;
            const QRect inside = dialog.rect();
            for (QWidget* w : std::initializer_list<QWidget*> { dialog.findChild<QLineEdit*>(), button(dialog, "OK"),
                     button(dialog, "Cancel"), button(dialog, "Stop program") }) {
                ASSERT_NE(w, nullptr);
                EXPECT_TRUE(w->isVisible());
                // Each widget's rectangle is mapped into the dialog's coordinates and must lie
                // wholly inside the dialog's own rectangle, so no part of it is cut off.
                EXPECT_TRUE(inside.contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()))) << length;
            }
            // checked shows the callback really ran. A failed ASSERT above returns early from the
            // lambda and leaves it false.
            checked = true;
            EXPECT_TRUE(dialog.grab().save(
                QDir(testOutputDir()).filePath(QStringLiteral("program-input-box-prompt-%1.png").arg(length))));
            button(dialog, "OK")->click();
        });
        askProgramInput(QString(length, QLatin1Char('=')), QString(), QString());
        EXPECT_TRUE(checked);
        // The old box showed the first 1024 characters of a prompt.
        EXPECT_EQ(shownPrompt, QString(std::min<qsizetype>(length, 1024), QLatin1Char('=')));
    }
}

TEST_F(ProgramInputBoxTest, StoppingTheProgramClosesAnOpenBox)
{
    whenOpen([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
        // The box is closed from outside while "typed" is still in its line. The answer is then an
        // empty text with stop false: both the typed text and the default "default" are dropped.
        cancelProgramInput();
    });
    const ProgramInputAnswer answer
        = askProgramInput(QStringLiteral("Name"), QStringLiteral("Title"), QStringLiteral("default"));
    EXPECT_EQ(answer.text, QString());
    EXPECT_FALSE(answer.stop);
}

} // namespace

} // namespace TEST_FILE
