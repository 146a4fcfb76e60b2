#pragma once
// A stand-in topic window for the contents tests, which do not link the topic
// windows: a window of the chapter's name and slot, on the standard form, that
// shows the chapter and the chosen sub-topic. The fixture registers it under
// the chapter's window name.

#include "frame/TopicForm.h"

class PlaceholderTopicWindow : public TopicForm {
public:
    // chapter: 1 to 36, the row of the contents' chapter table.
    explicit PlaceholderTopicWindow(int chapter);

    int TopicSlot() const override { return slot_; }
    void Proc_1() override;
    void results() override;
    void TheoryButton() override;

    // The text shown for the current sub-topic.
    QString shownText();

protected:
    void Form_Load() override;

private:
    int chapter_;
    int slot_;
};

// The stand-in for chapter 1 to 36 (one program-wide window each), or nullptr.
PlaceholderTopicWindow* placeholderTopicWindow(int chapter);
