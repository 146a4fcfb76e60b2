// Choosing files: the filter as Qt shows it, the extension of a bare name,
// the question before replacing, the folder remembered.
#include "platform/FileDialogs.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

namespace TEST_FILE {

namespace {

class FileDialogsTest : public ProgramTest {
protected:
    // The stand-in answers these in order (nothing: cancelled) and records each request.
    void answer(std::deque<std::optional<QString>> answers)
    {
        answers_ = std::move(answers);
        vb::setFileDialogStandIn([this](const vb::FileDialogRequest& request) {
            requests.push_back(request);
            // Running out of answers also counts as a cancel.
            if (answers_.empty())
                return std::optional<QString>();
            std::optional<QString> next = answers_.front();
            answers_.pop_front();
            return next;
        });
    }
    // Opening for writing creates an empty file, closed again when the QFile is destroyed at
    // return. The returned path is what the tests compare save results with.
    QString touch(const QString& name)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
    // The last argument is the extension given to a bare name.
    std::optional<QString> save(const QString& start = QString())
    {
        return vb::chooseFileToSave(nullptr, QStringLiteral("QLM Text Files|*.QLM"), start, QStringLiteral("QLM"));
    }

    QTemporaryDir folder;
    std::vector<vb::FileDialogRequest> requests;

private:
    std::deque<std::optional<QString>> answers_;
};

// Each "name|patterns" pair becomes "name (patterns)", with pairs joined by ";;" and patterns
// split at ';'. An uppercase extension gains a lowercase twin, while "*.png" and "*" stay as they
// are.
TEST_F(FileDialogsTest, FiltersAreShownAsQtExpects)
{
    const std::pair<QString, QString> cases[] = {
        { QStringLiteral("QLM Text Files|*.QLM"), QStringLiteral("QLM Text Files (*.QLM *.qlm)") },
        { QStringLiteral("Pictures|*.BMP;*.png|All|*"), QStringLiteral("Pictures (*.BMP *.bmp *.png);;All (*)") },
    };
    for (const auto& [old, shown] : cases)
        EXPECT_EQ(vb::qtFileFilter(old), shown);
}

TEST_F(FileDialogsTest, OpenHandsOverTheFilterAndFolderAndRemembersTheChoice)
{
    const QString chosen = folder.filePath(QStringLiteral("old.QLM"));
    answer({ chosen });
    EXPECT_EQ(vb::lastChosenFolder(), QString());
    EXPECT_EQ(vb::chooseFileToOpen(nullptr, QStringLiteral("QLM Text Files|*.QLM"), QStringLiteral("/start")), chosen);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, vb::FileDialogRequest::Kind::Open);
    EXPECT_EQ(requests[0].filter, QStringLiteral("QLM Text Files (*.QLM *.qlm)"));
    EXPECT_EQ(requests[0].startFolder, QStringLiteral("/start"));
    // Once a file is chosen, the remembered folder is the absolute path of that file's folder.
    EXPECT_EQ(vb::lastChosenFolder(), QDir(folder.path()).absolutePath());
}

TEST_F(FileDialogsTest, ABareNameGetsTheExtensionAndOthersAreKept)
{
    // A trailing dot counts as no extension, so "totals." gets "totals.QLM", not a doubled dot. An
    // existing extension is kept in its own case.
    const std::pair<QString, QString> cases[] = {
        { QStringLiteral("totals"), QStringLiteral("totals.QLM") },
        { QStringLiteral("totals."), QStringLiteral("totals.QLM") },
        { QStringLiteral("totals.qlm"), QStringLiteral("totals.qlm") },
        { QStringLiteral("notes.txt"), QStringLiteral("notes.txt") },
    };
    for (const auto& [typed, saved] : cases) {
        answer({ folder.filePath(typed) });
        EXPECT_EQ(save(), folder.filePath(saved));
    }
}

TEST_F(FileDialogsTest, ACancelledDialogChoosesNothingAndAsksNothing)
{
    // The recorder would answer Yes to any box, so an empty record shows that no question was
    // asked at all.
    MessageRecorder recorder(vb::vbYes);
    answer({ std::nullopt });
    EXPECT_EQ(save(), std::nullopt);
    EXPECT_EQ(vb::chooseFileToOpen(nullptr, QStringLiteral("QLM Text Files|*.QLM"), QString()), std::nullopt);
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(vb::lastChosenFolder(), QString());
}

TEST_F(FileDialogsTest, ReplacingAFileIsAskedFirst)
{
    const QString existing = touch(QStringLiteral("totals.QLM"));
    const QString other = folder.filePath(QStringLiteral("other.QLM"));
    {
        // The bare name meets the file only once the extension is added.
        MessageRecorder recorder(vb::vbYes);
        answer({ folder.filePath(QStringLiteral("totals")) });
        EXPECT_EQ(save(), existing);
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_TRUE(recorder.messages()[0].text.contains(QStringLiteral("already exists")));
        EXPECT_EQ(recorder.messages()[0].style, vb::vbYesNo);
    }
    {
        // No goes back to the dialog, now in the file's folder.
        MessageRecorder recorder(vb::vbNo);
        requests.clear();
        // The first answer is declined, and the second names a file that does not exist yet, so no
        // second question comes.
        answer({ existing, other });
        EXPECT_EQ(save(QStringLiteral("/start")), other);
        ASSERT_EQ(requests.size(), 2u);
        // The repeated dialog starts in the declined file's folder instead of "/start".
        EXPECT_EQ(requests[1].startFolder, QDir(folder.path()).absolutePath());
    }
    {
        // A box closed without an answer replaces nothing.
        MessageRecorder recorder(vb::vbCancel);
        answer({ existing });
        // Cancel returns nullopt rather than the existing path.
        EXPECT_EQ(save(), std::nullopt);
    }
}

} // namespace

} // namespace TEST_FILE
