// The Vectors window: its prompts and checks, the journey on its map with the
// column-vector working, the vector parallelogram, and a drop on the picture.
#include "tests/support/ClearPlaces.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "topics/graphs/Vectors.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <cmath>
#include <functional>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

constexpr int Offset = 60;

// O of the parallelogram, on the picture.
constexpr double OriginX = 225 + Offset;
constexpr double OriginY = 145;

class VectorsTest : public TopicsTest {
protected:
    static Vectors& w() { return Vectors::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }
    QString lastMessage() const { return messages.messages().empty() ? QString() : messages.messages().back().text; }

    static std::vector<vb::PictureOp> ofColour(const vb::PictureBox* picture, Kind kind, int32_t colour)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : picture->ops(kind))
            if (op.colour == paletteColour(colour))
                out.push_back(op);
        return out;
    }
    static std::optional<vb::PictureOp> textOp(const vb::PictureBox* picture, const QString& text)
    {
        for (const auto& op : picture->ops(Kind::Text))
            if (op.text == text)
                return op;
        return std::nullopt;
    }
};

struct SetUpCase {
    int subTopic;
    QString caption;
    QStringList prompts, labels, kinds;
    int toolbarMask;
};

TEST_F(VectorsTest, EachSubTopicShowsItsPromptsAndKinds)
{
    const SetUpCase cases[] = {
        { 0, "VECTORS:   Bearings.", { "A (x, )", "A (  ,y)", "B (x, )", "B (  ,y)", "C (x, )", "C (  ,y)" },
            { "(-80)", "(-70)", "100", "55", "(-170)", "(-20)" },
            { "Integer No.", "Integer No.", "Integer No.", "Integer No.", "Integer No.", "Integer No." }, 15 },
        // Four pairs: the two the journey showed beyond them are hidden again.
        { 1, "VECTORS:   Vector Parallelogram.", { "Line O to A", "angle O'A", "Line O to B", "angle O'B" },
            { "1m", " 56°", "75cm", "-85°" }, { "Length.", "Angle.", "Length.", "Angle." }, 7 },
    };
    for (const SetUpCase& c : cases) {
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), c.caption);
        EXPECT_EQ(Shared.ToolbarMask(63), c.toolbarMask) << c.subTopic;
        SCOPED_TRACE(c.subTopic);
        expectPromptRow(w(), c.prompts, c.labels, c.kinds);
    }
}

TEST_F(VectorsTest, EverySetUpBringsBackAllTenDefaults)
{
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("10"));
    enterValue(w(), 5, QStringLiteral("-3"));
    EXPECT_EQ(w().VectorsAX, 10);
    w().VectorsLineOB = 3;
    w().VectorsAngleOA = 1;
    openSubTopic(w(), 1);
    EXPECT_EQ(w().VectorsAX, -80);
    EXPECT_EQ(w().VectorsAY, -70);
    EXPECT_EQ(w().VectorsBX, 100);
    EXPECT_EQ(w().VectorsBY, 55);
    EXPECT_EQ(w().VectorsCX, -170);
    EXPECT_EQ(w().VectorsCY, -20);
    EXPECT_EQ(w().VectorsLineOA, 100);
    EXPECT_EQ(w().VectorsLineOB, 75);
    EXPECT_EQ(w().VectorsAngleOA, 56);
    EXPECT_EQ(w().VectorsAngleOB, -85);
}

struct EntryCase {
    int subTopic, index;
    QString typed;
    std::function<double()> stored;
    double expected;
    QString message; // empty: none
    QString label;
};

TEST_F(VectorsTest, EntriesAreConvertedAndKeptOnTheMap)
{
    const QString restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
    const EntryCase cases[] = {
        { 0, 0, "300", [] { return w().VectorsAX; }, 240, restricted + "240", "240" },
        { 0, 3, "-150", [] { return w().VectorsBY; }, -120, restricted + "(-120)", "(-120)" },
        { 0, 2, "-241", [] { return w().VectorsBX; }, -240, restricted + "(-240)", "(-240)" },
        { 0, 0, "240", [] { return w().VectorsAX; }, 240, {}, "240" },
        { 0, 3, "-120", [] { return w().VectorsBY; }, -120, {}, "-120" },
        // Whole miles, halves to even.
        { 0, 4, "12.5", [] { return w().VectorsCX; }, 12, {}, "12" },
        { 0, 5, "-13.5", [] { return w().VectorsCY; }, -14, {}, "(-14)" },
        // Beyond 16 bits: limited as any value past its limit.
        { 0, 1, "40000", [] { return w().VectorsAY; }, 120, restricted + "120", "120" },
        // Lengths lose their sign; angles are taken as typed.
        { 1, 0, "-40", [] { return w().VectorsLineOA; }, 40, {}, "40cm" },
        { 1, 2, "250", [] { return w().VectorsLineOB; }, 250, {}, "250" },
        { 1, 1, "-30", [] { return w().VectorsAngleOA; }, -30, {}, "-30" },
    };
    for (const EntryCase& c : cases) {
        openSubTopic(w(), c.subTopic);
        messages.clear();
        typeValue(w(), c.index, c.typed);
        EXPECT_EQ(c.stored(), c.expected) << qPrintable(c.typed);
        EXPECT_EQ(lastMessage(), c.message) << qPrintable(c.typed);
        EXPECT_EQ(label(w(), c.index), c.label) << qPrintable(c.typed);
    }
}

TEST_F(VectorsTest, BearingsAtTheDefaults)
{
    openSubTopic(w(), 0);
    drawn::expectTexts(pic(),
        {
            { 475, 300, "A  x = -80 , y = -70", 12, true, 0 },
            { 475, 320, "B  x = 100 , y = 55", 5, true, 0 },
            { 475, 340, "C  x = -170 , y = -20", 2, true, 0 },
            { 290 - 80 + 3, 135 - 70 + 5, "A", 12, true, 0 },
            { 290 + 100 + 3, 135 + 55 + 5, "B", 5, true, 0 },
            { 290 - 170 + 3, 135 - 20 + 5, "C", 2, true, 0 },
            { 200, 285, "Scale in miles from centre.", 1, true, 0 },
            { -50, 320, "Vectors have both magnitude (distance) and direction.", 6, true, 0 },
            { -50, 340, "A bearing can be found by plotting three points. A, B, C.", 2, true, 0 },
            { -50, 360, "The bearing is distance from C to A", 2, true, 0 },
            { -50, 380, "Represented as a Matrix for the calculations, then x is top row, y bottom row.", 6, true, 0 },
            // The x scale is pulled towards the centre: -240 at 50, 240 at 526.
            { 50, 268, "-240", 8, false, 0 },
            { 318, 268, "30", 8, false, 0 },
            { 526, 268, "240", 8, false, 0 },
        },
        Offset);
    drawn::expectTexts(calc(),
        {
            { 10, 5, "Start A.  x = (-80):  y = (-70)", 9, false, 0 },
            { 10, 35, "AB =  219 miles", 9, false, 0 },
            { 10, 65, "BC =  280 miles", 9, false, 0 },
            { 10, 185, "Note. AX to BX =  180 : BX to CX = -270", 9, false, 0 },
            { 10, 205, "also. AY to BY =  125 : BY to CY = -75", 9, false, 0 },
        },
        0);
    EXPECT_TRUE(textOp(calc(), QStringLiteral("-90² +  50²")).has_value());
    const auto answer = textOp(calc(), QStringLiteral("=  103 miles"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->p1.y(), 155);
    // The y scale ends at x 35: its labels run from -120 at the top to 120.
    const auto top = textOp(pic(), QStringLiteral("-120"));
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->p1.y(), 10);
    EXPECT_LT(top->p1.x(), 35 + Offset);
    // The arrows over "AB" and "BC": 30 long, to the right, in blue.
    for (const double y : { 28.0, 58.0 }) {
        const auto arrow = ofColour(calc(), Kind::Line, 9);
        const auto shaft = std::find_if(arrow.begin(), arrow.end(),
            [&](const auto& op) { return op.p1 == QPointF(10, y) && op.p2 == QPointF(40, y); });
        EXPECT_NE(shaft, arrow.end()) << y;
    }
}

TEST_F(VectorsTest, MapAndLegsStandWhereThePointsSay)
{
    drawWith(w(), 0, [] {
        w().VectorsAX = 240;
        w().VectorsAY = 120;
        w().VectorsBX = -240;
        w().VectorsBY = -120;
        w().VectorsCX = 0;
        w().VectorsCY = 0;
    });
    const auto boxes = pic()->ops(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].p1, QPointF(45 + Offset, 15)); // the shadow
    EXPECT_EQ(boxes[0].p2, QPointF(545 + Offset, 265));
    EXPECT_EQ(boxes[0].colour, paletteColour(8));
    EXPECT_EQ(boxes[1].p1, QPointF(40 + Offset, 10));
    EXPECT_EQ(boxes[1].colour, paletteColour(15));
    const auto axes = ofColour(pic(), Kind::Line, 13);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].p1, QPointF(40 + Offset, 135));
    EXPECT_EQ(axes[1].p1, QPointF(290 + Offset, 10));
    // A in the bottom right corner, B in the top left, C on the centre.
    const QPointF a(530 + Offset, 255), b(50 + Offset, 15), c(290 + Offset, 135);
    const std::pair<int32_t, std::pair<QPointF, QPointF>> legs[]
        = { { 12, { a, b } }, { 5, { b, c } }, { 2, { c, a } } };
    for (const auto& [colour, ends] : legs) {
        const auto leg = ofColour(pic(), Kind::Line, colour);
        ASSERT_EQ(leg.size(), 1u) << colour;
        EXPECT_EQ(leg[0].p1, ends.first) << colour;
        EXPECT_EQ(leg[0].p2, ends.second) << colour;
    }
    // A's letter touches the scale's "240" below it by less than a pixel: it
    // keeps its place.
    drawn::expectTexts(
        pic(), { { 533, 260, "A", 12, true, 0 }, { 475, 300, "A  x = 240 , y = 120", 12, true, 0 } }, Offset);
    EXPECT_EQ(textsOutsideOrOver(*pic(), 1), QStringList {});
    drawn::expectTexts(calc(), { { 10, 65, "BC =  268 miles", 9, false, 0 } }, 0);
    EXPECT_TRUE(textOp(calc(), QStringLiteral("=  268 miles")).has_value());
}

TEST_F(VectorsTest, ColumnVectorsStandBetweenTheirBrackets)
{
    openSubTopic(w(), 0);
    const auto arcs = calc()->ops(Kind::Arc);
    ASSERT_EQ(arcs.size(), 6u);
    const QStringList wider { "180", "-270", "-90" };
    const QStringList narrower { "125", "-75", "50" };
    const QStringList signs { "+", "=" };
    for (int i = 0; i < 3; ++i) {
        const vb::PictureOp& closing = arcs[size_t(2 * i)];
        const vb::PictureOp& opening = arcs[size_t(2 * i + 1)];
        for (const vb::PictureOp* arc : { &closing, &opening }) {
            EXPECT_EQ(arc->radius, 60) << i;
            EXPECT_EQ(arc->colour, paletteColour(9)) << i;
        }
        EXPECT_FLOAT_EQ(closing.start, 5.934119f);
        EXPECT_FLOAT_EQ(closing.end, 0.3490658f);
        EXPECT_FLOAT_EQ(opening.start, 2.7925267f);
        EXPECT_FLOAT_EQ(opening.end, 3.4906585f);
        // Both brackets on the middle line, where the bottom number stands.
        const auto top = textOp(calc(), wider[i]);
        const auto bottom = textOp(calc(), narrower[i]);
        ASSERT_TRUE(top && bottom) << i;
        EXPECT_EQ(closing.p1.y(), bottom->p1.y()) << i;
        EXPECT_EQ(opening.p1.y(), bottom->p1.y()) << i;
        EXPECT_LT(top->p1.y(), bottom->p1.y()) << i;
        // The wider number starts 20 right of the closing bracket's centre,
        // the narrower one is centred under it.
        EXPECT_EQ(top->p1.x(), closing.p1.x() + 20) << i;
        EXPECT_GE(bottom->p1.x(), top->p1.x()) << i;
        // The sign that follows stands at the opening bracket's centre.
        if (i < 2) {
            const auto sign = textOp(calc(), signs[i]);
            ASSERT_TRUE(sign.has_value());
            EXPECT_EQ(sign->p1, QPointF(opening.p1.x(), 100)) << i;
        }
    }
    // The first vector starts at x 30: its opening bracket is centred 55 right.
    EXPECT_EQ(arcs[1].p1.x(), 85);
    EXPECT_GT(arcs[2].p1.x(), arcs[1].p1.x());
    EXPECT_GT(arcs[4].p1.x(), arcs[3].p1.x());
}

// With text 6 units a character and 12 high: h 12, so the middle line is 6
// below Y and the numbers start 6 right of X.
TEST_F(VectorsTest, ColumnVectorsCentreTheNarrowerNumber)
{
    openSubTopic(w(), 0);
    std::vector<std::pair<float, QString>> measured;
    calc()->setTextMeasure([&](const vb::FontSpec& f, const QString& t) {
        measured.emplace_back(f.size, t);
        return QSizeF(t.size() * 6, 12);
    });
    // The panel outlives the test: it measures by its font again afterwards.
    struct Restore {
        ~Restore()
        {
            calc()->setTextMeasure({});
            Shared.DisplayZoom = 0;
        }
    } restore;
    w().results();
    drawn::expectTexts(calc(),
        {
            { 36, 94, "180", 9, false, 0 },
            { 36, 106, "125", 9, false, 0 },
            { 85, 100, "+", 9, false, 0 },
            // 91 after the sign, 10 further: "-75" is centred under "-270".
            { 107, 94, "-270", 9, false, 0 },
            { 110, 106, "-75", 9, false, 0 },
            { 156, 100, "=", 9, false, 0 },
            { 178, 94, "-90", 9, false, 0 },
            { 181, 106, "50", 9, false, 0 },
        },
        0);
    const auto arcs = calc()->ops(Kind::Arc);
    ASSERT_EQ(arcs.size(), 6u);
    const double centres[] = { 16, 85, 87, 156, 158, 227 };
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(arcs[i].p1, QPointF(centres[i], 106)) << i;
    // Measured a point smaller than printed: "0" only ever for the height.
    const auto heightSizes = [&] {
        std::vector<float> sizes;
        for (const auto& [size, text] : measured)
            if (text == "0")
                sizes.push_back(size);
        return sizes;
    };
    EXPECT_EQ(heightSizes(), std::vector<float>({ 8, 8, 8 }));

    // A zoom step measures and prints a point larger; the brackets keep their radius.
    measured.clear();
    Shared.DisplayZoom = 1;
    w().results();
    EXPECT_EQ(heightSizes(), std::vector<float>({ 9, 9, 9 }));
    EXPECT_EQ(textOp(calc(), QStringLiteral("180"))->font.size, 10);
    for (const auto& arc : calc()->ops(Kind::Arc))
        EXPECT_EQ(arc.radius, 60);
}

TEST_F(VectorsTest, ThreeEqualPointsGiveNoDistance)
{
    drawWith(w(), 0, [] {
        w().VectorsAX = w().VectorsBX = w().VectorsCX = 7;
        w().VectorsAY = w().VectorsBY = w().VectorsCY = -7;
    });
    drawn::expectTexts(calc(),
        {
            { 10, 35, "AB =  0 miles", 9, false, 0 },
            { 10, 65, "BC =  0 miles", 9, false, 0 },
            { 10, 185, "Note. AX to BX =  0 : BX to CX =  0", 9, false, 0 },
        },
        0);
    EXPECT_TRUE(textOp(calc(), QStringLiteral("=  0 miles")).has_value());
    EXPECT_TRUE(textOp(calc(), QStringLiteral("0² +  0²")).has_value());
    EXPECT_EQ(drawn::textsContaining(calc(), QStringLiteral("0")).count(QStringLiteral("0")), 6);
}

TEST_F(VectorsTest, ParallelogramAtTheDefaults)
{
    openSubTopic(w(), 0); // its working is cleared with the picture
    openSubTopic(w(), 1);
    drawn::expectTexts(pic(),
        {
            { 215, 10, "+90°", 0, false, 0 },
            { 355, 139, "0°", 0, false, 0 },
            { 75, 129, "180°", 0, false, 0 },
            { 215, 270, "-90°", 0, false, 0 },
            { 420, 200, "O to A = 1m", 12, true, 0 },
            { 420, 220, "O'A angle =  56°", 12, true, 0 },
            { 420, 240, "O to B = 75cm", 5, true, 0 },
            { 420, 260, "O'B angle = -85°", 5, true, 0 },
            { 420, 280, "Resultant line = 62.99cm", 9, true, 0 },
            { 420, 300, "Phase = 7.47°", 9, true, 0 },
            { 210, 130, "O", 1, false, 0 },
            { -50, 335, "The bearing length and angle", 3, true, 0 },
            { -50, 355, "may be found by drawing a parallelogram.", 3, true, 0 },
            { -50, 375, "Positive (+) angles are shown anti-clockwise Negative (-) clockwise.", 3, true, 0 },
            { 20, 175, "Example.", 8, false, 0 },
            { 20, 195, "Line O to A 25cm", 8, false, 0 },
            { 20, 215, "angle O'A  45°", 8, false, 0 },
            { 20, 235, "Line O to B 25cm", 8, false, 0 },
            { 20, 255, "angle O'B  -45°", 8, false, 0 },
        },
        Offset);
    EXPECT_TRUE(textOp(pic(), QStringLiteral("Example."))->font.underline);
    EXPECT_TRUE(calc()->ops(Kind::Text).empty());

    // The axes cross at O.
    const auto axes = ofColour(pic(), Kind::Line, 0);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].p1, QPointF(100 + Offset, 145));
    EXPECT_EQ(axes[0].p2, QPointF(350 + Offset, 145));
    EXPECT_EQ(axes[1].p1, QPointF(225 + Offset, 25));
    EXPECT_EQ(axes[1].p2, QPointF(225 + Offset, 265));

    // The three lines from O, 126, 95 and 79 units long together 300; each
    // label 5 right of and 5 above its tip.
    struct Arrow {
        int32_t colour;
        double length, angle;
        QString label;
    };
    const Arrow arrows[]
        = { { 12, 126, 56, "O to A." }, { 5, 95, -85, "O to B." }, { 9, 79, 7.467, "Resultant line." } };
    std::vector<QPointF> tips;
    for (const Arrow& a : arrows) {
        const auto lines = ofColour(pic(), Kind::Line, a.colour);
        ASSERT_FALSE(lines.empty()) << a.colour;
        const vb::PictureOp& shaft = lines.front();
        EXPECT_EQ(shaft.p1, QPointF(OriginX, OriginY)) << a.colour;
        const QPointF d = shaft.p2 - shaft.p1;
        EXPECT_NEAR(std::hypot(d.x(), d.y()), a.length, 1e-3) << a.colour;
        EXPECT_NEAR(std::atan2(-d.y(), d.x()) * 180 / M_PI, a.angle, 1e-2) << a.colour;
        const QPointF tip(std::round(shaft.p2.x()), std::round(shaft.p2.y()));
        tips.push_back(tip);
        const auto label = textOp(pic(), a.label);
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(label->p1, tip + QPointF(5, -5)) << a.colour;
        EXPECT_EQ(label->colour, paletteColour(a.colour));
    }
    // The two other sides, dotted, from the tips of the lines to the resultant's.
    const auto sides = ofColour(pic(), Kind::Line, 6);
    ASSERT_EQ(sides.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sides[i].style, 2);
        EXPECT_EQ(sides[i].p1, tips[i]);
        EXPECT_EQ(sides[i].p2, tips[2]);
    }
}

struct ParallelogramCase {
    float oa, a, ob, b;
    QString resultant, phase;
};

TEST_F(VectorsTest, ParallelogramsOfOtherLines)
{
    const ParallelogramCase cases[] = {
        { 25, 45, 25, -45, "Resultant line = 35.36cm", "Phase =  0°" },
        { 100, 150, 75, 170, "Resultant line = 1.72m", "Phase = 158.56°" },
        { 100, 90, 0, 0, "Resultant line = 1m", "Phase = 89.43°" },
        { 0, 56, 0, -85, "Resultant line = 0cm", "Phase =  0°" },
    };
    for (const ParallelogramCase& c : cases) {
        drawWith(w(), 1, [&] {
            w().VectorsLineOA = c.oa;
            w().VectorsAngleOA = c.a;
            w().VectorsLineOB = c.ob;
            w().VectorsAngleOB = c.b;
        });
        drawn::expectTexts(pic(), { { 420, 280, c.resultant, 9, true, 0 }, { 420, 300, c.phase, 9, true, 0 } }, Offset);
    }
    // To the left of O: the resultant is drawn up and to the left.
    drawWith(w(), 1, [] {
        w().VectorsAngleOA = 150;
        w().VectorsAngleOB = 170;
    });
    const vb::PictureOp shaft = ofColour(pic(), Kind::Line, 9).front();
    EXPECT_LT(shaft.p2.x(), OriginX);
    EXPECT_LT(shaft.p2.y(), OriginY);
}

TEST_F(VectorsTest, LinesOfNoLengthStandAtO)
{
    drawWith(w(), 1, [] {
        w().VectorsLineOA = 0;
        w().VectorsLineOB = 0;
    });
    // The three tips meet at O: the labels take the first clear places beside
    // it, above right, below right, above left (ending 5 left of O).
    const auto a = textOp(pic(), QStringLiteral("O to A."));
    const auto b = textOp(pic(), QStringLiteral("O to B."));
    const auto r = textOp(pic(), QStringLiteral("Resultant line."));
    ASSERT_TRUE(a && b && r);
    EXPECT_EQ(a->p1, QPointF(OriginX + 5, OriginY - 5));
    EXPECT_EQ(b->p1, QPointF(OriginX + 5, OriginY + 8));
    EXPECT_EQ(r->p1.y(), OriginY - 5);
    EXPECT_LT(r->p1.x(), OriginX - 5);
    EXPECT_EQ(textsOutsideOrOver(*pic(), 1), QStringList {});
    for (const int32_t colour : { 12, 5, 9 }) {
        const auto lines = ofColour(pic(), Kind::Line, colour);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().p1, lines.front().p2) << colour;
    }
    EXPECT_TRUE(messages.messages().empty());
}

struct DropCase {
    Qt::DropActions offered;
    bool taken;
};

TEST_F(VectorsTest, DropOnThePictureOnlyRedraws)
{
    // Nothing dropped is read, so nothing is taken as moved: a source that
    // offers only a move would delete what it dragged.
    const DropCase cases[] = {
        { Qt::CopyAction, true },
        { Qt::CopyAction | Qt::MoveAction, true },
        { Qt::MoveAction, false },
    };
    for (const DropCase& c : cases) {
        openSubTopic(w(), 1);
        enterValue(w(), 0, QStringLiteral("40"));
        const QPoint place = pic()->pos();
        pic()->Cls();
        QMimeData data;
        data.setText(QStringLiteral("dropped"));
        QDragEnterEvent enter(QPoint(10, 10), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pic(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken) << int(c.offered);
        QDropEvent drop(QPointF(10, 10), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pic(), &drop);
        EXPECT_EQ(drop.isAccepted(), c.taken) << int(c.offered);
        EXPECT_EQ(pic()->pos(), place);
        EXPECT_EQ(w().VectorsLineOA, 40); // a redraw, not a fresh set-up
        if (c.taken) {
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
            drawn::expectTexts(pic(), { { 420, 200, "O to A = 40cm", 12, true, 0 } }, Offset);
        } else {
            EXPECT_TRUE(pic()->ops(Kind::Text).empty());
        }
    }
}

struct TheoryCase {
    int subTopic;
    QString first, second, third;
};

TEST_F(VectorsTest, TopicNotes)
{
    const TheoryCase cases[] = {
        { 0, "A vector is a line representing a distance between two points e.g. A to B.",
            "A bearing is the distance calculated from two other vector lines drawn graphically on a scale of x "
            "horizontal and y vertical coordinates. The resulting distance C to A can also be found through the use "
            "of simple matrices.",
            "The top row representing the x distances and the bottom row the y distances." },
        { 1, "A vector parallelogram is a useful way of graphically determining the bearing.",
            "Equal and opposite vectors will cancel, whilst those with the same phase angle will add together.",
            "Proved by giving both vectors the same phase angle, say 12° and making lines O-A 2.5cm and O-B 3.5cm "
            "long." },
    };
    for (const TheoryCase& c : cases) {
        openSubTopic(w(), c.subTopic);
        w().TheoryButton();
        EXPECT_EQ(Shared.TheoryText1, c.first);
        EXPECT_EQ(Shared.TheoryText2, c.second);
        EXPECT_EQ(Shared.TheoryText3, c.third);
        EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    }
}

// A point at the map's foot brings its letter onto the scale's miles: it goes
// above the point. Long lengths bring an arrow's tip onto another's, onto the axis degrees or
// beside the values, and break the resultant's line: each label takes the
// first clear place beside its tip, and the phase goes below the broken line.
TEST_F(VectorsTest, PointAndArrowLabelsStandClearAtTheirEdges)
{
    const ClearPlace places[] = {
        // A point at the map's foot: its letter goes above it, clear of the miles.
        { 0, { { 1, "120" } }, false },
        { 0, { { 1, "120" } }, true },
        { 0, { { 5, "120" } }, false },
        { 0, { { 5, "120" } }, true },
        // Three points at one place: each letter goes higher until it stands clear of the others.
        { 0,
            { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" },
                { 4, "999999999999999" }, { 5, "999999999999999" } },
            false },
        { 0,
            { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" },
                { 4, "999999999999999" }, { 5, "999999999999999" } },
            true },
        { 1, { { 0, "999999999999999" } }, false },
        { 1, { { 0, "999999999999999" } }, true },
        { 1, { { 0, "9999999.9999999" } }, false },
        { 1, { { 0, "9999999.9999999" } }, true },
        { 1, { { 1, "999999999999999" } }, false },
        { 1, { { 1, "999999999999999" } }, true },
        { 1, { { 1, "9999999.9999999" } }, false },
        { 1, { { 1, "9999999.9999999" } }, true },
        { 1, { { 1, "9.9999999999999" } }, false },
        { 1, { { 1, "9.9999999999999" } }, true },
        { 1, { { 2, "999999999999999" } }, false },
        { 1, { { 2, "999999999999999" } }, true },
        { 1, { { 2, "9999999.9999999" } }, false },
        { 1, { { 2, "9999999.9999999" } }, true },
        { 1, { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" } },
            false },
        { 1, { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" } },
            true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

} // namespace

} // namespace TEST_FILE
