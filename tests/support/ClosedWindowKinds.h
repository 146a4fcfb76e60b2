#pragma once
// Every kind of child window a student closes with its close box, each with
// the way a student opens it: shared by the offscreen and the desktop tests
// (header only: it needs the windows of the whole tutor).

#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/Programming.h"
#include "editors/StatsEditor.h"
#include "frame/TopicForm.h"
#include "platform/Runtime.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <functional>
#include <ostream>
#include <stdexcept>

namespace closed_windows {

constexpr int NumberSystemsNode = 37;
// The editors' entries in the main window's menu.
constexpr int EquationEditorEntry = 0, GraphEditorEntry = 2, StatsEditorEntry = 4, AlgebraEditorEntry = 6,
              ProgrammingEntry = 10;

inline TopicWindow& openTopicThroughContents()
{
    BrelmarkTreeIndex::instance().TreeView1_NodeClick(NumberSystemsNode);
    if (!Shared.CurrentForm)
        throw std::runtime_error("the contents opened no topic");
    return *Shared.CurrentForm;
}

inline vb::Window& openEditor(int entry, vb::Window& editor)
{
    MDIForm1::instance().editor_Click(entry);
    return editor;
}

// The three answers to the programming window's save question, each with a
// program of its own (a saved program is no longer a change).
struct SaveAnswer {
    const char* answer;
    int button;
    bool closes;
    QString program;
};
inline const SaveAnswer saveAnswers[] = {
    { "Yes", vb::vbYes, true, QStringLiteral("START\r\nPRINT 1\r\nFINISH") },
    { "No", vb::vbNo, true, QStringLiteral("START\r\nPRINT 2\r\nFINISH") },
    { "Cancel", vb::vbCancel, false, QStringLiteral("START\r\nPRINT 3\r\nFINISH") },
};

struct Kind {
    const char* name;
    std::function<vb::Window&()> open;
};
// The test framework names a case by its kind.
inline void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

inline const Kind kinds[] = {
    { "Topic", []() -> vb::Window& { return openTopicThroughContents(); } },
    { "Notes",
        []() -> vb::Window& {
            openTopicThroughContents();
            MDIForm1::instance().Toolbar1_ButtonClick(3);
            return Theory::instance();
        } },
    { "Calculations",
        []() -> vb::Window& {
            openTopicThroughContents();
            CalcForm::instance().Show();
            return CalcForm::instance();
        } },
    { "EquationEditor", []() -> vb::Window& { return openEditor(EquationEditorEntry, EquationEditor::instance()); } },
    { "GraphEditor", []() -> vb::Window& { return openEditor(GraphEditorEntry, GraphEditor::instance()); } },
    { "StatsEditor", []() -> vb::Window& { return openEditor(StatsEditorEntry, StatsEditor::instance()); } },
    { "AlgebraEditor", []() -> vb::Window& { return openEditor(AlgebraEditorEntry, AlgebraEditor::instance()); } },
    { "Contents",
        []() -> vb::Window& {
            BrelmarkTreeIndex::instance().Show();
            return BrelmarkTreeIndex::instance();
        } },
    { "TopicWithValueEntryOpen",
        []() -> vb::Window& {
            TopicWindow& topic = openTopicThroughContents();
            dynamic_cast<TopicForm&>(topic).SelectButton_Click(0);
            if (!InputForm::instance().Visible())
                throw std::runtime_error("no value entry opened");
            return topic;
        } },
};

} // namespace closed_windows
