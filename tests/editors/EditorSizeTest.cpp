// The editors' client areas: each ends a small margin below its lowest row of
// controls, with no empty band under them (a window whose outer size was
// taken as its inside size had one of 30 to 40 pixels).
#include "editors/AlgebraEditor.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "tests/support/TestSupport.h"

#include <QWidget>
#include <algorithm>
#include <functional>

namespace TEST_FILE {

namespace {

using EditorSizeTest = ProgramTest;

// The distance in pixels from the lowest control shown on the form to the
// form's bottom edge.
int bandBelowControls(vb::Window& window)
{
    QWidget* form = window.form();
    window.Show();
    int lowest = 0;
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(form))
            lowest = std::max(lowest, control->geometry().bottom() + 1);
    return form->height() - lowest;
}

TEST_F(EditorSizeTest, EachEditorEndsJustBelowItsLowestRow)
{
    const std::pair<const char*, std::function<vb::Window&()>> editors[] = {
        { "graph editor", []() -> vb::Window& { return GraphEditor::instance(); } },
        { "statistics editor", []() -> vb::Window& { return StatsEditor::instance(); } },
        { "algebra editor", []() -> vb::Window& { return AlgebraEditor::instance(); } },
    };
    for (const auto& [name, window] : editors) {
        SCOPED_TRACE(name);
        const int band = bandBelowControls(window());
        EXPECT_GE(band, 0);
        EXPECT_LE(band, 16);
    }
}

} // namespace

} // namespace TEST_FILE
