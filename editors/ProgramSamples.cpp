#include "editors/ProgramSamples.h"

#include <array>

namespace {

// Written with LF for reading here; handed out with CR LF, as the panes hold
// them. A line holding one blank is part of some samples.
const std::array<const char*, ProgramSampleCount> sampleTexts = {
    // Arrays.
    "",
    // Blank.
    R"(START


REM..........Your Program Code goes here


FINISH
 
)",
    // Calculations.
    "",
    // Calling Functions.
    "",
    // Character Strings.
    "",
    // Counting.
    "",
    // Do Until Loops.
    "",
    // Inequalities.
    "",
    // Maths Functions.
    "",
    // Operators.
    "",
    // Programming.
    R"(REM A really simple start.

START

REM - inputs -------------------------------------------

INPUT First Number, FIRSTNO

INPUT Second Number, SECONDNO

INPUT Third Number, THIRDNO

REM - Calculates ---------------------------------------

LET SUM = FIRSTNO + SECONDNO+ THIRDNO

REM - Prints result ------------------------------------

PRINT SUM

FINISH
 
REM program creates three variables with user input, sums and prints the result.

REM Second on its own as a variable could not be used, as it's a reserved TIME function.
 
)",
    // Subroutines.
    "",
    // Script Language.
    "",
};

} // namespace

const QStringList& ProgramSampleList()
{
    static const QStringList list = { QStringLiteral("Sample Code."), QStringLiteral("Arrays."),
        QStringLiteral("Blank."), QStringLiteral("Calculations."), QStringLiteral("Calling Functions."),
        QStringLiteral("Character Strings."), QStringLiteral("Counting."), QStringLiteral("Do Until Loops."),
        QStringLiteral("Inequalities."), QStringLiteral("Maths Functions."), QStringLiteral("Operators."),
        QStringLiteral("Programming."), QStringLiteral("Subroutines."), QStringLiteral("Script Language.") };
    return list;
}

QString ProgramSample(int k)
{
    if (k < 1 || k > ProgramSampleCount)
        return QString();
    return QString::fromUtf8(sampleTexts[size_t(k - 1)]).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
