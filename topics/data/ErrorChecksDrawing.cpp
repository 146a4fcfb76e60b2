/*
 * Draws the three error-check pages of the DataFiles window on the current picture. The first is a
 * modulus-11 check digit on a stored customer number, compared with the operator's entry. The
 * second is a parity check across an original, transmitted and received byte, with an optional
 * injected bit error. The third is a data packet whose checksum a receiver works out again. The
 * arithmetic comes from ErrorChecks, and the inputs are the window's fields. Many items are placed
 * from afterCurrentX or currentXWithoutOffset, so their position depends on what was printed just
 * before them and the order of the print calls matters.
 */
#include "common/BaseTexts.h"
#include "common/CheckedTexts.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/ElectricalFigures.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/data/DataFiles.h"
#include "topics/data/DataFilesDrawings.h"
#include "topics/data/ErrorChecks.h"

#include <array>
#include <cmath>

namespace {

constexpr PlacedText CheckDigitNotes[] = {
    { 10, 85, "Multiply each digit", 0, 8 },
    { 10, 100, "by a weighting", 0, 8 },
    { 10, 115, "value and add.", 0, 8 },
    { 10, 165, "Divide total by 11, remainder becomes the check digit.", 0, 8 },
};

constexpr PlacedText ParityHeadings[] = {
    { 100, 15, "Original Data Byte", 4, 10, true, true },
    { 100, 100, "Transmitted Data Byte", 2, 10, true, true },
    { 100, 240, "Received Data Byte", 1, 10, true, true },
};

// The pages print these by index: 0, then 1, 2, 3 to 5, 6 and 7, then 8. Inserting a line shifts
// every later subspan.
constexpr PlacedText PacketTexts[] = {
    { 200, 10, "Assembling a Data Packet for Serial Transmission.", 2, 8, true, true },
    { 10, 50, "Data Values.", 8, 8 },
    { 70, 143, "Simplified Data Packet.", 8, 7, true, true },
    { 80, 165, "Address", 3, 6, true, true },
    { 170, 165, "Data bytes", 9, 6, true, true },
    { 450, 165, "Checksum", 5, 6, true, true },
    { 140, 220, "Make Cyclic Redundancy Check on Received Data Packet.", 6, 8, true, true },
    { 150, 240, "1. Check destination address ours? YES, accept data packet.", 3, 8 },
    { 150, 300, "4. Compare results, same then READ DATA. Else request resend.", 6, 8 },
};

constexpr int PacketBytes = 8;

// The picture's CurrentX less the shared horizontal draw offset, rounded half to even, for calls
// that take coordinates without the offset.
int currentXWithoutOffset()
{
    return int(vb::roundHalfEven(double(drawingPicture().CurrentX()) - Shared.DrawOffsetX));
}

void drawByteBits(int y, const QString& bits, int32_t colour)
{
    // Character i, leftmost first, goes in a box at 30×i + 103, so b7 stands at 103 and b0 at 313.
    // A box is filled only where the character is "1".
    for (int i = 0; i < 8; ++i)
        vb::skip(DrawBitBox, 30 * i + 103, y, colour, bits.mid(i, 1) == QLatin1String("1") ? vb::True : vb::False);
}

// The stored number drawn when none is, until its check digit is 0 to 9.
void chooseStoredNumber(DataFiles& window)
{
    // An already drawn number is kept unless its weighted sum leaves 10, so the same customer
    // number survives redraws.
    if (window.CustomerNumberDrawn && weightedDigitSum(storedNumberText(window.StoredCustomerNumber)) % 11 != 10)
        return;
    // The source reseeds before each draw and turns Rnd into a whole number between 1 and
    // 100000001.
    window.StoredCustomerNumber = acceptableStoredNumber([] {
        vb::Randomize();
        int32_t number = 0;
        vb::skip([&] { number = vb::CLng(vb::Rnd() * 100000000 + 1); });
        return number;
    });
    window.CustomerNumberDrawn = true;
}

// A receiver's check line: the text, then an arrow from its end back up to
// the packet's checksum field.
void receiverCheck(int y, const QString& text, int32_t colour, int across, int up)
{
    // The arrowhead, the horizontal run of `across` and the vertical line are chained from
    // afterCurrentX, so they start where the text ends. The vertical line climbs `up` from y + 5.
    // For the callers below that is 260 + 5 − 45 and 280 + 5 − 65, both ending at 220, where the
    // up arrowhead is drawn.
    printTextAt(150, y, text, colour, 8);
    vb::skip(DrawArrowheadLeft, int(afterCurrentX(5)), y + 5, colour, 7);
    lineBy(float(afterCurrentX(5)), float(y + 5), float(across), 0, colour);
    lineBy(float(afterCurrentX(0)), float(y + 5), 0, float(-up), colour);
    vb::skip(DrawArrowheadUp, int(afterCurrentX(0)), 220, colour, 7);
}

// The calculations panel current and sized, though nothing is written there.
// Sizing doubles the panel's height when zoomed, so it is given its height
// first, as the drawings that write there do: redraw after redraw would
// otherwise double it again.
void leaveCalcboxSized(DataFiles& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    useFilesCalcbox(window);
}

} // namespace

void DrawCheckDigits(DataFiles& window)
{
    // Runs before the number is read, so the check digit below is always 0 to 9.
    chooseStoredNumber(window);
    const QString s = storedNumberText(window.StoredCustomerNumber);
    const int n = int(s.size());
    printTextAt(20, 20, QStringLiteral("Stored Data Value (i.e. customer number) = ") + s, 5, 10, true);
    // Digits stand 40 apart from x 140, leftmost first.
    for (int i = 1; i <= n; ++i)
        printTextAt(40 * i + 100, 60, s.mid(i - 1, 1), 12, 10, true);
    // Weight k is placed at x0 − 40k, so weight 1 stands under the rightmost digit and the weights
    // rise leftward, as in weightedDigitSum.
    const int x0 = int(afterCurrentX(32));
    for (int k = 1; k <= n; ++k) {
        const int x = x0 - 40 * k;
        lineBy(float(x + 3), 78, 0, 23, 8, 2);
        lineBy(float(x + 3), 118, 0, 23, 8, 2);
        printTextAt(x, 100, vb::Str(k), 9, 10, true);
        printTextAt(x - 1, 80, QString(Symbol::Times), 0, 10, true);
        printTextAt(x - 1, 120, QStringLiteral("= "), 0, 10, true);
        // Index n − k is the k-th digit from the right, the one weight k multiplies.
        const int digit = s.at(n - k).digitValue();
        vb::skip(PrintTextCentred, x + 4, 140, vb::Str(k * digit), 2, 10, vb::True, TextStylePlain);
    }
    const int32_t w = weightedDigitSum(s);
    const int32_t checkDigit = w % 11;
    // One "+" goes 20 left of each product column. The total follows at x0 − 20.
    for (int k = 1; k <= n; ++k)
        printTextAt(x0 - 40 * k - 20, 140, QStringLiteral("+"), 0, 10, true);
    printTextAt(x0 - 20, 140, QStringLiteral(" = ") + vb::Str(int(w)), 6, 10, true);

    vb::skip(PrintStackedFraction, x0 - 285, 180, 10, QStringLiteral("Modulo 11 (note remainder)"), 5, vb::True,
        vb::Str(int(w)), QStringLiteral("11"), vb::True);
    printTextAt(int(afterCurrentX(10)), 180, QStringLiteral(" = ") + vb::Str(int(checkDigit)), 5, 10, true);

    // The line and the label move 10 further right per DisplayZoom step.
    const int x1 = int(afterCurrentX(0));
    const int zoom = int(Shared.DisplayZoom);
    printTextAt(x1 + 40 + 10 * zoom, 195, QStringLiteral("Check digit"), 5, 8);
    lineBy(float(x1 + 5), 187, float(65 + 10 * zoom), 0, 5);
    // The command path starts at the end of the line just drawn. The arrowhead is then placed at
    // the x the path leaves, both without the draw offset.
    vb::skip(DrawCommands, float(currentXWithoutOffset()), 187.0f, QStringLiteral("c5 d7 bd15 d8 l35"));
    vb::skip(DrawArrowheadLeft, currentXWithoutOffset(), 217, 5, 6);

    for (int i = 1; i <= n; ++i)
        printTextAt(40 * i + 50, 210, s.mid(i - 1, 1), 12, 10, true);
    // The check digit is printed one column after the copied number's last digit, as it would be
    // stored with it.
    printTextAt(40 * n + 120, 210, vb::Str(int(checkDigit)), 5, 10, true);
    lineBy(35, 230, 500, 0, 0);

    // The entry is cut or zero-filled to the stored number's n digits, so both sums use the same
    // weights.
    const QString e = enteredDigits(window.CustomerNumberEntry, n);
    printTextAt(10, 235, QStringLiteral("Operator key entry = ") + e, 1, 8, true);
    // The k-th character from the left is shown with weight n + 1 − k, so the rightmost again
    // weighs 1.
    for (int k = 1; k <= n; ++k)
        printTextAt(55 * k - 40, 260,
            QStringLiteral("+ (") + e.mid(k - 1, 1) + Symbol::TimesBetween + QString::number(n + 1 - k)
                + QStringLiteral(")"),
            1, 7);
    const int32_t w2 = weightedDigitSum(e);
    printTextAt(int(afterCurrentX(10)), 260, QStringLiteral(" = ") + vb::Str(int(w2)), 1, 8);
    vb::skip(PrintStackedFraction, 45, 290, 8, QStringLiteral("Check digit (Modulo 11)"), 3, vb::True, vb::Str(int(w2)),
        QStringLiteral("11"), vb::False);
    printTextAt(int(afterCurrentX(10)), 290, QStringLiteral(" = ") + vb::Str(int(w2 % 11)), 3, 8);
    // Only the two remainders are compared, not the digits themselves.
    printTextAt(290, 290,
        w2 % 11 == checkDigit ? QStringLiteral("Same check digit. Valid data.")
                              : QStringLiteral("Data entry invalid (re-key)."),
        12, 8, true);
    printPlacedTexts(CheckDigitNotes);
    // Leaves the calculations panel sized, as the page writes nothing there.
    leaveCalcboxSized(window);
}

void DrawParityCheck(DataFiles& window)
{
    printPlacedTexts({ ParityHeadings[0] });
    QString bits;
    // The padded binary text is trimmed, zero-filled on the left and cut to exactly 8 characters.
    vb::skip([&] {
        QString padded;
        PadBinary8(vb::CLng(window.DataByte), padded);
        bits = (QStringLiteral("00000000") + padded.trimmed()).right(8);
    });
    for (int i = 0; i < 8; ++i)
        printTextAt(30 * i + 100, 40, QStringLiteral("b") + QString::number(7 - i), 4, 8, true);
    drawByteBits(60, bits, 4);
    int ones = countOnes(bits);

    const int mode = window.ParityMode;
    const ParityRow& row = parityRow(mode);
    const QString bit = parityBit(mode, ones);
    // Byte 5 ("00000101", two ones) in odd mode gets bit "1", so 3 ones are sent.
    const int sent = ones + (bit == QLatin1String("1") ? 1 : 0);
    printTextAt(500, 20, QString::fromLatin1(row.heading), 0, 12, false, TextStyleUnderline);
    // Button 0 is captioned with the mode a press moves to.
    vb::skip([&] { (*window.Trigger())(0).setCaption(QString::fromLatin1(row.nextCaption)); });
    if (*row.bitText)
        printTextAt(400, 85, QString::fromLatin1(row.bitText) + bit, 12, 8, true);
    // The even and odd rows end with the parity the bit enforces. The no-parity row has an empty
    // ending, so the total's own parity is printed instead.
    const QString ending
        = *row.totalEnding ? QString::fromLatin1(row.totalEnding) : QStringLiteral(", is ") + oddOrEven(sent);
    printTextAt(400, 125, QStringLiteral("Total number of binary 1s sent = ") + vb::Str(sent) + ending, 8, 8);

    printPlacedTexts({ ParityHeadings[1] });
    const QString bracketed = QStringLiteral("[ ") + bit + QStringLiteral(" ]");
    printTextAt(65, 125, bracketed, 12, 8, true);
    drawByteBits(125, bits, 2);
    vb::skip([] { DrawCircle(12, 330, 165, 45, 2, 270 * DegreesToRadians, 90 * DegreesToRadians, 0.0f); });
    lineBy(50, 200, 280, 0, 2, 12);
    vb::skip([] { DrawCircle(12, 50, 235, 45, 2, 90 * DegreesToRadians, 270 * DegreesToRadians, 0.0f); });
    vb::skip(DrawArrowheadRight, 55, 269, 2, 15);

    // The transmitted row above is already drawn from the unaltered bits. Only the received byte
    // gets bit ErrorBit inverted, and the error controls are enabled.
    if (!window.ErrorCleared) {
        vb::skip([&] { (*window.Trigger())(1).setCaption(QStringLiteral("Clear Error")); });
        vb::skip([&] { (*window.SelectButton())(1).setEnabled(true); });
        vb::skip([&] { (*window.InputLabel())(1).setEnabled(true); });
        bits = withBitInverted(bits, window.ErrorBit);
        // Recounted so the received total includes the flipped bit.
        ones = countOnes(bits);
        vb::skip([] { DrawCircle(CircleDiscOutlined, 200, 200, 90, 14, 0, 0, 0.3f); });
        vb::skip(PrintTextCentred, 200, 194,
            QStringLiteral("bit") + vb::Str(int(window.ErrorBit)) + QStringLiteral(" error."), 12, 8, vb::True,
            TextStylePlain);
    } else {
        vb::skip([&] { (*window.Trigger())(1).setCaption(QStringLiteral("Make Error")); });
        vb::skip([&] { (*window.SelectButton())(1).setEnabled(false); });
        vb::skip([&] { (*window.InputLabel())(1).setEnabled(false); });
    }

    printPlacedTexts({ ParityHeadings[2] });
    printTextAt(65, 265, bracketed, 12, 8, true);
    // Uses the same parity bit as was sent, so one flipped data bit changes the total by one.
    // Three ones sent become 4 when a 0 flips, or 2 when a 1 flips.
    const int received = ones + (bit == QLatin1String("1") ? 1 : 0);
    drawByteBits(265, bits, 1);
    printTextAt(380, 265,
        QStringLiteral("Total number of received binary 1s = ") + vb::Str(received) + QStringLiteral(", is ")
            + oddOrEven(received),
        8, 8);
    // The verdict compares the received total with the sent total.
    vb::skip(DrawVerticalMeasureAlt, 630.0f, 260.0f, 50.0f, 6, vb::True,
        received == sent ? QStringLiteral("Data Correct.") : QStringLiteral("Data Error."), vb::True, vb::True,
        vb::True);
}

void DrawCyclicRedundancyCheck(DataFiles& window)
{
    printPlacedTexts({ PacketTexts[0] });
    // A new random byte set on every draw. Each value is 255×Rnd rounded by CInt, so 0 to 255.
    vb::Randomize();
    std::array<int16_t, PacketBytes> bytes {};
    for (int16_t& b : bytes)
        vb::skip([&] { b = vb::CInt(255 * vb::Rnd()); });
    printPlacedTexts({ PacketTexts[1] });

    const int coefficient = window.Coefficient;
    // Byte columns stand 60 apart from x 120. The "+" signs go at the midpoints, 150 + 60i, with
    // none after the last column.
    for (int i = 0; i < PacketBytes; ++i) {
        const int x = 60 * i + 120;
        const int b = bytes[size_t(i)];
        const auto centred = [&](int at, int y, const QString& text, int32_t colour) {
            vb::skip(PrintTextCentred, at, y, text, colour, 7, vb::True, TextStylePlain);
        };
        centred(x, 35, QStringLiteral("Byte") + vb::Str(i + 1), 2);
        centred(x, 50, vb::Str(b), 1);
        centred(x, 65, vb::Str(coefficient) + QStringLiteral(" ") + Symbol::Times + vb::Str(b) + Symbol::Squared, 1);
        centred(x, 80, QStringLiteral("="), 1);
        // Shown per byte as an int product. Coefficient 3 and byte 200 give 120000.
        centred(x, 95, vb::Str(coefficient * b * b), 3);
        if (i < PacketBytes - 1)
            centred(60 * i + 150, 95, QStringLiteral("+"), 3);
    }
    // The checksum printed and converted below is this float sum, not the per-column int products.
    const float checksum = packetChecksum(coefficient, bytes);

    // The following three texts are chained 20 after the end of the previous one on the same line.
    printTextAt(10, 120, QStringLiteral("Address = ") + vb::Str(int(window.DataAddress)), 3, 7, true);
    printTextAt(int(afterCurrentX(20)), 120, QStringLiteral("Coefficient = ") + vb::Str(coefficient), 4, 7, true);
    printTextAt(int(afterCurrentX(20)), 120, QStringLiteral("Polynomial = ") + vb::Str(checksum), 12, 7, true);
    printTextAt(int(afterCurrentX(20)), 120,
        QStringLiteral("Cyclic Redundancy Checksum = ") + vb::Str(coefficient) + QStringLiteral(" : ")
            + vb::Str(checksum),
        5, 7, true);

    printPlacedTexts({ PacketTexts[2] });
    boxAt(70, 160, 560, 50, 7, "BFS");
    lineBy(150, 160, 0, 50, 0);
    lineBy(435, 160, 0, 50, 0);
    printPlacedTexts(std::span(PacketTexts).subspan(3, 3));
    const auto binary = [](double value, int width) {
        QString out;
        vb::skip([&] { out = NumberToBinary(vb::Str(value), width); });
        return out;
    };
    // Four bytes in 8-digit binary joined by " + ". Bytes 0 to 3 go on the first line and 4 to 7
    // on the second.
    const auto byteGroup = [&](int from) {
        QStringList group;
        for (int i = from; i < from + 4; ++i)
            group << binary(bytes[size_t(i)], 8);
        return group.join(QStringLiteral(" + "));
    };
    const QString coefficientBits = binary(coefficient, 4);
    // The checksum is shown as 16 binary digits and the coefficient as 4.
    const QString checksumBits = binary(double(checksum), 16);
    printTextAt(80, 177, binary(window.DataAddress, 8), 3, 6);
    printTextAt(170, 177, byteGroup(0), 9, 6);
    printTextAt(170, 193, byteGroup(4), 9, 6);
    printTextAt(450, 177, QStringLiteral("Coefficient = ") + coefficientBits, 4, 6);
    printTextAt(450, 193, QStringLiteral("Polynomial = ") + checksumBits, 12, 6);

    printPlacedTexts(std::span(PacketTexts).subspan(6, 2));
    vb::skip(DrawCommands, 140.0f, 245.0f, QStringLiteral("c3 l40 u25"));
    vb::skip(DrawArrowheadUp, 100, 220, 3, 7);
    receiverCheck(260,
        QStringLiteral("2. Read Coefficient = (") + QString::number(coefficient) + QStringLiteral(") ")
            + coefficientBits,
        4, 220, 45);
    // The horizontal run grows by 10 per DisplayZoom step.
    receiverCheck(280,
        QStringLiteral("3. Repeat above polynomial calculation = (") + checked::unspacedText(checksum)
            + QStringLiteral(") ") + checksumBits,
        12, 30 + 10 * int(Shared.DisplayZoom), 65);
    printPlacedTexts(std::span(PacketTexts).subspan(8, 1));
    // Leaves the calculations panel sized, as the check-digit page does.
    leaveCalcboxSized(window);
}
