#pragma once
// The stand-in for a chapter whose topic window is not built yet: a topic
// window of the chapter's name and slot that shows the chapter and the chosen
// sub-topic, so that every node of the contents opens something.

#include "frame/FrameWindow.h"

#include <QPointer>

class PlaceholderTopicWindow : public FrameWindow {
public:
    // chapter: 1 to 36, the row of the contents' chapter table.
    explicit PlaceholderTopicWindow(int chapter);

    int TopicSlot() const override { return slot_; }
    void Proc_1() override;
    void results() override;
    void TheoryButton() override;

    vb::PictureBox* Picture1() override;
    vb::PictureBox* Calcbox() override;
    vb::Panel3D* Panel3D1() override;
    vb::Panel3D* SSPanel1() override;

    // The text shown for the current sub-topic.
    QString shownText();

protected:
    void createControls(QWidget* form) override;
    void Form_Load() override;

private:
    int chapter_;
    int slot_;
    QPointer<vb::PictureBox> picture_, calc_;
    QPointer<vb::Panel3D> panel_, side_;
};

// The stand-in for chapter 1 to 36 (one program-wide window each), or nullptr.
PlaceholderTopicWindow* placeholderTopicWindow(int chapter);
