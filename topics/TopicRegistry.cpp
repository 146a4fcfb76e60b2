/*
 * Registers each topic window by name with a factory that returns its shared window instance, and
 * gives the template an opener that shows the equation editor and brings it to the front.
 */
#include "topics/TopicRegistry.h"

#include "common/TopicTemplate.h"
#include "common/TopicWindow.h"
#include "editors/EquationEditor.h"
#include "topics/number/NumberSystems.h"

namespace {

template <class T> void add(const char* name)
{
    registerTopicWindow(QString::fromLatin1(name), []() -> TopicWindow& { return vb::Windows::get<T>(); });
}

} // namespace

void registerTopicWindows()
{
    TopicTemplate::setEquationEditorOpener([] {
        EquationEditor::instance().Show();
        EquationEditor::instance().ZOrder();
    });
    add<NumberSystems>("NumberSystems");
}
