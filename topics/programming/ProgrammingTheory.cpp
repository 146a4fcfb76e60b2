/*
 * Holds the explanatory notes for the programming topic, four paragraphs for each of ten
 * subtopics, and hands them out by subtopic index. The notes sit in a fixed table of UTF-8 string
 * literals. programmingTheory copies one row of that table into an array of QStrings, and returns
 * four empty paragraphs for any index outside the table. The rows run in topic order: program
 * structure, constants, data types, strings, string handling, conditional branching, Select Case,
 * For...Next, Do...Loop and procedures.
 */
#include "topics/programming/ProgrammingTheory.h"

namespace {

// One row per subtopic and four paragraphs per row. An empty literal marks a paragraph with no
// text, as in the conditional branching row's last entry, and it converts to an empty QString for
// the caller.
const char* const programmingNotes[10][4] = {
    { "A program is a list of instructions that the computer's hardware follows. The example reads two numbers from "
      "the keyboard, adds them together and prints the result on the screen.",
        "The person who writes the program is the programmer, and the set of rules the program is written in is the "
        "programming language. Running the program changes the logic states in the hardware.",
        "The flow diagram on the left designs the program with standard symbols. It is then coded as instructions, "
        "which are followed in order when the user types 'RUN'. Without the loop the program takes two inputs, adds "
        "them and prints the answer once.",
        "With the program loop the program returns to the start for a further pair of numbers. The loop never ends, "
        "and both inputs must be typed each time round." },
    { "Numeric constants never change, the best example being pi, 3.141592654. Strings can be constants too, such "
      "as a company's name; people's names are not.",
        "Constants are hard coded into the program and requires rewriting of program code for them to be changed. ",
        "The example performs a calculation on variables. Without the loop of the previous example it allows only "
        "one calculation, no better than a programmable calculator.",
        "Click over each feature of the flow diagram and the code. The syntax may differ from the one you know; the "
        "aim is to learn the principles." },
    { "Variables are named memory locations. The data type decides how the bits of a value are stored. A type can "
      "be given when a variable is declared with a DIM statement, or when it is declared as a constant.",
        "A name belongs in a string variable and numbers in numeric variables. A modern visual programming language "
        "allows several numeric types, Integer, Long, Single, Double and Currency, and types of your own.",
        "Whole numbers go in Integer or Long variables, which are faster, take less memory and make good For...Next "
        "counters. Fractions go in Single, Double or Currency. Currency keeps four digits to the right of the decimal "
        "separator and fifteen to the left, and is exact for money; Single and Double have larger ranges but may "
        "round.",
        "Variables holding text only are Strings. A string is variable-length unless declared otherwise, growing and "
        "shrinking as needed; fixed-length strings can be declared. Each character takes one memory location." },
    { "Strings are text: short ones for names, long ones for paragraphs. Their characters are alpha or numeric. "
      "String variables must be declared as such.",
        "A string that holds a number must be converted with a numeric function before it is used in a calculation.",
        "Each character is an eight-bit byte, so long strings take a lot of memory.",
        "Strings can be cut up and groups of characters taken out of them." },
    { "String handling is powerful, although computers are thought of as number crunchers. A string is any group of "
      "ASCII symbols; cut and paste in a word processor is a string operation.",
        "The example uses the three functions Left, Mid and Right. A function is a self-contained piece of code that "
        "takes arguments in brackets and returns a result.",
        "Each character has an ASCII code and a position in the string, and string operations work on the position. "
        "In comma-delimited text each comma separates one group of characters from the next.",
        "Serial files are strings: a BOF (Beginning of File) code, the data string, then an EOF (End of File) code." },
    { "Programs act on the results of conditional tests. A simple test gives 'DO THIS or DO THAT'; doing nothing is "
      "not an option.",
        "In the example an order placed on a previous day is ready for printing, while an order with today's date is "
        "processed first and then printed on the delivery schedule.",
        "If...Then exists in most languages: if the expression is TRUE the action is taken, otherwise the program "
        "continues with the next instruction.",
        "" },
    { "The program fragment shows the Select Case statement block.",
        "The user inputs a principal, and the program decides the interest on the loan: higher for larger loans.",
        "The case chosen depends on the first line, which divides the principal by one thousand. Each case line is a "
        "TRUE/FALSE decision; the first block that is true runs and the statement block is left.",
        "Later cases that are also TRUE are ignored; they need additional case statements." },
    { "The For...Next loop runs a block of code a fixed number of times. The example switches the segments of a "
      "single-digit LED display.",
        "The loop variable 'Count' runs from zero to nine. The limits can count up or down.",
        "The step is optional: the Step button makes the counter advance every time round the loop, or every other "
        "time.",
        "The last line is a decision: NO loops back to FOR...Next, YES leaves the loop." },
    { "The Do...Loop runs a block of code an indefinite number of times. Its condition is False (zero) or True "
      "(nonzero), as with If...Then.",
        "The computer never tires of repetition, and the Do...Loop is the method used most.",
        "The Do...Loop is a GoTo back to an earlier line, with a Boolean test inside the loop.",
        "Re-starting the program always begins at the same LED position." },
    { "Procedures break a program into smaller building blocks. They are useful for tasks that are repeated, such "
      "as calculations or printed text.",
        "There are two benefits: units are easier to debug, and they can be used again in other programs.",
        "A 'Sub' returns no value; a 'Function' returns one. A Sub runs in response to an event. The statements "
        "between Sub and End Sub (Function and End Function) run at each call.",
        "A Function can take arguments, change them and return a value to the caller." },
};

} // namespace

// Takes a zero-based subtopic index. The result always has exactly four entries, so callers can
// use paragraphs 0 to 3 without checking the index they passed.
std::array<QString, 4> programmingTheory(int subTopic)
{
    // Default-constructed, so each paragraph is empty until it is filled below.
    std::array<QString, 4> paragraphs;
    // The bounds match the table's first dimension. A negative index, or one such as 10, returns
    // four empty strings instead of reading outside the table.
    if (subTopic >= 0 && subTopic < 10)
        for (size_t i = 0; i < 4; ++i)
            paragraphs[i] = QString::fromUtf8(programmingNotes[subTopic][i]);
    return paragraphs;
}
