/*
 * Holds one table of 36 chapters grouped into Accounting, Mathematics and Computing, and derives
 * from it both the contents tree and a flat node list in the same order: three area roots, then
 * each chapter followed by its topics. A node's 1-based position in that order, plus one, is the
 * topic index the contents window uses, so contentsCaption and tree clicks agree only because
 * BuildContentsTree and contentsNodes walk the table identically. The tree builders attach
 * chapters under their area's name and topics under their chapter's key.
 */
#include "shell/ContentsTree.h"

#include "platform/TreeView.h"

namespace {

// Source texts are UTF-8 (two captions hold the superscript two).
QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// Each entry gives its area, tree key, caption, the name of the topic window it opens, that
// window's sub-topic slot and its topic captions. An area's entries sit together and areas come in
// tree order, so the vector's order is the tree's order; adding or removing a topic shifts every
// later topic index and must be matched in chapterEnds of the contents window. For example,
// Accounts' four topics take indexes 6 to 9 and Ratio Analysis' thirteen take 11 to 23.
const std::vector<ContentsChapter> chapters = {
    { ContentsArea::Accounting, "Accounts", "Financial Accounts", "Accounts", 130,
        { "Trading Account", "Profit and Loss Account", "Appropriation Account", "Balance Sheet" } },
    { ContentsArea::Accounting, "RatioAnalysis", "Ratio Analysis", "RatioAnalysis", 131,
        { "Mark-up and Margin.", "Profitability Ratio - Gross Profit Margin", "Profitability Ratio - Net Profit Margin",
            "Profitability Ratio - ROCE Return on Capital Employed", "Activity Ratio - Rate of Stock Turnover",
            "Activity Ratio - Debtors Collection Period (turnover)", "Activity Ratio - Asset Turnover",
            "Liquidity Ratio - Current Ratio", "Liquidity Ratio - The Acid Test", "Gearing",
            "Shareholder Ratio - Earnings per Share EPS", "Shareholder Ratio - Price Earnings Ratio PE",
            "Shareholder Ratio - Dividend Yield" } },
    { ContentsArea::Accounting, "WorkforcePerformance", "Workforce Performance and Production", "WorkforcePerformance",
        129,
        { "Labour Productivity", "Absenteeism", "Labour Turnover", "Wastage of Materials", "Capacity Utilisation" } },
    { ContentsArea::Accounting, "PersonalFinance", "Personal Finance", "PersonalFinance", 116,
        { "Wages and Salaries.", "VAT (Value Added Tax).", "Hire Purchase and Credit.", "Simple Interest.",
            "Foreign Currency Conversion.", "Income Tax." } },
    { ContentsArea::Mathematics, "NumberSystems", "Number Systems", "NumberSystems", 51,
        { "Addition", "Subtraction", "Multiplication", "Division", "Types of Numbers", "Further Addition",
            "Further Subtraction", "Further Multiplication", "Further Division", "Directed Numbers",
            "Finding Next Number in a Sequence", "Temperature Conversion Application.", "Matrices Addition",
            "Matrices Multiplication" } },
    { ContentsArea::Mathematics, "NumberConversion", "Number Conversion", "NumberConversion", 52,
        { "Rounding Numbers", "Significant Figures", "Exponent To Ordinary Form", "Standard Form To Ordinary Form",
            "Ordinary to Standard Form" } },
    { ContentsArea::Mathematics, "NumberTypes", "Number Types", "NumberTypes", 53,
        { "Rational and Irrational Numbers", "Factors of n", "Prime Numbers", "Prime Factors", "Lowest Common Multiple",
            "Highest Common Factor" } },
    { ContentsArea::Mathematics, "Roots", "Roots", "Roots", 54,
        { "Square Roots", "Square Root of a Product", "Cube Roots" } },
    { ContentsArea::Mathematics, "AnglesParallel", "Angles and Parallels", "AnglesParallel", 120,
        { "Angle Names.", "Vertically Opposite Angles.", "Alternate Angles.", "Corresponding Angles.",
            "Supplementary Angles." } },
    { ContentsArea::Mathematics, "TriangleRatios", "Triangle Ratios", "TriangleRatios", 55,
        { "Pythagorean Theorem", "Sine", "Cosine", "Tangent", "Find Length of Opposite Side using Sin",
            "Find Length of Adjacent Side using Cos", "Find Length of Opposite side using Tan",
            "Tangent Properties" } },
    { ContentsArea::Mathematics, "TriangleAngles", "Triangle Angles", "TriangleAngles", 56,
        { "Interior Angles", "Congruent", "Quadrilateral", "Exterior Angles", "Octagonal", "Locus", "Enlargement",
            "Negative Scale Factor" } },
    { ContentsArea::Mathematics, "Percentages", "Percentages", "Percentages", 60,
        { "Decimal to Percentage", "Percentage to Decimal", "Measurement 1 as a % of Measurement 2",
            "Percentage Change", "Percentage Error", "Compound Interest", "Appreciation", "Depreciation",
            "Product of Percentages" } },
    { ContentsArea::Mathematics, "Ratio", "Ratios", "Ratio", 61, { "Ratio", "Proportional Parts Quantity Division" } },
    { ContentsArea::Mathematics, "Fractions", "Fractions", "Fractions", 62,
        { "Proper and Improper Fractions", "Mixed Numbers", "Addition of Fractions", "Subtraction of Fractions",
            "Multiplication of Fractions", "Division of Fractions", "Fractions to Decimals",
            "Fractions to Percentages" } },
    { ContentsArea::Mathematics, "Vectors", "Vectors", "Vectors", 63, { "Bearings", "Vector Parallelogram" } },
    { ContentsArea::Mathematics, "Laws", "Laws", "Laws", 65,
        { "Associative Laws", "Non Associative Laws", "Commutative Laws", "Non Commutative Laws",
            "Distributive Laws" } },
    { ContentsArea::Mathematics, "AlgebraRules", "Algebra Rules", "AlgebraRules", 66, { "Rules" } },
    { ContentsArea::Mathematics, "Algebra1", "Algebra 1.", "Algebra1", 67,
        { "Formula Transformation.", "Addition", "Subtraction", "Addition and Subtraction",
            "Subtraction and Addition" } },
    { ContentsArea::Mathematics, "Algebra2", "Algebra 2.", "Algebra2", 68,
        { "Multiplication", "Division", "Multiplication and Division", "Further Algebra Division" } },
    { ContentsArea::Mathematics, "MathematicalRules", "Mathematical Rules", "MathematicalRules", 69,
        { "Sign Rules", "Identity Law for Addition", "Identity Multiplication Law", "Inverse Addition",
            "Inverse Multiplication", "Inequalities" } },
    { ContentsArea::Mathematics, "PowersIndices", "Powers and Indices", "PowersIndices", 70,
        { "Powers of a Number", "Fractional Indices", "Multiplying Numbers with Indices",
            "Dividing Numbers with Indices", "Multiplying and Dividing Standard Form Numbers" } },
    { ContentsArea::Mathematics, "Simplifying", "Simplifying", "Simplifying", 71,
        { "Removing Brackets 1.", "Removing Brackets 2.", "Removing Brackets 3.", "Factorising 1.", "Factorising 2.",
            "Factorising 3." } },
    { ContentsArea::Mathematics, "LinearEquations", "Equations", "LinearEquations", 72,
        { "Simple Linear Equation. 1.", "Simple Linear Equation. 2.", "Simple Linear Equation. 3.",
            "Simple Linear Equation. 4.", "Solving Linear Equation. 5.", "Solving Linear Equation. 6.",
            "Solving Linear Equation. 7." } },
    { ContentsArea::Mathematics, "Graphing", "Graphing", "Graphing", 73,
        { "Horizontal Graph: y = n", "Vertical Graph: x = n", "Diagonals Graph: y = x and y = Nx",
            "Straight Line Graph: y = mx + c", "Quadratic Graph: y = ax²", "Quadratic Graph: y = ax² + bx + c",
            "Simultaneous Equations: y = -x, y = mx + c", "Gradient of a Point on a Curve", "Gradient of a Curve",
            "Distance / Time Graph" } },
    { ContentsArea::Mathematics, "SlopeTranslation", "Slope and Translation", "SlopeTranslation", 74,
        { "Positive Gradient or Elevation", "Negative Gradient or Depression", "X-Y Coordinates", "The Slope of a Line",
            "Translation", "Reflection" } },
    { ContentsArea::Mathematics, "CurvesAngleConversion", "Curves and Angle Conversion", "CurvesAngleConversion", 76,
        { "Sine Curve", "Combining Sine Curves", "Cosine Curve", "Tangent Curve", "Degrees to Radians",
            "Radians to Degrees" } },
    { ContentsArea::Mathematics, "DataAnalysis", "Data Analysis", "DataAnalysis", 78,
        { "Frequency Distribution", "Standard Deviation", "Pie Chart", "Probability Tree", "Probability Addition Law",
            "Probability Multiplication Law", "Quartiles", "Cumulative Frequency, Box Plot",
            "Continuous Even Distribution", "Sampling Theory", "Correlation Analysis", "Moving Average",
            "Seasonality" } },
    { ContentsArea::Computing, "ComputerHardware", "Hardware Devices", "ComputerHardware", 121,
        { "Character Codes", "Mouse Signals", "Additive Colour Mixing", "Flat Panel Display", "Simple Graphics Adaptor",
            "256 Intensity Levels", "Colour Monitor", "Disk Drives", "CD-ROM", "Serial Port Communications",
            "Serial and Parallel Data Transfer" } },
    { ContentsArea::Computing, "DataStructures", "Data Structures", "DataStructures", 122,
        { "Sorting", "Merging", "Searching", "Array", "Stack", "Queues", "Linked Lists", "Binary Trees" } },
    { ContentsArea::Computing, "DataFiles", "Data Files", "DataFiles", 123,
        { "Fixed Length Record", "Sequential Files", "Indexed Sequential Files", "Random Access Hash Tables",
            "Locating Individual Records", "Check Digits", "Parity Error Checking", "Cyclic Redundancy Check" } },
    { ContentsArea::Computing, "ComputerSystems", "Computer Systems", "ComputerSystems", 112,
        { "Computer Hardware Configuration", "Computer Operating System", "Local Area Networks", "Wide Area Network",
            "UK Telephone System" } },
    { ContentsArea::Computing, "DataHandling", "Data Handling", "DataHandling", 111,
        { "Manual Data Handling System", "Computer Data Handling System", "Data and Information",
            "Data Entry and Verification", "Data Validation", "Methods of Processing Data",
            "Data Security - Backups" } },
    { ContentsArea::Computing, "SystemsDevelopment", "System Development", "SystemDevelopment", 113,
        { "Stages of System Development", "System Flowcharting", "Processing Strategy", "File Management System",
            "Computer Hardware", "Computer Software" } },
    { ContentsArea::Computing, "ComputerProgramming", "Computer Programming", "ComputerProgramming", 114,
        { "Programming Structure", "Constant Values", "Data Types", "Data Strings", "Working with Character Strings",
            "Conditional Branching", "Select...Case Statement Block", "For...Next Loop", "Do...Until Loop",
            "Procedures" } },
    { ContentsArea::Computing, "BinaryNumbers", "Binary Numbers", "BinaryNumbers", 89,
        { "Simple Decimal To Binary", "Simple Binary to Decimal", "Decimal To Binary", "Binary to Decimal",
            "Decimal to Octal", "Octal to Decimal", "Decimal to Hexadecimal", "Hexadecimal to Decimal" } },
    { ContentsArea::Computing, "BinaryArithmetic", "Binary Arithmetic", "BinaryArithmetic", 90,
        { "Sign and Magnitude", "Ones Complement Numbers", "Twos Complement Numbers", "Decimal to BCD",
            "Binary Addition", "Binary Subtraction", "Floating Point Binary Numbers" } },
};

// Adds one area's chapters, in table order, under the root whose key is the area's name, each
// followed by its topics.
void addAreaChapters(vb::TreeView& tree, ContentsArea area)
{
    const QString root = contentsAreaName(area);
    bool first = true;
    // The whole table is walked once per area, picking that area's chapters, so the order within
    // an area is the table's order.
    for (const ContentsChapter& c : chapters) {
        if (c.area != area)
            continue;
        // The returned node number is used only to bring Accounts, the first chapter, into view.
        const int node = tree.Add(root, text(c.key), text(c.caption));
        // Only the first chapter of the contents is brought on show, which
        // leaves "Accounting" expanded and the other areas collapsed.
        if (first && area == ContentsArea::Accounting)
            tree.EnsureVisible(node);
        first = false;
        // Topics follow their chapter directly, with an empty key and the chapter's key as parent,
        // which keeps a chapter's topic indexes consecutive from its node index plus 1.
        for (const char* topic : c.topics)
            tree.Add(text(c.key), QString(), text(topic));
    }
}

} // namespace

// The table itself; chapter k, counted from 1, is entry k - 1.
const std::vector<ContentsChapter>& contentsChapters()
{
    return chapters;
}

QString contentsAreaName(ContentsArea area)
{
    switch (area) {
    case ContentsArea::Accounting:
        return QStringLiteral("Accounting");
    case ContentsArea::Mathematics:
        return QStringLiteral("Mathematics");
    case ContentsArea::Computing:
        return QStringLiteral("Computing");
    }
    // A value outside the three areas gives an empty name.
    return {};
}

// Built once, on the first call; it mirrors BuildContentsTree's order without a tree widget, so a
// caption can be found from a topic index.
const std::vector<ContentsNode>& contentsNodes()
{
    static const std::vector<ContentsNode> nodes = [] {
        std::vector<ContentsNode> out;
        const ContentsArea areas[] = { ContentsArea::Accounting, ContentsArea::Mathematics, ContentsArea::Computing };
        // Roots come first, with parent 0, chapter 0 and topic -1, caption and key both the area
        // name.
        for (ContentsArea a : areas)
            out.push_back({ contentsAreaName(a), contentsAreaName(a), 0, 0, -1 });
        // Chapters follow area by area, as the builders add them.
        for (ContentsArea a : areas) {
            // The root's 1-based position, taken as the area's enum value plus one; it matches the
            // push order above only while the enum counts 0, 1, 2 in that order.
            const int root = int(a) + 1;
            // Table order inside each area, the same walk addAreaChapters makes, so positions here
            // match the tree's node numbers.
            for (size_t k = 0; k < chapters.size(); ++k) {
                const ContentsChapter& c = chapters[k];
                if (c.area != a)
                    continue;
                // Chapter entries carry their 1-based table number k + 1 and topic -1.
                out.push_back({ text(c.caption), text(c.key), root, int(k) + 1, -1 });
                // Read after the push, the size is the chapter's own 1-based position, which its
                // topics take as parent: Accounts lands at position 4, so its topics at 5 to 8
                // name parent 4.
                const int chapterPos = int(out.size());
                // Topics count from 0 within their chapter, as the sub-topic stored by Contents
                // does.
                for (size_t t = 0; t < c.topics.size(); ++t)
                    out.push_back({ text(c.topics[t]), QString(), chapterPos, int(k) + 1, int(t) });
            }
        }
        return out;
    }();
    // The same vector on every call; it is const and never changes after the first build.
    return nodes;
}

// Turns a topic index back into its caption: index 6 gives position 5, the fifth node, "Trading
// Account"; index 2 gives "Accounting". Indexes below 2 or past the last node give an empty text.
QString contentsCaption(int topicIndex)
{
    const int position = topicIndex - 1;
    const auto& nodes = contentsNodes();
    if (position < 1 || position > int(nodes.size()))
        return {};
    return nodes[size_t(position - 1)].caption;
}

// Clears the tree first, so each load starts from an empty tree; the three roots must exist before
// chapters are attached to them by key.
void BuildContentsTree(vb::TreeView& tree)
{
    tree.Clear();
    for (ContentsArea a : { ContentsArea::Accounting, ContentsArea::Mathematics, ContentsArea::Computing })
        tree.Add(QString(), contentsAreaName(a), contentsAreaName(a));
    // Area order here fixes the topic indexes and must follow the order contentsNodes uses.
    AddAccountingChapters(tree);
    AddMathematicsChapters(tree);
    AddComputingChapters(tree);
}

// Public per-area builders; each adds one area's chapters under a root that must already exist.
void AddAccountingChapters(vb::TreeView& tree)
{
    addAreaChapters(tree, ContentsArea::Accounting);
}
void AddMathematicsChapters(vb::TreeView& tree)
{
    addAreaChapters(tree, ContentsArea::Mathematics);
}
void AddComputingChapters(vb::TreeView& tree)
{
    addAreaChapters(tree, ContentsArea::Computing);
}
