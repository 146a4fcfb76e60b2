/*
 * Holds the thirteen sample programs as text literals, in list order, and hands one out by its
 * list entry. ProgramSampleList gives the combo's entries with a heading at entry 0, and
 * ProgramSample(k) maps entry k to text k - 1. Each text is stored with LF breaks and converted to
 * CR LF on every call, so it matches what the program pane holds and a pane's text can be compared
 * with a sample. Every sample but the last is written with START and FINISH for the translation.
 * The last holds "Sub Main()", so ConvertProgram passes it unchanged.
 */
#include "editors/ProgramSamples.h"

#include <array>

namespace {

// Written with LF for reading here; handed out with CR LF, as the panes hold
// them. A line holding one blank is part of some samples. The BASIC samples
// keep the translated keywords out of their REM lines and join texts with "&"
// (a "+" would be widened).
const std::array<const char*, ProgramSampleCount> sampleTexts = {
    // Arrays.
    R"(START

DIM MyArray (25)

For j = 1 to 25

MyArray(j) = 5 * j

PRINT "Array Position  " & CSTR(j) & "  Times 5 =  " & CSTR(MyArray(j))

Next

FINISH
 
REM An array is a row of variables that share one name and are told apart by a number in brackets.

REM DIM MyArray (25) makes room for the positions 0 to 25.

REM The loop stores five times each position in its place and then shows the position and the value.

REM CSTR turns a number into a string of characters. Join strings and values with the & operator.
)",
    // Blank.
    R"(START


REM..........Your Program Code goes here


FINISH
 
)",
    // Calculations.
    R"(REM Calculations.

START

INPUT Amount, AMOUNT

INPUT Discount, DISCOUNT

LET PERCENTAGE = (DISCOUNT/AMOUNT) * 100

PRINT "Percentage saved =  " & PERCENTAGE & "% "

FINISH
 
REM Works out how much of the amount the discount saves, as a percentage.

REM The brackets make the division come before the multiplication by 100.

REM The result is printed with texts joined to it by the & operator.

REM Each INPUT line opens a box that asks for a value and keeps the typed answer in the variable named last.
)",
    // Calling Functions.
    R"(REM Calling Functions.

START

INPUT Choose 1 2 or 3, I

PRINT "Function returned    " & Result(I)

FINISH

FUNCTION Result(INDEX)

SELECT CASE INDEX

CASE 1

Result = "The first choice is a message."

CASE 2

Result = "The second choice is another message."

CASE ELSE

Result = (15.25 / 2.6) * 12.5

END SELECT

END FUNCTION
 
REM A function is a block of program that hands a value back to the line that called it.

REM Result(I) calls the function with the number typed in; inside it the number is called INDEX.

REM SELECT CASE picks the block whose CASE matches INDEX; CASE ELSE takes every other number.

REM The value is handed back by assigning it to the function's own name.
)",
    // Character Strings.
    R"(REM Strings of Characters.

START

SENTENCE = "This is a string of text.  "

FIRSTPART = LEFT(SENTENCE, 4)

MIDDLEPART = MID(SENTENCE, 5, 12)

LASTPART = Right(SENTENCE, LEN(SENTENCE) - 16)

PRINT FIRSTPART

PRINT MIDDLEPART

PRINT LASTPART

PRINT LEN(SENTENCE)

PRINT FIRSTPART & MIDDLEPART & LASTPART

PRINT UCASE(SENTENCE)

PRINT LCASE(SENTENCE)

PRINT DATE

FINISH
 
REM LEFT takes characters from the start of a string and Right from its end.

REM MID takes the given number of characters from a starting position; LEN counts the characters.

REM The & operator joins the three pieces back into the whole string.

REM UCASE and LCASE change the string to capitals and to small letters; DATE gives today's date.
)",
    // Counting.
    R"(REM Counting.

START

CONST MAXCOUNT  = 12

FOR  J = 1 TO MAXCOUNT

PRINT "J   =   " & J

NEXT

FINISH
 
REM A constant holds a value that the program never changes.

REM The FOR loop counts J from 1 up to MAXCOUNT and runs the lines before NEXT once for each count.
)",
    // Do Until Loops.
    R"(START

J = 0

DO UNTIL J > 24

PRINT CSTR(J) & "   squared is   " & CSTR(J * J)

J = J + 2

LOOP

FINISH
 
REM The DO UNTIL loop repeats the lines before LOOP until its condition is true.

REM J starts at 0 and goes up in steps of 2; the loop ends once J has passed 24.

REM CSTR turns each number into a string so that it can be joined to the text.

REM Make sure the condition becomes true some time, or the loop never ends (click STOP if it does).
)",
    // Inequalities.
    R"(REM Inequalities.

START

LET A = 4

LET B = 5

IF A >=B THEN

PRINT "A is greater than or equal to B"

ELSE

PRINT "B is greater than A"

END IF

FINISH
 
REM IF tests a condition: the lines after THEN run when it is true, those after ELSE when it is not.

REM The tests are = equal, <> not equal, < less, > greater, <= less or equal, >= greater or equal.

REM Change the values of A and B and run the program again.
)",
    // Maths Functions.
    R"(REM Mathematical Functions.

START

a = -5.5

n = 6

b = 56

c = 1.2

x = 10

r = 57.3

INPUT Equation number 1 to 9, EQUATION

SELECT CASE EQUATION

CASE 1

PRINT "Abs(a) = " & Abs(a)

CASE 2

PRINT "Cos(x / r) = " & Cos(x / r)

CASE 3

PRINT "Sin(x / r) = " & Sin(x / r)

CASE 4

PRINT "Int(a) = " & Int(a)

CASE 5

PRINT "Log(b) = " & Log(b)

CASE 6

PRINT "Tan(x / r) = " & Tan(x / r)

CASE 7

PRINT "Sqr(b) = " & Sqr(b)

CASE 8

PRINT "c ^ n = " & c ^ n

CASE 9

PRINT "x ^ n = " & x ^ n

CASE ELSE

PRINT "Please choose an equation number from 1 to 9."

END SELECT

FINISH
 
REM Sets six variables and shows the value of the formula whose number you type.

REM Cos, Sin and Tan take an angle in radians: x / r turns 10 degrees into radians, as r is about 57.3.

REM Abs drops the sign, Int rounds down to a whole number, Log is the natural logarithm, Sqr the square root.

REM ^ raises a number to a power.
)",
    // Operators.
    R"(REM Mathematical Operators.

START

LET A = 12

LET B = 6

A = A * B

LET ADDED = A + B

LET MULTIPLIED = A * B

LET DIVIDED = A / B

LET SUBTRACTED = A - B

PRINT ADDED & "   " & MULTIPLIED & "   " & DIVIDED & "   " & SUBTRACTED & "   " & A

FINISH
 
REM A = A * B works out A times B and puts the result back into A, so A becomes 72.

REM The four operators are + add, * multiply, / divide and - subtract.

REM The results are joined into one line with the & operator and spaces between them.
)",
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
    R"(REM Calling Subroutines.

DIM DAYNUMBER

START

CALL SHOWMONTH

CALL SHOWDAY

CALL SETDAYNUMBER

PRINT "Day =  " & DAYNUMBER

FINISH

SUB SHOWMONTH

PRINT "Month = June"

END SUB

SUB SHOWDAY

PRINT "Day = Friday"

END SUB

SUB SETDAYNUMBER

DAYNUMBER = 14

END SUB
 
REM A subroutine (SUB) is a block of program with a name of its own; CALL runs it.

REM The SUB blocks stand after the main program, which runs them in the order of its CALL lines.

REM DAYNUMBER is declared with DIM outside the blocks, so every block shares the same variable.
)",
    // Script Language.
    R"(REM Example of script language programming.
Sub Main()

Dim Name, Sales

Sales = 250

Name = InputBox("Your name please")

SHOW "Hello " & Name

SHOW "Tax on sales of " & Sales & " at 17.5% is " & Taxes(Sales, 17.5)

End Sub

Function Taxes(Sales,Rate_Of_Tax)

Taxes = Sales * Rate_Of_Tax / 100

End Function
 
REM This program is written in the script language itself, so it is run exactly as typed.

REM Sub Main() must be the first line of the program after the REM lines at the top.

REM SHOW prints a value on a new line of the lower pane; InputBox asks for a value.
)",
};

} // namespace

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller shares the same list. Its index equals the combo's current index, which can be passed
// straight to ProgramSample.
const QStringList& ProgramSampleList()
{
    // The names must stay in the order of sampleTexts: entry k shows text k - 1. A new sample
    // needs a name here, a text in the array and a higher ProgramSampleCount, since the array's
    // size is that count.
    static const QStringList list = { QStringLiteral("Sample Code."), QStringLiteral("Arrays."),
        QStringLiteral("Blank."), QStringLiteral("Calculations."), QStringLiteral("Calling Functions."),
        QStringLiteral("Character Strings."), QStringLiteral("Counting."), QStringLiteral("Do Until Loops."),
        QStringLiteral("Inequalities."), QStringLiteral("Maths Functions."), QStringLiteral("Operators."),
        QStringLiteral("Programming."), QStringLiteral("Subroutines."), QStringLiteral("Script Language.") };
    return list;
}

// Returns a new QString on each call; the stored literals are never changed.
QString ProgramSample(int k)
{
    // Entry 0, the heading, and any k below 1 or above 13 give an empty QString, so an index taken
    // from the combo cannot read outside the array.
    if (k < 1 || k > ProgramSampleCount)
        return QString();
    // After the check k - 1 lies in 0 to 12, for example k = 1 gives sampleTexts[0], the Arrays
    // sample. fromUtf8 makes a new string and replace works on that copy, turning each LF into CR
    // LF. A sample line holding one blank, "\n \n", becomes "\r\n \r\n", the same as the pane
    // would hold it.
    return QString::fromUtf8(sampleTexts[size_t(k - 1)]).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
