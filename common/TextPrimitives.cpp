/*
 * Prints texts on the current drawing picture and checks where a planned text's ink would fall.
 * Each printer maps drawing positions through Shared.DrawOffsetX and DrawScale and sizes the font
 * from Shared.DisplayZoom. After printing, it leaves the picture's current x where a following
 * text can continue and resets the colour to black. A Bold reference argument goes in as a weight
 * flag and comes back holding the printed width. LiesOverDrawnText, InkInsidePicture and
 * TextsWouldMeet rebuild the same placement and font to compare tight pixel ink rectangles against
 * the picture's log of drawn texts or its rectangle.
 */
#include "common/TextPrimitives.h"

#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/DrawnTextClearance.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QRectF>

namespace {

// Picture position of a drawing position (16-bit, halves to even).
struct Placement {
    int16_t x;
    int16_t y;
};

Placement place(int16_t X, int16_t Y)
{
    // x is offset and y is scaled, so Y 25 at scale 1.5 gives 37.5, which CInt takes to 38.
    return { vb::toInteger(int(X) + int(Shared.DrawOffsetX)), vb::CInt(double(float(Y) * Shared.DrawScale)) };
}

// Size + zoom + 1 points, in 16-bit arithmetic.
int16_t pointSize(int16_t size)
{
    // Size 8 at zoom 2 gives 11 points.
    return vb::toInteger(int(size) + int(vb::CInt(double(Shared.DisplayZoom))) + 1);
}

// Sets the whole font but underline, which stays as the picture has it.
void setFont(vb::PictureBox& pic, const char* face, float points, bool bold)
{
    // Starts from the picture's current font so that its underline survives; the face is replaced
    // only when it differs.
    vb::FontSpec spec = pic.font();
    if (spec.name != QLatin1String(face))
        spec.name = QString::fromLatin1(face);
    spec.size = points;
    spec.bold = bold;
    spec.italic = false;
    pic.setFontSpec(spec);
}

void filledBar(vb::PictureBox& pic, double x1, double y1, double x2, double y2, const QColor& colour)
{
    pic.Line(float(x1), float(y1), float(x2), float(y2), colour, vb::LineKind::FilledBox);
}

enum class BarKind { Standard, Styled };

// Style 1 underline, 2 top bar, 3 double bar (standard only), drawn before the text.
void applyStyle(vb::PictureBox& pic, BarKind kind, int16_t style, double x, double y, int16_t w, int32_t colour)
{
    // Underline is a font flag, which the printers clear after printing. The standard bar spans y
    // to y+1 and is w-2 wide from x; the styled bar spans y-1 to y and is w wide from x-1.
    if (style == TextStyleUnderline) {
        pic.setFontUnderline(true);
    } else if (style == TextStyleBar) {
        const QColor bar = paletteColour(colour);
        if (kind == BarKind::Standard)
            filledBar(pic, x, y, x + w - 2, y + 1, bar);
        else
            filledBar(pic, x - 1, y - 1, x - 1 + w, y, bar);
    } else if (style == TextStyleDoubleBar && kind == BarKind::Standard) {
        const QColor bar = paletteColour(colour);
        filledBar(pic, x, y - 2, x + w - 2, y - 1, bar);
        filledBar(pic, x, y + 1, x + w - 2, y + 2, bar);
    }
}

void printAt(vb::PictureBox& pic, double x, double y, const QString& text)
{
    pic.setCurrentX(float(x));
    pic.setCurrentY(float(y));
    pic.Print(text, false);
}

int16_t measuredWidth(vb::PictureBox& pic, const QString& text)
{
    // An empty text measures 0 without asking the picture.
    return text.isEmpty() ? int16_t(0) : vb::CInt(double(pic.TextWidth(text)));
}

struct PreparedText {
    vb::PictureBox& pic;
    Placement at;
    QString text;
    int16_t width;
};

// What every sized printer does before drawing, in this order: pen colour,
// picture position, the trimmed text in its font, and its width.
PreparedText prepare(
    const char* face, int16_t X, int16_t Y, const QString& Text, int32_t Colour, int16_t Size, bool bold)
{
    vb::PictureBox& pic = drawingPicture();
    SetPenColour(Colour);
    const Placement at = place(X, Y);
    // Trimmed before measuring, so both the width and the printed text exclude leading and
    // trailing blanks.
    QString text = Text.trimmed();
    setFont(pic, face, pointSize(Size), bold);
    const int16_t width = measuredWidth(pic, text);
    return { pic, at, std::move(text), width };
}

void printLeft(
    BarKind kind, int16_t X, int16_t Y, const QString& Text, int32_t Colour, int16_t Size, int16_t& Bold, int16_t Style)
{
    const auto [pic, at, text, w] = prepare("Verdana", X, Y, Text, Colour, Size, Bold != 0);
    // Bold was read as a flag by prepare and is now overwritten with the width, which is how
    // callers such as PrintDigitsRightToLeft learn it.
    Bold = w;
    applyStyle(pic, kind, Style, at.x, at.y, w, Colour);
    printAt(pic, at.x, at.y, text);
    // Current x is set back in drawing units, with the offset removed, at the text's end, so a
    // following text can continue there.
    pic.setCurrentX(float(vb::toInteger(int(w) + int(at.x) - int(Shared.DrawOffsetX))));
    pic.setForeColor(Qt::black);
    pic.setFontUnderline(false);
}

void printRight(
    const char* face, int16_t X, int16_t Y, const QString& Text, int32_t Colour, int16_t Size, int16_t& Bold)
{
    const auto [pic, at, text, w] = prepare(face, X, Y, Text, Colour, Size, Bold != 0);
    Bold = w;
    // Right-aligned: printed w to the left of the position, with current x left at at.x, which
    // still includes the offset.
    printAt(pic, vb::toInteger(int(at.x) - int(w)), at.y, text);
    pic.setCurrentX(at.x);
    pic.setForeColor(Qt::black);
}

// A text's ink in pixels, its top left at the pixel TopLeft.
QRectF inkInPixels(const vb::PictureBox& pic, const vb::FontSpec& spec, QPointF topLeft, const QString& text)
{
    const QFontMetricsF metrics(pic.qtFont(spec));
    // tightBoundingRect is relative to the baseline; adding the ascent puts its origin at the
    // text's top left.
    return metrics.tightBoundingRect(text).translated(topLeft.x(), topLeft.y() + metrics.ascent());
}

} // namespace

namespace {

// The ink Text would have printed at (X, Y) in the drawing's units, in pixels.
QRectF plannedInk(const vb::PictureBox& pic, int X, int Y, const QString& Text, int Size, bool Bold)
{
    const Placement at = place(vb::toInteger(X), vb::toInteger(Y));
    // A fresh FontSpec with only size and weight set; its other fields keep their defaults.
    vb::FontSpec spec;
    spec.size = pointSize(vb::toInteger(Size));
    spec.bold = Bold;
    return inkInPixels(pic, spec, pic.toPixels(QPointF(at.x, at.y)), Text.trimmed());
}

bool inksMeet(const QRectF& a, const QRectF& b, double touch)
{
    // The overlap must exceed Touch in both width and height, so inks that only touch at their
    // edges do not count.
    const QRectF shared = a & b;
    return shared.width() > touch && shared.height() > touch;
}

} // namespace

// Beside the printers: they place and size the texts as they do.
bool LiesOverDrawnText(int X, int Y, const QString& Text, int Size, bool Bold, double Touch)
{
    bool over = false;
    vb::skip([&] {
        const vb::PictureBox& pic = drawingPicture();
        const QRectF ink = plannedInk(pic, X, Y, Text, Size, Bold);
        // Every logged text op with non-blank text is compared; the loop does not stop at the
        // first hit.
        for (const vb::PictureOp& op : pic.log()) {
            if (op.kind != vb::PictureOp::Kind::Text || op.text.trimmed().isEmpty())
                continue;
            if (inksMeet(ink, inkInPixels(pic, op.font, op.px1, op.text), Touch))
                over = true;
        }
    });
    return over;
}

bool InkInsidePicture(int X, int Y, const QString& Text, int Size, bool Bold)
{
    bool inside = true;
    vb::skip([&] {
        const vb::PictureBox& pic = drawingPicture();
        const QRectF ink = plannedInk(pic, X, Y, Text, Size, Bold);
        // An empty ink, as from a blank text, counts as inside.
        inside = ink.isEmpty() || QRectF(pic.rect()).contains(ink);
    });
    return inside;
}

bool TextsWouldMeet(const PlannedText& A, const PlannedText& B, double Touch)
{
    bool meet = false;
    vb::skip([&] {
        const vb::PictureBox& pic = drawingPicture();
        meet = inksMeet(plannedInk(pic, A.x, A.y, A.text, A.size, A.bold),
            plannedInk(pic, B.x, B.y, B.text, B.size, B.bold), Touch);
    });
    return meet;
}

void PrintText(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size,
    vb::ByRef<int16_t> Bold, vb::Integer Style)
{
    printLeft(BarKind::Standard, X, Y, Text, Colour, Size, Bold, Style);
}

void PrintTextStyled(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size,
    vb::ByRef<int16_t> Bold, vb::Integer Style)
{
    printLeft(BarKind::Styled, X, Y, Text, Colour, Size, Bold, Style);
}

void PrintTextRight(
    vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size, vb::ByRef<int16_t> Bold)
{
    printRight("Verdana", X, Y, Text, Colour, Size, Bold);
}

void PrintTextArial(
    vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size, vb::ByRef<int16_t> Bold)
{
    printRight("Arial", X, Y, Text, Colour, Size, Bold);
}

void PrintTextCentred(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size,
    vb::Integer Bold, vb::Integer Style)
{
    const auto [pic, at, text, w] = prepare("Verdana", X, Y, Text, Colour, Size, Bold != 0);
    // The left edge stays fractional for an odd width.
    const double left = double(at.x) - double(w) / 2;
    applyStyle(pic, BarKind::Standard, Style, left, at.y, w, Colour);
    printAt(pic, left, at.y, text);
    // Current x stays at the centre point, not at the text's end.
    pic.setCurrentX(at.x);
    pic.setForeColor(Qt::black);
    pic.setFontUnderline(false);
}

void PrintSmallText(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::ByRef<int16_t> Width)
{
    vb::PictureBox& pic = drawingPicture();
    const QString text = Text.trimmed();
    const Placement at = place(X, Y);
    // Uses a fixed size of zoom plus 7 points rather than pointSize, and sets the colour directly
    // instead of through SetPenColour.
    setFont(pic, "Verdana", Shared.DisplayZoom + 7, false);
    pic.setForeColor(paletteColour(Colour));
    printAt(pic, at.x, at.y, text);
    const int16_t w = measuredWidth(pic, text);
    Width = w;
    // Current x is left at the text's end in picture units, with the offset included.
    pic.setCurrentX(float(vb::toInteger(int(at.x) + int(w))));
    pic.setForeColor(Qt::black);
}

void PrintTextDownwards(vb::Integer X, vb::ByRef<int16_t> Y, const QString& Text, int32_t Colour, vb::Integer Bold)
{
    // One character per line, each 9 units below the last; Y is a reference and ends one step past
    // the last character.
    for (const QChar ch : Text) {
        PrintText(X, Y.get(), QString(ch), Colour, 8, Bold.value(), TextStylePlain);
        Y = vb::toInteger(int(Y.get()) + 9);
    }
}

void PrintDigitsRightToLeft(vb::Integer X, vb::Integer Y, const QString& Digits, vb::Integer Colour, vb::Integer Size,
    vb::ByRef<int16_t> Width, vb::Integer Spare)
{
    (void)Spare;
    // Width comes in as the bold flag and goes out as the total width.
    const int16_t boldFlag = Width;
    int16_t total = 0;
    // Digits go right to left in columns Size apart, starting Size left of X: "42" at X 100 with
    // size 10 prints '2' at 90 and '4' at 80.
    int16_t column = vb::toInteger(int(X) - int(Size));
    for (qsizetype i = Digits.size() - 1; i >= 0; --i) {
        // Reset for each digit, because PrintText overwrites it with that digit's width; total
        // adds each width plus 2.
        int16_t bold = boldFlag;
        PrintText(column, Y, QString(Digits[i]), int16_t(Colour), Size, bold, TextStylePlain);
        total = vb::toInteger(int(total) + int(bold) + 2);
        if (i > 0)
            column = vb::toInteger(int(column) - int(Size));
    }
    Width = total;
}
