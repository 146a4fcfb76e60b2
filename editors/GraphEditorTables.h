/*
 * Holds the graph editor's fixed data: the variable prompts, label colours, the script declaration
 * and default statements, default and sample equations, statistics entries with their flags,
 * statistics line styles and the notes. Several tables run in parallel with controls. Row i of
 * GraphVariables is prompt i, and row i of DefaultEquations, EquationColours and SeriesStatistics
 * belongs to equation i.
 */
#pragma once
// The graph editor's fixed data: its variables, sample equations, statistics
// choices and notes, one row each, applied by one loop each.

#include <QColor>
#include <cstdint>

struct GraphVariable {
    const char* caption; // the prompt button
    const char* statementPrefix; // followed by the label's text; empty for x1 and x2
    const char* defaultLabel;
    int top; // twips, inside its panel
    int colourGroup; // index into LabelGroupColours
};

// k(0) to k(6) occupy prompts 9 to 15 and q(0) to q(2) occupy prompts 16 to 18, matching the sums
// over FirstK to FirstK + 6 and FirstQ to FirstQ + 2.
inline constexpr int FirstK = 9, FirstQ = 16;

// Row order fixes the prompt indices, so x must stay at 6, x1 at 7 and x2 at 8. Colour groups are
// 0 for single values, 1 for x and its range, 2 for k and 3 for q.
inline constexpr GraphVariable GraphVariables[] = {
    { "a", "A = ", "-4", 360, 0 },
    { "b", "B = ", "6", 840, 0 },
    { "c", "C = ", "-4", 1320, 0 },
    { "d", "D = ", "25", 1800, 0 },
    { "m", "m = ", "2", 2280, 0 },
    { "n", "n = ", "5", 2760, 0 },
    { "x", "x = ", "10", 3360, 1 },
    { "x1", "", "-100", 3840, 1 },
    { "x2", "", "100", 4320, 1 },
    { "k(0)", "k(0) = ", "5", 360, 2 },
    { "k(1)", "k(1) = ", "7", 840, 2 },
    { "k(2)", "k(2) = ", "23", 1320, 2 },
    { "k(3)", "k(3) = ", "14", 1800, 2 },
    { "k(4)", "k(4) = ", "9", 2280, 2 },
    { "k(5)", "k(5) = ", "32", 2760, 2 },
    { "k(6)", "k(6) = ", "18", 3240, 2 },
    { "q(0)", "q(0) = ", "-5.3", 3840, 3 },
    { "q(1)", "q(1) = ", "2", 4320, 3 },
    { "q(2)", "q(2) = ", "8", 4800, 3 },
};

struct LabelColours {
    QColor back, text;
};
// Indexed by GraphVariable::colourGroup, so there is one entry per group, 0 to 3.
inline const LabelColours LabelGroupColours[] = {
    { QColor(128, 255, 255), Qt::black },
    { QColor(0, 0, 255), Qt::white },
    { QColor(255, 255, 128), Qt::black },
    { QColor(128, 255, 128), Qt::black },
};

// The name label colour for equations 1 to 3.
inline const QColor EquationColours[] = { QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0) };

// k(6) and q(2) give elements 0 to 6 and 0 to 2. x, g, h, pi and r are not declared here but are
// assigned by statement.
inline constexpr const char* GraphDeclaration = "Public a, b, c, d, m, n, x1, x2, k(6), q(2)";

// In this order: the constants follow x.
inline constexpr const char* DefaultStatements[] = {
    "a = -4",
    "b = 6",
    "c = -4",
    "d = 25",
    "m = 2",
    "n = 5",
    "x = 10",
    "pi = 3.142",
    "r = 57.3",
    "k(0) = 5",
    "k(1) = 7",
    "k(2) = 23",
    "k(3) = 14",
    "k(4) = 9",
    "k(5) = 32",
    "k(6) = 18",
    "q(0) = -5.3",
    "q(1) = 2",
    "q(2) = 8",
};

// With the defaults at x = 10, the first gives 32 * (10 * 8) = 2560 and the third gives 4 * 100 +
// 60 - 4 = 456.
inline constexpr const char* DefaultEquations[] = {
    "k(5) * (x * q(2))",
    "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6",
    "-a * x^2 + b * x + c",
};

// A box text of nullptr leaves the box as it is; "" empties it. A sample with
// an x text also sets x, the range and unchecks "Range x/10".
struct GraphSample {
    const char* listText; // UTF-8
    const char* boxes[3];
    const char* x;
    int x1, x2;
};

// The first entry leaves all three boxes as they are; choosing it resets only x and the range.
inline constexpr GraphSample GraphSamples[] = {
    { "Sample Equations.", { nullptr, nullptr, nullptr }, nullptr, 0, 0 },
    { "y = -ax^2", { "-a * x^2", "a", "x" }, nullptr, 0, 0 },
    { "y = ax^2 + bx + c", { "a * x^2 + b * x + c", "a", "x" }, nullptr, 0, 0 },
    { "y = xa^-5", { "x * a^-5", "x", "a" }, nullptr, 0, 0 },
    { "y = mx + c", { "m * x + c", "m", "c" }, nullptr, 0, 0 },
    { "y = Sin(x / r)", { "Sin(x / r)", "", "" }, "90", 0, 360 },
    { "y = ax^n", { "a * x^n", "a", "x^n" }, nullptr, 0, 0 },
    { "y = x^2 - 3x + c", { "x^2 - 3 * x + c", "x", "c" }, nullptr, 0, 0 },
    { "y = Sin(x / r) \u00b145\u00b0", { "Sin(x / r)", "Sin(x / r + 45)", "Sin(x / r - 45)" }, "1", -360, 360 },
};

inline constexpr const char* StatisticsEntries[] = {
    "Statistics. (None.)",
    "Minimum.",
    "Maximum.",
    "Mean.",
    "Std Dev.",
    "Trend.",
};
// Same order as StatisticsEntries: entry i of the list selects flag i.
inline constexpr int16_t StatisticsFlags[] = { 0, 1, 2, 4, 8, 16 };

// Each series' statistics line: red dotted, green dash-dot, blue dashed.
struct SeriesStatistic {
    QColor colour;
    Qt::PenStyle penStyle;
};
// Indexed by column - 1.
inline const SeriesStatistic SeriesStatistics[] = {
    { QColor(255, 0, 0), Qt::DotLine },
    { QColor(0, 255, 0), Qt::DashDotLine },
    { QColor(0, 0, 255), Qt::DashLine },
};

// UTF-8, joined by line breaks.
inline constexpr const char* NotesLines[] = {
    "Example expressions to illustrate use of operators and functions only.",
    "1.)  5 + 8 * 9 + Abs(a)",
    "2.)  Cos(45) + Sin(45)",
    "3.)  (a + b + c) / n",
    "4.)  Sin(x / r)",
    "5.)  Int(25.63) / 5",
    "6.)  Log(32)/Log(10)",
    "7.)  a * x ^ 2",
    "8.)  Tan(32) + Sqr(15)",
    "Arithmetic Operators. ^    *    /    \\    Mod    +    -",
    "",
    "To plot 360\u00b0 make x1 = 0, x2 = 360 and x / r. Select sample equation y = Sin(x / r).",
    "",
    "The Graph Editor is designed to enable you to evaluate any mathematical expression to find the result both for "
    "a single value of 'x' and also to plot the resulting values across a range labelled x1 to x2. Specify any value "
    "for x within x1 to x2 to find y amplitude at that point on the curve.",
    "Expressions can be typed directly into three text boxes above or can be edited via a series of mouse clicks, "
    "enabling the graph editor to be used on a whiteboard. Click 'y=' to update the answer and plot a new graph. "
    "Pre-assigned single variables can be incorporated into your expression, along with those input into the two "
    "arrays k(6), q(2) or their SUMS g and h. Two values are also given as constants, the first 'pi' the second 'r' "
    "used to convert radians and degrees.",
    "Normal mathematical rules of precedence apply, syntax errors of not closing brackets for example will generate "
    "an error.",
    "The expression entry text boxes work in the same way as a line of computer program code, this has considerable "
    "advantages over repeating the same operation on a graphical calculator. The most obvious is the ease of making "
    "changes to your expression, avoiding the need to continually re-enter the complete line of the formula. "
    "Similarly variable values can be changed and the results immediately updated.",
    "",
    "Statistical functions can be selected and applied to all three expressions, thereby enabling comparison. Note "
    "that 'y' values are scaled across all three graphs and so it is possible to swamp the results with one "
    "equation. In this case you should use a single text box entry, leaving the other two blank. Where an answer is "
    "the same for all values of 'x' the graph will display a straight horizontal line.",
};
