#pragma once
// A stand-in topic window for the contents tests, which do not link the topic
// windows: a window of the chapter's name and slot, on the standard form, that
// shows the chapter and the chosen sub-topic. The fixture registers it under
// the chapter's window name.

#include "common/SharedState.h"
#include "frame/TopicForm.h"
#include "platform/PictureBox.h"
#include "shell/ContentsTree.h"

#include <array>
#include <utility>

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

inline PlaceholderTopicWindow::PlaceholderTopicWindow(int chapter)
    : TopicForm(QString::fromUtf8(contentsChapters()[size_t(chapter - 1)].window))
    , chapter_(chapter)
    , slot_(contentsChapters()[size_t(chapter - 1)].topicSlot)
{
}

inline void PlaceholderTopicWindow::Form_Load()
{
    setCaption(QString::fromUtf8(contentsChapters()[size_t(chapter_ - 1)].caption));
}

inline QString PlaceholderTopicWindow::shownText()
{
    const ContentsChapter& c = contentsChapters()[size_t(chapter_ - 1)];
    int sub = -1;
    vb::skip([&] { sub = Shared.SubTopic(slot_); });
    const QString topic = sub >= 0 && sub < int(c.topics.size()) ? QString::fromUtf8(c.topics[size_t(sub)]) : QString();
    return QString::fromUtf8(c.caption) + QStringLiteral(" : ") + topic;
}

inline void PlaceholderTopicWindow::Proc_1()
{
    Shared.CurrentForm = this;
    Shared.ToolbarFlagPrint = true;
    Shared.ToolbarFlagCopy = true;
    Shared.ToolbarFlagNotes = false;
    Shared.ToolbarFlagCalc = false;
    Shared.ToolbarFlagGraph = false;
    offerToolbar();
    vb::skip(&PlaceholderTopicWindow::results, this);
}

inline void PlaceholderTopicWindow::results()
{
    Shared.SuppressInput = false;
    Shared.CurrentPicture = Picture1();
    Shared.DrawOffsetX = 0;
    Shared.DrawScale = 1.0f;
    Picture1()->Cls();
    Panel3D1()->setCaption(shownText());
    Shared.SuppressInput = true;
}

inline void PlaceholderTopicWindow::TheoryButton()
{
    Shared.CurrentForm = this;
    Shared.TheoryText1.clear();
    Shared.TheoryText2.clear();
    Shared.TheoryText3.clear();
    Shared.TheoryText4.clear();
}

namespace placeholder_windows {

// One window class per chapter, so that each stand-in is its own program-wide
// window in the window registry.
template <int Chapter> class PlaceholderFor : public PlaceholderTopicWindow {
public:
    PlaceholderFor()
        : PlaceholderTopicWindow(Chapter)
    {
    }
};

using Accessor = PlaceholderTopicWindow& (*)();

template <size_t... I> constexpr std::array<Accessor, sizeof...(I)> makeAccessors(std::index_sequence<I...>)
{
    return { { []() -> PlaceholderTopicWindow& { return vb::Windows::get<PlaceholderFor<int(I) + 1>>(); }... } };
}

inline constexpr auto accessors = makeAccessors(std::make_index_sequence<ChapterCount>());

} // namespace placeholder_windows

// The stand-in for chapter 1 to 36 (one program-wide window each), or nullptr.
inline PlaceholderTopicWindow* placeholderTopicWindow(int chapter)
{
    if (chapter < 1 || chapter > ChapterCount)
        return nullptr;
    return &placeholder_windows::accessors[size_t(chapter - 1)]();
}
