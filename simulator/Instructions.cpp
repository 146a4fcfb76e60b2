#include "simulator/Instructions.h"

#include "common/BaseTexts.h"
#include "common/DrawingTarget.h"
#include "common/HandlerDrawing.h"
#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "frame/WindowTimer.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"
#include "simulator/ControlDrawings.h"
#include "simulator/ControlTheory.h"
#include "simulator/core/ControlLogic.h"
#include "windows/InputKinds.h"

namespace {

constexpr int TimerInterval = 1000;

const QString DefaultRegisterA = QStringLiteral("10101111");
const QString DefaultOperand = QStringLiteral("11010001");
const QString DefaultCode = QStringLiteral("00");
const QString DefaultAccumulator = QStringLiteral("00000000");
const QString DefaultChipAddress = QStringLiteral("10110101");

// The prompts and labels at the frame's row; the four extra buttons from the
// right, index 0 the rightmost.
ControlPlaces controlWindowPlaces()
{
    return { .triggers = { { 9000, 600 }, { 7560, 600 }, { 6120, 600 }, { 4680, 600 } } };
}

// A label of eight binary digits: the text read as a whole number, padded.
std::function<QString()> binaryLabel(const QString& value)
{
    return [&value] {
        QString out;
        PadBinary8(int32_t(vb::Val(value)), out);
        return out;
    };
}

PromptSpec binaryPrompt(const char* caption, const QString& value)
{
    return {
        .caption = caption, .kind = InputKinds::Binary, .format = LabelFormat::Custom, .formatter = binaryLabel(value)
    };
}

std::array<std::optional<ExtraButtonSpec>, TopicForm::TriggerCount> codeButtons()
{
    return { extraButton("Code 00"), extraButton("Code 01"), extraButton("Code 10"), extraButton("Code 11") };
}

} // namespace

Instructions::Instructions()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("INSTRUCTIONS and CONTROL"), .scale = ControlScale })
{
    placeControls(controlWindowPlaces());
    setSubTopics({
        {
            .heading = QStringLiteral("Instruction Register."),
            .prompts = { binaryPrompt("Register A", RegisterA), binaryPrompt("Operand", Operand) },
            .extras = codeButtons(),
            .offsetX = ControlOffsetX,
            .draw = [this] { DrawInstructionRegister(*this); },
            .theory = controlTheory(RegisterTopic),
        },
        {
            .heading = QStringLiteral("Instruction Decoder."),
            .extras = codeButtons(),
            .offsetX = ControlOffsetX,
            .draw = [this] { DrawInstructionDecoder(*this); },
            .theory = controlTheory(DecoderTopic),
        },
        {
            .heading = QStringLiteral("Control Signals."),
            .extras = { extraButton("Read/Write"), extraButton("Select Chip"), extraButton("Clock") },
            .offsetX = ControlOffsetX,
            .draw = [this] { DrawControlSignals(*this); },
            .theory = controlTheory(ControlTopic),
        },
        {
            .heading = QStringLiteral("Chip Select."),
            .prompts = { binaryPrompt("8-bit Address", ChipAddress) },
            .offsetX = ControlOffsetX,
            .scale = ChipSelectScale,
            .draw = [this] { DrawChipSelect(*this); },
            .theory = controlTheory(ChipSelectTopic),
        },
    });
}

void Instructions::createControls(QWidget* form)
{
    TopicTemplate::createControls(form);
    Timer1_ = makeWindowTimer(form, "Timer1", TimerInterval, [this] { Timer1_Timer(); });
    Timer2_ = makeWindowTimer(form, "Timer2", TimerInterval, [this] { Timer2_Timer(); });
}

void Instructions::controlsDestroyed()
{
    TopicTemplate::controlsDestroyed();
    Timer1_ = nullptr;
    Timer2_ = nullptr;
}

vb::Timer& Instructions::Timer1()
{
    return *loaded(Timer1_);
}

vb::Timer& Instructions::Timer2()
{
    return *loaded(Timer2_);
}

void Instructions::resetValues()
{
    RegisterA = DefaultRegisterA;
    Operand = DefaultOperand;
    OperationCode = DefaultCode;
    Accumulator = DefaultAccumulator;
    ChipAddress = DefaultChipAddress;
}

void Instructions::setTimers(bool first, bool second)
{
    // Timer1 first: after an activation it is the one that ticks first.
    if (Timer1_)
        Timer1_->setEnabled(first);
    if (Timer2_)
        Timer2_->setEnabled(second);
}

void Instructions::Form_Activate()
{
    TopicTemplate::Form_Activate();
    setTimers(true, true);
}

void Instructions::Form_Deactivate()
{
    setTimers(false, false);
}

bool Instructions::takeInput(int index)
{
    // The typed text, not the label: padded or cut to its last eight characters.
    const QString digits = lastEightDigits(enteredText());
    // The label shows the value held, not the entry's own writing of the text
    // (which caps a long run of digits, and writes no number for some texts).
    switch (currentSubTopicNumber()) {
    case RegisterTopic:
        if (index == 0)
            RegisterA = digits;
        else if (index == 1)
            Operand = digits;
        else
            return true;
        showDrawnValue(index, digits);
        return true;
    case ChipSelectTopic:
        // Only the bit cells change at once; the ticks show the chosen chip.
        if (index == 0) {
            ChipAddress = digits;
            showDrawnValue(index, digits);
            DrawAddressBits();
        }
        return false;
    default:
        return true;
    }
}

namespace {

enum class InstructionsDrawing { FromTick, FromHandler };

// Draws on this window's own picture at a scale and the simulator's offset,
// wherever another window's redraw left the current picture: from a timer
// tick, which puts back the placement it found, or from the student's button.
void drawOnInstructionsPicture(
    Instructions& window, InstructionsDrawing from, float scale, const std::function<void()>& draw)
{
    const auto placed = [&] {
        usePicture(window.Picture1(), scale, ControlOffsetX);
        draw();
    };
    if (from == InstructionsDrawing::FromTick)
        drawFromTimerTick(window, scale, placed);
    else
        drawFromHandler(window, scale, placed);
}

} // namespace

void Instructions::DrawAddressBits()
{
    AddressBit = addressBits(ChipAddress);
    // Also before any tick has placed the chip-select picture: the cells land
    // on the figure, and the placement found is put back.
    drawOnInstructionsPicture(
        *this, InstructionsDrawing::FromTick, ChipSelectScale, [this] { drawAddressBitCells(AddressBit); });
}

void Instructions::Trigger_Click(int index)
{
    Shared.CurrentForm = this;
    if (currentSubTopicNumber() == ControlTopic) {
        // The selections show at the next falling edge of the clock; nothing is redrawn.
        switch (index) {
        case 0:
            OperationCode = QStringLiteral("R");
            ReadSelected = !ReadSelected;
            break;
        case 1:
            OperationCode = QStringLiteral("S");
            RamSelected = !RamSelected;
            break;
        case 2:
            OperationCode = QStringLiteral("C");
            // Another window's redraw may have moved the placement since.
            drawOnInstructionsPicture(
                *this, InstructionsDrawing::FromHandler, ControlScale, [this] { drawClockButtonLines(); });
            break;
        default:
            break;
        }
        return;
    }
    static const QString Codes[]
        = { QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("10"), QStringLiteral("11") };
    if (index < 0 || index >= int(std::size(Codes)))
        return;
    OperationCode = Codes[index];
    results();
}

namespace {

void handOver(vb::Timer* first, vb::Timer* second, WindowTimer enabled)
{
    if (first)
        first->setEnabled(enabled == WindowTimer::Timer1);
    if (second)
        second->setEnabled(enabled == WindowTimer::Timer2);
}

} // namespace

void Instructions::Timer1_Timer()
{
    if (!isLoaded())
        return;
    const TickOutcome outcome = tickOutcome(WindowTimer::Timer1, currentSubTopicNumber());
    if (outcome.work == TickWork::HighlightDevice) {
        vb::skip([&] {
            drawOnInstructionsPicture(
                *this, InstructionsDrawing::FromTick, ChipSelectScale, [this] { highlightChosenDevice(AddressBit); });
        });
    }
    // The hand-over is the tick's last step.
    handOver(Timer1_, Timer2_, outcome.enabledAfter);
}

void Instructions::Timer2_Timer()
{
    if (!isLoaded())
        return;
    const TickOutcome outcome = tickOutcome(WindowTimer::Timer2, currentSubTopicNumber());
    if (outcome.work == TickWork::ClockStep) {
        vb::skip([&] {
            drawOnInstructionsPicture(
                *this, InstructionsDrawing::FromTick, ControlScale, [this] { drawClockStep(*this); });
        });
    } else if (outcome.work == TickWork::RestoreDevices) {
        vb::skip([&] {
            drawOnInstructionsPicture(
                *this, InstructionsDrawing::FromTick, ChipSelectScale, [this] { restoreDevices(AddressBit); });
        });
    }
    handOver(Timer1_, Timer2_, outcome.enabledAfter);
}
