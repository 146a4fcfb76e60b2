#pragma once
// The stand-in for a chapter whose topic window is not built yet: a topic
// window of the chapter's name and slot, on the standard form, that shows the
// chapter and the chosen sub-topic, so that every node of the contents opens
// something. The contents opens it only for the chapters on the not-built
// list; a built window that is not registered is a fault, not a stand-in.

#include "frame/TopicForm.h"

#include <QStringList>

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

// The windows of the contents' chapters that are not built yet, by name. Each
// issue that builds one takes its name off; the registry test keeps the list
// and the registered windows apart.
const QStringList& windowsNotBuiltYet();
bool windowNotBuiltYet(const QString& name);
