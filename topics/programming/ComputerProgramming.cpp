/*
 * Runs the ten-row programming chapter. The constructor hands the template one row per sub-topic,
 * and each row joins a heading, a drawing function, its theory text and extra buttons. The button
 * lambdas flip AlternateView or StepTwo, draw new data-type values, ask for a principal, or start
 * and stop Timer1, and most then call results() to redraw. Each tick of Timer1 draws the next
 * seven-segment digit on the For...Next row or the next LED-ring angle on the Do...Until row.
 * Timer1_ exists only between createControls and controlsDestroyed, so code that may run outside
 * that span tests it first.
 */
#include "topics/programming/ComputerProgramming.h"

#include "common/HandlerDrawing.h"
#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "frame/WindowTimer.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/programming/ProgrammingDrawings.h"
#include "topics/programming/ProgrammingHotspots.h"
#include "topics/programming/ProgrammingTheory.h"
#include "windows/HotspotText.h"
#include "windows/SubText.h"

#include <cmath>

namespace {

// These numbers are the zero-based positions of the rows built in rows(). Select...Case is the
// seventh row, so its number is 6.
constexpr int SelectCaseTopic = 6;
constexpr int ForNextTopic = 7;
constexpr int DoUntilTopic = 8;
constexpr int ProceduresTopic = 9;

// The text has 44 characters, and FixedLength runs from 33 to 78, so QString::left returns the
// whole text for any length of 44 or more.
const QString FixedStringSource = QStringLiteral("This string has a fixed number of characters");

} // namespace

ComputerProgramming::ComputerProgramming()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("COMPUTER PROGRAMMING"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = false,
        .resetsOffsetInProc1 = false,
        .triggerRedraws = false })
{
    // The rows' lambdas capture this, so they must not be called after the window is gone.
    setSubTopics(rows());
}

// Buttons and the tick handler use this accessor, not Timer1_, because Timer1_ is null until
// createControls has run.
vb::Timer& ComputerProgramming::Timer1()
{
    return *loaded(Timer1_);
}

void ComputerProgramming::createControls(QWidget* form)
{
    TopicTemplate::createControls(form);
    // Each tick calls Timer1_Timer. The For...Next and Do...Until buttons turn the timer on and
    // off.
    Timer1_ = makeWindowTimer(form, "Timer1", 500, [this] { Timer1_Timer(); });
    // Picture1 is looked up by name among the controls the template made above, so the base
    // createControls call must come first.
    auto* picture = form->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
    picture->MouseDown = [this](int button, int shift, float x, float y) {
        vb::guardEvent([&] { Picture1_MouseDown(button, shift, x, y); });
    };
}

void ComputerProgramming::controlsDestroyed()
{
    TopicTemplate::controlsDestroyed();
    // Form_Deactivate tests this pointer, so it must not keep a timer whose form is gone.
    Timer1_ = nullptr;
}

void ComputerProgramming::resetValues()
{
    Principal = 10000;
    LedAngle = 360;
    // The second trigger's caption goes back to "New Values" on every reset, whatever a row's
    // buttons did to it.
    vb::skip([&] { (*Trigger())(1).setCaption(QStringLiteral("New Values")); });
}

void ComputerProgramming::beforeDrawing()
{
    // Only the Procedures row has clickable code, so only it gets a different tool tip.
    const bool procedures = currentSubTopicNumber() == ProceduresTopic;
    vb::skip([&] {
        Picture1()->setToolTip(
            procedures ? QStringLiteral("Click over code for details.") : QStringLiteral("Click over for details."));
    });
}

void ComputerProgramming::Form_Deactivate()
{
    // A direct test of Timer1_ is used here because the window may be deactivated when it has no
    // controls, which is when Timer1_ is null.
    if (Timer1_)
        Timer1_->setEnabled(false);
}

void ComputerProgramming::NewDataTypeValues()
{
    vb::Randomize();
    // Each random fraction is scaled by the type's largest value and rounded half to even. For
    // example, 0.5 × 255 = 127.5 gives 128.
    ByteValue = uint8_t(vb::roundHalfEven(vb::Rnd() * 255));
    BooleanValue = vb::Rnd() > 0.5;
    IntegerValue = int16_t(vb::roundHalfEven(vb::Rnd() * 32767));
    // The double literal keeps the product in double precision before it is narrowed to 32 bits.
    LongValue = int32_t(vb::roundHalfEven(vb::Rnd() * 2147483647.0));
    vb::Randomize();
    // The scale stays under the largest float, so the conversion to float stays finite.
    SingleValue = float(vb::Rnd() * 3.4E38);
    DoubleValue = vb::Rnd() * 1.79E308;
    CurrencyValue = float(vb::Rnd() * 922337203685478.0);
    DateValue = vb::Now().date();
    VariableString = QStringLiteral("This string of characters can be any length..........");
    // Rnd × 45 + 33 rounds to a length between 33 and 78.
    FixedLength = int16_t(vb::roundHalfEven(vb::Rnd() * 45 + 33));
    FixedString = FixedStringSource.left(FixedLength);
    vb::Randomize();
    VariantNumber = vb::Rnd() * 1.79E308;
    VariantText = QStringLiteral("This string of characters can be any length.");
}

void ComputerProgramming::openPrincipalEntry()
{
    // The entered text goes to InputLabel(0), and InputLabel_Change reads it from there.
    Shared.InputTarget = &(*InputLabel())(0);
    OpenValueEntry(QStringLiteral("Principal Amount."), QStringLiteral("Positive Decimal No."), &(*Trigger())(0));
}

void ComputerProgramming::InputLabel_Change(int index)
{
    (void)index;
    // The magnitude of the entered number; one too large for the amount is
    // refused and the principal kept.
    const double entered = std::fabs(vb::Val(enteredText()));
    // A value that fits a double but not a float is refused. For example, 1e39 becomes infinity as
    // a float, so Principal keeps its old value.
    if (std::isfinite(float(entered)))
        Principal = float(entered);
    // The picture is redrawn whether or not the entry was accepted.
    results();
}

void ComputerProgramming::Trigger_Click(int index)
{
    // The template's click handling and the drawings it reaches use Shared, so this window and its
    // picture are made current before that handling runs.
    Shared.CurrentForm = this;
    Shared.CurrentPicture = Picture1();
    TopicTemplate::Trigger_Click(index);
}

void ComputerProgramming::Timer1_Timer()
{
    drawFromTimerTick(*this, spec().scale, [this] {
        switch (currentSubTopicNumber()) {
        case ForNextTopic: {
            // With StepTwo off, the digits run 0 to 9: drawing 9 stops the timer, then LedCount
            // reaches 10, goes back to 0 and Trigger(1) is enabled again. With StepTwo on, the
            // digits run 0, 2, 4, 6, 8, and the stop comes only from the 10-or-more branch.
            const int digit = LedCount;
            DrawSevenSegmentDigit(digit);
            if (digit == 9)
                Timer1().setEnabled(false);
            LedCount = int16_t(LedCount + (StepTwo ? 2 : 1));
            if (LedCount >= 10) {
                LedCount = 0;
                Timer1().setEnabled(false);
                (*Trigger())(1).setEnabled(true);
            }
            break;
        }
        case DoUntilTopic:
            // The ring is drawn at 360, 315, …, 45. Once 45 is taken down to 0, the angle wraps
            // back to 360, so eight positions repeat until STOP.
            DrawLedRing(LedAngle);
            LedAngle -= 45;
            if (LedAngle <= 0)
                LedAngle = 360;
            break;
        default:
            break;
        }
    });
}

void ComputerProgramming::Picture1_MouseDown(int button, int shift, float x, float y)
{
    (void)button;
    (void)shift;
    // Any open explanation is hidden before this click's hotspots are tried.
    SubText::instance().Hide();
    SubText::instance().ZOrder();
    // This matches spec().scale, so the hotspot coordinates line up with the drawing.
    Shared.DrawScale = 1.28f;
    // Only rows whose testedIn check passes for the current view are tried. The click point goes
    // to ShowHotspotText with each of them.
    for (const ProgrammingHotspot& row : ProgrammingHotspots(currentSubTopicNumber())) {
        if (!row.testedIn(AlternateView))
            continue;
        // ShowHotspotText takes these three by reference, so copies are passed and the table row
        // itself is never changed.
        int16_t top = row.top, width = row.width, height = row.height;
        ShowHotspotText(row.left, vb::ByRef<int16_t>(top), vb::ByRef<int16_t>(width), vb::ByRef<int16_t>(height),
            QString::fromUtf8(row.title), QString::fromUtf8(row.para1), QString::fromUtf8(row.para2), x, y);
    }
}

std::vector<SubTopicSpec> ComputerProgramming::rows()
{
    // One toggle serves rows 0, 2, 3, 4 and 5, so switching the view on one of them also switches
    // it on the others.
    const auto toggleView = extraButton([this] {
        AlternateView = !AlternateView;
        results();
    });
    const auto newValues = extraButton([this] {
        NewDataTypeValues();
        results();
    });
    // This turns a free drawing function that takes the window into the no-argument callback a row
    // expects.
    const auto drawWith = [this](void (*drawing)(ComputerProgramming&)) { return [this, drawing] { drawing(*this); }; };
    const auto theory = [](int subTopic) { return programmingTheory(subTopic); };

    return {
        { .heading = QStringLiteral("Programming Structure."),
            .extras = { toggleView },
            .draw = drawWith(DrawProgrammingStructure),
            .theory = theory(0) },
        { .heading = QStringLiteral("Constant Values."),
            .hidesInputPanel = true,
            .draw = drawWith(DrawConstantValues),
            .theory = theory(1) },
        { .heading = QStringLiteral("Data Types."),
            .setUp = [this] { NewDataTypeValues(); },
            .extras = { toggleView, newValues },
            .draw = drawWith(DrawDataTypes),
            .theory = theory(2) },
        { .heading = QStringLiteral("Data Strings."),
            .extras = { toggleView },
            .draw = drawWith(DrawDataStrings),
            .theory = theory(3) },
        { .heading = QStringLiteral("Working with Character Strings."),
            .extras = { toggleView },
            .draw = drawWith(DrawCharacterStrings),
            .theory = theory(4) },
        { .heading = QStringLiteral("Conditional Branching."),
            .extras = { toggleView },
            .draw = drawWith(DrawConditionalBranching),
            .theory = theory(5) },
        { .heading = QStringLiteral("Select...Case Statement Block."),
            .extras = { extraButton([this] { openPrincipalEntry(); }) },
            .draw = drawWith(DrawSelectCase),
            .theory = theory(SelectCaseTopic) },
        { .heading = QStringLiteral("For...Next Loop."),
            .extras = { extraButton([this] {
                           // Trigger(1) stays disabled until the tick that finishes the count
                           // enables it again.
                           Timer1().setEnabled(true);
                           (*Trigger())(1).setEnabled(false);
                       }),
                extraButton([this] {
                    // Changing the step only changes how far each later tick moves LedCount. The
                    // digit already reached stays.
                    StepTwo = !StepTwo;
                    results();
                }) },
            .draw = drawWith(DrawForNextLoop),
            .theory = theory(ForNextTopic) },
        { .heading = QStringLiteral("Do...Until Loop."),
            .extras = { extraButton("RUN",
                            [this] {
                                Timer1().setEnabled(true);
                                SetTriggerButtons(false, true, false);
                            }),
                extraButton("STOP",
                    [this] {
                        Timer1().setEnabled(false);
                        // Setting the angle back to 360 makes the next RUN start from the full
                        // ring.
                        LedAngle = 360;
                        SetTriggerButtons(true, false, false);
                    }) },
            .draw = drawWith(DrawDoUntilLoop),
            .theory = theory(DoUntilTopic) },
        { .heading = QStringLiteral("Procedures."),
            .extras = { extraButton([this] { results(); }) },
            .draw = drawWith(DrawProcedures),
            .theory = theory(ProceduresTopic) },
    };
}
