#pragma once
// A topic window for tests: every named control of the frame, a slot and a
// name of the test's choosing, and counters of the public operations.

#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "frame/FrameWindow.h"
#include "platform/PictureBox.h"

#include <QPointer>

class FakeTopicWindow : public FrameWindow {
public:
    explicit FakeTopicWindow(const QString& name = QStringLiteral("FakeTopic"), int slot = 60)
        : FrameWindow(name)
        , slot_(slot)
    {
    }

    int TopicSlot() const override { return slot_; }
    void Proc_1() override
    {
        ++proc1Calls;
        Shared.CurrentForm = this;
        Shared.ToolbarFlagPrint = true;
        Shared.ToolbarFlagNotes = true;
        SaveToolbarMask(slot_);
        ShowTopicWindow(Shared.ToolbarMask(slot_));
        results();
    }
    void results() override { ++resultsCalls; }

    vb::PictureBox* Picture1() override { return form(), picture_.data(); }
    vb::PictureBox* Calcbox() override { return form(), calc_.data(); }
    vb::Panel3D* Panel3D1() override { return form(), panel_.data(); }
    vb::Panel3D* SSPanel1() override { return form(), side_.data(); }
    vb::ControlArray<vb::CommandButton>* SelectButton() override { return form(), &select_; }
    vb::ControlArray<vb::Label>* InputLabel() override { return form(), &labels_; }
    vb::ControlArray<vb::CommandButton>* Trigger() override { return form(), &trigger_; }

    int proc1Calls = 0;
    int resultsCalls = 0;

protected:
    void createControls(QWidget* form) override
    {
        picture_ = new vb::PictureBox(form);
        calc_ = new vb::PictureBox(form);
        calc_->hide();
        panel_ = new vb::Panel3D(form);
        panel_->setGeometry(4, 0, 400, 60);
        side_ = new vb::Panel3D(form);
        for (int i = 0; i < 4; ++i) {
            auto* b = new vb::CommandButton(panel_);
            b->setCaption(QStringLiteral("Prompt %1").arg(i));
            select_.add(i, b);
            labels_.add(i, new vb::Label(panel_));
        }
        for (int i = 0; i < 3; ++i)
            trigger_.add(i, new vb::CommandButton(form));
    }

private:
    int slot_;
    QPointer<vb::PictureBox> picture_, calc_;
    QPointer<vb::Panel3D> panel_, side_;
    vb::ControlArray<vb::CommandButton> select_, trigger_;
    vb::ControlArray<vb::Label> labels_;
};

// Program-wide instances of fakes with the names the tests need.
class FakeGraphEditor : public FakeTopicWindow {
public:
    FakeGraphEditor()
        : FakeTopicWindow(QStringLiteral("GraphEditor"), 119)
    {
    }
};
class FakePercentages : public FakeTopicWindow {
public:
    FakePercentages()
        : FakeTopicWindow(QStringLiteral("Percentages"), 60)
    {
    }
};
class FakeRatio : public FakeTopicWindow {
public:
    FakeRatio()
        : FakeTopicWindow(QStringLiteral("Ratio"), 61)
    {
    }
};
