/*
 * Keeps the programming window's statement and function button tables as constant arrays, and
 * offers spans over them, lookups by a button's index, and the texts built when a "SUB" or
 * "FUNCTION" line is completed. A button's index is its control-array index, not its row number,
 * so every lookup searches its table by that field. The spans and the pointers returned point into
 * these static arrays, so they stay valid for the whole run of the program.
 */
#include "editors/ProgrammingButtons.h"

#include <algorithm>

namespace {

// Equal to the index fields of the "SUB" (5) and "FUNCTION" (7) rows of Statements, which
// appendsBlock and appendedBlock compare against.
constexpr int SubButton = 5;
constexpr int FunctionButton = 7;

// The example of "PRINT" shows a doubled ampersand for each "&" a label shows.
constexpr const char* PrintExample
    = "PRINT variable name or \"Message\" or function. Use join '&&' operator and spaces to format line. eg. "
      "PRINT \"Message\"&&ABC&&\" Amount = \"&&123";

// Ordered as they stand on the window, top to bottom.
constexpr StatementButtonSpec Statements[] = {
    { 0, "INPUT", 120, 480, 1335, "Displays a dialog box for user to enter text. ", "INPUT",
        "INPUT user message, variable name or value. There are no quotation marks around the 'user message'.",
        nullptr },
    { 1, "PRINT", 120, 960, 1335, "Displays dialog box to print result of calculation or message to screen.", "PRINT",
        PrintExample, nullptr },
    { 2, "LET", 120, 1440, 1335, "Assigns value of an expression to a variable.", "LET",
        "LET variable name or message = variable name or value or function", nullptr },
    { 4, "ARRAY", 120, 1920, 1335, "Allocates a number of consecutive memory locations.", "DIM arrayname (   )",
        "DIM MyArray(n)  where n is the number of consecutive memory locations.", nullptr },
    { 7, "FUNCTION", 120, 2400, 1335, "Declares a block of program that will return a value.", "FUNCTION",
        "FUNCTION function name.", nullptr },
    { 5, "SUB", 120, 2880, 1335, "Declares a block of program as a sub procedure.", "SUB", "SUB procedure name.",
        nullptr },
    { 6, "CALL", 120, 3360, 1335, "Executes a sub procedure.", "CALL", "CALL procedure name.", nullptr },
    { 20, "REM", 120, 3840, 1305, "Program comment Line.", "REM", "REM Add program notes.", nullptr },
    { 14, "IF THEN", 120, 4320, 1335, "Conditional statement block.", "IF  THEN ", nullptr,
        "IF     THEN\r\n\r\nAdd your code here ...\r\n\r\nELSE \r\n\r\nAdd your code here ...\r\n\r\nEND IF\r\n" },
    { 9, "FOR/NEXT", 120, 4800, 1335, "Programmed loop with variable count. ", "FOR/NEXT", nullptr,
        "FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n" },
    { 11, "SELECT CASE", 120, 5280, 1335, "Statement block with conditional exits.", "SELECT CASE", nullptr,
        "SELECT CASE\r\nCASE\r\nAdd your code here ...\r\nCASE\r\nAdd your code here ...\r\nEND SELECT\r\n" },
    { 3, "DO UNTIL LOOP", 120, 5760, 1335, "Executes program loop until condition met.", "DO UNTIL LOOP", nullptr,
        "DO  UNTIL \r\n\r\nAdd your code here ...\r\n\r\nLOOP" },
    { 19, "MID", 12960, 5280, 495, "Returns a string from middle of n characters.", "MID",
        "MID(variable name, start ,no characters)", nullptr },
    { 18, "LEN", 13560, 5280, 495, "Returns the length of a character string.", "LEN", "LEN(variable name)", nullptr },
    { 12, "CONST", 12360, 6240, 855, "Declares a constant value or string.", "CONST",
        "CONST name = number or character string", nullptr },
    { 16, "LEFT", 12360, 7200, 855, "Returns a string from left of n characters.", "LEFT",
        "LEFT(variable name , no characters)", nullptr },
    { 17, "RIGHT", 13320, 7200, 735, "Returns a string from right of n characters.", "RIGHT",
        "RIGHT(variable name, no characters)", nullptr },
};

// Rows stand in layout order, three to a row of the right-hand column, while the indices 0 to 35
// each occur once and are not in that order. The "&&" caption shows a single ampersand and inserts
// " &". Operators and the decimal point insert a leading blank, so that they stand apart from the
// text before them.
constexpr FunctionButtonSpec Functions[] = {
    { 0, "ABS", 12360, 480, 495, "Returns the absolute value of number.", "ABS(  )" },
    { 1, "ATN", 12960, 480, 495, "Returns the arctangent of value.", "ATN(  )" },
    { 2, "COS", 13560, 480, 495, "Returns the cosine of the angle.", "COS(  )" },
    { 3, "EXP", 12360, 960, 495, "Returns the exponential of the argument.", "EXP(  )" },
    { 8, "SIN", 12960, 960, 495, "Returns the sine of the argument.", "SIN(  )" },
    { 5, "INT", 13560, 960, 495, "Returns the integer portion of the argument.", "INT(  )" },
    { 6, "LOG", 12360, 1440, 495, "Returns the log of the argument.", "LOG(  )" },
    { 10, "TAN", 12960, 1440, 495, "Returns the tangent of the argument.", "TAN(  )" },
    { 7, "RND", 13560, 1440, 495, "Returns the next random number in a sequence. ", "RND(  )" },
    { 9, "SQR", 12360, 1920, 495, "Returns the square root of a given number.", "SQR(  )" },
    { 11, ".", 12960, 1920, 495, "Decimal point.", " ." },
    { 16, "=", 13560, 1920, 495, "Equals operator.", " =" },
    { 17, "^", 12360, 2400, 495, "Used to raise a number to the power of an exponent", " ^" },
    { 14, "*", 12960, 2400, 495, "Multiplication operator.", " *" },
    { 15, "/", 13560, 2400, 495, "Division operator.", " /" },
    { 12, "+", 12360, 2880, 495, "Addition operator.", " +" },
    { 21, "\"", 12960, 2880, 495, "Quotation mark.", "\"" },
    { 13, "-", 13560, 2880, 495, "Subtraction operator.", " -" },
    { 18, "&&", 12360, 3360, 495, "Concatenation. Joins together two string variables.", " &" },
    { 19, "<", 12960, 3360, 495, "Less than operator", " <" },
    { 20, ">", 13560, 3360, 495, "Greater than operator.", " >" },
    { 4, "1", 12360, 3840, 495, "Number 1.", "1" },
    { 22, "2", 12960, 3840, 495, "Number 2.", "2" },
    { 25, "3", 13560, 3840, 495, "Number 3.", "3" },
    { 28, "4", 12360, 4320, 495, "Number 4.", "4" },
    { 30, "5", 12960, 4320, 495, "Number 5.", "5" },
    { 31, "6", 13560, 4320, 495, "Number 6.", "6" },
    { 32, "7", 12360, 4800, 495, "Number 7.", "7" },
    { 33, "8", 12960, 4800, 495, "Number 8.", "8" },
    { 34, "9", 13560, 4800, 495, "Number 9.", "9" },
    { 35, "0", 12360, 5280, 495, "Number 0.", "0" },
    { 23, "CINT", 12360, 5760, 855, "Converts expression or value to integer data type.", "CINT(  )" },
    { 29, "CSTR", 13320, 5760, 735, "Converts value or expression to string data type.", "CSTR(  )" },
    { 24, "DATE", 13320, 6240, 735, "Returns the current system date.", "DATE" },
    { 26, "LCASE", 12360, 6720, 855, "Converts string to all lower case characters.", "LCASE(  )" },
    { 27, "UCASE", 13320, 6720, 735, "Converts string to all upper case characters.", "UCASE(  )" },
};

// A linear search that returns the first row whose index matches, or nullptr. Statement indices
// have gaps (8, 10, 13 and 15 have no row), so statementButton(8) gives nullptr.
template <class Spec> const Spec* findIndex(std::span<const Spec> table, int index)
{
    auto it = std::find_if(table.begin(), table.end(), [index](const Spec& s) { return s.index == index; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace

// The span covers the whole array in window order, top to bottom, so a loop that creates the
// buttons can place each one from its own left, top and width.
std::span<const StatementButtonSpec> statementButtons()
{
    return Statements;
}

std::span<const FunctionButtonSpec> functionButtons()
{
    return Functions;
}

// Looks up a row by control-array index, not by position: statementButton(4) is the "ARRAY" row,
// the fourth entry in the table.
const StatementButtonSpec* statementButton(int index)
{
    return findIndex(statementButtons(), index);
}

const FunctionButtonSpec* functionButton(int index)
{
    return findIndex(functionButtons(), index);
}

// True only for 5 and 7. Every other statement, including "CALL", leaves its completed line where
// it was entered.
bool appendsBlock(int statementIndex)
{
    return statementIndex == SubButton || statementIndex == FunctionButton;
}

// For index 5 and the line "SUB Total", the result is CR LF CR LF "SUB Total" CR LF CR LF, then "
// Add your code here....", then CR LF CR LF and "END SUB". The leading breaks set the block off
// from the text already at the end of the program.
QString appendedBlock(int statementIndex, const QString& line)
{
    // Any index other than 5 gets "END FUNCTION", so only 5 and 7 produce a matching pair.
    const QString end = statementIndex == SubButton ? QStringLiteral("END SUB") : QStringLiteral("END FUNCTION");
    return QStringLiteral("\r\n\r\n") + line + QStringLiteral("\r\n\r\n     Add your code here....\r\n\r\n") + end;
}

// A fixed text that is the same for every statement button.
QString entryNote()
{
    return QStringLiteral("Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, brackets and "
                          "comma separations and \"\" around strings where shown. You can use both Keyboard or Button "
                          "Click for entry.");
}
