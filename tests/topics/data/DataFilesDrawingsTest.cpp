// The data-files pictures and calculations panels, read from the recorded
// operations, with random data from a script.
#include "tests/topics/data/DataFilesTestSupport.h"

#include "tests/support/RoadTextsClear.h"

#include "common/Colours.h"
#include "common/SharedState.h"

#include <cmath>

namespace TEST_FILE {

namespace {

// A horizontal shift added to the picture x positions these tests check in those sub-topics.
// Positions in the other sub-topics are used as they stand.
constexpr int OffsetX = 60; // sub-topics 2, 4 and 5

// A filled box of the picture starting at (x, y), y in drawing units.
std::optional<vb::PictureOp> filledBoxAt(const vb::PictureBox* box, double x, int y)
{
    // x is compared in picture units as given, while y is first scaled by drawn::TopicScale. The
    // 0.6 tolerance absorbs rounding, and the first box that matches is returned.
    for (const auto& op : box->ops(vb::PictureOp::Kind::FilledBox))
        if (std::fabs(op.p1.x() - x) < 0.6 && std::fabs(op.p1.y() - y * drawn::TopicScale) < 0.6)
            return op;
    return std::nullopt;
}

// A line of the picture starting at (x, y), y in drawing units, in the colour.
bool lineStartsAt(const vb::PictureBox* box, double x, int y, int colour)
{
    // Matching works as in filledBoxAt, but the line must also have the palette colour. A line of
    // another colour starting at the same point does not count.
    for (const auto& op : box->ops(vb::PictureOp::Kind::Line))
        if (std::fabs(op.p1.x() - x) < 0.6 && std::fabs(op.p1.y() - y * drawn::TopicScale) < 0.6
            && op.colour == paletteColour(colour))
            return true;
    return false;
}

// ---- the fixed-length record ----

TEST_F(DataFilesTest, TheRecordLaysOutItsSixFieldsAndItsLength)
{
    open(0);
    // The record-length sentence is found at its drawn position, and its palette colour 8 is
    // checked as well as its words.
    const auto length = drawn::textAt(picture(), 250, 260);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->text, QStringLiteral("Record Length = 8 + 10 + 6 + 15 + 12 + 6 = 57 characters."));
    EXPECT_EQ(length->colour, paletteColour(8));
    // Each field is a filled box found by its top-left corner. Its width in picture units and its
    // palette colour are then checked against the drawing.
    const struct {
        int x, y, width, colour;
    } fields[] = { { 178, 40, 160, 2 }, { 98, 80, 200, 3 }, { 106, 120, 120, 4 }, { 138, 160, 300, 5 },
        { 346, 210, 240, 1 }, { 414, 105, 120, 9 } };
    for (const auto& f : fields) {
        const auto box = filledBoxAt(picture(), f.x, f.y);
        ASSERT_TRUE(box) << f.x;
        EXPECT_NEAR(box->p2.x() - box->p1.x(), f.width, 0.6) << f.x;
        EXPECT_EQ(box->colour, paletteColour(f.colour)) << f.x;
    }
    EXPECT_EQ(drawn::textOf(picture(), 348, 42), QStringLiteral("\u00D7  8"));
    EXPECT_EQ(drawn::textOf(picture(), 90, 299), QStringLiteral("Record key. 1"));
    // The calculations panel is read at scale 1.0, not at the picture's topic scale.
    const auto panel = drawn::textAt(calcbox(), 10, 25, 1.0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->text, QStringLiteral("File Length = 57 characters \u00D7 No. Records."));
    EXPECT_EQ(panel->colour, paletteColour(9));
}

// ---- the indexed sequential file ----

struct IndexDrawingCase {
    const char* typed;
    const char* found;
    int cylinderPointerY;
    int surfacePointerY;
};

class IndexDrawingTest : public DataFilesTest, public ::testing::WithParamInterface<IndexDrawingCase> { };

TEST_P(IndexDrawingTest, TracesTheKeyThroughTheThreeIndexes)
{
    const IndexDrawingCase& c = GetParam();
    // Typing the key into entry 0 redraws sub-topic 2. The found message is read at 210 + OffsetX,
    // in palette colour 12.
    DataFiles& window = open(2);
    enterValue(window, 0, QString::fromLatin1(c.typed));
    const auto found = drawn::textAt(picture(), 210 + OffsetX, 155);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text, QString::fromLatin1(c.found));
    EXPECT_EQ(found->colour, paletteColour(12));
    // The cylinder-index pointer starts at x 155 + OffsetX, and its y moves 24 units per cylinder:
    // 50, 74, 98 and 266 for cylinders 0, 1, 2 and 9. The surface-index pointer starts at x 370 +
    // OffsetX.
    EXPECT_TRUE(lineStartsAt(picture(), 155 + OffsetX, c.cylinderPointerY, 9));
    EXPECT_TRUE(lineStartsAt(picture(), 370 + OffsetX, c.surfacePointerY, 6));
}

// The cases cover the first key, the first key of cylinder 1, the key 452 and the last key of the
// pack.
INSTANTIATE_TEST_SUITE_P(Keys, IndexDrawingTest,
    ::testing::Values(IndexDrawingCase { "452", "Record ' 452 ' found in cylinder  2, surface  2, sector  3.", 98, 52 },
        IndexDrawingCase { "2000", "Record ' 2000 ' found in cylinder  9, surface  9, sector  7.", 266, 137 },
        IndexDrawingCase { "201", "Record ' 201 ' found in cylinder  1, surface  0, sector  0.", 74, 28 },
        IndexDrawingCase { "1", "Record ' 1 ' found in cylinder  0, surface  0, sector  0.", 50, 28 }));

TEST_F(DataFilesTest, TheIndexesListTheKeysOfTheKeysCylinderSurfaceAndSectors)
{
    // With nothing typed, the drawing shows key 452. The sector index gives sector 3 as keys 450
    // to 452 and the last sector as 459 to 460. The surface index covers cylinder 2, from 401–420
    // to 581–600. The cylinder index ends with 1801–2000.
    open(2);
    EXPECT_EQ(drawn::textOf(picture(), 420 + OffsetX, 58), QStringLiteral("3"));
    EXPECT_EQ(drawn::textOf(picture(), 440 + OffsetX, 58), QStringLiteral("Keys  450 to  452"));
    EXPECT_EQ(drawn::textOf(picture(), 440 + OffsetX, 106), QStringLiteral("Keys  459 to  460"));
    EXPECT_EQ(drawn::textOf(picture(), 250 + OffsetX, 22), QStringLiteral("Keys  401 to  420"));
    EXPECT_EQ(drawn::textOf(picture(), 250 + OffsetX, 130), QStringLiteral("Keys  581 to  600"));
    EXPECT_EQ(drawn::textOf(picture(), 40 + OffsetX, 260), QStringLiteral("Keys  1801 to  2000"));
    EXPECT_EQ(drawn::textOf(picture(), 210 + OffsetX, 280), QStringLiteral("Sector \u00D7 8"));
}

// ---- hashing ----

// Record 1's key pieces 45, 07 and 32; records 2 to 7 from 0.1 ("100110");
// then 0.2 for every later draw ("200220").
std::vector<double> hashScript()
{
    // The first three draws are record 1's pieces. Eighteen draws of 0.1 give three pieces each
    // for records 2 to 7. Every draw after the script ends repeats its last value, 0.2.
    std::vector<double> script = { 0.45, 0.7, 0.32 };
    script.insert(script.end(), 18, 0.1);
    script.push_back(0.2);
    return script;
}

TEST_F(DataFilesTest, TheFirstKeyIsHashedByThreeMethods)
{
    open(0); // loaded first: the load's own set-up draws too
    ScriptedRandom random(hashScript());
    open(3);
    // The 3 + 18 = 21 key-piece draws come first, and the reseed follows them.
    EXPECT_EQ(random.events().substr(0, 22), std::string(21, 'd') + "R") << "the keys come before the reseed";
    EXPECT_EQ(drawn::textOf(picture(), 365, 34), QStringLiteral("450732"));
    EXPECT_EQ(drawn::textOf(picture(), 365, 49), QStringLiteral("100110"));
    EXPECT_EQ(drawn::textOf(picture(), 280, 192), QStringLiteral("450732"));
    // 450732 squared is 203159335824, whose last six digits give the address 335824.
    EXPECT_EQ(drawn::textOf(picture(), 420, 192), QStringLiteral("335824"));
    EXPECT_EQ(drawn::textOf(picture(), 420, 204), QStringLiteral("012100")); // 100110 squared is 10022012100
    // The address 335824 splits into cylinder 335, surface 8 and sector 24, taking its digits in
    // groups of three, one and two.
    EXPECT_EQ(drawn::textOf(picture(), 560, 275), QStringLiteral("Sector.  24"));
    EXPECT_EQ(drawn::textOf(picture(), 560, 289), QStringLiteral("Surface.  8"));
    EXPECT_EQ(drawn::textOf(picture(), 560, 303), QStringLiteral("Cylinder or track.  335"));
    const auto address = drawn::firstText(picture(), QStringLiteral("Record address 335824"));
    ASSERT_TRUE(address);
    EXPECT_TRUE(drawn::atY(*address, 260, drawn::TopicScale));

    // The panel's line at y 25 repeats the square and its six-digit address.
    EXPECT_EQ(panelLine(25), QStringLiteral("Hash address = 450732 \u00D7 450732 =  203159335824 = (335824)"));
    EXPECT_TRUE(drawn::firstText(calcbox(), QStringLiteral("=  792")));
    EXPECT_TRUE(drawn::firstText(calcbox(), QStringLiteral("+ 1 =  672")));
}

// Nothing of the hashing picture reaches past its bottom edge: the last
// method's square root sign, tail and all, stands inside, and stays clear of
// the fraction above it.
TEST_F(DataFilesTest, TheHashingMethodsStandWholeAboveThePicturesBottomEdge)
{
    open(0);
    ScriptedRandom random(hashScript());
    open(3);
    const vb::PictureBox* p = picture();
    double lowest = 0;
    // Both ends of every line are taken, so a sloping line counts by its lower end.
    for (const auto& op : p->ops(vb::PictureOp::Kind::Line))
        lowest = std::max({ lowest, op.p1.y(), op.p2.y() });
    // Half a pixel's line width inside the last unit.
    EXPECT_LE(lowest, p->ScaleHeight() - 1);
    const auto root = drawn::firstText(p, QStringLiteral("Record key"));
    const auto denominator = drawn::firstText(p, QStringLiteral("Any Prime Number"));
    ASSERT_TRUE(root && denominator);
    // A smaller y is higher up, so the fraction's denominator must sit above the root's text.
    EXPECT_LT(denominator->p1.y(), root->p1.y());
    EXPECT_TRUE(drawn::atY(*root, 296, drawn::TopicScale));
}

TEST_F(DataFilesTest, DuplicatesFillTheOverflowTableNewestFirstAndRecordsKeepIt)
{
    open(0); // loaded first: the load's own set-up draws too
    ScriptedRandom random(hashScript());
    open(3);
    // Each press of trigger 1 adds the current key's address to the overflow table. Three presses
    // fill three rows, and the fourth row still reads "(none)".
    for (int i = 0; i < 3; ++i)
        press(1);
    for (int y : { 192, 204, 216 })
        EXPECT_EQ(drawn::textOf(picture(), 560, y), QStringLiteral("335824")) << y;
    EXPECT_EQ(drawn::textOf(picture(), 560, 228), QStringLiteral("(none)"));
    EXPECT_EQ(drawn::textOf(picture(), 365, 34), QStringLiteral("450732")) << "the keys stay";
    EXPECT_FALSE(files().DuplicateKey);

    // Trigger 0 moves to the next record. Its key comes from the script's repeated 0.2 draws, and
    // the overflow table is left as it was.
    press(0);
    EXPECT_EQ(drawn::textOf(picture(), 365, 34), QStringLiteral("200220"));
    for (int y : { 192, 204, 216 })
        EXPECT_EQ(drawn::textOf(picture(), 560, y), QStringLiteral("335824")) << y;
    // The new address goes into the top row and the earlier entries move down one row, so 335824
    // now also fills row 228.
    press(1);
    EXPECT_EQ(drawn::textOf(picture(), 560, 192), QStringLiteral("048400")); // 200220 squared is 40088048400
    EXPECT_EQ(drawn::textOf(picture(), 560, 228), QStringLiteral("335824"));
}

// ---- locating records ----

struct LocatingCase {
    float searchKey, bucket, records, firstKey;
    const char* bucketLine; // after the fraction, y 255
    const char* offsetLine; // after the hook, y 275
    const char* closing; // y 301
};

class LocatingTest : public DataFilesTest, public ::testing::WithParamInterface<LocatingCase> { };

TEST_P(LocatingTest, FindsTheBucketAndThePosition)
{
    const LocatingCase& c = GetParam();
    // The lambda sets the four window values that sub-topic 4's drawing is built from. Typed
    // entries are not used here.
    drawWith(files(), 4, [&] {
        files().SearchRecordKey = c.searchKey;
        files().BucketNumber = c.bucket;
        files().RecordsPerBucket = c.records;
        files().FirstBucketKey = c.firstKey;
    });
    // The bucket line is searched for anywhere in the picture, while the offset line must also
    // stand at y 275.
    EXPECT_TRUE(drawn::firstText(picture(), QString::fromUtf8(c.bucketLine))) << c.bucketLine;
    const auto offset = drawn::firstText(picture(), QString::fromUtf8(c.offsetLine));
    ASSERT_TRUE(offset) << c.offsetLine;
    EXPECT_TRUE(drawn::atY(*offset, 275, drawn::TopicScale));
    EXPECT_EQ(drawn::textOf(picture(), 20 + OffsetX, 301), QString::fromLatin1(c.closing));
}

// The picture shows the location to one decimal, so 266.75 appears as 266.8 and 1259 as 1259.0.
// The offset is the fraction times the record count, 0.75 × 8 = 6.
INSTANTIATE_TEST_SUITE_P(Values, LocatingTest,
    ::testing::Values(LocatingCase { 1234, 125, 12, 100, "+ Bucket number = 219.5", "\u00D7 12 =  6",
                          "Record is No. 7 in Bucket  219" },
        LocatingCase {
            1234, 125, 8, 100, "+ Bucket number = 266.8", "\u00D7 8 =  6", "Record is No. 7 in Bucket  266" },
        LocatingCase {
            1234, 125, 1, 100, "+ Bucket number = 1259.0", "\u00D7 1 =  0", "Record is No. 1 in Bucket  1259" },
        LocatingCase {
            100, 125, 12, 100, "+ Bucket number = 125.0", "\u00D7 12 =  0", "Record is No. 1 in Bucket  125" },
        // The last record of bucket 1: its location 1.999 shows as 2.0 but the
        // record stays in bucket 1.
        LocatingCase {
            1099, 1, 1000, 100, "+ Bucket number = 2.0", "\u00D7 1000 =  999", "Record is No. 1000 in Bucket  1" }));

// Every value at its longest: the panel's line breaks before the located
// value, which starts the row below with its hook and offset, and every text
// stands whole and clear at both sizes.
TEST_F(DataFilesTest, LongLocatingValuesBreakBeforeTheLocatedValue)
{
    // Fifteen nines go into each of the four entries. The panel shows each value as 20000, so the
    // location is (20000 − 20000) / 20000 + 20000 = 20000.0, with offset 0 and position 1.
    const std::vector<TypedEntry> longest
        = { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" } };
    // An empty list means no text stood outside the panel or over another text at either size.
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(files(), 4, longest), QStringList {});
    takeRoadTo(files(), 4, false, longest);
    EXPECT_EQ(drawn::textOf(calcbox(), 30, 55, 1.0), QStringLiteral("= 20000.0"));
    EXPECT_TRUE(drawn::firstText(calcbox(), QStringLiteral("\u00D7 20000 =  0")));
    EXPECT_EQ(drawn::textOf(calcbox(), 10, 85, 1.0),
        QStringLiteral("Record position in Bucket = ( 0 \u00D7 20000) + 1 =  1"));
}

TEST_F(DataFilesTest, LocatingShowsItsWorkingInThePanel)
{
    DataFiles& window = open(4);
    // Entry 2 sets the record count to 8. Then (1234 − 100) / 8 + 125 = 266.75, shown as 266.8.
    // The fraction .75 × 8 = 6, so the position is 7.
    enterValue(window, 2, QStringLiteral("8"));
    EXPECT_EQ(drawn::textOf(picture(), 20 + OffsetX, 278),
        QStringLiteral("Record position in bucket = (fraction \u00D7 8) + 1 =  7"));
    EXPECT_EQ(
        drawn::textOf(calcbox(), 10, 60, 1.0), QStringLiteral("Record position in Bucket = ( .75 \u00D7 8) + 1 =  7"));
    EXPECT_TRUE(drawn::firstText(calcbox(), QStringLiteral("+  125 = 266.8")));
    EXPECT_TRUE(drawn::firstText(calcbox(), QStringLiteral("\u00D7 8 =  6")));
}

TEST_F(DataFilesTest, ABucketOfNoRecordsSaysSoAndWorksOutNothing)
{
    DataFiles& window = open(4);
    // A record count of zero replaces the working with a message, in palette colour 5 in the
    // picture and 9 in the panel.
    enterValue(window, 2, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(window.RecordsPerBucket, 0);
    const auto picture_ = drawn::textAt(picture(), 20 + OffsetX, 301);
    ASSERT_TRUE(picture_);
    EXPECT_EQ(picture_->text, QStringLiteral("A bucket must hold at least one record."));
    EXPECT_EQ(picture_->colour, paletteColour(5));
    const auto panel = drawn::textAt(calcbox(), 10, 60, 1.0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->text, QStringLiteral("A bucket must hold at least one record."));
    EXPECT_EQ(panel->colour, paletteColour(9));
    // Neither the bucket nor the position working is drawn, and the bucket's count reads 0.
    EXPECT_TRUE(drawn::textsContaining(picture(), QStringLiteral("Bucket number =")).isEmpty());
    EXPECT_TRUE(drawn::textsContaining(picture(), QStringLiteral("position")).isEmpty());
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("No records in bucket  0")));
}

// ---- check digits ----

TEST_F(DataFilesTest, TheStoredNumberGetsItsCheckDigitAndTheEntryIsChecked)
{
    // The draw 0.12345678 gives the stored number 12345679. Its weighted sum 121 divides by 11, so
    // its remainder, the check digit, is 0.
    ScriptedRandom random({ 0.12345678 });
    DataFiles& window = open(5);
    EXPECT_EQ(drawn::textOf(picture(), 20 + OffsetX, 20),
        QStringLiteral("Stored Data Value (i.e. customer number) = 12345679"));
    EXPECT_EQ(drawn::line(picture(), 60, 12), QStringLiteral("12345679"));
    EXPECT_EQ(drawn::textOf(picture(), 140 + OffsetX, 60), QStringLiteral("1"));
    EXPECT_EQ(drawn::textOf(picture(), 420 + OffsetX, 60), QStringLiteral("9"));
    EXPECT_TRUE(drawn::firstText(picture(), QStringLiteral("=  121")));
    EXPECT_TRUE(drawn::firstText(picture(), QStringLiteral("=  0")));
    EXPECT_EQ(drawn::textOf(picture(), 440 + OffsetX, 210), QStringLiteral("0"));
    // The default entry 55443320 sums to 144, which leaves remainder 1. That differs from the
    // stored 0, so the entry is invalid.
    EXPECT_EQ(drawn::textOf(picture(), 10 + OffsetX, 235), QStringLiteral("Operator key entry = 55443320"));
    EXPECT_TRUE(drawn::firstText(picture(), QStringLiteral("=  144")));
    EXPECT_TRUE(drawn::firstText(picture(), QStringLiteral("=  1")));
    EXPECT_EQ(drawn::textOf(picture(), 290 + OffsetX, 290), QStringLiteral("Data entry invalid (re-key)."));

    enterValue(window, 0, QStringLiteral("12345679"));
    EXPECT_EQ(drawn::textOf(picture(), 290 + OffsetX, 290), QStringLiteral("Same check digit. Valid data."));
    enterValue(window, 0, QStringLiteral("123"));
    // The entry 123 is zero-filled to 00000123. Its sum is 10, remainder 10, which again differs
    // from 0.
    EXPECT_EQ(drawn::textOf(picture(), 10 + OffsetX, 235), QStringLiteral("Operator key entry = 00000123"));
    EXPECT_TRUE(drawn::firstText(picture(), QStringLiteral("=  10")));
    EXPECT_EQ(drawn::textOf(picture(), 290 + OffsetX, 290), QStringLiteral("Data entry invalid (re-key)."));
    // New entries are checked against the same stored number and draw nothing.
    EXPECT_EQ(random.draws(), 1u) << "entries keep the stored number";
}

TEST_F(DataFilesTest, ANumberWithCheckDigitTenIsNeverShown)
{
    // 0.12345677 leads to 12345678, which sums to 120 with remainder ten and is rejected. The
    // events show a reseed and a draw for each try, and the second try yields 12345679.
    ScriptedRandom random({ 0.12345677, 0.12345678 });
    open(5);
    EXPECT_EQ(drawn::textOf(picture(), 20 + OffsetX, 20),
        QStringLiteral("Stored Data Value (i.e. customer number) = 12345679"));
    EXPECT_EQ(random.events(), "RdRd");
    EXPECT_TRUE(drawn::textsContaining(picture(), QStringLiteral("12345678")).isEmpty());
}

TEST_F(DataFilesTest, ASourceStuckOnCheckDigitTenEndsOnTheNextNumber)
{
    ScriptedRandom random({ 0.12345677 });
    open(5);
    // With a single script value every try gives the same rejected number. The drawing stops after
    // 1000 draws and steps on to 12345679.
    EXPECT_EQ(random.draws(), size_t(1000));
    EXPECT_EQ(drawn::textOf(picture(), 20 + OffsetX, 20),
        QStringLiteral("Stored Data Value (i.e. customer number) = 12345679"));
}

TEST_F(DataFilesTest, NewCustomerDrawsANewStoredNumber)
{
    // 0.5 draws 50000001. Its shown text is 50000000 because the text passes through single
    // precision, where integers in that range are four apart.
    ScriptedRandom random({ 0.12345678, 0.5 });
    DataFiles& window = open(5);
    window.results();
    EXPECT_EQ(window.StoredCustomerNumber, 12345679);
    press(0);
    EXPECT_EQ(window.StoredCustomerNumber, 50000001);
    EXPECT_EQ(drawn::textOf(picture(), 20 + OffsetX, 20),
        QStringLiteral("Stored Data Value (i.e. customer number) = 50000000"));
}

// ---- parity ----

TEST_F(DataFilesTest, EvenParitySendsTheByteAndFindsTheInvertedBit)
{
    open(6);
    fixedWidthTexts();
    files().results();
    EXPECT_EQ(drawn::textOf(picture(), 500, 20), QStringLiteral("Even Parity Selected."));
    // In the default even mode the byte 10011011 holds five ones, so the parity bit is 1 and six
    // ones are sent.
    EXPECT_EQ(drawn::textOf(picture(), 400, 85), QStringLiteral("For Even Parity, Parity Bit set to 1"));
    EXPECT_EQ(drawn::textOf(picture(), 400, 125), QStringLiteral("Total number of binary 1s sent =  6, is Even"));
    EXPECT_EQ(drawn::line(picture(), 60, 4), QStringLiteral("10011011"));
    EXPECT_EQ(drawn::line(picture(), 125, 2), QStringLiteral("10011011"));
    // The default error bit 4 flips the received byte to 10001011. It has five ones, which is odd
    // under even parity, so the check reports an error.
    EXPECT_EQ(drawn::line(picture(), 265, 1), QStringLiteral("10001011"));
    const auto error = drawn::firstText(picture(), QStringLiteral("bit 4 error."));
    ASSERT_TRUE(error);
    // Bold text runs 7 units a character, so p1.x plus half the width is the label's centre, which
    // must be at x 200.
    EXPECT_NEAR(error->p1.x() + 7 * error->text.size() / 2.0, 200, 0.6);
    EXPECT_TRUE(drawn::atY(*error, 194, drawn::TopicScale));
    EXPECT_EQ(drawn::textOf(picture(), 380, 265), QStringLiteral("Total number of received binary 1s =  5, is Odd"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Data Error.")));
}

TEST_F(DataFilesTest, OddParityAndAClearedError)
{
    DataFiles& window = open(6);
    // Trigger 0 steps the mode from even to odd to none, as parityRow's captions name them.
    press(0);
    EXPECT_EQ(drawn::textOf(picture(), 500, 20), QStringLiteral("Odd Parity Selected."));
    EXPECT_EQ(drawn::textOf(picture(), 400, 85), QStringLiteral("For Odd Parity, Parity Bit set to 0"));
    // Under odd parity the bit is 0. The received byte then has four ones, which is even, so an
    // error is shown.
    EXPECT_EQ(drawn::textOf(picture(), 65, 125), QStringLiteral("[ 0 ]"));
    EXPECT_EQ(drawn::textOf(picture(), 400, 125), QStringLiteral("Total number of binary 1s sent =  5, is Odd"));
    EXPECT_EQ(drawn::textOf(picture(), 380, 265), QStringLiteral("Total number of received binary 1s =  4, is Even"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Data Error.")));
    // Trigger 1 clears the error, so the received byte equals the sent one.
    press(1);
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Data Correct.")));
    EXPECT_EQ(drawn::line(picture(), 265, 1), QStringLiteral("10011011"));
    EXPECT_TRUE(drawn::textsContaining(picture(), QStringLiteral("error.")).isEmpty());
    press(0);
    EXPECT_EQ(drawn::textOf(picture(), 500, 20), QStringLiteral("No Parity Selected."));
    // With no parity the bracket for the bit stays empty.
    EXPECT_EQ(drawn::textOf(picture(), 65, 265), QStringLiteral("[  ]"));
    EXPECT_EQ(drawn::textOf(picture(), 400, 125), QStringLiteral("Total number of binary 1s sent =  5, is Odd"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Data Correct.")));
    EXPECT_EQ(window.ParityMode, 2);
}

TEST_F(DataFilesTest, ErrorBitZeroInvertsTheRightmostBit)
{
    DataFiles& window = open(6);
    // Entry 1 is the error bit, counted from the right.
    enterValue(window, 1, QStringLiteral("0"));
    EXPECT_EQ(drawn::line(picture(), 265, 1), QStringLiteral("10011010"));
    enterValue(window, 1, QStringLiteral("7"));
    EXPECT_EQ(drawn::line(picture(), 265, 1), QStringLiteral("00011011"));
}

// ---- the packet ----

TEST_F(DataFilesTest, ThePacketCarriesTheAddressBytesAndChecksumInBinary)
{
    // The draw 10/255 makes every byte 10 (00001010), and entry 1 sets the coefficient to 2.
    ScriptedRandom random({ 10.0 / 255 });
    DataFiles& window = open(7);
    enterValue(window, 1, QStringLiteral("2"));
    // Each term is the coefficient times the byte squared, 2 × 10 × 10 = 200. Eight terms sum to
    // 1600.
    EXPECT_EQ(drawn::line(picture(), 95, 3), QStringLiteral("200+200+200+200+200+200+200+200"));
    EXPECT_EQ(drawn::line(picture(), 120),
        QStringLiteral("Address =  1234Coefficient =  2Polynomial =  1600Cyclic Redundancy Checksum =  2 :  1600"));
    // 1234 = 4 × 256 + 210, and 210 is 11010010, the low byte of the address.
    EXPECT_EQ(drawn::textOf(picture(), 80, 177), QStringLiteral("11010010"));
    EXPECT_EQ(drawn::textOf(picture(), 170, 177), QStringLiteral("00001010 + 00001010 + 00001010 + 00001010"));
    EXPECT_EQ(drawn::textOf(picture(), 170, 193), QStringLiteral("00001010 + 00001010 + 00001010 + 00001010"));
    EXPECT_EQ(drawn::textOf(picture(), 450, 177), QStringLiteral("Coefficient = 0010"));
    // 1600 = 1024 + 512 + 64, written in sixteen bits.
    EXPECT_EQ(drawn::textOf(picture(), 450, 193), QStringLiteral("Polynomial = 0000011001000000"));
    EXPECT_EQ(drawn::textOf(picture(), 150, 260), QStringLiteral("2. Read Coefficient = (2) 0010"));
    EXPECT_EQ(drawn::textOf(picture(), 150, 280),
        QStringLiteral("3. Repeat above polynomial calculation = (1600) 0000011001000000"));
    // The reseed comes first, then eight draws, one for each byte.
    EXPECT_EQ(random.events().substr(0, 9), ScriptedRandom::reseedThenDraws(8));
}

TEST_F(DataFilesTest, AChecksumBeyondSixteenBitsKeepsItsLowBitsInThePacket)
{
    ScriptedRandom random({ 0.9999 }); // every byte 255
    DataFiles& window = open(7);
    // A coefficient of 9 with every byte at 255 gives 9 × 8 × 255² = 4681800, which is too large
    // for sixteen bits.
    enterValue(window, 1, QStringLiteral("9"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Polynomial =  4681800")));
    // 4681800 is 0x477048: its low sixteen bits.
    EXPECT_EQ(drawn::textOf(picture(), 450, 193), QStringLiteral("Polynomial = 0111000001001000"));
}

} // namespace

} // namespace TEST_FILE
