#pragma once
// The contents window: the contents tree, a search box over the search texts
// of every topic index, and the list of hits. Its public operation Contents
// turns a topic index into an open topic window on the chosen sub-topic.

#include "platform/ByRef.h"
#include "platform/Controls.h"
#include "platform/Window.h"

#include <QPointer>
#include <array>
#include <cstdint>

namespace vb {
class TreeView;
}
class TopicWindow;

class BrelmarkTreeIndex : public vb::SingleWindow<BrelmarkTreeIndex> {
public:
    BrelmarkTreeIndex()
        : SingleWindow(QStringLiteral("BrelmarkTreeIndex"))
    {
    }

    // Opens the topic of Index when Show is True: shows the chapter's window,
    // stores the sub-topic at its slot and makes it CurrentForm; sets Result
    // to True when Index is no topic or its window is missing. Either way CurrentForm goes to the top
    // left corner. The caller brings it to the front and calls Proc_1.
    void Contents(vb::Integer Index, bool& Result, bool Show);

    // Controls (reaching one loads the window).
    vb::TreeView& TreeView1();
    vb::Label& Label1();
    vb::TextBox& Text1();
    vb::ListBox& List1();

    // The window's own variables (kept while it is closed).
    std::array<int16_t, 39> ChapterEnd {};
    std::array<int16_t, 39> FirstTopic {};
    std::array<int16_t, 39> LastTopic {};
    std::array<QString, 501> IndexLines;
    bool IndexLoaded = false;

    // The window a chapter (1 to 36) opens: the registered topic window of the
    // chapter's name; nullptr (reported) where none is registered.
    static TopicWindow* chapterWindow(int chapter);
    // Chapter 1 to 36 whose topics hold Index, or 0.
    int chapterOf(int Index) const;

    // Folder of the search file; the program's folder unless a test sets another.
    static void setSearchFileFolder(const QString& folder);
    static QString searchFilePath();

    // Handlers (public so that tests and the main window can fire them).
    void Text1_Change();
    void List1_Click();
    void TreeView1_NodeClick(int nodeIndex);

protected:
    bool isMdiChild() const override { return true; }
    bool comesForwardOnClose() const override { return false; }
    void createControls(QWidget* form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Click() override;
    void Form_GotFocus() override;

private:
    void FixContentsSize();
    void OpenNodeTopic(int nodeIndex, bool& Result);
    void fillChapterTable();

    QPointer<vb::TreeView> TreeView1_;
    QPointer<vb::Label> Label1_;
    QPointer<vb::TextBox> Text1_;
    QPointer<vb::ListBox> List1_;
};
