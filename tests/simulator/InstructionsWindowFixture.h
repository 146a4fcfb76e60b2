#pragma once
// The "INSTRUCTIONS and CONTROL" window opened on a sub-topic as the tools
// open it, values typed into the value entry, and its picture read back in
// drawing units (offset 50; scale 1.28, or 1.21 for the chip-select picture).

#include "common/Colours.h"
#include "common/SharedState.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "simulator/Instructions.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TopicRoads.h"
#include "windows/InputForm.h"

#include <QTest>
#include <cmath>

class InstructionsWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // These three outlive every set-up; each test starts them where a fresh process has them.
        w().ReadSelected = false;
        w().RamSelected = false;
        w().ClockPhase = false;
    }

    static Instructions& w() { return Instructions::instance(); }
    static vb::PictureBox& picture() { return *w().Picture1(); }

    static void open(int subTopic) { openSubTopic(w(), subTopic); }
    static void enter(int prompt, const QString& typed) { enterValue(w(), prompt, typed); }

    static void click(int trigger) { QTest::mouseClick((*w().Trigger()).get(trigger), Qt::LeftButton); }

    static PictureReading reading(float scale = 1.28f) { return PictureReading(&picture(), 50, scale); }

    // The last text drawn at (x, y) in drawing units, after the first `since` operations.
    static const vb::PictureOp* textAt(double x, double y, float scale = 1.28f, size_t since = 0)
    {
        return drawn::lastTextAt(&picture(), x + 50, y, scale, 0.5, since);
    }
    static QString textOf(double x, double y, float scale = 1.28f, size_t since = 0)
    {
        const vb::PictureOp* op = textAt(x, y, scale, since);
        return op ? op->text : drawn::noText();
    }
    // The value cells of the signal table: RD, WR, CE1, CE2 and the clock ("-" for none).
    static QString signalCells(size_t since = 0)
    {
        QString out;
        for (int row = 0; row < 5; ++row) {
            const vb::PictureOp* cell = textAt(460, 114 + 15 * row, 1.28f, since);
            out += cell ? cell->text : QStringLiteral("-");
        }
        return out;
    }
    static bool drawnIn(const vb::PictureOp* op, int colour) { return op && op->colour == penColour(colour); }

    // Filled boxes drawn after `since` operations: corner and size in drawing units.
    struct Drawn {
        double x, y, width, height;
        int colour;
    };
    static std::vector<Drawn> filledBoxesSince(size_t since, float scale)
    {
        std::vector<Drawn> out;
        const auto& log = picture().log();
        for (size_t i = since; i < log.size(); ++i) {
            const vb::PictureOp& op = log[i];
            if (op.kind != vb::PictureOp::Kind::FilledBox)
                continue;
            int colour = -1;
            for (int c = 0; c < 16; ++c)
                if (op.colour == penColour(c))
                    colour = c;
            out.push_back(
                { op.p1.x() - 50, op.p1.y() / scale, op.p2.x() - op.p1.x(), (op.p2.y() - op.p1.y()) / scale, colour });
        }
        return out;
    }
    static bool hasFilledBox(
        const std::vector<Drawn>& boxes, double x, double y, double width, double height, int colour)
    {
        for (const Drawn& box : boxes)
            if (std::fabs(box.x - x) < 0.01 && std::fabs(box.y - y) < 0.02 && std::fabs(box.width - width) < 0.01
                && std::fabs(box.height - height) < 0.02 && box.colour == colour)
                return true;
        return false;
    }

    static QString label(int i) { return (*w().InputLabel())(i).Caption(); }

    MessageRecorder messages;
};
