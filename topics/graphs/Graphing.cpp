/*
 * Builds the Graphing window's ten sub-topics, each with a heading, prompts bound to the window's
 * fields, a draw call and its theory text. It also manages the controls beyond the picture: a line
 * chart laid over the picture and, for the ruler, two spin buttons and two labels on the input
 * panel. Each sub-topic's set-up shows only the controls it uses, and resetValues hides them all.
 * The spin buttons change RulerAngle and call results. controlsDestroyed clears the stored
 * pointers when the form's controls go.
 */
#include "topics/graphs/Graphing.h"

#include "frame/TopicRows.h"
#include "platform/ChartControl.h"
#include "topics/graphs/ChartGraphs.h"
#include "topics/graphs/GradientDrawings.h"
#include "topics/graphs/GraphingTheory.h"
#include "topics/graphs/GridGraphs.h"

#include <QFont>
#include <cmath>

namespace {

// Kept within minus to plus the limit, as mode 1 but by its own mode number.
RangeCheckSpec within(double limit)
{
    return { limit, RangeMaxMagnitudeNegative };
}

PromptSpec rangePrompt(int16_t& range)
{
    // Accepts a positive integer no larger than 100, converted with RoundHalfEven.
    PromptSpec range_ = prompt(QString(Symbol::PlusMinus) + QStringLiteral("   x range"), InputKinds::PositiveInteger,
        range, std::nullopt, { atMost(100) });
    range_.conversion = InputConversion::RoundHalfEven;
    return range_;
}

// Places in twips on the input panel, just right of the two prompts of the
// ruler's sub-topic, so that the panel stays narrow enough to leave the title
// panel beside it its room.
constexpr int RotateLeft = 3120;
constexpr int SpinLefts[2] = { 4080, 4500 };
constexpr int AngleLeft = 4980;

// Panel positions are given in twips and turned into pixels for the widgets' geometry.
int px(int twips)
{
    return vb::twipsToPixels(twips);
}

} // namespace

Graphing::Graphing()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("GRAPHING"), .scale = 1.0f, .clearsCalcbox = true, .calcFlag = true })
{
    // Three control sets: the picture alone, the chart, or the ruler's spin buttons and labels.
    const auto onPicture = [this] { showSubTopicControls(false, false); };
    const auto chart = [this] { showSubTopicControls(true, false); };
    const auto ruler = [this] { showSubTopicControls(false, true); };
    // The square grid reaches 12 units each side of its origin, so each point coordinate is kept
    // within ±12.
    const auto square = [this](const char* caption, float& field, float value) {
        return prompt(caption, InputKinds::Decimal, field, value, { within(12) });
    };
    const auto time = [](const char* caption, float& field, float value) {
        // Times must lie between 900 and 1700.
        return prompt(caption, InputKinds::PositiveDecimal, field, value, { within(1700), atLeast(900) });
    };
    const auto miles = [](const char* caption, float& field, float value) {
        return prompt(caption, InputKinds::PositiveDecimal, field, value, { within(240) });
    };
    const QString squared(Symbol::Squared);
    // The order fixes the sub-topic numbers: 2 to 6 set up the chart, matching showsChart, and 7
    // is the only one with the ruler.
    setSubTopics({
        {
            .heading = QStringLiteral("Horizontal Graph: y = n."),
            .setUp = onPicture,
            .prompts = { prompt("Value n", InputKinds::Decimal, GraphingValue, -85, { atMost(120) }) },
            .offsetX = 60,
            .draw = [this] { DrawHorizontalGraph(*this); },
            .theory = graphingTheory(0),
        },
        {
            .heading = QStringLiteral("Vertical Graph: x = n."),
            .setUp = onPicture,
            .prompts = { prompt("Value n", InputKinds::Decimal, GraphingValue, 35, { atMost(400) }) },
            .offsetX = 60,
            .draw = [this] { DrawVerticalGraph(*this); },
            .theory = graphingTheory(1),
        },
        {
            .heading = QStringLiteral("Diagonals Graph: y = x  and  y = Nx"),
            .setUp = chart,
            .prompts
            = { prompt("Value N", InputKinds::Decimal, GraphingValue, std::nullopt), rangePrompt(GraphingRange) },
            .printFlag = false,
            .copyFlag = false,
            .draw = [this] { DrawDiagonalsGraph(*this); },
            .theory = graphingTheory(2),
        },
        {
            .heading = QStringLiteral("Straight Line Graph: y = mx + c"),
            .setUp = chart,
            .prompts = { prompt("Value m", InputKinds::Decimal, GraphingM, std::nullopt),
                prompt("Value c", InputKinds::Decimal, GraphingC, std::nullopt), rangePrompt(GraphingRange) },
            .printFlag = false,
            .copyFlag = false,
            .draw = [this] { DrawStraightLineGraph(*this); },
            .theory = graphingTheory(3),
        },
        {
            .heading = QStringLiteral("Quadratic Equation Graph: y = ax") + squared,
            .setUp = chart,
            .prompts = { prompt("Value a", InputKinds::Decimal, GraphingValue, 5.6f), rangePrompt(GraphingRange) },
            .printFlag = false,
            .copyFlag = false,
            .draw = [this] { DrawQuadraticGraph(*this); },
            .theory = graphingTheory(4),
        },
        {
            .heading = QStringLiteral("Quadratic Equation Graph: y = ax") + squared + QStringLiteral(" + bx + c"),
            .setUp = chart,
            .prompts = { prompt("Value a", InputKinds::Decimal, GraphingValue, 3.2f),
                prompt("Value b", InputKinds::Decimal, GraphingB, std::nullopt),
                prompt("Value c", InputKinds::Decimal, GraphingC, std::nullopt), rangePrompt(GraphingRange) },
            .printFlag = false,
            .copyFlag = false,
            .draw = [this] { DrawFullQuadraticGraph(*this); },
            .theory = graphingTheory(5),
        },
        {
            .heading = QStringLiteral("Simultaneous Linear Equations: y = -x, y = mx + c"),
            .setUp = chart,
            .prompts = { prompt("Value m", InputKinds::Decimal, GraphingM, std::nullopt),
                prompt("Value c", InputKinds::Decimal, GraphingC, std::nullopt), rangePrompt(GraphingRange) },
            .printFlag = false,
            .copyFlag = false,
            .draw = [this] { DrawSimultaneousEquations(*this); },
            .theory = graphingTheory(6),
        },
        {
            .heading = QStringLiteral("Gradient of a Point on a Curve."),
            .setUp = ruler,
            .prompts = { square("Horizontal x", GraphingX1, 6.5f), square("Vertical y", GraphingY1, -3) },
            .draw = [this] { DrawPointGradient(*this); },
            .theory = graphingTheory(7),
        },
        {
            .heading = QStringLiteral("Gradient of a Curve."),
            .setUp = onPicture,
            .prompts = { square("Horizontal x1", GraphingX1, 5), square("Vertical y1", GraphingY1, -5),
                square("Horizontal x2", GraphingX2, 7.7f), square("Vertical y2", GraphingY2, -1) },
            .draw = [this] { DrawCurveGradient(*this); },
            .theory = graphingTheory(8),
        },
        {
            .heading = QStringLiteral("Distance / Time Graph."),
            .setUp = onPicture,
            .prompts = { time("Start time", GraphingX1, 1300), time("End time", GraphingX2, 1400),
                miles("Start miles", GraphingY1, 125), miles("End miles", GraphingY2, 163) },
            .offsetX = 50,
            .draw = [this] { DrawDistanceTimeGraph(*this); },
            .theory = graphingTheory(9),
        },
    });
}

void Graphing::resetValues()
{
    GraphingValue = -4.5f;
    GraphingM = 0.45f;
    GraphingC = -4;
    GraphingB = 6;
    GraphingRange = 100;
    GraphingX1 = 6.5f;
    GraphingY1 = -3;
    RulerAngle = 56;
    GraphingX2 = 8.2f;
    GraphingY2 = -1;
    // Every control beyond the picture stays hidden until a sub-topic's set-up shows its own.
    showSubTopicControls(false, false);
}

void Graphing::showSubTopicControls(bool chart, bool ruler)
{
    vb::skip([&] { MSChart1()->setVisible(chart); });
    // Both spin buttons are shown or hidden together with the two labels.
    for (int i : upDown_.indexes())
        upDown_(i).setVisible(ruler);
    vb::skip([&] { Label1()->setVisible(ruler); });
    vb::skip([&] { Label2()->setVisible(ruler); });
}

void Graphing::beforeDrawing()
{
    // The range is made a non-negative whole number, so x runs from −R to R with R ≥ 0.
    GraphingRange = vb::CInt(std::fabs(double(GraphingRange)));
    // The chart stands over most of the picture, at its left.
    vb::PictureBox* picture = Picture1();
    vb::ChartControl* chart = MSChart1();
    // The chart is sized only when both controls are present. With a picture 600 wide it takes
    // 510, leaving the picture's right part uncovered.
    if (picture && chart)
        chart->setGeometry(0, 0, int(std::lround(picture->width() * 0.85)), picture->height());
}

void Graphing::UpDown1_UpClick(int index)
{
    // Index 0 turns 10 degrees a click; index 1 turns 1 degree.
    turnRuler(index == 0 ? 10.0f : 1.0f);
}

void Graphing::UpDown1_DownClick(int index)
{
    turnRuler(index == 0 ? -10.0f : -1.0f);
}

void Graphing::turnRuler(float degrees)
{
    // No bound here: the drawing folds the angle back when it draws.
    RulerAngle += degrees;
    // The new angle takes effect in the drawing, where DrawPointGradient folds it and writes the
    // folded value back.
    results();
}

void Graphing::createControls(QWidget* form)
{
    // The base creates Picture1 and Panel3D1 first; they are found by name to parent the new
    // controls.
    TopicTemplate::createControls(form);
    auto* picture = form->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
    auto* panel = form->findChild<vb::Panel3D*>(QStringLiteral("Panel3D1"));

    chart_ = new vb::ChartControl(picture);
    chart_->setObjectName(QStringLiteral("MSChart1"));
    chart_->setChartType(vb::ChartType::Line);
    // The chart covers the picture, so a click on it is a click on the picture.
    chart_->Click = [this] { Picture1_Click(); };
    // Hidden until a chart sub-topic's set-up shows it.
    chart_->hide();

    const QFont arial(QStringLiteral("Arial"), 9);
    rotateLabel_ = new vb::Label(panel);
    rotateLabel_->setObjectName(QStringLiteral("Label1"));
    rotateLabel_->setFont(arial);
    rotateLabel_->setText(QStringLiteral("Rotate"));
    rotateLabel_->setGeometry(px(RotateLeft), px(330), px(900), px(375));
    rotateLabel_->hide();
    for (int i = 0; i < 2; ++i) {
        auto* spin = new vb::SpinButton(panel);
        // Named UpDown10 and UpDown11. Each captures its own index, so one pair of handlers serves
        // both.
        spin->setObjectName(QStringLiteral("UpDown1%1").arg(i));
        spin->setGeometry(px(SpinLefts[i]), px(120), px(360), px(855));
        spin->UpClick = [this, i] { UpDown1_UpClick(i); };
        spin->DownClick = [this, i] { UpDown1_DownClick(i); };
        spin->hide();
        // Stored by index so showSubTopicControls and UpDown1 reach both.
        upDown_.add(i, spin);
    }
    angleLabel_ = new vb::Label(panel);
    angleLabel_->setObjectName(QStringLiteral("Label2"));
    angleLabel_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // Holds its own name until the ruler drawing writes the angle into it.
    angleLabel_->setText(QStringLiteral("Label2"));
    angleLabel_->setGeometry(px(AngleLeft), px(330), px(1200), px(375));
    angleLabel_->hide();
}

void Graphing::controlsDestroyed()
{
    TopicTemplate::controlsDestroyed();
    // The pointers are cleared and the spin array emptied, so a later createControls starts
    // afresh.
    chart_ = nullptr;
    upDown_.clear();
    rotateLabel_ = nullptr;
    angleLabel_ = nullptr;
}

vb::ChartControl* Graphing::MSChart1()
{
    return loaded(chart_).data();
}

vb::ControlArray<vb::SpinButton>* Graphing::UpDown1()
{
    return &loaded(upDown_);
}

vb::Label* Graphing::Label1()
{
    return loaded(rotateLabel_).data();
}

vb::Label* Graphing::Label2()
{
    return loaded(angleLabel_).data();
}
