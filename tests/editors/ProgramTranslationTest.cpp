#include "editors/ProgramTranslation.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>
#include <vector>

namespace TEST_FILE {

namespace {

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(ProgramTranslationTest, OneLineConversions)
{
    const struct {
        QString (*convert)(const QString&);
        const char* line;
        const char* translated;
    } cases[] = {
        { ConvertInput, "INPUT Your age, AGE", " AGE = InputBox(\"Your age\")" },
        { ConvertInput, "INPUT First Number, FIRSTNO", " FIRSTNO = InputBox(\"First Number\")" },
        { ConvertInput, "INPUT  two  blanks ,X", "X = InputBox(\" two  blanks \")" }, // the prompt keeps its blanks
        { ConvertInput, "INPUT,X", "INPUT,X" }, // no blank: unchanged
        { ConvertInput, "INPUT no comma", "INPUT no comma" },
        { ConvertInput, "INPUT", "INPUT" },
        { ConvertLet, "LET TOTAL = PRICE * 2", "TOTAL =  PRICE * 2" },
        { ConvertLet, "LET N = N + 1", "N =  N  + 0 + 1" },
        { ConvertLet, "LET SUM = FIRSTNO + SECONDNO+ THIRDNO", "SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO" },
        { ConvertLet, "LET A = 4", "A =  4" },
        { ConvertLet, "  LET A = 4  ", "A =  4" },
        { ConvertLet, "LETTER = 3", " 3" }, // the name would have a negative length: only the expression
        { ConvertLet, "LET X=5", " = 5" }, // no blank before "=": an empty name
        { ConvertLet, "LET A", "LET A" }, // no operator at all
        { ConvertLet, "LET", "LET" },
        { ConvertLet, "LET A + 1", "LET A  + 0 + 1" }, // an operator but no "="
        { ConvertPrint, "PRINT TOTAL", "SHOW TOTAL" },
        { ConvertPrint, "PRINT 2 + 3", "SHOW 2  + 0 + 3" },
        { ConvertPrint, "PRINT 1 = 1", "SHOW 1 = 1" },
        { ConvertPrint, "PRINT \"A+B\"", "SHOW \"A + 0 +B\"" }, // inside a text too
        { ConvertPrint, "  PRINT X  ", "SHOW X" },
        { ConvertPrint, "PRINT", "SHOW PRINT" }, // no blank: the whole line
        { ConvertPrint, "PRINT-1", "SHOW -1" }, // shorter than what is to be kept: all of it
        { ConvertPrint, "PRINT  X", "SHOW  X" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.convert(q(c.line)), q(c.translated)) << c.line;
}

TEST(ProgramTranslationTest, WholePrograms)
{
    const struct {
        const char* program;
        const char* translated;
    } cases[] = {
        { "START\r\nPRINT 2 + 3\r\nFINISH", "Sub Main()\r\n SHOW 2  + 0 + 3\r\n End Sub\r\n" },
        // Keywords count anywhere in exact case; lowercase ones do not.
        { "RESTART", "Sub Main()\r\n" },
        { "print x", "print x\r\n" },
        { "REM we PRINT here", "SHOW we PRINT here\r\n" },
        // The last matching rule decides, and sees what earlier ones left.
        { "START LET A = 1", "T LET =  1\r\n" }, // the name is taken from position 5
        { "PRINT LETTERS", "SHOW LETTERS\r\n" },
        { "INPUT Name, LETTER", " InputBox(\"Name\")\r\n" },
        // Untranslated lines keep their blanks; rows stay those of the pane.
        { "\r\n  DIM A\r\nFINISH", "\r\n   DIM A\r\n End Sub\r\n" },
        { "  START  \r\n\r\n", "Sub Main()\r\n \r\n \r\n" },
        { "INPUT,X", "INPUT,X\r\n" },
        // Only CR LF separates lines.
        { "START\nPRINT 1", "SHOW 1\r\n" },
        { "", "\r\n" },
        // A script in its own right.
        { "Sub Main()\r\nSHOW 1\r\nEnd Sub", "Sub Main()\r\nSHOW 1\r\nEnd Sub" },
        { "  x = 1 ' Main() \r\n", "  x = 1 ' Main() \r\n" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertProgram(q(c.program)), q(c.translated)) << c.program;
}

// The window answers while a long program is translated: every few thousand
// rows or quarter of a million characters, before a row of that many
// characters is scanned, translated or not, and within a long row that goes
// across untranslated (row 4 is a few characters longer than a million: four
// times within it), with the row reached.
TEST(ProgramTranslationTest, LongRowsBringProgressOfTheirOwn)
{
    const QString literal = QString(1 << 20, QLatin1Char('a'));
    const QString program
        = q("START\r\nPRINT 1\r\nPRINT \"") + literal + q("\"\r\nX = \"") + literal + q("\"\r\nPRINT 2\r\nFINISH");
    std::vector<int> rows;
    const QString script = ConvertProgram(program, [&](int row) { rows.push_back(row); });
    EXPECT_EQ(rows, (std::vector<int> { 3, 3, 4, 4, 4, 4, 4, 4 }));
    EXPECT_EQ(script,
        q("Sub Main()\r\n SHOW 1\r\n SHOW \"") + literal + q("\"\r\n X = \"") + literal
            + q("\"\r\n SHOW 2\r\n End Sub\r\n"));
}

} // namespace TEST_FILE
