#pragma once
// The "INSTRUCTION SET 1" window opened on a sub-topic with a fresh process
// machine, values entered through the value entry's OK button, presses on the
// picture, and lookups of what its screens printed (drawing positions: the
// screens' offset of 30 and scale 1.28 applied here).

#include "common/Colours.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "simulator/Instr_1.h"
#include "simulator/core/Machine.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TopicRoads.h"
#include "windows/InputForm.h"

#include <QTest>
#include <algorithm>
#include <cmath>

class Instr1WindowTest : public ProgramTest {
protected:
    static constexpr double ScreenOffset = 30;

    void SetUp() override
    {
        ProgramTest::SetUp();
        simMachine() = Machine();
    }
    void TearDown() override
    {
        simMachine() = Machine();
        ProgramTest::TearDown();
    }

    static Instr_1& w() { return Instr_1::instance(); }
    static vb::PictureBox& picture() { return *w().Picture1(); }
    static Machine& machine() { return simMachine(); }

    static void open(int subTopic) { openSubTopic(w(), subTopic); }
    static void enter(int prompt, const QString& typed) { enterValue(w(), prompt, typed); }

    static void pressMnemonic() { QTest::mouseClick((*w().Trigger()).get(0), Qt::LeftButton); }

    static void press(float x, float y) { w().Picture1_MouseDown(1, 0, x, y); }

    // A drawing position on the picture.
    static QPointF onPicture(double x, double y)
    {
        return QPointF(x + ScreenOffset, std::round(y * drawn::TopicScale));
    }

    // The last text printed at drawing position (x, y), after the first
    // `since` operations of the log; null when none.
    static const vb::PictureOp* textAt(double x, double y, size_t since = 0)
    {
        return drawn::lastTextAt(&picture(), x + ScreenOffset, y, drawn::TopicScale, 0.5, since);
    }
    static QString textOf(double x, double y)
    {
        return drawn::lastTextOf(&picture(), x + ScreenOffset, y, drawn::TopicScale, 0.5);
    }

    // The register boxes' value texts.
    static QString accumulatorShown() { return textOf(80, 37); }
    static QString counterShown() { return textOf(310, 44); }
    // The memory view's highlighted row: its address and content ("" for none).
    static std::pair<QString, QString> highlightedRow()
    {
        for (int k = 21; k >= 0; --k) {
            const vb::PictureOp* address = textAt(520, 50 + 11 * k);
            if (address && address->colour == paletteColour(11)) {
                const vb::PictureOp* content = textAt(570, 50 + 11 * k);
                return { address->text, content ? content->text : QString() };
            }
        }
        return {};
    }
    // The digits the flag cells show last, N V B D I Z C.
    static QString shownFlags()
    {
        QString digits;
        for (int x : { 273, 293, 333, 353, 373, 393, 413 })
            digits += textOf(x, 137);
        return digits;
    }
    static QString machineFlags()
    {
        const Machine& m = machine();
        QString digits;
        for (bool flag : { m.SimFlagN, m.SimFlagV, m.SimFlagB, m.SimFlagD, m.SimFlagI, m.SimFlagZ, m.SimFlagC })
            digits += flag ? QLatin1Char('1') : QLatin1Char('0');
        return digits;
    }

    // The marked row's band: the filled box drawn with the not-xor pen.
    static std::vector<vb::PictureOp> bands()
    {
        std::vector<vb::PictureOp> out;
        for (const vb::PictureOp& op : picture().ops(vb::PictureOp::Kind::FilledBox))
            if (op.drawMode == vb::DrawMode::NotXorPen)
                out.push_back(op);
        return out;
    }

    static QString prompt(int i) { return (*w().SelectButton())(i).Caption(); }
    static bool promptShown(int i) { return !(*w().SelectButton())(i).isHidden(); }
    static QString label(int i) { return (*w().InputLabel())(i).Caption(); }

    MessageRecorder messages;
};
