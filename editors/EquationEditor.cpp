#include "editors/EquationEditor.h"

#include <QLabel>
#include <QVBoxLayout>

void EquationEditor::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
