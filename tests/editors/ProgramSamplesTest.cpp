/*
 * Checks the sample programs offered to students: the list and its heading entry, the exact text
 * of two samples, and the line endings and closing REM lines that every sample keeps. It also runs
 * each sample twice through ProgramRunFixture, with set answers and a fixed clock, checking the
 * lines printed and the prompts shown. Samples are numbered from 1 in the list; entry 0 is the
 * heading, and it gives an empty text, as does any number outside the list.
 */
#include "editors/ProgramSamples.h"

#include "editors/ProgramTranslation.h"
#include "tests/editors/ProgramRunFixture.h"

#include <QDateTime>

namespace TEST_FILE {

namespace {

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

// The run pane of values printed one per line.
QString printed(const QStringList& lines)
{
    // Builds the pane as the runner writes it, a CR LF before each value. So { "6" } gives
    // "\r\n6", and no lines give an empty pane.
    QString pane;
    for (const QString& line : lines)
        pane += q("\r\n") + line;
    return pane;
}

QStringList counted(int from, int to, int step, const std::function<QString(int)>& line)
{
    // Yields from, from + step and so on, up to to; for example counted(0, 24, 2, ...) gives 13
    // lines, for 0, 2, ..., 24.
    QStringList lines;
    for (int i = from; i <= to; i += step)
        lines << line(i);
    return lines;
}

int entry(const char* name)
{
    // The heading sits at index 0, and a missing name gives -1, which the ASSERT_GT in the run
    // test rejects.
    return int(ProgramSampleList().indexOf(q(name)));
}

const QString scriptSample = q("Script Language.");

TEST(ProgramSamplesTest, ListsTheHeadingAndThirteenSamples)
{
    EXPECT_EQ(ProgramSampleList(),
        QStringList({ q("Sample Code."), q("Arrays."), q("Blank."), q("Calculations."), q("Calling Functions."),
            q("Character Strings."), q("Counting."), q("Do Until Loops."), q("Inequalities."), q("Maths Functions."),
            q("Operators."), q("Programming."), q("Subroutines."), scriptSample }));
    // Entry 0 is the heading, and ProgramSampleCount + 1 is one past the last sample.
    EXPECT_EQ(ProgramSample(0), QString());
    EXPECT_EQ(ProgramSample(ProgramSampleCount + 1), QString());
    EXPECT_EQ(ProgramSample(-1), QString());
}

TEST(ProgramSamplesTest, TheGivenSamplesAreExact)
{
    EXPECT_EQ(ProgramSample(entry("Blank.")),
        q("START\r\n\r\n\r\nREM..........Your Program Code goes here\r\n\r\n\r\nFINISH\r\n \r\n"));
    EXPECT_EQ(ProgramSample(entry("Programming.")),
        q("REM A really simple start.\r\n\r\nSTART\r\n\r\n"
          "REM - inputs -------------------------------------------\r\n\r\n"
          "INPUT First Number, FIRSTNO\r\n\r\nINPUT Second Number, SECONDNO\r\n\r\n"
          "INPUT Third Number, THIRDNO\r\n\r\n"
          "REM - Calculates ---------------------------------------\r\n\r\n"
          "LET SUM = FIRSTNO + SECONDNO+ THIRDNO\r\n\r\n"
          "REM - Prints result ------------------------------------\r\n\r\n"
          "PRINT SUM\r\n\r\nFINISH\r\n \r\n"
          "REM program creates three variables with user input, sums and prints the result.\r\n\r\n"
          "REM Second on its own as a variable could not be used, as it's a reserved TIME function.\r\n \r\n"));
}

// Every sample: CR LF only, explained by REM lines at its end; the BASIC
// ones pass their REM lines through the translation untouched.
TEST(ProgramSamplesTest, SamplesEndWithTheirExplanation)
{
    for (int k = 1; k <= ProgramSampleCount; ++k) {
        const QString name = ProgramSampleList().at(k);
        const QString text = ProgramSample(k);
        // When the LF count and the CR count both equal the CR LF count, there is no lone CR or
        // LF.
        EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(q("\r\n"))) << name.toStdString();
        EXPECT_EQ(text.count(QLatin1Char('\r')), text.count(q("\r\n"))) << name.toStdString();
        // A text ending in CR LF splits with an empty last element.
        const QStringList lines = text.split(q("\r\n"));
        if (name == q("Blank."))
            continue; // the empty skeleton
        QStringList filled;
        for (const QString& line : lines) {
            if (!line.trimmed().isEmpty())
                filled << line;
        }
        // The last two non-blank lines must both be REM lines.
        EXPECT_TRUE(filled.last().startsWith(q("REM "))) << name.toStdString();
        EXPECT_TRUE(filled.at(filled.size() - 2).startsWith(q("REM "))) << name.toStdString();
        if (name == scriptSample)
            continue;
        // Each line comes out with a line break of its own, the last too.
        const QStringList translated = ConvertProgram(text).split(q("\r\n"));
        // ConvertProgram ends every element with CR LF, the empty last one included, so splitting
        // its output gives one element more.
        ASSERT_EQ(translated.size(), lines.size() + 1) << name.toStdString();
        for (int row = 0; row < lines.size(); ++row) {
            if (lines.at(row).startsWith(q("REM"))) {
                // REM rows are compared after trimming, so the translation may add blanks around
                // them but must keep their text.
                EXPECT_EQ(translated.at(row).trimmed(), lines.at(row)) << name.toStdString();
            }
        }
    }
}

TEST(ProgramSamplesTest, TheScriptLanguageSampleOpensMainAfterItsFirstLine)
{
    const QStringList lines = ProgramSample(entry("Script Language.")).split(q("\r\n"));
    EXPECT_EQ(lines.at(0), q("REM Example of script language programming."));
    EXPECT_EQ(lines.at(1), q("Sub Main()"));
}

class ProgramSamplesRunTest : public ProgramRunFixture { };

// Each sample runs, twice in one window as a student may, answered from the
// table, and prints what it is meant to.
TEST_F(ProgramSamplesRunTest, EverySampleRunsAndPrints)
{
    // The fixed clock makes samples that print the date, the month or the weekday print the same
    // text on every run.
    runner.engine().setClock([] { return QDateTime(QDate(2026, 6, 14), QTime(10, 30)); });
    const struct {
        const char* name;
        QStringList answers;
        QStringList prompts;
        QStringList lines;
    } cases[] = {
        { "Arrays.", {}, {},
            counted(1, 25, 1, [](int j) { return q("Array Position  %1  Times 5 =  %2").arg(j).arg(5 * j); }) },
        { "Blank.", {}, {}, {} },
        { "Calculations.", { q("200"), q("50") }, { q("Amount"), q("Discount") }, { q("Percentage saved =  25% ") } },
        { "Calling Functions.", { q("3") }, { q("Choose 1 2 or 3") }, { q("Function returned    73.3173076923077") } },
        { "Character Strings.", {}, {},
            { q("This"), q(" is a string"), q(" of text.  "), q("27"), q("This is a string of text.  "),
                q("THIS IS A STRING OF TEXT.  "), q("this is a string of text.  "), q("14/06/2026") } },
        { "Counting.", {}, {}, counted(1, 12, 1, [](int j) { return q("J   =   %1").arg(j); }) },
        { "Do Until Loops.", {}, {},
            counted(0, 24, 2, [](int j) { return q("%1   squared is   %2").arg(j).arg(j * j); }) },
        { "Inequalities.", {}, {}, { q("B is greater than A") } },
        { "Maths Functions.", { q("4") }, { q("Equation number 1 to 9") }, { q("Int(a) = -6") } },
        { "Operators.", {}, {}, { q("78   432   12   66   72") } },
        { "Programming.", { q("1"), q("2"), q("3") }, { q("First Number"), q("Second Number"), q("Third Number") },
            { q("6") } },
        { "Subroutines.", {}, {}, { q("Month = June"), q("Day = Friday"), q("Day =  14") } },
        { "Script Language.", { q("Ann") }, { q("Your name please") },
            { q("Hello Ann"), q("Tax on sales of 250 at 17.5% is 43.75") } },
    };
    // The table must have one case for each sample.
    ASSERT_EQ(std::size(cases), size_t(ProgramSampleCount));
    for (const auto& c : cases) {
        const int k = entry(c.name);
        ASSERT_GT(k, 0) << c.name;
        // The module persists between runs in one runner, so the second run must print exactly
        // what the first did.
        for (int time = 0; time < 2; ++time) {
            answers = c.answers;
            // Prompts are cleared and answers refilled before each run, so each run is checked on
            // its own.
            prompts.clear();
            const auto report = runner.run(ProgramSample(k));
            EXPECT_FALSE(report.has_value())
                << c.name << ": " << report.value_or(ProgramErrorReport {}).text.toStdString();
            EXPECT_EQ(pane, printed(c.lines)) << c.name;
            EXPECT_EQ(prompts, c.prompts) << c.name;
        }
    }
}

} // namespace

} // namespace TEST_FILE
