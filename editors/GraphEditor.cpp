#include "editors/GraphEditor.h"

#include <QLabel>
#include <QVBoxLayout>

void GraphEditor::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
