/*
 * Prints formula texts on the figure picture: lines that may hold one raised or lowered part,
 * stacked fractions, square roots and roots of fractions, with width functions that repeat a
 * layout without printing. Normal text is Verdana at Size + zoom + 1 points and the raised or
 * lowered part one point smaller. Several print functions pass a value back through Bold: taken in
 * as the bold flag, it comes out as a width or, for stacked fractions, the right end of the bar.
 */
#include "common/FormulaText.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <algorithm>
#include <vector>

namespace {

int16_t zoomPoints()
{
    return vb::CInt(double(Shared.DisplayZoom));
}

void setVerdana(vb::PictureBox& pic, int points, bool bold)
{
    vb::FontSpec spec = pic.font();
    spec.name = QStringLiteral("Verdana");
    spec.size = float(points);
    spec.bold = bold;
    spec.italic = false;
    pic.setFontSpec(spec);
}

// The normal size of a formula text: Size + zoom + 1 points.
void setNormalFont(vb::PictureBox& pic, int16_t size, bool bold)
{
    setVerdana(pic, size + zoomPoints() + 1, bold);
}

int16_t roundedWidth(vb::PictureBox& pic, const QString& text)
{
    return vb::CInt(double(pic.TextWidth(text)));
}

void printUnlessEmpty(vb::PictureBox& pic, double x, double y, const QString& text)
{
    // Empty pieces are skipped, so they neither print nor set the current position.
    if (text.isEmpty())
        return;
    pic.setCurrentX(float(x));
    pic.setCurrentY(float(y));
    pic.Print(text, false);
}

QString labelText(const QString& label, int16_t addEquals)
{
    // With AddEquals non-zero, "x" becomes "x = ".
    return addEquals != 0 ? label + QStringLiteral(" = ") : label;
}

struct MarkupParts {
    QString before, part, after;
    float shift = 0; // times Size: positive lowers
};

// Only one markup part: the first "sub(" wins over any "sup(".
MarkupParts splitMarkup(const QString& text)
{
    MarkupParts parts;
    // The part starts 4 characters after the marker and ends at the first ')' after it: "V
    // sub(out) max" gives "V ", "out" and " max", lowered by 0.25 × DrawScale of the size.
    qsizetype marker = text.indexOf(QLatin1String("sub("));
    float direction = 1;
    if (marker < 0) {
        marker = text.indexOf(QLatin1String("sup("));
        direction = -1;
    }
    if (marker < 0) {
        parts.before = text;
        return parts;
    }
    const qsizetype close = text.indexOf(QLatin1Char(')'), marker + 4);
    if (close < 0)
        throw vb::VbError(vb::InvalidCall, QStringLiteral("The raised or lowered part has no closing bracket."));
    parts.before = text.left(marker);
    parts.part = text.mid(marker + 4, close - marker - 4);
    parts.after = text.mid(close + 1);
    parts.shift = direction * 0.25f * Shared.DrawScale;
    return parts;
}

struct FractionLayout {
    int16_t bar = 0;
    int16_t indentNumerator = 0;
    int16_t indentDenominator = 0;
};

// The bar takes the wider width and the narrower one is indented half the difference: 40 over 60
// gives a 60 bar and the numerator 10 in.
FractionLayout fractionLayout(int16_t wN, int16_t wD)
{
    FractionLayout f;
    f.bar = std::max(wN, wD);
    if (wN < wD)
        f.indentNumerator = vb::CInt((double(wD) - wN) / 2);
    else if (wD < wN)
        f.indentDenominator = vb::CInt((double(wN) - wD) / 2);
    return f;
}

// Label, then a fraction under a root sign; alt selects the second spacing. Bold is the bold flag
// on entry and the label's width on return, which PrintText leaves in wL.
void rootOfFraction(bool alt, int16_t X, int16_t Y, int16_t Size, const QString& Label, int32_t Colour,
    int16_t AddEquals, const QString& Numerator, const QString& Denominator, int16_t& Bold)
{
    vb::PictureBox& pic = figurePicture();
    const int16_t b = Bold;
    const QString label = labelText(Label, AddEquals);
    setNormalFont(pic, Size, b != 0);
    const int16_t wN = roundedWidth(pic, Numerator);
    const int16_t wD = roundedWidth(pic, Denominator);
    // With no label the font's line height stands in, so the fraction keeps its height.
    const int16_t hL = vb::CInt(double(Label.isEmpty() ? pic.TextHeight() : pic.TextHeight(Label)));
    const int16_t yM = vb::CInt(hL / 2.0 + Y);

    int16_t wL = b;
    PrintText(X, vb::CInt(yM - hL / 2.0), label, Colour, Size, wL, TextStylePlain);
    Bold = wL;

    const FractionLayout f = fractionLayout(wN, wD);
    // hL of room is left after the label for the sign's rise.
    const int16_t left = coord(coord(X, wL), hL);
    // Numerator and denominator tops: hL − 2 above and 1 below the bar by default, hL above and
    // hL/3 below in the alt form.
    const int16_t numeratorTop = alt ? vb::CInt(double(yM) - hL) : vb::CInt(double(yM) - hL + 2);
    const int16_t denominatorTop = alt ? vb::CInt(yM + hL / 3.0) : coord(yM, 1);
    PrintText(coord(left, f.indentNumerator), numeratorTop, Numerator, Colour, Size, b, TextStylePlain);
    PrintText(coord(left, f.indentDenominator), denominatorTop, Denominator, Colour, Size, b, TextStylePlain);
    DrawBox(0, left, yM, BoxRelative, f.bar, 0, Colour, QString());

    // The sign rises a fixed 18 in the alt form and 1.8 × hL otherwise (27 for hL 15); its bar is
    // the fraction's, plus 5 in the default form.
    if (alt) {
        DrawCommands(float(X + wL + hL / 3.0), float(yM + hL),
            QStringLiteral("c") + NumText(Colour) + QStringLiteral(" f5 m+5,-18 r") + NumText(f.bar));
    } else {
        DrawCommands(float(X + wL), float(yM + hL / 2.0),
            QStringLiteral("c") + NumText(Colour) + QStringLiteral("f5 m+5,-") + NumText(vb::CInt(1.8 * hL))
                + QStringLiteral("r") + NumText(f.bar + 5));
    }
}

} // namespace

namespace {

// How far the raised or lowered part moves right of where the text before it
// ends (in the picture's units): where its ink would reach more than a pixel
// into that text's ink (a last glyph leaning past its advance, the rounded
// width falling short), it starts where that ink ends; otherwise it stays (0).
double partClearance(vb::PictureBox& pic, int16_t size, bool bold, const MarkupParts& parts, int16_t beforeWidth)
{
    if (parts.before.isEmpty() || parts.part.isEmpty())
        return 0;
    setNormalFont(pic, size, bold);
    const QFontMetricsF normal(pic.qtFont(pic.font()));
    // Pixels by which the last glyph before the part inks past its advance.
    const double lean = normal.tightBoundingRect(parts.before).right() - normal.horizontalAdvance(parts.before);
    // Pixels lost when that text's width was rounded to whole units.
    const double shortfall = (double(pic.TextWidth(parts.before)) - beforeWidth) * pic.pixelsPerUnitX();
    setVerdana(pic, size + zoomPoints(), bold);
    // The part's left bearing at its own, one point smaller, size.
    const double partInkStart = QFontMetricsF(pic.qtFont(pic.font())).tightBoundingRect(parts.part).left();
    // Lean 1.5, shortfall 0.4 and bearing 0.3 give a reach of 1.6 pixels, so the part moves right
    // by 1.6 pixels converted to units.
    const double reach = lean + shortfall - partInkStart;
    return reach > 1 ? reach / pic.pixelsPerUnitX() : 0;
}

// Prints (or only measures) one markup line; returns the width at the normal size.
int16_t markupText(int16_t X, int16_t Y, const QString& Text, int32_t Colour, int16_t size, bool bold, bool print)
{
    vb::PictureBox& pic = figurePicture();
    const QString text = Text.trimmed();
    if (print)
        SetPenColour(Colour);
    // Printed straight onto the picture, so offset and scale are applied here: X shifted, Y
    // scaled.
    const int16_t x = coord(X, Shared.DrawOffsetX);
    const int16_t y = vb::CInt(double(float(Y) * Shared.DrawScale));
    const MarkupParts parts = splitMarkup(text);
    setNormalFont(pic, size, bold);
    const int16_t wA = roundedWidth(pic, parts.before);
    const double clearance = partClearance(pic, size, bold, parts, wA);

    if (print) {
        setNormalFont(pic, size, bold);
        printUnlessEmpty(pic, x, y, parts.before);
        setVerdana(pic, size + zoomPoints(), bold);
        // The part, one point smaller, shifted by Size × shift: size 8 lowered at scale 1 goes 2
        // units down.
        printUnlessEmpty(pic, x + wA + clearance, y + size * double(parts.shift), parts.part);
        const double smallWidth = parts.part.isEmpty() ? 0 : pic.TextWidth(parts.part);
        setNormalFont(pic, size, bold);
        // The after-text follows the part's unrounded small width.
        printUnlessEmpty(pic, x + wA + clearance + smallWidth, y, parts.after);
    }
    setNormalFont(pic, size, bold);
    // All three pieces are counted at the normal size plus the clearance, so the width returned
    // can exceed what was printed, the part having been printed smaller.
    double total = clearance;
    for (const QString* piece : { &parts.before, &parts.part, &parts.after })
        total += piece->isEmpty() ? 0 : pic.TextWidth(*piece);
    const int16_t width = vb::CInt(total);
    // Leaves the current X past the text so following prints continue after it, with the fore
    // colour back at black.
    if (print) {
        pic.setCurrentX(float(coord(x, width)));
        pic.setForeColor(Qt::black);
    }
    return width;
}

} // namespace

void PrintMarkupText(
    vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size, vb::ByRef<int16_t> Bold)
{
    Bold = markupText(X, Y, Text, Colour, Size, Bold.get() != 0, true);
}

int16_t markupTextWidth(const QString& Text, int16_t Size, bool bold)
{
    return markupText(0, 0, Text, 0, Size, bold, false);
}

void PrintStackedFraction(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Numerator, const QString& Denominator, vb::ByRef<int16_t> Bold)
{
    // One numerator row, so RowStep plays no part.
    PrintStackedFractionRows(X, Y, Size, Label, Colour, AddEquals, QStringList { Numerator }, Denominator, Bold, 0);
}

void PrintStackedFractionRows(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QStringList& NumeratorRows, const QString& Denominator, vb::ByRef<int16_t> Bold,
    int RowStep)
{
    vb::PictureBox& pic = figurePicture();
    const int16_t b = Bold;
    const int16_t size = Size;
    setNormalFont(pic, size, b != 0);
    std::vector<int16_t> rowWidths;
    for (const QString& row : NumeratorRows)
        rowWidths.push_back(roundedWidth(pic, row));
    const int16_t wN = rowWidths.empty() ? int16_t(0) : *std::max_element(rowWidths.begin(), rowWidths.end());
    const int16_t wD = roundedWidth(pic, Denominator);
    // h = Size − zoom/2, rounded: 7 for size 8 at zoom 2; it spaces the label, the bar and the
    // denominator.
    const int16_t h = vb::CInt(size - zoomPoints() / 2.0);

    int16_t wL = b;
    // The label goes through the markup path, so it may carry a raised or lowered part; wL comes
    // back as its width.
    PrintMarkupText(X, Y, labelText(Label, AddEquals), Colour, size, wL);

    const FractionLayout f = fractionLayout(wN, wD);
    const int16_t left = coord(coord(X, wL), h);
    // The bar runs at row Y + h − 1 from left = X + wL + h.
    DrawBox(0, left, coord(int16_t(Y), h - 1), BoxRelative, f.bar, 0, Colour, QString());
    // The numerator's last row has its top 2h picture units above the bar, whatever the scale.
    const int16_t lastRowY = vb::CInt(double(int16_t(Y) + h - 2 - 2.0 * h / Shared.DrawScale));
    // With n rows, row i sits (n − 1 − i) × RowStep above lastRowY and is centred on the bar by
    // its own width; for Y 100, h 7 at scale 1, lastRowY is 91.
    for (qsizetype i = 0; i < NumeratorRows.size(); ++i) {
        const int16_t wRow = rowWidths[size_t(i)];
        const int16_t indent = wRow < f.bar ? vb::CInt((double(f.bar) - wRow) / 2) : int16_t(0);
        const int above = int(NumeratorRows.size() - 1 - i) * RowStep;
        PrintText(coord(left, indent), int16_t(lastRowY - above), NumeratorRows[i], Colour, size, b, TextStylePlain);
    }
    PrintText(coord(left, f.indentDenominator), coord(int16_t(Y), h), Denominator, Colour, size, b, TextStylePlain);

    const int16_t right = coord(left, f.bar);
    pic.setCurrentX(right);
    // Bold gets the bar's right end as a coordinate, not a width; the picture's current X is left
    // there too.
    Bold = right;
}

int16_t stackedFractionWidth(int16_t Size, const QString& Label, int16_t AddEquals, const QString& Numerator,
    const QString& Denominator, bool bold)
{
    vb::PictureBox& pic = figurePicture();
    setNormalFont(pic, Size, bold);
    const int16_t wN = roundedWidth(pic, Numerator);
    const int16_t wD = roundedWidth(pic, Denominator);
    const int16_t h = vb::CInt(Size - zoomPoints() / 2.0);
    const int16_t wL = markupTextWidth(labelText(Label, AddEquals), Size, bold);
    // Same layout as PrintStackedFractionRows with one row: label width, then h, then the bar.
    return coord(coord(wL, h), fractionLayout(wN, wD).bar);
}

namespace {

// The root sign's bar: the radicand and a size more.
int16_t rootBarLength(vb::PictureBox& pic, const QString& radicand, int16_t size)
{
    return vb::CInt(double(pic.TextWidth(radicand)) + size);
}

} // namespace

void PrintSquareRoot(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Radicand, vb::Integer Bold)
{
    vb::PictureBox& pic = figurePicture();
    const int16_t b = Bold;
    const int16_t s = Size;
    setNormalFont(pic, s, b != 0);
    // yM is the middle of a Size-high row, so top comes back to about Y.
    const int16_t yM = vb::CInt(int16_t(Y) + s / 2.0);
    const int16_t top = vb::CInt(yM - s / 2.0);

    int16_t wL = b;
    PrintMarkupText(X, top, labelText(Label, AddEquals), Colour, s, wL);
    // The radicand starts 2 × Size past the label: 16 for size 8.
    PrintText(coord(coord(X, wL), 2 * s), top, Radicand, Colour, s, b, TextStylePlain);
    const int16_t wR = rootBarLength(pic, Radicand, s);

    // The sign starts a quarter size past the label at yM + Size and rises 2.5 × Size (20 for size
    // 8) before a bar of wR.
    DrawCommands(float(int16_t(X) + wL + s / 4.0), float(yM + s),
        QStringLiteral("c") + NumText(Colour) + QStringLiteral("f5 m+5,-") + NumText(vb::CInt(2.5 * s))
            + QStringLiteral("r") + NumText(wR));
}

void PrintRootOfFraction(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Numerator, const QString& Denominator, vb::ByRef<int16_t> Bold)
{
    // Bold.get() is bound to the reference, so the caller's Bold receives the label width.
    rootOfFraction(false, X, Y, Size, Label, Colour, AddEquals, Numerator, Denominator, Bold.get());
}

void PrintRootOfFractionAlt(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Numerator, const QString& Denominator, vb::ByRef<int16_t> Bold)
{
    rootOfFraction(true, X, Y, Size, Label, Colour, AddEquals, Numerator, Denominator, Bold.get());
}

double squareRootWidth(int16_t Size, const QString& Label, int16_t AddEquals, const QString& Radicand, bool bold)
{
    vb::PictureBox& pic = figurePicture();
    const int16_t wL = markupTextWidth(labelText(Label, AddEquals), Size, bold);
    setNormalFont(pic, Size, bold);
    // The sign starts a quarter size past the label; its tick and its rise
    // take 5 units each before the bar.
    return wL + Size / 4.0 + 10 + rootBarLength(pic, Radicand, Size);
}
