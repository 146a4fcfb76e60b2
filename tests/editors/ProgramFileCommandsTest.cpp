// Open, save as, the offer to save and the question on closing, with answered
// dialogs and message boxes in a temporary folder.
#include "editors/ProgramFileCommands.h"

#include "common/SharedState.h"
#include "editors/ProgramFile.h"
#include "platform/script/ScriptControl.h"
#include "tests/editors/ProgramFileFixture.h"

#include <QCoreApplication>
#include <QIODevice>

namespace TEST_FILE {

namespace {

namespace Commands = ProgramFileCommands;

// Uses CRLF line ends; a saved file holds this text in double quotes followed by CRLF, as the
// first test checks byte for byte.
const QString kTotals = QStringLiteral("REM Totals\r\nSTART\r\nPRINT 4 * 5\r\nFINISH");
// Contains an empty string literal between the two joins, to show that quotes inside the program
// survive saving and opening.
const QString kEmptyText = QStringLiteral("START\r\nPRINT \"A\" & \"\" & \"B\"\r\nFINISH");
// Sample texts given to the commands: a program equal to the second sample, ignoring case, draws
// no offer to save. The list ends with an empty string.
const QStringList kSamples = { QStringLiteral("START\r\n\r\n\r\nREM..........Your Program Code goes here\r\n"),
    QStringLiteral("REM Counting.\r\nFINISH\r\n"), QString() };

// The exact text and title of the offer-to-save box.
const QString kQuestion = QStringLiteral("Do you want to save your existing program?");
const QString kQuestionTitle = QStringLiteral("New Program or Change?");

class ProgramFileCommandsTest : public ProgramFileFixture {
protected:
    std::optional<QString> open(const QString& program, const QString& loadedText = QString())
    {
        // Passes no parent window; the result is empty when nothing was opened, and otherwise
        // holds the text read from the file.
        return Commands::OpenProgram(program, loadedText, kSamples, nullptr);
    }
    // Answers message boxes from a list (then OK), recording them.
    void boxesAnswer(std::deque<int> answers)
    {
        boxAnswers_ = std::move(answers);
        // Records every box, then gives the next queued answer, or vbOK once the queue runs out.
        vb::setMessageBoxResponder([this](const QString& text, int style, const QString& title) {
            boxes.push_back({ text, style, title });
            if (boxAnswers_.empty())
                return int(vb::vbOK);
            const int next = boxAnswers_.front();
            boxAnswers_.pop_front();
            return next;
        });
    }
    std::vector<RecordedMessage> boxes;

private:
    std::deque<int> boxAnswers_;
};

TEST_F(ProgramFileCommandsTest, AProgramSavedUnderABareNameOpensExactlyAsItWas)
{
    boxesAnswer({});
    // The save dialog answers a bare name and the file appears as "totals.QLM"; the open dialog
    // then answers that full name.
    dialogsAnswer({ QStringLiteral("totals"), QStringLiteral("totals.QLM") });
    EXPECT_TRUE(Commands::SaveProgram(kTotals, nullptr));
    // The file holds the program's Latin-1 bytes between double quotes, followed by CRLF.
    EXPECT_EQ(bytesOf(QStringLiteral("totals.QLM")), QByteArray("\"") + kTotals.toLatin1() + "\"\r\n");

    // Opening over the design text shows no offer to save, so no box appears at all.
    EXPECT_EQ(open(Commands::designText()), kTotals);
    EXPECT_TRUE(boxes.empty());
    // One save dialog and one open dialog were requested, in that order.
    ASSERT_EQ(dialogRequests.size(), 2u);
    // Saving starts in the documents folder; opening in the program's own folder.
    EXPECT_EQ(dialogRequests[0].kind, vb::FileDialogRequest::Kind::Save);
    EXPECT_EQ(dialogRequests[0].startFolder, vb::documentsFolder());
    EXPECT_EQ(dialogRequests[0].filter, QStringLiteral("QLM Text Files (*.QLM *.qlm)"));
    EXPECT_EQ(dialogRequests[1].kind, vb::FileDialogRequest::Kind::Open);
    EXPECT_EQ(dialogRequests[1].startFolder, QCoreApplication::applicationDirPath());
}

TEST_F(ProgramFileCommandsTest, AnEmptyTextSurvivesSaveAndOpenAndStillJoins)
{
    // Four answers for two rounds of save then open, all to the same file.
    dialogsAnswer({ QStringLiteral("join.QLM"), QStringLiteral("join.QLM"), QStringLiteral("join.QLM"),
        QStringLiteral("join.QLM") });
    ASSERT_TRUE(Commands::SaveProgram(kEmptyText, nullptr));
    // Passing the program as its own loaded text means no offer to save appears before opening.
    const std::optional<QString> once = open(kEmptyText, kEmptyText);
    ASSERT_EQ(once, kEmptyText);
    // Saved and opened again, it does not grow.
    boxesAnswer({ vb::vbYes });
    ASSERT_TRUE(Commands::SaveProgram(*once, nullptr));
    EXPECT_EQ(open(*once, *once), kEmptyText);

    vb::ScriptControl script;
    // Takes the second line, drops "PRINT " and evaluates the rest; getting "AB" shows the empty
    // literal came back as a real empty string.
    const QString printed = once->split(QStringLiteral("\r\n"))[1].mid(QStringLiteral("PRINT ").size());
    EXPECT_EQ(script.Eval(printed).toText(), QStringLiteral("AB"));
}

TEST_F(ProgramFileCommandsTest, TheSaveDialogStartsWhereTheLastFileWas)
{
    writeFile(QStringLiteral("old.QLM"), "\"x\"\r\n");
    // The second answer cancels the save dialog, so the save fails, but its request and start
    // folder are still recorded.
    dialogsAnswer({ QStringLiteral("old.QLM"), std::nullopt });
    ASSERT_TRUE(open(Commands::designText()).has_value());
    EXPECT_FALSE(Commands::SaveProgram(kTotals, nullptr));
    ASSERT_EQ(dialogRequests.size(), 2u);
    EXPECT_EQ(dialogRequests[1].startFolder, QDir(folder.path()).absolutePath());
}

TEST_F(ProgramFileCommandsTest, AFileNotInTheFormatOpensAsItStands)
{
    writeFile(QStringLiteral("hi.QLM"), "PRINT \"Hi\"\r\n");
    dialogsAnswer({ QStringLiteral("hi.QLM") });
    EXPECT_EQ(open(Commands::designText()), QStringLiteral("PRINT \"Hi\"\r\n"));
}

TEST_F(ProgramFileCommandsTest, AFileThatIsNoProgramIsNamedInAMessageAndChangesNothing)
{
    QByteArray withNul("\"PRINT 1\"\r\n");
    // Puts a NUL inside the quoted text, at byte 4.
    withNul[4] = '\0';
    writeFile(QStringLiteral("nul.QLM"), withNul);
    // A 5 MiB file, which this test expects to be refused with a message.
    writeFile(QStringLiteral("huge.QLM"), QByteArray(5 * 1024 * 1024, 'x'));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.QLM")));
    // The product title becomes the title of the error box.
    Shared.ProductTitle = QStringLiteral("Tutor");
    for (const QString& name :
        { QStringLiteral("nul.QLM"), QStringLiteral("huge.QLM"), QStringLiteral("folder.QLM") }) {
        SCOPED_TRACE(name.toStdString());
        boxes.clear();
        boxesAnswer({});
        dialogsAnswer({ name });
        // The pane holds the file last opened: no offer to save comes first.
        EXPECT_EQ(open(kTotals, kTotals.toLower()), std::nullopt);
        ASSERT_EQ(boxes.size(), 1u);
        // The message names the file by its full path with native separators.
        EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(path(name))));
        EXPECT_EQ(boxes[0].title, QStringLiteral("Tutor"));
    }
}

TEST_F(ProgramFileCommandsTest, CancelledDialogsChangeNothingAndShowNothing)
{
    boxesAnswer({});
    dialogsAnswer({ std::nullopt, std::nullopt });
    // A cancelled open gives no program, a cancelled save returns false, and neither shows a box
    // nor writes a file.
    EXPECT_EQ(open(Commands::designText()), std::nullopt);
    EXPECT_FALSE(Commands::SaveProgram(kTotals, nullptr));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(ProgramFileCommandsTest, AFailedSaveIsReportedAndTheOldFileKept)
{
    const QByteArray old("\"yesterday\"\r\n");
    writeFile(QStringLiteral("p.QLM"), old);
    writeFile(QStringLiteral("not-a-folder"), "x");
    // Every later write in this test stores only the first 3 bytes and reports 3, so each write
    // stops part-way.
    ProgramFile::setWriteStep([](QIODevice& device, const QByteArray& bytes) {
        device.write(bytes.left(3));
        return qint64(3);
    });
    struct Case {
        QString typed;
        QString named;
    };
    const Case cases[] = {
        { QStringLiteral("p.QLM"), QStringLiteral("p.QLM") }, // a write that stops part-way
        { QStringLiteral("not-a-folder/q"), QStringLiteral("not-a-folder/q.QLM") }, // a folder that cannot be written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes.clear();
        // Answers the question about replacing the existing p.QLM; the error message is taken as
        // the last box shown.
        boxesAnswer({ vb::vbYes }); // replace p.QLM
        dialogsAnswer({ c.typed });
        EXPECT_FALSE(Commands::SaveProgram(kTotals, nullptr));
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(boxes.back().text.contains(QDir::toNativeSeparators(path(c.named))));
    }
    // The failed write must leave the earlier contents of p.QLM untouched.
    EXPECT_EQ(bytesOf(QStringLiteral("p.QLM")), old);
    // No partial or temporary file may be left behind in the folder.
    EXPECT_EQ(folderEntries(), (QStringList { QStringLiteral("not-a-folder"), QStringLiteral("p.QLM") }));
}

TEST_F(ProgramFileCommandsTest, AProgramWithACharacterTheFileCannotHoldIsNotSaved)
{
    boxesAnswer({});
    dialogsAnswer({ QStringLiteral("arrow.QLM") });
    // The arrow cannot be stored in Latin-1; the message shows both the character and its code,
    // and no file is written.
    EXPECT_FALSE(Commands::SaveProgram(QStringLiteral("REM a \u2192 b"), nullptr));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("\u2192"))) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("U+2192")));
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(ProgramFileCommandsTest, TheOfferToSaveAsksOnlyAboutAChangedProgram)
{
    struct Case {
        QString program;
        bool asked;
    };
    // Only programs that differ from the samples are asked about; the comparison ignores case, and
    // an empty program is still asked about.
    const Case cases[] = {
        { QStringLiteral("REM Pane of glass\r\nSTART\r\nFINISH"), true },
        { QStringLiteral(""), true },
        { QStringLiteral("Programming Pane.\r\n"), false },
        { QStringLiteral("Programming Pane.\r\nPRINT 1"), true },
        { kSamples[1], false },
        { kSamples[1].toUpper(), false },
        { kSamples[1] + QStringLiteral("PRINT 2"), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        boxes.clear();
        // vbNo lets ConfirmSave go on, whether or not it asked.
        boxesAnswer({ vb::vbNo });
        EXPECT_TRUE(Commands::ConfirmSave(c.program, kSamples, nullptr));
        ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes[0].text, kQuestion);
            EXPECT_EQ(boxes[0].title, kQuestionTitle);
            EXPECT_EQ(boxes[0].style, vb::vbYesNoCancel);
        }
    }
}

TEST_F(ProgramFileCommandsTest, TheAnswersToTheOffer)
{
    struct Case {
        const char* what;
        std::deque<int> boxAnswers;
        std::deque<std::optional<QString>> dialogAnswers;
        bool goOn;
        bool saved;
    };
    // Yes leads to the save dialog; cancelling that dialog or failing to write stops the command,
    // just as Cancel does.
    const Case cases[] = {
        { "No", { vb::vbNo }, {}, true, false },
        { "Cancel", { vb::vbCancel }, {}, false, false },
        { "Yes, saved", { vb::vbYes }, { QStringLiteral("kept.QLM") }, true, true },
        { "Yes, dialog cancelled", { vb::vbYes }, { std::nullopt }, false, false },
        { "Yes, write failed", { vb::vbYes }, { QStringLiteral("not-a-folder/kept.QLM") }, false, false },
    };
    // A plain file with this name makes the "write failed" path impossible to create.
    writeFile(QStringLiteral("not-a-folder"), "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case, so the existence check reflects only that case.
        QFile::remove(path(QStringLiteral("kept.QLM")));
        boxesAnswer(c.boxAnswers);
        dialogsAnswer(c.dialogAnswers);
        EXPECT_EQ(Commands::ConfirmSave(kTotals, kSamples, nullptr), c.goOn);
        EXPECT_EQ(QFile::exists(path(QStringLiteral("kept.QLM"))), c.saved);
    }
}

TEST_F(ProgramFileCommandsTest, CancelInTheOfferKeepsTheProgramBeforeOpening)
{
    writeFile(QStringLiteral("other.QLM"), "\"other\"\r\n");
    boxesAnswer({ vb::vbCancel });
    dialogsAnswer({ QStringLiteral("other.QLM") });
    // Cancel stops before any file dialog, so the queued dialog answer is still waiting for the
    // second attempt.
    EXPECT_EQ(open(kTotals), std::nullopt);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(dialogRequests.empty());

    // No: the file replaces the program.
    boxesAnswer({ vb::vbNo });
    // After No, the unused dialog answer opens other.QLM, whose quoted text yields "other".
    EXPECT_EQ(open(kTotals), QStringLiteral("other"));
}

TEST_F(ProgramFileCommandsTest, ClosingAsksOnlyWhenThePaneDiffersFromTheFileOpened)
{
    struct Case {
        const char* what;
        QString program;
        QString loadedText;
        int answer;
        bool asked;
        bool closes;
    };
    // QueryUnload asks only when the pane differs from the loaded text (ignoring case) and is not
    // the design text; Cancel keeps the window open and No lets it close.
    const Case cases[] = {
        { "edited, Cancel", kTotals, QString(), vb::vbCancel, true, false },
        { "edited, No", kTotals, QString(), vb::vbNo, true, true },
        { "as opened", kTotals, kTotals, vb::vbCancel, false, true },
        { "as opened, other case", kTotals.toUpper(), kTotals, vb::vbCancel, false, true },
        { "edited after opening", kTotals + QStringLiteral("\r\nPRINT 1"), kTotals, vb::vbCancel, true, false },
        { "design text", Commands::designText(), QString(), vb::vbCancel, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        boxesAnswer({ c.answer });
        EXPECT_EQ(Commands::QueryUnload(c.program, c.loadedText, kSamples, nullptr), c.closes);
        EXPECT_EQ(boxes.size(), c.asked ? 1u : 0u);
    }
}

TEST_F(ProgramFileCommandsTest, SavingDoesNotSpareTheQuestionOnClosing)
{
    writeFile(QStringLiteral("opened.QLM"), "\"START\"\r\n");
    dialogsAnswer({ QStringLiteral("opened.QLM"), QStringLiteral("saved.QLM") });
    boxesAnswer({});
    const std::optional<QString> loaded = open(Commands::designText());
    ASSERT_EQ(loaded, QStringLiteral("START"));
    const QString edited = *loaded + QStringLiteral("\r\nFINISH");
    // Saving does not change the loaded text passed to QueryUnload, so the edited pane still
    // differs from it.
    ASSERT_TRUE(Commands::SaveProgram(edited, nullptr));
    boxesAnswer({ vb::vbCancel });
    EXPECT_FALSE(Commands::QueryUnload(edited, *loaded, kSamples, nullptr));
    EXPECT_EQ(boxes.size(), 1u);
}

} // namespace

} // namespace TEST_FILE
