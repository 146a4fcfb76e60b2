/*
 * Draws the fixed face of the data-validation order form for the DataHandling window. The window
 * first places its own form controls. Then come a lilac form box, the title, today's date, the
 * field labels with their samples, a note on date formats and a boxed list of validation methods.
 * Positions come from the constant y tables, paired by index with the fields from orderFormFields.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/DateText.h"
#include "platform/PictureBox.h"
#include "topics/data/DataHandling.h"
#include "topics/data/DataHandlingDrawings.h"
#include "topics/data/OrderFormFields.h"

namespace {

// The form's pale lilac.
constexpr int32_t FormLilac = 245 | (225 << 8) | (255 << 16);

// Where each field's label (right-aligned at x 123) and sample (from x 140)
// stand; the delivery date's label takes two lines.
constexpr int16_t FieldLabelYs[] = { 45, 95, 155, 204, 243 };
// Every field's second label line goes at this one y, whichever field has it.
constexpr int16_t SecondLabelY = 255;
// Each sample sits 20 below its label (45 to 65, 95 to 115 and so on), except the last, which sits
// at 270, below the two-line label ending at 255.
constexpr int16_t SampleYs[] = { 65, 115, 175, 223, 270 };

constexpr PlacedText DateFormatNote[] = {
    { 50, 293, "(dd/mm/yyyy and mm/dd/yyyy are both acceptable date", 12, 8 },
    { 53, 305, "formats. Therefore further validation will be necessary.)", 12, 8 },
};

// The methods list; each line is a hot spot of its own.
constexpr PlacedText ValidationMethods[] = {
    { 480, 20, "Methods of data validation.", 9, 9, true, true },
    { 480, 40, "Number of characters.", 6, 7, true },
    { 480, 60, "Format of characters.", 6, 7, true },
    { 480, 80, "Range of data values.", 6, 7, true },
    { 480, 100, "Consistency of information.", 6, 7, true },
    { 480, 120, "Size or length of data.", 6, 7, true },
    { 480, 140, "Date or number format.", 6, 7, true },
    { 480, 260, "Press, TAB to next field", 0, 7, true },
};

// The right edge of the field labels.
constexpr int16_t OrderFormLabelRight = 123;

} // namespace

// placeFormControls runs first, before anything is painted, so the form controls are in place when
// the form is drawn around them.
void DrawDataValidationForm(DataHandling& window)
{
    window.placeFormControls();
    vb::skip([] {
        drawingPicture().setToolTip(
            QStringLiteral("Enter details to complete the form. Tab to next field. Click over methods."));
    });
    // A filled box ("BF") in the form's lilac behind the whole form.
    vb::skip(DrawBox, 0, 10, 3, BoxRelative, 440, 347, FormLilac, QStringLiteral("BF"));
    vb::skip(PrintText, 20, 5, QStringLiteral("Simple Product Order Form"), 2, 14, vb::True, TextStyleUnderline);
    vb::skip(PrintText, 480, 170, QStringLiteral("Today's date ") + vb::dateText(vb::today()), 6, 8, vb::True,
        TextStylePlain);
    const auto fields = orderFormFields();
    // Stops at whichever is shorter, the field list or the five label ys, so a sixth field would
    // not be labelled.
    for (size_t i = 0; i < fields.size() && i < std::size(FieldLabelYs); ++i) {
        printTextRightAt(OrderFormLabelRight, FieldLabelYs[i], QString::fromLatin1(fields[i].label), 0, 8, true);
        // The second label is tested by its first character, so a field without one must give an
        // empty string.
        if (*fields[i].labelSecond)
            printTextRightAt(OrderFormLabelRight, SecondLabelY, QString::fromLatin1(fields[i].labelSecond), 0, 8, true);
    }
    for (size_t i = 0; i < fields.size() && i < std::size(SampleYs); ++i)
        vb::skip(PrintText, 140, SampleYs[i], QString::fromLatin1(fields[i].sample), 0, 8, vb::False, TextStylePlain);
    printPlacedTexts(DateFormatNote);
    // The same rectangle is first filled in colour 7, then outlined in colour 8, so the outline
    // lies on top of the fill.
    vb::skip(DrawBox, 0, 475, 15, BoxRelative, 215, 145, 7, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 475, 15, BoxRelative, 215, 145, 8, QStringLiteral("B"));
    // Printed last so the methods text stands on the panel drawn just before.
    printPlacedTexts(ValidationMethods);
}
