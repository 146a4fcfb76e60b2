// The drawings of programming structure, constants, data types, strings and
// conditional branching.
#include "topics/programming/ComputerProgramming.h"
#include "topics/programming/ProgrammingDrawings.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/MarksAndMeasures.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"

#include <algorithm>

namespace {

// Lets each caller pass a braced list of rows straight to printPlacedTexts.
void printRows(std::initializer_list<PlacedText> rows)
{
    printPlacedTexts(rows);
}

} // namespace

void DrawProgrammingStructure(ComputerProgramming& window)
{
    printRows({ { 320, 200, "Dimensioned Variables.", 9, 8, true, true }, { 320, 220, "FIRST_NUMBER as number", 9, 8 },
        { 320, 235, "SECOND_NUMBER as number", 9, 8 }, { 320, 250, "RESULT as number", 9, 8 } });
    vb::skip(DrawCurlyBrace, 530, 215, 15, 9, QStringLiteral("Computer"), QStringLiteral("Memory"),
        QStringLiteral("Locations (RAM)"), vb::False);
    printRows({ { 320, 275, "Operators used.", 12, 8, true, true }, { 320, 295, "Addition +", 12, 8 } });
    DrawListingPanel(180);
    printRows(
        { { 300, 40, "REM To input two values, add and output result.", 1, 8 }, { 300, 60, "INPUT FIRST_NUMBER", 1, 8 },
            { 300, 80, "INPUT SECOND_NUMBER", 1, 8 }, { 300, 100, "LET RESULT = FIRST_NUMBER + SECOND_NUMBER", 1, 8 },
            { 300, 120, "PRINT RESULT", 1, 8 }, { 300, 160, "RUN", 12, 8 } });
    // The caption names the view the button switches to: the loop view offers "Single Pass" and
    // the plain view offers "Loop". The listing's last line changes to match.
    CaptionTrigger(window, 0, window.AlternateView ? QStringLiteral("Single Pass") : QStringLiteral("Loop"));
    printRows({ { 300, 140, window.AlternateView ? "GOTO START" : "END", 1, 8 } });
    DrawFlowchartPanel(30, 180, 37);
    static const FlowchartSymbolRow symbols[] = {
        { 180, 25, "StartEnd", "Start" },
        { 180, 55, "InputOutput", "Input", "First No." },
        { 180, 105, "InputOutput", "Input", "Second No." },
        { 180, 155, "ComputerProcess", "Add Numbers", "Store Result" },
        { 180, 215, "InputOutput", "Print", "Result" },
    };
    DrawFlowchartSymbols(symbols);
    // The flow line ends at 277, below the Print symbol (215 to 245). In the loop view, a path
    // from there goes left 95, up 230 and right 95, meeting the flow line again at 47 just below
    // Start, where an arrowhead points into it. Otherwise an End symbol caps the line.
    if (window.AlternateView) {
        vb::skip(DrawCommands, 180, 277, QStringLiteral("c0 l95 u230 r95"));
        vb::skip(DrawArrowheadRight, 180, 47, 0, 7);
    } else {
        ComputerProgramming::DrawFlowchartSymbol(
            180, 275, QStringLiteral("StartEnd"), QStringLiteral("End"), QString(), 0);
    }
}

void DrawConstantValues(ComputerProgramming& window)
{
    (void)window;
    printRows({ { 320, 265, "Operators used.", 12, 8, true, true },
        { 320, 282, "Multiplication \u00d7 : Division /", 12, 8 } });
    // The listing panel is taller than in the structure example because its rows run down to y
    // 200.
    DrawListingPanel(240);
    printRows({ { 300, 40, "REM To program a simple formula.", 1, 8 },
        { 300, 60, "Dim C as number, D as number", 1, 8 }, { 300, 80, "Const A As Number = 2", 1, 8 },
        { 300, 100, "Const B As Number = 5", 1, 8 }, { 300, 120, "INPUT \"value for \", C", 1, 8 },
        { 300, 140, "D = (B \u00d7 C) / A : REM using this formula.", 1, 8 },
        { 300, 160, "PRINT \"The calculation = \"; D", 1, 8 }, { 300, 180, "END", 1, 8 }, { 300, 200, "RUN", 12, 8 } });
    DrawFlowchartPanel(30, 180, 37);
    static const FlowchartSymbolRow symbols[] = {
        { 180, 25, "StartEnd", "Start" },
        { 180, 55, "ComputerProcess", "Program", "Constants." },
        { 180, 110, "InputOutput", "Input", "C" },
        { 180, 155, "ComputerProcess", "Use Formula", "D = (B \u00d7 C) / A" },
        { 180, 215, "InputOutput", "Print", "D" },
        { 180, 275, "StartEnd", "End" },
    };
    DrawFlowchartSymbols(symbols);
}

namespace {

// The data types: name, storage size and range, one row each.
struct DataTypeRow {
    const char* name;
    const char* storage;
    const char* range;
};

// Twelve rows, in the same order as the list DataTypeExampleTexts returns, so row i's example
// prints level with its type.
const DataTypeRow dataTypeRows[] = {
    { "Byte", "1 byte", "0 to 255" },
    { "Boolean", "2 bytes", "True or False" },
    { "Integer", "2 bytes", "-32,768 to 32,767" },
    { "Long (long integer)", "4 bytes", "-2,147,483,648 to 2,147,483,647" },
    { "Single (single-precision floating-point)", "4 bytes", "-3.40E38 to -1.40E-45 and +1.40E-45 to +3.40E38" },
    { "Double (double-precision floating-point)", "8 bytes", "-1.79E308 to -4.94E-324 and +4.94E-324 to +1.79E308" },
    { "Currency (scaled integer)", "8 bytes", "-922,337,203,685,477.5808 to 922,337,203,685,477.5807" },
    { "Date", "8 bytes", "January 1, 100 to December 31, 9999" },
    { "String (variable-length)", "10 bytes", "0 to approximately 2 billion" },
    { "String (fixed-length)", "Length of string", "1 to approximately 65,400" },
    { "Variant (with numbers)", "16 bytes", "Any numeric value up to the range of a Double" },
    { "Variant (with characters)", "22 bytes + string length", "As for variable-length String" },
};

// The range column ends inside the picture with the currency's range, its widest.
constexpr int16_t DataTypeRangeX = 375;
// Left edge of the storage column; its header and every storage size start here.
constexpr int16_t DataTypeStorageX = 240;
// The least room between a storage size and its range.
constexpr int16_t DataTypeColumnGap = 12;

// A range starts at its column, or after a storage size that reaches it (the
// currency's range leaves the column no room to move right as a whole).
int16_t dataTypeRangeX(const char* storage)
{
    // Starts at the column, so a measurement that fails inside vb::skip still leaves the range in
    // its column.
    int16_t x = DataTypeRangeX;
    vb::skip([&] {
        // The width is measured at size 7 and not bold, the same way the storage texts are
        // printed. Any storage text wider than 123 (375 - 240 - 12) pushes its range to the right.
        x = std::max<int16_t>(x,
            coord(
                coord(DataTypeStorageX, printedTextWidth(QString::fromLatin1(storage), 7, false)), DataTypeColumnGap));
    });
    return x;
}

constexpr int16_t dataTypeRowY(size_t i)
{
    // Row 0 sits at 35 and each later row 20 lower, so the twelfth (i = 11) is at 255, under the
    // headers at 15.
    return int16_t(35 + 20 * int(i));
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QString DataTypeDateText(const QDate& date)
{
    // A fixed pattern, so the date reads the same whatever the system locale.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList DataTypeExampleTexts(const ComputerProgramming& w)
{
    // The int and long casts make the byte and integer members print as numbers. The fixed string
    // shows its text, then the times sign and its declared length.
    return { vb::CStr(int(w.ByteValue)), booleanText(w.BooleanValue), vb::CStr(int(w.IntegerValue)),
        vb::CStr(long(w.LongValue)), vb::CStr(w.SingleValue), vb::CStr(w.DoubleValue), vb::CStr(w.CurrencyValue),
        DataTypeDateText(w.DateValue), w.VariableString,
        w.FixedString + QStringLiteral(" (") + TimesSign + vb::CStr(int(w.FixedLength)) + QStringLiteral(")"),
        vb::CStr(w.VariantNumber), w.VariantText };
}

void DrawDataTypes(ComputerProgramming& window)
{
    // Button 1 keeps this caption in both views; only its enabled state changes, and it is on only
    // in the examples view.
    CaptionTrigger(window, 1, QStringLiteral("New Values"));
    printRows({ { 10, 15, "Data type", 9, 8, true, true } });
    for (size_t i = 0; i < std::size(dataTypeRows); ++i)
        vb::skip(
            PrintText, 10, dataTypeRowY(i), QString::fromLatin1(dataTypeRows[i].name), 9, 7, vb::False, TextStylePlain);
    if (window.AlternateView) {
        // Button 0 names the other view: "Range" while the examples show, and "Examples" while
        // storage and range show.
        CaptionTrigger(window, 0, QStringLiteral("Range"));
        vb::skip([&] { (*window.Trigger())(1).setEnabled(true); });
        printRows({ { 350, 15, "Example Data Values and Format.", 5, 8, true, true } });
        // Each example goes on its type's row, which relies on the list and the table having the
        // same order.
        const QStringList examples = DataTypeExampleTexts(window);
        for (qsizetype i = 0; i < examples.size(); ++i)
            vb::skip(PrintText, 350, dataTypeRowY(size_t(i)), examples[i], 5, 7, vb::False, TextStylePlain);
        printRows({ { 260, 290, "Negative values are not shown.", 5, 7 } });
    } else {
        CaptionTrigger(window, 0, QStringLiteral("Examples"));
        vb::skip([&] { (*window.Trigger())(1).setEnabled(false); });
        printRows({ { DataTypeStorageX, 15, "Storage size", 12, 8, true, true },
            { DataTypeRangeX, 15, "Range", 2, 8, true, true } });
        for (size_t i = 0; i < std::size(dataTypeRows); ++i) {
            vb::skip(PrintText, DataTypeStorageX, dataTypeRowY(i), QString::fromLatin1(dataTypeRows[i].storage), 12, 7,
                vb::False, TextStylePlain);
            // The range x is chosen per row, so only rows whose storage text is long move their
            // range.
            vb::skip(PrintText, dataTypeRangeX(dataTypeRows[i].storage), dataTypeRowY(i),
                QString::fromLatin1(dataTypeRows[i].range), 2, 7, vb::False, TextStylePlain);
        }
    }
}

namespace {

// Joined for the Code view and quoted into assignment lines for the Run view.
const QString stringExample1 = QStringLiteral("This is a string of characters ...");
const QString stringExample2 = QStringLiteral("Some more characters...123456789");

} // namespace

void DrawDataStrings(ComputerProgramming& window)
{
    // The printable characters 33 to 122, nine columns of ten.
    for (int i = 1; i <= 90; ++i) {
        // Fills each column top to bottom. For example, i = 11 gives column 1, row 1, at x 145, y
        // 10, showing code 43.
        const int column = (i - 1) / 10;
        const int row = (i - 1) % 10 + 1;
        const int x = 80 + 65 * column;
        const int y = 15 * row - 5;
        // The code number is right-aligned to end at x, with its character 10 to the right.
        vb::skip(PrintTextRight, x, y, vb::CStr(i + 32), 8, 8, vb::False);
        vb::skip(PrintText, x + 10, y, vb::Chr(i + 32), 9, 8, vb::False, TextStylePlain);
    }
    const QString joined = stringExample1 + stringExample2;
    // The Code view shows the listing's output. The first string prints at 10 and the joined
    // string at 110 and at 310, in colours 2, 4 and 6, matching the three PRINT lines shown in the
    // Run view.
    if (window.AlternateView) {
        CaptionTrigger(window, 0, QStringLiteral("Code"));
        vb::skip(PrintText, 10, 180, stringExample1, 2, 10, vb::True, TextStylePlain);
        vb::skip(PrintText, 110, 200, joined, 4, 10, vb::True, TextStylePlain);
        vb::skip(PrintText, 310, 220, joined, 6, 10, vb::True, TextStylePlain);
        for (int t = 0; t <= 7; ++t) {
            // Markers at x 10, 110, ... 710 run from y 180 down 100. The outputs at 110 and 310
            // line up with Tab 1 and Tab 3.
            vb::skip(DrawBox, 3, 100 * t + 10, 180, BoxRelative, 0, 100, 8, QString());
            vb::skip(PrintTextCentred, 100 * t + 10, 290, QStringLiteral("Tab ") + vb::CStr(t), 8, 8, vb::False,
                TextStylePlain);
        }
    } else {
        CaptionTrigger(window, 0, QStringLiteral("Run"));
        const QString assign1 = QStringLiteral("DataString = ") + Quote + stringExample1 + Quote;
        // assign2 repeats assign1 and appends the second quoted literal, showing the joined form
        // of the assignment.
        const QString assign2 = assign1 + QStringLiteral(" + ") + Quote + stringExample2 + Quote;
        vb::skip(PrintText, 350, 170, stringExample1, 12, 10, vb::True, TextStylePlain);
        vb::skip(
            PrintText, 10, 185, QStringLiteral("Written as two lines of program code"), 0, 8, vb::True, TextStylePlain);
        vb::skip(PrintText, 10, 200, assign1, 1, 10, vb::True, TextStylePlain);
        vb::skip(PrintText, 10, 220, QStringLiteral("PRINT; DataString"), 2, 10, vb::True, TextStylePlain);
        vb::skip(PrintText, 10, 240,
            QStringLiteral("String can be joined together with '+' character in program code."), 0, 8, vb::True,
            TextStylePlain);
        vb::skip(PrintText, 10, 260, assign2, 1, 10, vb::True, TextStylePlain);
        vb::skip(PrintText, 10, 280, QStringLiteral("PRINT, DataString"), 4, 10, vb::True, TextStylePlain);
        vb::skip(PrintText, 10, 300, QStringLiteral("PRINT; Tab(3); DataString"), 6, 10, vb::True, TextStylePlain);
    }
}

namespace {

// Names separated by a comma and a space. JoinedNames and JoinedNamesWithCommas cut pieces from
// fixed positions in it, so editing it moves those pieces.
const QString namesList = QStringLiteral("James, John, Brian, Katie, Pat, Pam, Carol, Orrin, Paul, Ben");

} // namespace

QString JoinedNames()
{
    // Counting from 1, as in the on-screen listing, Left gives "James", Mid from 28 gives "Pat"
    // (the fifth name) and Right gives "Ben", so the result is "JamesPatBen".
    return vb::Left(namesList, 5) + vb::Mid(namesList, 28, 3) + vb::Right(namesList, 3);
}

QString JoinedNamesWithCommas()
{
    // The same three pieces with ", " between them: "James, Pat, Ben".
    return vb::Left(namesList, 5) + QStringLiteral(", ") + vb::Mid(namesList, 28, 3) + QStringLiteral(", ")
        + vb::Right(namesList, 3);
}

void DrawCharacterStrings(ComputerProgramming& window)
{
    printRows(
        { { 10, 10, "Dim NamesList AS String, LeftString AS String, MiddleString AS String, RightString AS String", 0,
              8, true },
            { 50, 30, "Data string containing a list of names.", 12, 8, true } });
    vb::skip(
        PrintText, 50, 45, QStringLiteral("NamesList = ") + Quote + namesList + Quote, 9, 10, vb::True, TextStylePlain);
    printRows({ { 200, 70, "Recreate the string with just the first, 5th", 0, 8, true },
        { 200, 85, "and last names using string functions.", 0, 8, true },
        { 50, 110, "LeftString = Left(NamesList, 5)", 5, 10, true },
        { 50, 130, "MiddleString = Mid(NamesList, 28, 3)", 5, 10, true },
        { 50, 150, "RightString = Right(NamesList, 3)", 5, 10, true },
        { 50, 180, "NamesList =  LeftString + MiddleString + RightString", 6, 10, true },
        { 50, 210, "PRINT; NamesList", 3, 10, true }, { 200, 230, "Now reformatted in program code.", 0, 8, true },
        { 50, 250, "NamesList =  LeftString + \", \" + MiddleString + \", \" + RightString", 6, 10, true },
        { 50, 280, "PRINT; NamesList", 3, 10, true } });
    // The listing is drawn in both views; only the Code view prints the results beside the two
    // PRINT lines at y 210 and 280.
    if (window.AlternateView) {
        CaptionTrigger(window, 0, QStringLiteral("Code"));
        vb::skip(PrintText, 350, 210, JoinedNames(), 1, 10, vb::True, TextStylePlain);
        vb::skip(PrintText, 350, 280, JoinedNamesWithCommas(), 1, 10, vb::True, TextStylePlain);
    } else {
        CaptionTrigger(window, 0, QStringLiteral("Print"));
    }
}

void DrawConditionalBranching(ComputerProgramming& window)
{
    // Height 180 fits the five listing rows from y 40 to 120.
    DrawListingPanel(180);
    printRows({ { 300, 40, "REM   Example showing 'Conditional Branching'.", 1, 8 },
        { 300, 60, "INPUT  ORDER_DATE  : REM Condition to be tested.", 1, 8 },
        { 300, 80, "IF ORDER_DATE < TODAYS_DATE THEN GoTo PRINTORDER", 1, 8 },
        { 355, 100, "[Process new order.]", 1, 8 }, { 300, 120, "PRINTORDER:   Print delivery schedule.", 1, 8 } });
    DrawFlowchartPanel(180, 80, 37);
    static const FlowchartSymbolRow symbols[] = {
        { 80, 25, "StartEnd", "Start" },
        { 80, 55, "InputOutput", "Input", "order date" },
        { 80, 97, "Decision", "Check", "< date ?" },
        { 80, 155, "ComputerProcess", "Process", "new order" },
        { 80, 215, "InputOutput", "Print", "Schedule" },
        { 80, 275, "StartEnd", "End" },
    };
    DrawFlowchartSymbols(symbols);
    // The button names the branch that is not highlighted.
    const int32_t yesColour = window.AlternateView ? 12 : 0;
    const int32_t noColour = window.AlternateView ? 0 : 12;
    CaptionTrigger(window, 0, window.AlternateView ? QStringLiteral("No") : QStringLiteral("Yes"));
    // Yes is taken when the order date is earlier than today, which skips the process step. The
    // alternate view highlights Yes in colour 12, and the plain view highlights No.
    vb::skip(PrintText, 115, 107, QStringLiteral("Yes"), yesColour, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 55, 139, QStringLiteral("No"), noColour, 8, vb::False, TextStylePlain);
    // The Yes path leaves the diamond's right corner (38 right of x 80, 22 below y 97) at 120,119
    // and runs right 65. The two BoxLineBy steps then carry it down 112 and left 70 to the Print
    // symbol at y 231.
    vb::skip(DrawBox, 0, 120, 119, BoxRelative, 65, 0, yesColour, QString());
    vb::skip(DrawBox, BoxLineBy, 0, 0, 0, 0, 112, yesColour, QString());
    vb::skip(DrawBox, BoxLineBy, 0, 0, 0, -70, 0, yesColour, QString());
    vb::skip(DrawArrowheadLeft, 120, 231, yesColour, 6);
    // The No path follows the flow line itself, with arrowheads at 151 and 208 pointing into
    // Process (top 155) and Print (top 215).
    vb::skip(DrawArrowheadDown, 80, 151, noColour, 6);
    vb::skip(DrawArrowheadDown, 80, 208, noColour, 6);
}
