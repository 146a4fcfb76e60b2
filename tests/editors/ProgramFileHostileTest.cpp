// Hostile and damaged files through the open command: each gives a program
// or a message naming the file, never a crash, a hang or a lost program; and
// whatever program a file gives comes back unchanged once saved.
#include "editors/ProgramFileCommands.h"
#include "tests/editors/ProgramFileFixture.h"

#include <random>
#include <sys/stat.h>

namespace TEST_FILE {

namespace {

// Passed as both the program and its loaded text, so no offer to save comes before a file is
// opened.
const QString kProgram = QStringLiteral("START\r\nPRINT \"kept\"\r\nFINISH");

QByteArray randomBytes(unsigned seed, int size)
{
    // A fixed seed gives each file the same bytes on every run.
    std::mt19937 generator(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(generator() & 0xFF);
    return bytes;
}

class ProgramFileHostileTest : public ProgramFileFixture {
protected:
    std::vector<std::pair<QString, QByteArray>> hostileFiles() const
    {
        QByteArray printable = randomBytes(7, 4000);
        // Every NUL byte is replaced with 'z', so this file holds none.
        for (char& b : printable)
            b = b == '\0' ? 'z' : b;
        return {
            { QStringLiteral("random-small"), randomBytes(1, 64) },
            { QStringLiteral("random-large"), randomBytes(2, 200000) },
            { QStringLiteral("random-no-nul"), printable },
            { QStringLiteral("nul-bytes"), QByteArray(100, '\0') },
            { QStringLiteral("huge"), QByteArray(6 * 1024 * 1024, '"') },
            { QStringLiteral("lone-quote"), "\"" },
            { QStringLiteral("two-quotes"), "\"\"" },
            { QStringLiteral("unterminated"), "\"START\r\nPRINT \"A\r\n" },
            { QStringLiteral("quotes-only"), QByteArray(5000, '"') },
            { QStringLiteral("only-cr"), QByteArray(300, '\r') },
            { QStringLiteral("only-blanks"), QByteArray(300, ' ') },
            { QStringLiteral("text-after-closing-quote"), "\"START\r\nFINISH\"\r\nPRINT 1\r\n" },
            { QStringLiteral("high-bytes"), "\"\x80\x81\x8d\x9f\xa0\xff\"\r\n" },
            { QStringLiteral("empty"), "" },
        };
    }
};

TEST_F(ProgramFileHostileTest, EveryFileGivesAProgramOrAMessageAndTheProgramSurvivesSaving)
{
    std::vector<QString> names;
    for (const auto& [name, bytes] : hostileFiles()) {
        writeFile(name, bytes);
        names.push_back(name);
    }
    // A pipe would block a reader for good; a folder cannot be read at all.
    ASSERT_EQ(::mkfifo(path(QStringLiteral("pipe")).toLocal8Bit().constData(), 0600), 0);
    // Each name, including the pipe and the folder, goes through the open command in turn.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    names.push_back(QStringLiteral("pipe"));
    names.push_back(QStringLiteral("folder"));

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // vbYes lets the question about replacing resaved.QLM, asked in later rounds, go ahead.
        MessageRecorder recorder(vb::vbYes);
        dialogsAnswer({ name });
        const std::optional<QString> opened
            = ProgramFileCommands::OpenProgram(kProgram, kProgram, QStringList(), nullptr);
        // A file that gives no program must produce exactly one message, and that message must
        // name its path.
        if (!opened) {
            ASSERT_EQ(recorder.messages().size(), 1u);
            EXPECT_TRUE(recorder.messages()[0].text.contains(QDir::toNativeSeparators(path(name))));
            continue;
        }
        EXPECT_TRUE(recorder.messages().empty());
        // Whatever text is opened is at most 1024 × 1024 characters long.
        EXPECT_LE(opened->size(), 1024 * 1024);
        // Two answers: one for the save, one for reopening the saved file.
        dialogsAnswer({ QStringLiteral("resaved.QLM"), QStringLiteral("resaved.QLM") });
        ASSERT_TRUE(ProgramFileCommands::SaveProgram(*opened, nullptr));
        // Passing the opened text as the loaded text avoids an offer to save, and the reopened
        // program must match it exactly.
        EXPECT_EQ(ProgramFileCommands::OpenProgram(*opened, *opened, QStringList(), nullptr), opened);
    }
}

} // namespace

} // namespace TEST_FILE
