// The click-over rows. A listing line's rectangle starts at the line and is
// about as wide as its text; a symbol's covers the symbol (process boxes 100 by
// 40, input and output 65 by 30, terminals 43 by 20, a decision's middle 41 by
// 25); a labelled block's covers the block.
#include "topics/programming/ProgrammingHotspots.h"

#include <array>

namespace {

using View = ProgrammingHotspot::View;

// Builds a row in the struct's field order. `para2` defaults to empty and `view` to Both, so most
// rows give only a rectangle, a title and one or two paragraphs. The y values are kept unscaled;
// the drawing scale is applied where the rows are tested.
constexpr ProgrammingHotspot at(int16_t left, int16_t top, int16_t width, int16_t height, const char* title,
    const char* para1, const char* para2 = "", View view = View::Both)
{
    return { left, top, width, height, title, para1, para2, view };
}

// Symbols by the point the drawing places them at.
constexpr ProgrammingHotspot terminal(
    int16_t x, int16_t y, const char* title, const char* para1, const char* para2 = "", View view = View::Both)
{
    // The point is the terminal's centre: 43 wide from x − 22 and 20 high from y − 10. For
    // example, terminal(180, 25) gives left 158, top 15, which is the rectangle the
    // constant-values list writes out by hand for its Start symbol.
    return at(int16_t(x - 22), int16_t(y - 10), 43, 20, title, para1, para2, view);
}
// x is the centre and y lies just above the top. The rectangle is 65 wide from x − 36 and 30 high
// from y + 1, so inputOutput(180, 55) covers (144, 56) to (209, 86). There is no view parameter,
// so these rows are tested in both views.
constexpr ProgrammingHotspot inputOutput(
    int16_t x, int16_t y, const char* title, const char* para1, const char* para2 = "")
{
    return at(int16_t(x - 36), int16_t(y + 1), 65, 30, title, para1, para2);
}
// x is the centre and y is the top of the box. The rectangle is 100 wide from x − 50 and 40 high,
// so process(80, 15) covers (30, 15) to (130, 55).
constexpr ProgrammingHotspot process(int16_t x, int16_t y, const char* title, const char* para1, const char* para2 = "")
{
    return at(int16_t(x - 50), y, 100, 40, title, para1, para2);
}
// Only the middle of the diamond is covered: 41 wide from x − 21 and 25 high from y + 9. For
// example, decision(80, 215) gives (59, 224). The branching list writes the same shape out as
// at(59, 106, …), which is decision(80, 97).
constexpr ProgrammingHotspot decision(
    int16_t x, int16_t y, const char* title, const char* para1, const char* para2 = "")
{
    return at(int16_t(x - 21), int16_t(y + 9), 41, 25, title, para1, para2);
}

// These two paragraphs are shared by both input symbols of the structure flowchart, so the second
// input's popup also speaks of the first number.
const char* const InputFirstPara1 = "The input symbol shows data coming into the program, here the first number typed "
                                    "at the keyboard.";
const char* const InputFirstPara2 = "At the flowchart stage nothing is said about how the value is read; that is "
                                    "left to the program code.";

// The GOTO START and END rows share the rectangle at y 140. Because one is Alternate and the other
// Normal, each view tests only one of them. In the same way, the flowchart's End terminal is
// tested only in the Normal view, where the program has an end. The "Input Second No." row is
// written out by hand, and equals inputOutput(180, 105).
const ProgrammingHotspot structureHotspots[] = {
    at(320, 199, 318, 65, "Dimensioned variables",
        "Memory locations are allocated to each variable when the program is run, called 'dimensioning'. Each "
        "variable takes a group of locations next to each other.",
        "With high level languages the operating system decides where the variables are placed in memory, and may "
        "move them while the program runs."),
    at(320, 275, 100, 30, "Operators used.",
        "The '+' operator adds the two numbers. The result of the addition is held for a moment in the hardware's "
        "accumulator register before it is stored."),
    at(300, 40, 268, 11, "REM To input two values, add and output result.",
        "REM lines are remarks for the reader of the program. They are skipped when the program is run.",
        "Good remarks say what a part of the program is for."),
    at(300, 60, 141, 11, "INPUT FIRST_NUMBER",
        "INPUT reads what was typed into the keyboard buffer and stores it in the named memory location. A named "
        "memory location is like a post box with a name on it: the value is put in and can be taken out again.",
        "A value below 255 fits one eight-bit memory location; larger values need two (16 bits), and strings may "
        "need thousands."),
    at(300, 80, 150, 11, "INPUT SECOND_NUMBER",
        "The second number typed is stored in its own memory location, SECOND_NUMBER.",
        "Both numbers are now held in memory, ready for the calculation."),
    at(300, 100, 290, 11, "LET RESULT = FIRST_NUMBER + SECOND_NUMBER",
        "The two stored values are added and the sum is stored in RESULT.",
        "LET is ignored in modern languages: LET C = A + B is written C = A + B."),
    at(300, 120, 95, 11, "PRINT RESULT", "PRINT shows the value held in RESULT on the screen.",
        "Without PRINT the answer would stay in memory and the user would never see it."),
    at(300, 160, 40, 11, "RUN",
        "Writing the code is design time. Typing RUN starts run time: the instructions are followed in order.",
        "Errors found at run time send the programmer back to the design."),
    at(300, 140, 90, 11, "GOTO START",
        "An unconditional branch back to a label or line number, here the start of the program.",
        "GOTO is poor practice except to jump out of a routine when an error occurs.", View::Alternate),
    at(300, 140, 40, 11, "END", "END stops the program after a single pass.",
        "To add a further pair of numbers the program must be run again.", View::Normal),
    terminal(180, 25, "Start", "Every flowchart begins at a start symbol.", "There can be only one."),
    inputOutput(180, 55, "Input First No.", InputFirstPara1, InputFirstPara2),
    at(144, 106, 65, 30, "Input Second No.", InputFirstPara1, InputFirstPara2),
    process(180, 155, "Add Numbers Store Result", "A process symbol: the calculation is done and its result stored.",
        "One process box may stand for several lines of code."),
    inputOutput(180, 215, "Print Result", "The output symbol: the result is printed on the screen.",
        "Input and output share the same parallelogram symbol."),
    terminal(180, 275, "End", "The end symbol: the program stops here.",
        "With the program loop there is no end symbol; the program returns to the start.", View::Normal),
};

// The first row equals terminal(180, 25), written out by hand. The listing rows are 9 high at
// 20-unit steps, so a click in the 11-unit gap between two listing lines matches none of them. The
// last row covers the operators note below the listing.
const ProgrammingHotspot constantHotspots[] = {
    at(158, 15, 43, 20, "Start", "There can only be one start symbol."),
    process(180, 55, "Program Constants.", "The constants A and B are set once when the program starts.",
        "Their values cannot change while the program runs."),
    inputOutput(180, 110, "Input C", "The value of the variable C is typed in by the user.",
        "A different value can be used every time the program runs."),
    process(180, 155, "Use Formula D = (B \u00d7 C) / A", "The formula works out D from the constants and C.",
        "The result is stored in the variable D."),
    inputOutput(180, 215, "Print D", "The answer D is printed on the screen.", ""),
    terminal(180, 275, "End", "The program stops after one calculation.", ""),
    at(300, 40, 190, 9, "REM To program a simple formula.", "A remark: it is skipped when the program runs.", ""),
    at(300, 60, 180, 9, "Dim C as number, D as number", "Declares the two variables C and D on one line.",
        "Both are numbers."),
    at(300, 80, 140, 9, "Const A As Number = 2",
        "Constants are declared with their values, which never change while the program runs.",
        "A and B are used in the formula exactly as variables are."),
    at(300, 100, 140, 9, "Const B As Number = 5",
        "Constants are declared with their values, which never change while the program runs.",
        "A and B are used in the formula exactly as variables are."),
    at(300, 120, 140, 9, "INPUT \"value for \", C",
        "The text in quotation marks is shown as a prompt, then the typed value is stored in C.", ""),
    at(300, 140, 280, 9, "D = (B \u00d7 C) / A : REM using this formula.",
        "Worked out by the rules of precedence: the bracket first, B times C, then divided by A.",
        "The result is stored in D."),
    at(300, 160, 190, 9, "PRINT \"The calculation = \"; D", "The semicolon prints D next to the previous output.",
        "A comma would print it at the next tab position."),
    at(300, 180, 40, 9, "END", "The end of the program.", ""),
    at(300, 200, 40, 9, "RUN", "Starts the program.", ""),
    at(320, 265, 220, 30, "Operators used. Multiplication \u00d7 : Division /",
        "The normal rules of precedence apply; brackets override them.",
        "Formulas are written on one line and worked from left to right."),
};

// The rows sit 20 apart but are only 15 high, so a click in the 5-unit gap between two rows finds
// no match. Widths vary by row (417, 514 or 517). The two string rows share the same paragraphs
// and differ only in their titles.
const ProgrammingHotspot dataTypeHotspots[] = {
    at(10, 35, 417, 15, "Byte Data Type",
        "If the variable contains binary data (eight bits), declare it as the Byte data type.",
        "A Byte is unsigned: its range is 0 to 255 and it cannot hold a negative number."),
    at(10, 55, 417, 15, "Boolean Data Type ", "A Boolean holds True or False only.", "It is stored in two bytes."),
    at(10, 75, 417, 15, "Integer Data Type ", "An Integer takes two bytes (16 bits) and is signed: -32,768 to 32,767.",
        "Fractions are ignored: only whole numbers are stored."),
    at(10, 95, 417, 15, "Long Data Type (long integer)", "A Long takes four bytes and holds larger whole numbers.",
        "It is signed, like the Integer."),
    at(10, 115, 517, 15, "Single Data Type (single-precision floating-point)",
        "A Single holds fractions in four bytes, to about seven significant digits.",
        "Very large and very small values are written with an exponent."),
    at(10, 135, 517, 15, "Double Data Type (double-precision floating-point)",
        "A Double holds fractions in eight bytes, to about fifteen significant digits.",
        "Its range is much larger than that of a Single."),
    at(10, 155, 517, 15, "Currency Data Type (scaled integer)",
        "Currency keeps four decimal places and is stored as a scaled integer.",
        "It is exact for sums of money, where Single and Double may round."),
    at(10, 175, 417, 15, "Date Data Type ",
        "A Date is stored as a number: the whole part is the date, the fraction the time of day.", ""),
    at(10, 195, 517, 15, "String Data Type (variable-length)",
        "There are two kinds of strings: variable-length and fixed-length.",
        "A variable-length string holds up to about 2 billion (2^31) characters, a fixed-length string 1 to about "
        "64K (2^16)."),
    at(10, 215, 514, 15, "String Data Type (fixed-length)",
        "There are two kinds of strings: variable-length and fixed-length.",
        "A variable-length string holds up to about 2 billion (2^31) characters, a fixed-length string 1 to about "
        "64K (2^16)."),
    at(10, 235, 517, 15, "Variant Data Type (with numbers)",
        "A Variant holds any kind of data except fixed-length strings.", "The freedom costs memory and speed."),
    at(10, 255, 517, 15, "Variant Data Type (with characters)",
        "A Variant holding characters takes 22 bytes plus the length of the string.",
        "The freedom costs memory and speed."),
};

// "Character set" is tested in both views and covers the character table from y 12 to 153. Apart
// from it, each view sees its own rows. The Alternate rows cover the three printed results at y
// 180, 200 and 220, each starting further right. The Normal rows cover the listing lines, some of
// which reach the same y values.
const ProgrammingHotspot stringHotspots[] = {
    at(68, 12, 549, 141, "Character set",
        "The printable ASCII characters. Each has a seven-bit code; an extended set of 255 characters uses eight "
        "bits.",
        "ASCII is a standard supported by every maker. Other languages use the same eight bits with other bit-map "
        "patterns."),
    at(10, 180, 280, 20, "This is a string of characters ...",
        "Printed at the first print position by PRINT; DataString.", "", View::Alternate),
    at(110, 200, 560, 20, "This is a string of characters ... Some more characters...123456789",
        "Printed one TAB position on by PRINT, DataString: the comma moves to the next TAB position.", "",
        View::Alternate),
    at(310, 220, 380, 20, "This is a string of characters ... Some more characters...123456789",
        "Printed at the third TAB position by PRINT; Tab(3); DataString.", "", View::Alternate),
    at(350, 170, 280, 15, "This is a string of characters ...", "The string of characters held in DataString.", "",
        View::Normal),
    at(10, 200, 420, 20, "DataString = \"This is a string of characters ...\"",
        "The string in quotation marks is stored in the variable DataString.", "", View::Normal),
    at(10, 220, 170, 20, "PRINT; DataString", "The semicolon prints next to the previous output.", "", View::Normal),
    at(10, 260, 680, 20, "DataString = \"This is a string of characters ...\" + \"Some more characters...123456789\"",
        "The '+' character joins the two strings into one.", "", View::Normal),
    at(10, 280, 170, 20, "PRINT, DataString", "The comma prints at the next TAB position.",
        "Two commas move one tab position further.", View::Normal),
    at(10, 300, 240, 20, "PRINT; Tab(3); DataString", "Tab(3) prints at the third TAB position.", "", View::Normal),
};

// The two result rows, at x 350, are tested only in the Alternate view. Their rectangles lie to
// the right of the "PRINT; NamesList" rows at the same y, so no other row covers them. All other
// rows are tested in both views.
const ProgrammingHotspot characterHotspots[] = {
    at(10, 10, 611, 20, "Dim NamesList AS String, LeftString AS String, MiddleString AS String, RightString AS String",
        "DIM allocates variable-length strings. A fixed-length string of 50 characters would be written ' Dim "
        "NamesList As String \u00d7 50'. Several declarations can stand on one line.",
        "Choose names that describe what the variable holds and its type."),
    at(50, 45, 620, 20, "NamesList = \"James, John, Brian, Katie, Pat, Pam, Carol, Orrin, Paul, Ben\"",
        "The list of names is stored as one string, the names separated by commas.", ""),
    at(50, 110, 300, 20, "LeftString = Left(NamesList, 5)",
        "Left returns the given number of characters (5) from the left of the string.", ""),
    at(50, 130, 330, 20, "MiddleString = Mid(NamesList, 28, 3)",
        "Mid takes the string, the position of the first character (28) and the number of characters (3).", ""),
    at(50, 150, 310, 20, "RightString = Right(NamesList, 3)",
        "Right returns the given number of characters (3) from the end of the string.", ""),
    at(50, 180, 470, 20, "NamesList =  LeftString + MiddleString + RightString",
        "The three parts are joined with '+' and the result overwrites NamesList.", ""),
    at(50, 210, 160, 20, "PRINT; NamesList", "Prints the joined names.", ""),
    at(50, 250, 600, 20, "NamesList =  LeftString + \", \" + MiddleString + \", \" + RightString",
        "The parts are joined again with a comma and a blank between them.", ""),
    at(50, 280, 160, 20, "PRINT; NamesList", "Prints the names separated by commas.", ""),
    at(350, 210, 120, 20, "JamesPatBen", "The first result: the three names run together.", "", View::Alternate),
    at(350, 280, 150, 20, "James, Pat, Ben", "The second result: the names separated by commas.", "", View::Alternate),
};

// The decision is written out as at(59, 106, 41, 25), the same rectangle as decision(80, 97). The
// bracketed "[Process new order.]" row starts at x 355, indented like its listing line, and lies
// between the IF line and the PRINTORDER label.
const ProgrammingHotspot branchingHotspots[] = {
    terminal(80, 25, "Start", "The start of the program.", ""),
    inputOutput(80, 55, "Input order date", "The date of the order is typed in.", ""),
    at(59, 106, 41, 25, "Check < date ?",
        "A decision symbol: depending on the TRUE or FALSE result the processing is bypassed.",
        "No programming details are given at the flowchart stage."),
    process(80, 155, "Process new order.", "A new order is processed before it is printed.", ""),
    inputOutput(80, 215, "Print Schedule", "The order is printed on the delivery schedule.", ""),
    terminal(80, 275, "End", "The end of the program.", ""),
    at(300, 40, 270, 20, "REM   Example showing 'Conditional Branching'.", "A remark: skipped when run.", ""),
    at(300, 60, 300, 20, "INPUT  ORDER_DATE  : REM Condition to be tested.",
        "The order date must be formatted so that dd/mm/yy is not read as mm/dd/yy.", ""),
    at(300, 80, 340, 20, "IF ORDER_DATE < TODAYS_DATE THEN GoTo PRINTORDER",
        "Compares the order date with today's date. An earlier order goes straight to printing.", ""),
    at(355, 100, 130, 20, "[Process new order.]", "The code that processes a new order stands here.", ""),
    at(300, 120, 260, 20, "PRINTORDER:   Print delivery schedule.",
        "PRINTORDER is a label: the IF line branches to it.", ""),
};

// This paragraph is shared by the three statement-block rows of the select-case flowchart.
const char* const BlockPara = "A fragment of program code to calculate the result of a specified amount of interest.";

// The listing rows come first, with case lines indented to x 355 and their assignments to 375. The
// flowchart's case decisions are written out as 50 by 40 rectangles at y 77, 137 and 197, larger
// than the decision helper's middle. The statement blocks are 100 by 40 at x 130. Test Expression
// and End Select use process() at the points where DrawSelectCase draws them.
const ProgrammingHotspot selectCaseHotspots[] = {
    at(300, 40, 290, 20, "REM To calculate interest on \u00a3000's borrowed.", "A remark: skipped when run.", ""),
    at(300, 60, 230, 20, "Select Case    Principal / 1000",
        "The test expression: the principal divided by one thousand.", "Each case line compares it."),
    at(355, 80, 67, 20, "Case 0 To 9", "The first TRUE/FALSE decision, checking thousands of pounds.",
        "Is the Principal amount between 0 and 9000? The interest on nothing must also be dealt with, by the bottom "
        "of the range."),
    at(375, 100, 170, 20, "Interest = Principal \u00d7 0.05",
        "A rate of 5%, worked out on the actual principal and not on the divided value.", ""),
    at(355, 120, 81, 20, "Case 10 To 19", "We have deliberately introduced a problem here.",
        "Values between 9001 and 9999 fall into a hole between the ranges. This must be prevented, perhaps by "
        "refusing such inputs."),
    at(375, 140, 170, 20, "Interest = Principal \u00d7 0.10", "The higher rate on amounts between 10,000 and 19000.",
        ""),
    at(355, 160, 67, 20, "Case >= 20", "Statement Block No. 3 runs for any input value above 20,000.", ""),
    at(375, 180, 170, 20, "Interest = Principal \u00d7 0.15", "Each block is a self-contained function.",
        "A function returns a value where a subprogram does not."),
    at(300, 200, 70, 20, "End Select", "The end of the statement block.",
        "A 'Case Else' may come just before it to catch every value left."),
    at(290, 220, 390, 20, "PRINT \"Interest to be Added to \" str(Principal) & \" = \" + str(Interest).",
        "Prints the principal and the interest added to it.", ""),
    process(80, 15, "Test Expression.", "The value every case is tested against.", ""),
    at(50, 77, 50, 40, "Case 0 - 9", "The first of three decision statements."),
    at(130, 80, 100, 40, "Statement Block 1.", BlockPara),
    at(50, 137, 50, 40, "Case 10 - 19", "The second decision statement.", ""),
    at(130, 140, 100, 40, "Statement Block 2.", BlockPara),
    at(50, 197, 50, 40, "Case >= 20", "The third decision statement.", ""),
    at(130, 200, 100, 40, "Statement Block 3.", BlockPara),
    process(80, 255, "End Select", "Every block leaves the Select Case here.", ""),
};

// The flowchart rows use the same points as the symbol table in DrawForNextLoop: (80, 15) to (80,
// 265), with the decision at (80, 215). The rectangles therefore follow the drawn symbols through
// the helpers above.
const ProgrammingHotspot forNextHotspots[] = {
    at(300, 40, 200, 20, "REM To increment an LED display.", "A remark: skipped when run.", ""),
    at(300, 60, 245, 20, "For Count = 0 To 9  Step Value", "The variable 'Count' counts the passes of the loop.",
        "With 'Step 2' the loop is left before 'Count' gets to 9."),
    at(355, 80, 230, 20, "[Program code to drive LED switching.]",
        "Seven binary digits drive the seven segments: logic 1 lights a segment and logic 0 switches it off.", ""),
    at(300, 100, 70, 20, "Next Count", "Adds the step to Count and loops back to the FOR line.", ""),
    at(355, 120, 80, 20, "[Continue.]", "The program carries on once the loop is finished.", ""),
    process(80, 15, "Set counter limits. Increment value", "The lower and upper limits of the counter, and the step.",
        "The Step value may increment or decrement the counter."),
    process(80, 65, "FOR...Next Statement", "The start of the loop.", ""),
    process(80, 115, "Program LED Segments.", "The segments of the digit are switched on and off.", ""),
    process(80, 165, "Increment Counter", "The counter moves on by the step.", ""),
    decision(80, 215, "Upper Limit?", "Has the counter passed its upper limit?", "NO loops back, YES leaves the loop."),
    process(80, 265, "Continue Program", "The program carries on after the loop.", ""),
};

// The bracketed block runs from y 80 to 80 + 45 = 125 and so covers both of its text lines. The
// Loop Until row therefore starts at 125, five units below its own text line, and the two rows
// never overlap. The flowchart rows match DrawDoUntilLoop's symbol points: terminals at y 25 and
// 270, and the decision at 205.
const ProgrammingHotspot doUntilHotspots[] = {
    at(300, 40, 190, 20, "REM To demonstrate Do...Loop", "A remark: skipped when run.", ""),
    at(300, 60, 30, 20, "Do", "The start of the Do...Loop.", ""),
    at(355, 80, 262, 45, "[Program code to drive LED switching and increment counter variable.]",
        "A subroutine switches the LEDs and moves the position counter on.",
        "An advertising billboard is an example of an endless Do...Loop."),
    // Below the bracketed block, which covers both its lines.
    at(300, 125, 170, 15, "Loop Until Stop = TRUE", "Loops back while Stop is FALSE.",
        "A loop without an exit test runs for ever."),
    at(300, 140, 30, 20, "End", "The end of the program.", ""),
    terminal(80, 25, "Start", "The start of the program.", ""),
    process(80, 55, "Do Statement", "The start of the loop.", ""),
    process(80, 105, "Switch LEDs", "The next LED is lit and the others switched off.", ""),
    process(80, 155, "Increment Counter", "The position counter moves on.", ""),
    decision(80, 205, "Is Stop?", "Has STOP been clicked?", "NO loops back, YES leaves the loop."),
    terminal(80, 270, "Stop", "The program stops.", ""),
};

// Each rectangle starts at the point where DrawProcedures prints the same line. Body lines are
// indented to x 60 in the Sub and to 405 in the Function. The box headings and the printed results
// have no rows.
const ProgrammingHotspot procedureHotspots[] = {
    at(40, 20, 130, 20, "Call   AddNo (A, B)", "Calls the Sub AddNo with the arguments A and B.",
        "Arguments may be numeric, string or any other type, or variables may be made 'Public'."),
    at(40, 40, 94, 20, "D = MultNo (A, B)", "A function is called when a variable needs its result.",
        "Subs and functions are called differently; arguments are passed the same way."),
    at(40, 60, 200, 20, "PRINT \"Results.   D = \" + str(D)", "Prints the result of the function.", ""),
    at(40, 150, 120, 20, "Sub AddNo (A, B)", "The start of the Sub procedure.", ""),
    at(60, 170, 70, 20, "C = A + B", "C is available only inside the Sub.", ""),
    at(60, 190, 210, 20, "PRINT \"Results.   C = \" + str(C) ", "Prints the result of the Sub.", ""),
    at(40, 210, 60, 20, "End Sub", "The end of the Sub procedure.", ""),
    at(385, 150, 150, 20, "Function MultNo (A, B)", "The start of the Function procedure.", ""),
    at(405, 170, 100, 20, "MultNo = A \u00d7 B", "A Function returns its value in its name.", ""),
    at(385, 190, 90, 20, "End Function", "The end of the Function procedure.", ""),
};

} // namespace

// The sub-topic number selects a list in the order the ten drawings are declared, from the
// programming structure (0) to procedures (9).
std::span<const ProgrammingHotspot> ProgrammingHotspots(int subTopic)
{
    // The spans point at the file-level arrays, which last for the whole program, so the returned
    // spans stay valid after the call. The table itself is built only on the first call.
    static const std::array<std::span<const ProgrammingHotspot>, 10> bySubTopic
        = { structureHotspots, constantHotspots, dataTypeHotspots, stringHotspots, characterHotspots, branchingHotspots,
              selectCaseHotspots, forNextHotspots, doUntilHotspots, procedureHotspots };
    // A sub-topic outside 0 to 9 gives an empty span, so a caller looping over the rows simply
    // finds no match.
    if (subTopic < 0 || subTopic >= int(bySubTopic.size()))
        return {};
    return bySubTopic[size_t(subTopic)];
}
