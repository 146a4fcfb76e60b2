// The Vectors window: its prompts and checks, the journey with its column
// vectors, the vector parallelogram, and a drop on the picture.
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "topics/graphs/Vectors.h"
#include "topics/graphs/VectorsArithmetic.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <cmath>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

constexpr int Offset = 60;

class VectorsTest : public TopicsTest {
protected:
    static Vectors& w() { return Vectors::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }
    static QString pictureText(int x, int y)
    {
        const auto op = drawn::textAt(pic(), x + Offset, y, 1.0);
        return op ? op->text : QString();
    }
    static QString calcText(int x, int y)
    {
        const auto op = drawn::textAt(calc(), x, y, 1.0);
        return op ? op->text : QString();
    }
    QString lastMessage() const { return messages.messages().empty() ? QString() : messages.messages().back().text; }
};

TEST_F(VectorsTest, SetUpOfBothSubTopics)
{
    openSubTopic(w(), 0);
    EXPECT_EQ(w().Caption(), QStringLiteral("VECTORS:   Bearings."));
    const QStringList prompts { "A (x, )", "A (  ,y)", "B (x, )", "B (  ,y)", "C (x, )", "C (  ,y)" };
    const QStringList labels { "(-80)", "(-70)", "100", "55", "(-170)", "(-20)" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(prompt(w(), i), prompts[i]);
        EXPECT_EQ(label(w(), i), labels[i]);
    }
    EXPECT_EQ(Shared.ToolbarMask(63), 15);
    typeValue(w(), 0, QStringLiteral("10"));
    EXPECT_EQ(w().VectorsAX, 10);

    openSubTopic(w(), 1);
    EXPECT_EQ(w().VectorsAX, -80); // every set-up brings back all defaults
    EXPECT_EQ(w().Caption(), QStringLiteral("VECTORS:   Vector Parallelogram."));
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Line O to A"));
    EXPECT_EQ(prompt(w(), 1), QStringLiteral("angle O'A"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("100cm"));
    EXPECT_EQ(label(w(), 1), QStringLiteral(" 56°"));
    EXPECT_EQ(label(w(), 3), QStringLiteral("-85°"));
    EXPECT_TRUE((*w().SelectButton())(4).isHidden());
    EXPECT_EQ(Shared.ToolbarMask(63), 7);
    EXPECT_TRUE(calc()->ops(Kind::Text).empty());
}

struct PointCase {
    int index;
    QString typed;
    int16_t Vectors::*field;
    int16_t stored;
    QString message;
};

TEST_F(VectorsTest, PointsAreRoundedAndKeptOnTheMap)
{
    const QString restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
    const PointCase cases[] = {
        { 0, "300", &Vectors::VectorsAX, 240, restricted + "240" },
        { 3, "-150", &Vectors::VectorsBY, -120, restricted + "-120" },
        { 0, "240", &Vectors::VectorsAX, 240, {} },
        { 3, "-120", &Vectors::VectorsBY, -120, {} },
        { 4, "12.5", &Vectors::VectorsCX, 12, {} },
        // Beyond 16 bits nothing is stored, so there is nothing to limit.
        { 1, "40000", &Vectors::VectorsAY, -70, {} },
    };
    for (const PointCase& c : cases) {
        openSubTopic(w(), 0);
        messages.clear();
        typeValue(w(), c.index, c.typed);
        EXPECT_EQ(w().*c.field, c.stored) << c.typed.toStdString();
        EXPECT_EQ(lastMessage(), c.message) << c.typed.toStdString();
    }
}

TEST_F(VectorsTest, BearingsAtTheDefaults)
{
    openSubTopic(w(), 0);
    EXPECT_EQ(pictureText(475, 300), QStringLiteral("A  x = -80 , y = -70"));
    EXPECT_EQ(pictureText(475, 340), QStringLiteral("C  x = -170 , y = -20"));
    EXPECT_EQ(pictureText(290 - 80 + 3, 135 - 70 + 5), QStringLiteral("A"));
    // The x scale is pulled towards the centre: -240 at 50, 240 at 526.
    EXPECT_EQ(pictureText(50, 268), QStringLiteral("-240"));
    EXPECT_EQ(pictureText(318, 268), QStringLiteral("30"));
    EXPECT_EQ(pictureText(526, 268), QStringLiteral("240"));

    EXPECT_EQ(calcText(10, 5), QStringLiteral("Start A.  x = (-80):  y = (-70)"));
    EXPECT_EQ(calcText(10, 35), QStringLiteral("AB =  219 miles"));
    EXPECT_EQ(calcText(10, 65), QStringLiteral("BC =  280 miles"));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("-90² +  50²")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("=  103 miles")));
    EXPECT_EQ(calcText(10, 185), QStringLiteral("Note. AX to BX =  180 : BX to CX = -270"));
    EXPECT_EQ(calcText(10, 205), QStringLiteral("also. AY to BY =  125 : BY to CY = -75"));
    // The three column vectors stand left to right, each between two brackets.
    const QStringList order { "180", "125", "+", "-270", "-75", "=", "-90", "50" };
    double lastX = 0;
    for (const QString& t : order) {
        const auto ops = calc()->ops(Kind::Text);
        const auto it = std::find_if(ops.begin(), ops.end(), [&](const auto& op) { return op.text == t; });
        ASSERT_NE(it, ops.end()) << t.toStdString();
        if (t != "125" && t != "-75" && t != "50") {
            EXPECT_GT(it->p1.x(), lastX) << t.toStdString();
        }
        lastX = it->p1.x();
    }
    EXPECT_EQ(calc()->ops(Kind::Arc).size(), 6u);
}

TEST_F(VectorsTest, ThreeEqualPointsGiveNoDistance)
{
    const vectors::Journey j = vectors::journey(5, 5, 5, 5, 5, 5);
    EXPECT_EQ(j.ab, 0);
    EXPECT_EQ(j.ca, 0);
    EXPECT_EQ(j.sumX, 0);
    const vectors::Journey far = vectors::journey(-240, -120, 240, 120, -240, 120);
    EXPECT_EQ(far.ab, 537); // sqrt(480^2 + 240^2) = 536.66
    EXPECT_EQ(far.bc, 480);
    EXPECT_EQ(far.ca, 240);
}

struct ResultantCase {
    float oa, a, ob, b;
    float length, phase;
};

TEST_F(VectorsTest, ResultantOfTwoLines)
{
    const ResultantCase cases[] = {
        { 100, 56, 75, -85, 62.99f, 7.47f }, { 25, 45, 25, -45, 35.355f, 0 }, { 25, 12, 35, 12, 60, 12 },
        { 100, 150, 75, 170, 172.39f, 158.56f }, // to the left: 180 is added
        { 100, 90, 0, 0, 100, 89.427f }, // no horizontal part: taken as 1
    };
    for (const ResultantCase& c : cases) {
        const vectors::Resultant r = vectors::resultant(c.oa, c.a, c.ob, c.b);
        EXPECT_NEAR(r.length, c.length, 0.01) << c.a << " " << c.b;
        EXPECT_NEAR(r.phase, c.phase, 0.01) << c.a << " " << c.b;
    }
    EXPECT_EQ(vectors::resultant(0, 10, 0, 20).scale, 0);
}

TEST_F(VectorsTest, ParallelogramAtTheDefaults)
{
    openSubTopic(w(), 1);
    EXPECT_EQ(pictureText(420, 280), QStringLiteral("Resultant line = 62.99cm"));
    EXPECT_EQ(pictureText(420, 300), QStringLiteral("Phase = 7.47°"));
    EXPECT_EQ(pictureText(420, 220), QStringLiteral("O'A angle =  56°"));
    // 126, 95 and 79 units drawn from O at (225, 145): each label stands by its tip.
    const auto tipLabel = [](const QString& label) {
        const auto ops = pic()->ops(Kind::Text);
        const auto it = std::find_if(ops.begin(), ops.end(), [&](const auto& op) { return op.text == label; });
        return it == ops.end() ? QPointF() : it->p1 - QPointF(Offset + 5 + 225, -5 + 145);
    };
    const QPointF a = tipLabel(QStringLiteral("O to A."));
    EXPECT_NEAR(std::hypot(a.x(), a.y()), 126, 1.5);
    const QPointF b = tipLabel(QStringLiteral("O to B."));
    EXPECT_NEAR(std::hypot(b.x(), b.y()), 95, 1.5);
    const QPointF r = tipLabel(QStringLiteral("Resultant line."));
    EXPECT_NEAR(std::hypot(r.x(), r.y()), 79, 1.5);
    EXPECT_LT(a.y(), 0); // up at 56 degrees
    EXPECT_GT(b.y(), 0); // down at -85 degrees
}

TEST_F(VectorsTest, ParallelogramEdgeCases)
{
    openSubTopic(w(), 1);
    typeValue(w(), 0, QStringLiteral("25"));
    typeValue(w(), 1, QStringLiteral("45"));
    typeValue(w(), 2, QStringLiteral("25"));
    typeValue(w(), 3, QStringLiteral("-45"));
    EXPECT_EQ(pictureText(420, 300), QStringLiteral("Phase =  0°"));
    typeValue(w(), 0, QStringLiteral("0"));
    typeValue(w(), 2, QStringLiteral("0"));
    EXPECT_EQ(pictureText(420, 280), QStringLiteral("Resultant line = 0cm"));
    // Three lines of no length: their labels stand at O.
    EXPECT_EQ(pictureText(230, 140), QStringLiteral("O to A."));
    // A negative length keeps only its size.
    typeValue(w(), 0, QStringLiteral("-40"));
    EXPECT_EQ(w().VectorsLineOA, 40);
}

TEST_F(VectorsTest, DropOnThePictureOnlyRedraws)
{
    openSubTopic(w(), 1);
    const QPoint place = pic()->pos();
    pic()->Cls();
    ASSERT_TRUE(pic()->ops(Kind::Text).empty());
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pic(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(pic()->ops(Kind::Text).empty());
    EXPECT_EQ(pic()->pos(), place);
    EXPECT_EQ(w().VectorsLineOA, 100);
}

TEST_F(VectorsTest, TopicNotes)
{
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_EQ(Shared.TheoryText3,
        QStringLiteral("Proved by giving both vectors the same phase angle, say 12° and making lines O-A 2.5cm and "
                       "O-B 3.5cm long."));
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

} // namespace

} // namespace TEST_FILE
