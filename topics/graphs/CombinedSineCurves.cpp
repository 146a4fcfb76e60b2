#include "topics/graphs/CombinedSineCurves.h"

#include "common/CheckedTexts.h"
#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/Signs.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/graphs/CurvesAngleConversion.h"
#include "topics/graphs/CurvesArithmetic.h"
#include "topics/graphs/GraphingText.h"

using graphing::text;

namespace {

const QString TangentLabel = QStringLiteral("Resultant angle = tansup(-1) (");

QString masked(float value)
{
    return vb::Format(value, QStringLiteral("0.00"));
}

QString squared(const QString& value)
{
    return value + Symbol::Squared;
}

void squareRoot(int x, int y, int32_t colour, const QString& radicand)
{
    vb::skip(PrintSquareRoot, x, y, 8, QStringLiteral("Resultant Amplitude"), colour, vb::True, radicand, vb::False);
}

} // namespace

void DrawCombinedSineCurves(CurvesAngleConversion& window)
{
    window.setCalcboxHeight(148);
    lineBy(50, 130, 225, 0, ColourNumber::Grey);
    lineBy(50, 130, 0, -75, ColourNumber::Grey, 3);
    lineBy(95, 130, 0, -75, ColourNumber::Grey, 3);
    lineBy(140, 55, 0, 150, ColourNumber::Grey, 3);
    lineBy(185, 130, 0, 75, ColourNumber::Grey, 3);
    lineBy(230, 130, 0, 75, ColourNumber::Grey, 3);
    text(45, 130, graphing::degrees(QStringLiteral("0")), 9);
    text(95, 130, graphing::degrees(QStringLiteral("90")), 9);
    text(130, 130, graphing::degrees(QStringLiteral("180")), 9);
    text(175, 118, graphing::degrees(QStringLiteral("270")), 9);
    text(220, 118, graphing::degrees(QStringLiteral("360")), 9);

    const float a = window.AmplitudeA;
    const float b = window.AmplitudeB;
    const float p = window.AngleAB;
    text(350, 20, QStringLiteral("Sine Curve A. Amplitude = ") + graphing::lengthText(a), 12, 8, true);
    text(350, 40, QStringLiteral("Sine Curve B. Amplitude = ") + graphing::lengthText(b), 5, 8, true);
    text(350, 60, QStringLiteral("Angle between A and B = ") + graphing::angleText(p), 3, 8, true);
    const curves::CombinedValues v = curves::combinedValues(a, b, p);
    text(350, 80, QStringLiteral("Resultant Amplitude = ") + graphing::lengthText(v.resultant), 2, 8, true);
    const QString t = graphing::angleText(v.phase);
    text(350, 100, QStringLiteral("Resultant angle. = ") + t, 9, 8, true);

    // Curve A is the one turned through p, so the resultant drawn is the sum
    // of the two curves drawn and leans towards the larger one.
    const float shiftA = p / 2;
    const float shiftR = v.phase / 2;
    int16_t previousA = 0, previousB = 0, previousR = 0;
    int previousX = 0;
    for (int i = 1; i <= 90; ++i) {
        const int x = 2 * i;
        int16_t yA = previousA, yB = previousB, yR = previousR;
        vb::skip([&] { yA = curves::combinedStepHeight(v.drawnA, i); });
        vb::skip([&] { yB = curves::combinedStepHeight(v.drawnB, i); });
        vb::skip([&] { yR = curves::combinedStepHeight(v.drawnResultant, i); });
        lineBetween(50 + previousX + shiftA, 130 + previousA, 50 + x + shiftA, 130 + yA, 12);
        lineBetween(50 + previousX, 130 + previousB, 50 + x, 130 + yB, 5);
        lineBetween(50 + previousX + shiftR, 130 + previousR, 50 + x + shiftR, 130 + yR, 2);
        previousX = x;
        previousA = yA;
        previousB = yB;
        previousR = yR;
    }

    const QString mark(Symbol::AngleMark);
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    text(350, 165, QStringLiteral("Instantaneous Amplitude a = Sin(") + mark + QStringLiteral(")") + times + "A", 12);
    text(350, 185, QStringLiteral("Instantaneous Amplitude b = (Cos(") + mark + QStringLiteral(")") + times + "A) + B",
        5);
    squareRoot(350, 205, 2, squared(QStringLiteral("a")) + QStringLiteral(" + ") + squared(QStringLiteral("b")));
    graphing::fraction(350, 225, TangentLabel, 9, false, QStringLiteral("a"), QStringLiteral("b"));
    graphing::after(5, 225, QStringLiteral(")"));

    text(-20, 275,
        QStringLiteral("Values extending above the zero line are positive (+) and those below are negative (-)"),
        ColourNumber::Grey);
    text(-20, 288, QStringLiteral("Amplitude is measured from 0 to peak (+) or peak (-)."), ColourNumber::Grey);
    text(-20, 301,
        QStringLiteral("Positive and negative values will cancel producing the resultant and its difference angle."),
        ColourNumber::Grey);

    useValueVersion(window);
    const QString ma = masked(v.a);
    const QString mb = masked(v.b);
    const QString pText = FormatResult(p);
    const QString aText = FormatResult(a);
    text(10, 15,
        QStringLiteral("Instantaneous Amplitude a = Sin(") + pText + QStringLiteral(")") + times + aText
            + QStringLiteral(" = ") + ma,
        9);
    text(10, 40,
        QStringLiteral("Instantaneous Amplitude b = (Cos(") + pText + QStringLiteral(")") + times + aText
            + QStringLiteral(" ) + ") + FormatResult(b) + QStringLiteral(" = ") + mb,
        9);
    squareRoot(10, 65, 9, squared(ma) + QStringLiteral(" + ") + squared(mb));
    graphing::after(10, 65, QStringLiteral(" = ") + graphing::lengthText(v.resultant));
    graphing::fraction(10, 90, TangentLabel, 9, false, ma, mb);
    graphing::after(5, 90, QStringLiteral(") = ") + t);
}
