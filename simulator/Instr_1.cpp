#include "simulator/Instr_1.h"

#include "common/BaseTexts.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "simulator/CpuDisplay.h"
#include "simulator/InstructionScreens.h"
#include "simulator/InstructionTheory.h"
#include "simulator/core/HexText.h"
#include "simulator/core/InputRouting.h"
#include "simulator/core/Instructions.h"
#include "simulator/core/Machine.h"
#include "simulator/core/OpCodeTable.h"
#include "simulator/core/Steps.h"
#include "simulator/core/TableClick.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"

#include <QEvent>
#include <QPointer>

namespace {

constexpr float SimulatorScale = 1.28f;
constexpr int16_t SimulatorOffsetX = 30;

const QString TableTip = QStringLiteral("Click mouse over instruction Op-Code.");

// Watches the value entry while it is open: when it closes with the value
// label still empty (the entry was cancelled or left), the label gets back
// the text it had, which still names the value the machine holds.
class CancelledEntryWatch : public QObject {
public:
    CancelledEntryWatch(QWidget* entry, QPointer<vb::Label> label, QString previous)
        : QObject(entry)
        , label_(std::move(label))
        , previous_(std::move(previous))
    {
        entry->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            if (label_ && label_->Caption().isEmpty()) {
                const bool suppressed = Shared.SuppressInput;
                Shared.SuppressInput = true;
                label_->setCaption(previous_);
                Shared.SuppressInput = suppressed;
            }
        }
        return false;
    }

private:
    QPointer<vb::Label> label_;
    QString previous_;
};

// The five prompts and the mnemonic button, in twips: the view-address and
// memory-content buttons stand at the right of the top row; their labels keep
// the free places of the lower row, beside the mnemonic button.
ControlPlaces simulatorPlaces()
{
    return {
        .prompts = { { 120, 120 }, { 1560, 120 }, { 3000, 120 }, { 7560, 120 }, { 9000, 120 } },
        .labels = { { 120, 600 }, { 1560, 600 }, { 3000, 600 }, { 4440, 600 }, { 5880, 600 } },
        .triggers = { { 9000, 600 } },
    };
}

std::vector<SubTopicSpec> simulatorRows(Instr_1& window)
{
    std::vector<SubTopicSpec> rows;
    for (Instruction instruction : AllInstructions) {
        SubTopicSpec row;
        // Every value is hexadecimal; the prompts' captions come from the screens.
        row.prompts.assign(5, PromptSpec { .kind = InputKinds::Hex });
        row.offsetX = SimulatorOffsetX;
        row.draw = [&window, instruction] { DrawInstructionScreen(window, instruction); };
        row.theory = instructionTheory(instruction);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

Instr_1::Instr_1()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("INSTRUCTION SET 1"), .scale = SimulatorScale })
{
    placeControls(simulatorPlaces());
    setSubTopics(simulatorRows(*this));
}

void Instr_1::createControls(QWidget* form)
{
    TopicTemplate::createControls(form);
    (*SelectButton())(ViewAddressPrompt).setCaption(QStringLiteral("Select Addr."));
    (*SelectButton())(MemoryContentPrompt).setCaption(QStringLiteral("Addr. Contents"));
    for (int i : { ViewAddressPrompt, MemoryContentPrompt }) {
        (*SelectButton())(i).show();
        (*InputLabel())(i).show();
    }
    (*Trigger())(0).show();
    Picture1()->MouseDown = [this](int button, int shift, float x, float y) {
        vb::guardEvent([&] { Picture1_MouseDown(button, shift, x, y); });
    };
}

std::optional<Instruction> Instr_1::currentInstruction() const
{
    const int number = currentSubTopicNumber();
    if (number < 0 || number >= int(std::size(AllInstructions)))
        return std::nullopt;
    return AllInstructions[number];
}

void Instr_1::Proc_1()
{
    Show();
    Shared.CurrentForm = this;
    // From here on a failing statement is skipped.
    Shared.ToolbarFlagNotes = true;
    Shared.ToolbarFlagPrint = true;
    Shared.ToolbarFlagCopy = true;
    Shared.ToolbarFlagCalc = false;
    Shared.ToolbarFlagGraph = false;
    simMachine().reset();
    Shared.ModeNumber = simMachine().ModeNumber;
    Shared.CurrentPicture = Picture1();
    Shared.DrawOffsetX = 0;
    if (const std::optional<Instruction> instruction = currentInstruction())
        vb::skip([&] { (*Trigger())(0).setCaption(mnemonic(*instruction)); });
    offerToolbar();
    vb::skip(&Instr_1::results, this);
}

void Instr_1::beforeDrawing()
{
    // The screens caption the prompt buttons of the current window.
    Shared.CurrentForm = this;
    Picture1()->setToolTip(TableTip);
}

void Instr_1::paintChanges(const Redraws& redraws)
{
    // Another window's redraw may have left its own offset and scale.
    usePicture(Picture1(), SimulatorScale, SimulatorOffsetX);
    paintRedraws(redraws);
}

void Instr_1::runInstruction(Instruction instruction)
{
    Machine& machine = simMachine();
    machine.ModeNumber = Shared.ModeNumber;
    paintChanges(execute(machine, instruction));
}

void Instr_1::LDAsub()
{
    runInstruction(Instruction::LDA);
}

void Instr_1::STAsub()
{
    runInstruction(Instruction::STA);
}

void Instr_1::ADCsub()
{
    runInstruction(Instruction::ADC);
}

void Instr_1::ANDsub()
{
    runInstruction(Instruction::AND);
}

bool Instr_1::ANDcalc(QString& Operand)
{
    return ::ANDcalc(simMachine(), Operand);
}

void Instr_1::ORAsub()
{
    runInstruction(Instruction::ORA);
}

bool Instr_1::ORcalc(QString& Operand)
{
    return ::ORcalc(simMachine(), Operand);
}

void Instr_1::EORsub()
{
    runInstruction(Instruction::EOR);
}

bool Instr_1::EORcalc(QString& Operand)
{
    return ::EORcalc(simMachine(), Operand);
}

void Instr_1::CMPsub()
{
    runInstruction(Instruction::CMP);
}

void Instr_1::SBCsub()
{
    runInstruction(Instruction::SBC);
}

void Instr_1::LDXsub()
{
    runInstruction(Instruction::LDX);
}

void Instr_1::LDYsub()
{
    runInstruction(Instruction::LDY);
}

void Instr_1::STXsub()
{
    runInstruction(Instruction::STX);
}

void Instr_1::STYsub()
{
    runInstruction(Instruction::STY);
}

void Instr_1::SelectButton_Click(int index)
{
    // The label is emptied, so that the same value typed again is a change
    // and enters again (an operand moves the counter on each time).
    Shared.SuppressInput = true;
    vb::Label* label = InputLabel()->get(index);
    const QString previous = label ? label->Caption() : QString();
    if (label)
        label->setCaption(QString());
    Shared.HexDigitCount = promptDigitCount(index, Shared.ModeNumber);
    TopicTemplate::SelectButton_Click(index);
    if (label && InputForm::instance().isLoaded())
        new CancelledEntryWatch(InputForm::instance().form(), label, previous);
}

void Instr_1::InputLabel_Change(int index)
{
    if (Shared.SuppressInput)
        return;
    const std::optional<Instruction> instruction = currentInstruction();
    if (!instruction)
        return;
    Machine& machine = simMachine();
    machine.ModeNumber = Shared.ModeNumber;
    // A pasted text can hold what the entry's keys refuse: only its digits count.
    const QString digits = hexDigitsOnly(enteredText());
    const Redraws redraws = enterTypedValue(machine, *instruction, index, digits);
    vb::skip([&] { paintChanges(redraws); });
    // The label shows the digits the entry kept, as the value entry writes them.
    QString shown;
    vb::skip([&] { FormatHexPadded(digits, shown); });
    showDrawnValue(index, shown);
}

void Instr_1::Trigger_Click(int index)
{
    (void)index;
    Shared.CurrentForm = this;
    using Operation = void (Instr_1::*)();
    static constexpr Operation Operations[] = { &Instr_1::LDAsub, &Instr_1::STAsub, &Instr_1::ADCsub, &Instr_1::ANDsub,
        &Instr_1::ORAsub, &Instr_1::EORsub, &Instr_1::CMPsub, &Instr_1::SBCsub, &Instr_1::LDXsub, &Instr_1::LDYsub,
        &Instr_1::STXsub, &Instr_1::STYsub };
    if (const std::optional<Instruction> instruction = currentInstruction())
        (this->*Operations[int(*instruction)])();
}

void Instr_1::Picture1_MouseDown(int button, int shift, float x, float y)
{
    (void)button;
    (void)shift;
    const TableClick click = tableClickAt(x, y, Shared.DrawScale);
    if (!click.onTable)
        return;
    Shared.DrawOffsetX = SimulatorOffsetX;
    Shared.DrawScale = SimulatorScale;
    Shared.ModeNumber = click.row.value_or(Shared.ModeNumber);
    results();
}
