// The program file: the text a file gives, the files that are refused, and
// writes that fail without harming the file already there.
#include "editors/ProgramFile.h"
#include "tests/editors/ProgramFileFixture.h"

#include <QIODevice>

namespace TEST_FILE {

namespace {

using ProgramFileTest = ProgramFileFixture;

TEST_F(ProgramFileTest, AFileGivesTheTextBetweenItsQuotationMarksOrItselfTrimmed)
{
    const std::pair<const char*, const char*> cases[] = {
        // In the format: exactly the text saved, inner quotation marks and all.
        { "\"REM Totals\r\nSTART\r\nPRINT 4 * 5\r\nFINISH\"\r\n", "REM Totals\r\nSTART\r\nPRINT 4 * 5\r\nFINISH" },
        { "\"START\r\nPRINT \"A\" & \"\" & \"B\"\r\nFINISH\"\r\n", "START\r\nPRINT \"A\" & \"\" & \"B\"\r\nFINISH" },
        { "\"  indented  \"\r\n", "  indented  " },
        { "  \"x\"\r\n  ", "x" },
        { "\"x\"", "x" },
        { "\"\"\r\n", "" },
        // A file grown by the old reading rule opens as it is and grows no more.
        { "\"FINISH \r\n\"\r\n", "FINISH \r\n" },
        // Blanks, CR and LF after the closing quotation mark keep a file in the
        // format: an extra blank line, blanks after the mark, LF line ends.
        { "\"START\r\nPRINT 1\r\nFINISH\"\r\n\r\n", "START\r\nPRINT 1\r\nFINISH" },
        { "\"START\r\nPRINT 1\r\nFINISH\"   \r\n", "START\r\nPRINT 1\r\nFINISH" },
        { "\"START\r\nPRINT 1\r\nFINISH\" \r\n \r\n\n", "START\r\nPRINT 1\r\nFINISH" },
        { "\"PRINT \"\"\"  ", "PRINT \"\"" },
        // LF alone is read as CR LF.
        { "\"START\nPRINT \"A\"\nFINISH\"\n", "START\r\nPRINT \"A\"\r\nFINISH" },
        { "\"START\nFINISH\"\n\n", "START\r\nFINISH" },
        { "PRINT 1\nPRINT 2\n", "PRINT 1\r\nPRINT 2\r\n" },
        // Not in the format: taken as it stands, blanks trimmed.
        { "PRINT \"Hi\"\r\n", "PRINT \"Hi\"\r\n" },
        { "  PRINT 1  ", "PRINT 1" },
        { "\"", "\"" },
        { "\"\r\n", "\"\r\n" },
        { "\"PRINT 1\r\nFINISH\r\n", "\"PRINT 1\r\nFINISH\r\n" },
        { "\"PRINT 1\"\r\nmore", "\"PRINT 1\"\r\nmore" },
        { "\r\r\r", "\r\r\r" },
        { "", "" },
    };
    for (const auto& [file, program] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ProgramFile::programFromFileText(QString::fromLatin1(file)), QString::fromLatin1(program));
    }
}

TEST_F(ProgramFileTest, TheFileHoldsQuotationMarksAroundTheTextInTheSingleByteSet)
{
    const ProgramFile::Encoded encoded
        = ProgramFile::encode(QStringLiteral("REM Caf\u00e9 \u2013 \u20ac5\r\nx = \"\""));
    ASSERT_FALSE(encoded.unwritable.has_value());
    EXPECT_EQ(encoded.bytes,
        QByteArray("\"REM Caf\xe9 \x96 \x80"
                   "5\r\nx = \"\"\"\r\n"));

    const ProgramFile::Encoded refused = ProgramFile::encode(QStringLiteral("PRINT \"\u2192\""));
    EXPECT_EQ(refused.unwritable, std::optional<char32_t>(0x2192));
    EXPECT_TRUE(refused.bytes.isEmpty());
}

TEST_F(ProgramFileTest, ReadingDecodesTheSingleByteSet)
{
    writeFile(QStringLiteral("cafe.QLM"), "\"REM Caf\xe9 \x80\"\r\n");
    const ProgramFile::ReadResult result = ProgramFile::read(path(QStringLiteral("cafe.QLM")));
    EXPECT_EQ(result.program, std::optional<QString>(QStringLiteral("REM Caf\u00e9 \u20ac")));
}

TEST_F(ProgramFileTest, FilesThatAreNoProgramsAreRefusedWithAReason)
{
    QByteArray withNul("\"PRINT 1\"\r\n");
    withNul.insert(3, '\0');
    writeFile(QStringLiteral("nul.QLM"), withNul);
    writeFile(QStringLiteral("huge.QLM"), QByteArray(5 * 1024 * 1024, 'A'));
    writeFile(QStringLiteral("just-over.QLM"), QByteArray(ProgramFile::kMaximumSize + 1, 'A'));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.QLM")));
    const QString refused[] = { QStringLiteral("nul.QLM"), QStringLiteral("huge.QLM"), QStringLiteral("just-over.QLM"),
        QStringLiteral("folder.QLM"), QStringLiteral("missing.QLM") };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        const ProgramFile::ReadResult result = ProgramFile::read(path(name));
        EXPECT_FALSE(result.program.has_value());
        EXPECT_FALSE(result.reason.isEmpty());
    }
    // The largest file taken is a program all the same.
    writeFile(QStringLiteral("largest.QLM"), QByteArray(ProgramFile::kMaximumSize, 'A'));
    const ProgramFile::ReadResult largest = ProgramFile::read(path(QStringLiteral("largest.QLM")));
    ASSERT_TRUE(largest.program.has_value());
    EXPECT_EQ(largest.program->size(), ProgramFile::kMaximumSize);
}

TEST_F(ProgramFileTest, WritingReplacesTheFileWhole)
{
    writeFile(QStringLiteral("p.QLM"), "\"an older and longer program\"\r\n");
    EXPECT_EQ(ProgramFile::write(path(QStringLiteral("p.QLM")), "\"new\"\r\n"), QString());
    EXPECT_EQ(bytesOf(QStringLiteral("p.QLM")), QByteArray("\"new\"\r\n"));
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("p.QLM") });
}

TEST_F(ProgramFileTest, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile)
{
    const QByteArray old("\"the program saved yesterday\"\r\n");
    writeFile(QStringLiteral("p.QLM"), old);
    // The disk fills half-way through the text.
    ProgramFile::setWriteStep([](QIODevice& device, const QByteArray& bytes) {
        device.write(bytes.left(bytes.size() / 2));
        return qint64(-1);
    });
    EXPECT_FALSE(
        ProgramFile::write(path(QStringLiteral("p.QLM")), "\"today's program, longer than the old\"\r\n").isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("p.QLM")), old);
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("p.QLM") });
}

TEST_F(ProgramFileTest, AFolderThatCannotBeWrittenIsReported)
{
    // A plain file where the folder should be: no user, not even the
    // administrator, can create a file inside it.
    writeFile(QStringLiteral("not-a-folder"), "x");
    EXPECT_FALSE(ProgramFile::write(path(QStringLiteral("not-a-folder/p.QLM")), "\"x\"\r\n").isEmpty());
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("not-a-folder") });
}

} // namespace

} // namespace TEST_FILE
