// The "INSTRUCTION SET 1" window in every addressing mode of every
// instruction: a press in each row's band and between rows, hexadecimal and
// hostile texts through every shown prompt by the student's roads and
// straight into the value labels, and the mnemonic button pressed after each.
// The machine must stay one the screens can show: two-digit registers after
// a redraw, a mode the instruction has, and the window still redrawing.
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "shell/UnlistedTopicWindows.h"
#include "simulator/Instr_1.h"
#include "simulator/core/HexText.h"
#include "simulator/core/Machine.h"
#include "simulator/core/OpCodeTable.h"

#include <QTest>
#include <cstdio>

namespace TEST_FILE {

namespace {

// Texts a hexadecimal prompt meets besides the hostile decimal ones: the
// largest four- and eight-digit values, a compare operand above 7FFFh, a
// carry out of FFh, and a run of digits longer than any register.
const QStringList HexTexts = { QStringLiteral("FFFF"), QStringLiteral("FFFFFFFF"), QStringLiteral("8000"),
    QStringLiteral("FF"), QStringLiteral("80"), QStringLiteral("0"), QStringLiteral("2710"), QStringLiteral("2711"),
    QStringLiteral("123456789ABCDEF0123"), QStringLiteral("ab") };

constexpr Road Roads[] = { Road::TypedThenOk, Road::Keypad, Road::TypedThenEnter, Road::DeleteThenEnter, Road::Pasted };

class Instr1RobustnessTest : public TopicsTest {
protected:
    static Instr_1& w() { return Instr_1::instance(); }

    void check(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        const QStringList broken = brokenNumberTexts(w(), messages.messages());
        EXPECT_TRUE(broken.isEmpty()) << "shows \"" << broken.join(QStringLiteral("\", \"")).toStdString() << '"';
        EXPECT_TRUE(messages.messages().empty()) << "the simulator shows no message";
        messages.clear();
    }

    // What every redraw leaves: registers of two digits and a present row marked.
    void checkRedrawn(Instruction instruction, const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        w().results();
        const Machine& m = simMachine();
        EXPECT_EQ(m.SimAccumulator.size(), 2);
        EXPECT_LE(hexValue(m.SimXRegister), 255);
        EXPECT_LE(hexValue(m.SimYRegister), 255);
        EXPECT_GE(Shared.ModeNumber, 1);
        EXPECT_LE(Shared.ModeNumber, 8);
        EXPECT_FALSE(opCode(instruction, Shared.ModeNumber).isEmpty());
        EXPECT_EQ(w().Picture1()->DrawMode(), vb::DrawMode::CopyPen);
    }

    void pressMnemonic(const QString& after)
    {
        QTest::mouseClick((*w().Trigger()).get(0), Qt::LeftButton);
        check(QStringLiteral("mnemonic after ") + after);
    }

    MessageRecorder messages;
};

TEST_F(Instr1RobustnessTest, EveryModeOfEveryInstructionTakesAnyTextAndRuns)
{
    int ordinal = 0;
    int entries = 0;
    for (int subTopic = 0; subTopic < subTopicCount(w()); ++subTopic) {
        const Instruction instruction = AllInstructions[subTopic];
        for (int row = 1; row <= 8; ++row) {
            SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << " row " << row);
            openOnSubTopic(w(), subTopic);
            // Inside the row's band, then just below it (between two rows).
            w().Picture1_MouseDown(1, 0, 200, float(212 + 10 * row) * 1.28f);
            check(QStringLiteral("row pressed"));
            const int32_t mode = Shared.ModeNumber;
            w().Picture1_MouseDown(1, 0, 200, float(216.5 + 10 * row) * 1.28f);
            EXPECT_EQ(Shared.ModeNumber, mode) << "between rows";

            for (int prompt = 0; prompt < TopicForm::PromptCount; ++prompt) {
                if (!offered(w().SelectButton(), prompt))
                    continue;
                const QString hex = HexTexts[ordinal % HexTexts.size()];
                const QString hostile = hostileTexts()[ordinal % hostileTexts().size()];
                const Road road = Roads[ordinal % std::size(Roads)];
                ++ordinal;
                for (const QString& text : { hex, hostile }) {
                    EXPECT_TRUE(enterByRoad(w(), prompt, text, road, 1));
                    ++entries;
                    const QString step = QStringLiteral("prompt %1, \"%2\" %3").arg(prompt).arg(text, roadName(road));
                    check(step);
                    pressMnemonic(step);
                }
                // Straight into the label, past the entry's keys.
                w().SelectButton_Click(prompt);
                ASSERT_TRUE(InputForm::instance().isLoaded());
                InputForm::instance().InputValue().setText(hostile);
                Shared.InputTarget->setCaption(hostile);
                InputForm::instance().Unload();
                ++entries;
                check(QStringLiteral("prompt %1, \"%2\" into its label").arg(prompt).arg(hostile));
                pressMnemonic(QStringLiteral("a label write"));
            }
            checkRedrawn(instruction, QStringLiteral("after the entries"));
            EXPECT_TRUE(stillAnswers(w()));
            EXPECT_TRUE(controlsInsideWindow(w()));
        }
    }
    std::printf("Instr_1: %d rows pressed, %d values entered\n", subTopicCount(w()) * 8, entries);
}

} // namespace

} // namespace TEST_FILE
