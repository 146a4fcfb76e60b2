#include "topics/percent/MoneyDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "platform/vbrt.h"
#include "topics/percent/MoneyPlan.h"
#include "topics/percent/PercentNumbers.h"
#include "topics/percent/PercentPrinting.h"
#include "topics/percent/Percentages.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <span>

using vb::skip;

namespace {

const QString Pound = QStringLiteral("\u00A3");
// The calculations panel's rows of the formula, a row apart.
constexpr double FormulaRowStep = 30;
// The heading's rows where it takes two.
constexpr double HeadingRowStep = 18;
// The years' rows, a row apart.
constexpr int16_t YearRowStep = 20;

// The texts of the values as the heading and the formulas show them.
struct MoneyTexts {
    QString principal;
    QString rate;
    QString years;
};

enum class PanelFormula {
    Power, // P x [1 + r/100] to the power n
    Brackets // P x (100 +/- r over 100) to the power n, the brackets drawn as arcs
};

struct MoneySettings {
    MoneyRule rule;
    int16_t ruleY;
    const char* ruleCommands;
    int16_t headingGap;
    const char* principalLabel;
    int32_t principalColour;
    const char* rateLabel;
    int32_t rateColour;
    int32_t periodColour;
    const char* leftLabel;
    const char* leftSeparator;
    int32_t leftColour;
    const char* rightLabel;
    int16_t rightX;
    int32_t rightColour;
    int16_t totalX;
    int32_t totalColour;
    QString (*totalText)(const MoneyPlan& plan, float endValue, const MoneyTexts& texts, float principal);
    bool generalFormula; // the formula of n years at the foot of the picture
    std::span<const PlacedText> example; // beside the years' rows
    std::span<const PlacedText> notes;
    PanelFormula panelFormula;
    const char* bracketNumerator; // "100 + " or "100 - "
};

// The totals are drawn only with the end value (see drawMoneyPlan).
QString compoundTotal(const MoneyPlan& plan, float endValue, const MoneyTexts&, float)
{
    using namespace percent;
    return QStringLiteral("Principal plus interest end year ") + strText(plan.lastYear) + QStringLiteral(".     ")
        + Pound + resultText(endValue);
}

QString appreciationTotal(const MoneyPlan& plan, float endValue, const MoneyTexts& texts, float principal)
{
    using namespace percent;
    return QStringLiteral("Total Appreciation = Value end of year ") + strText(plan.lastYear) + QStringLiteral(".  ")
        + Pound + resultText(endValue) + QStringLiteral(" - Initial cost of ") + Pound + texts.principal.trimmed()
        + QStringLiteral(" = ") + Pound + resultText(single(double(endValue) - principal));
}

QString depreciationTotal(const MoneyPlan& plan, float endValue, const MoneyTexts& texts, float principal)
{
    using namespace percent;
    return QStringLiteral("Total Depreciation = Initial cost of ") + Pound + texts.principal.trimmed()
        + QStringLiteral(" - Value end of year ") + strText(plan.lastYear) + QStringLiteral(".  ") + Pound
        + resultText(endValue) + QStringLiteral(" = ") + Pound + resultText(single(double(principal) - endValue));
}

const PlacedText CompoundExample[]
    = { { 550, 120, "Example.", 8, 8, false, true }, { 550, 140, "Principle (a) £125", 8, 8 },
          { 550, 155, "Interest (b) 24.5%", 8, 8 }, { 550, 170, "No Years (c) 7", 8, 8 } };
const PlacedText CompoundNotes[]
    = { { 20, 260, "Equation Editor.", 8, 8, false, true }, { 120, 260, "a × (1 + (b/100)) ^c", 8, 8 } };

const PlacedText AppreciationNotes[] = { { 20, 245, "Example over four years.", 0, 8, false, true },
    { 220, 245, "Value year 1 = Initial cost + % Appreciation", 0, 8 },
    { 220, 260, "Value year 2 = Value year 1 + % Appreciation", 0, 8 },
    { 220, 275, "Value year 3 = Value year 2 + % Appreciation", 0, 8 },
    { 220, 290, "Value year 4 = Value year 3 + % Appreciation", 0, 8 },
    { 220, 305, "Total Appreciation = Value year 4 - Initial cost.", 0, 8 } };

const PlacedText DepreciationNotes[] = { { 20, 245, "Example over four years.", 0, 8, false, true },
    { 220, 245, "Value year 1 = Initial cost - % Depreciation", 0, 8 },
    { 220, 260, "Value year 2 = Value year 1 - % Depreciation", 0, 8 },
    { 220, 275, "Value year 3 = Value year 2 - % Depreciation", 0, 8 },
    { 220, 290, "Value year 4 = Value year 3 - % Depreciation", 0, 8 },
    { 220, 305, "Total Depreciation = Initial cost - Value year 4.", 0, 8 } };

const MoneySettings CompoundInterest { .rule = CompoundInterestRule,
    .ruleY = 250,
    .ruleCommands = "w3 c6 r640",
    .headingGap = 40,
    .principalLabel = "Principal. = £",
    .principalColour = 5,
    .rateLabel = "Interest. = ",
    .rateColour = 12,
    .periodColour = 2,
    .leftLabel = "Principal year.",
    .leftSeparator = ".  £",
    .leftColour = 9,
    .rightLabel = "interest year.",
    .rightX = 250,
    .rightColour = 4,
    .totalX = 80,
    .totalColour = 1,
    .totalText = compoundTotal,
    .generalFormula = true,
    .example = CompoundExample,
    .notes = CompoundNotes,
    .panelFormula = PanelFormula::Power,
    .bracketNumerator = "" };

const MoneySettings Appreciation { .rule = AppreciationRule,
    .ruleY = 240,
    .ruleCommands = "w3 c3 r640",
    .headingGap = 30,
    .principalLabel = "Initial cost. = £",
    .principalColour = 1,
    .rateLabel = "Appreciation. = ",
    .rateColour = 2,
    .periodColour = 4,
    .leftLabel = "Value year.",
    .leftSeparator = ".          £",
    .leftColour = 12,
    .rightLabel = "Appreciation year.",
    .rightX = 270,
    .rightColour = 5,
    .totalX = 30,
    .totalColour = 9,
    .totalText = appreciationTotal,
    .generalFormula = false,
    .example = {},
    .notes = AppreciationNotes,
    .panelFormula = PanelFormula::Brackets,
    .bracketNumerator = "100 + " };

const MoneySettings Depreciation { .rule = DepreciationRule,
    .ruleY = 240,
    .ruleCommands = "w3 c11 r640",
    .headingGap = 30,
    .principalLabel = "Initial cost. = £",
    .principalColour = 5,
    .rateLabel = "Depreciation. = ",
    .rateColour = 4,
    .periodColour = 1,
    .leftLabel = "Value year.",
    .leftSeparator = ".          £",
    .leftColour = 9,
    .rightLabel = "Depreciation year.",
    .rightX = 270,
    .rightColour = 12,
    .totalX = 30,
    .totalColour = 2,
    .totalText = depreciationTotal,
    .generalFormula = false,
    .example = {},
    .notes = DepreciationNotes,
    .panelFormula = PanelFormula::Brackets,
    .bracketNumerator = "100 - " };

// Principal after n years = Principal x [ 1 + interest/100 ] to the power n years.
void drawGeneralFormula()
{
    using namespace percent;
    print(15, 285, QStringLiteral("Principal after n years = Principal ") + Symbol::Times, 0, 10, true);
    print(nextX(5), 282, QStringLiteral(" [ "), 0, 16);
    printFraction(
        nextX(5), 285, 10, QStringLiteral(" 1 + "), 0, false, QStringLiteral("interest"), QStringLiteral("100"), true);
    print(nextX(5), 282, QStringLiteral("]"), 0, 16);
    print(nextX(5), 275, QStringLiteral("n years"), 0, 8, true);
}

void arc(double x, double y, float radius, float fromDegrees, float toDegrees)
{
    skip([&] {
        float aspect = 1;
        DrawCircle(
            0, float(x), float(y), radius, 9, fromDegrees * DegreesToRadians, toDegrees * DegreesToRadians, aspect);
    });
}

// The end value follows the formula at (X, Y), or where a long principal
// leaves it no room there, starts the line below.
void printEndValue(double x, double y, const QString& endText)
{
    using namespace percent;
    const QString text = QStringLiteral(" = ") + Pound + endText;
    if (!FitsOnPicture(x, text, 8, false))
        print(30, y + FormulaRowStep, text.trimmed(), 9, 8);
    else
        print(x, y, text, 9, 8);
}

// The panel's formula stands on one row; where long values would carry its
// bracket past the panel's edge, the bracket and the power go on the row
// below, from x 30 (the end value then after them or below them).
void drawPanelFormula(const MoneySettings& settings, const MoneyTexts& texts, const QString& endText)
{
    using namespace percent;
    const QString times = QStringLiteral(" ") + Symbol::Times;
    const QString hundred = QStringLiteral("100");
    if (settings.panelFormula == PanelFormula::Power) {
        const QString lead = QStringLiteral("Principal after n years  =    ") + texts.principal + times;
        const QString open = QStringLiteral(" [  1 + ");
        double y = 30;
        double x = 10;
        double end = 0;
        skip([&] {
            end = x + stackedFractionWidth(8, lead + open, vb::False, texts.rate, hundred, false) + 5
                + PrintedLineWidth(QStringLiteral("]"), 8, false) + 5 + PrintedLineWidth(texts.years, 7, false);
        });
        if (PassesPictureRoom(end)) {
            print(x, y, lead, 9, 8);
            x = 30;
            y += FormulaRowStep;
            printFraction(x, y, 8, open.trimmed() + QStringLiteral(" "), 9, false, texts.rate, hundred, false);
        } else {
            printFraction(x, y, 8, lead + open, 9, false, texts.rate, hundred, false);
        }
        print(nextX(5), y, QStringLiteral("]"), 9, 8);
        print(nextX(5), y - 8, texts.years, 9, 7);
        if (!endText.isEmpty()) // the end value left out, its " = £" goes with it
            printEndValue(nextX(5), y, endText);
        return;
    }
    print(10, 30, QStringLiteral("Value after n years  =    ") + texts.principal + times, 9, 8);
    const QString numerator = QString::fromUtf8(settings.bracketNumerator) + texts.rate;
    double x0 = nextX(0);
    double y = 30;
    double end = 0;
    skip([&] {
        end = x0 + 10 + stackedFractionWidth(8, QString(), vb::False, numerator, hundred, false) + 15
            + PrintedLineWidth(texts.years, 8, false);
    });
    if (PassesPictureRoom(end)) {
        x0 = 20;
        y += FormulaRowStep;
    }
    arc(x0 + 95, y + 10, 85, 162, 198); // its leftmost point at x0 + 10
    printFraction(x0 + 10, y, 8, QString(), 9, false, numerator, hundred, false);
    const double x1 = nextX(0);
    print(x1 + 15, y - 15, texts.years, 9, 8);
    arc(x1 - 70, y + 10, 80, 342, 18); // its rightmost point at x1 + 10
    if (!endText.isEmpty())
        printEndValue(x1 + 20, y, endText);
}

// The heading's three texts stand Gap apart; where a long principal or rate
// would carry the last past the picture's edge, the gaps close up.
double headingGap(int16_t gap, const QStringList& heading)
{
    constexpr double LeftX = 20;
    constexpr double LeastGap = 10;
    return GapThatFits(LeftX, heading, 10, true, gap, LeastGap);
}

void drawMoneyPlan(Percentages& window, const MoneySettings& settings)
{
    using namespace percent;
    skip([&] { window.setCalcboxHeight(148); });
    const float principal = window.Principal;
    const float rate = window.RatePercent;
    const float years = window.Years;
    skip(DrawCommands, 10, settings.ruleY, QString::fromLatin1(settings.ruleCommands));

    MoneyTexts texts;
    skip([&] { texts.principal = numberText(principal, true); });
    skip([&] { texts.rate = numberText(rate, true); });
    skip([&] { texts.years = numberText(years, true); });
    const QStringList heading { QString::fromUtf8(settings.principalLabel) + texts.principal,
        QString::fromUtf8(settings.rateLabel) + texts.rate + QLatin1Char('%'),
        QStringLiteral("Period = ") + texts.years + QStringLiteral(" years") };
    const double gap = headingGap(settings.headingGap, heading);
    // Where even the closed-up gaps leave the period no room, the other two
    // go a row higher and the period starts the heading's own row.
    double widths = 2 * gap;
    for (const QString& text : heading)
        widths += PrintedLineWidth(text, 10, true);
    const bool periodBelow = PassesPictureRoom(20 + widths);
    const double firstRowY = periodBelow ? 30 - HeadingRowStep : 30;
    print(20, firstRowY, heading[0], settings.principalColour, 10, true);
    print(nextX(gap), firstRowY, heading[1], settings.rateColour, 10, true);
    print(periodBelow ? 20 : nextX(gap), 30, heading[2], settings.periodColour, 10, true);

    const MoneyPlan plan = workMoneyPlan(settings.rule, principal, rate, years);
    // A value that could not be worked out is left out with its text: no stale
    // value, and no 0, stands for it.
    // The second column stands at its own x unless the widest first text (a
    // value of thirteen to fifteen digits) reaches it: then a gap after that.
    constexpr double ColumnGap = 15;
    double rightX = settings.rightX;
    double y = 60;
    for (const MoneyYear& row : plan.years) {
        if (row.startValue) {
            skip([&] {
                print(30, y,
                    QString::fromUtf8(settings.leftLabel) + strText(row.year)
                        + QString::fromUtf8(settings.leftSeparator) + resultText(*row.startValue),
                    settings.leftColour, 8);
                rightX = std::max(rightX, nextX(ColumnGap));
            });
        }
        y += YearRowStep;
    }
    y = 60;
    for (const MoneyYear& row : plan.years) {
        if (row.amount) {
            skip([&] {
                print(rightX, y,
                    QString::fromUtf8(settings.rightLabel) + strText(row.year) + QStringLiteral(".  =  ") + Pound
                        + resultText(*row.amount),
                    settings.rightColour, 8);
            });
        }
        y += YearRowStep;
    }
    if (plan.endValue) {
        skip([&] {
            PrintResultLine(settings.totalX, int(y) + 5, settings.totalText(plan, *plan.endValue, texts, principal),
                settings.totalColour, 8, 15);
        });
    }

    if (settings.generalFormula)
        drawGeneralFormula();
    // The example beside the years' rows goes a row lower each time a long
    // amount reaches it, above the rule.
    printPlacedTexts(placeBlockClearOfDrawn(settings.example, {}, YearRowStep, int16_t(settings.ruleY - YearRowStep)));
    printPlacedTexts(settings.notes);

    drawOnCalcbox(window);
    QString endText;
    if (plan.endValue)
        skip([&] { endText = resultText(*plan.endValue); });
    drawPanelFormula(settings, texts, endText);
}

} // namespace

void DrawCompoundInterest(Percentages& window)
{
    drawMoneyPlan(window, CompoundInterest);
}

void DrawAppreciation(Percentages& window)
{
    drawMoneyPlan(window, Appreciation);
}

void DrawDepreciation(Percentages& window)
{
    drawMoneyPlan(window, Depreciation);
}
