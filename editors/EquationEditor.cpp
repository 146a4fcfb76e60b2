#include "editors/EquationEditor.h"

#include "frame/TopicFrame.h"

#include <QLabel>
#include <QVBoxLayout>

void EquationEditor::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}

void EquationEditor::Form_Load()
{
    setCaption(QStringLiteral("EQUATION EDITOR"));
}

// The editor draws unscaled and offers none of a topic window's toolbar
// buttons; the topic window's own activation shows them again.
void EquationEditor::Form_Activate()
{
    PrepareEditorWindow();
}
