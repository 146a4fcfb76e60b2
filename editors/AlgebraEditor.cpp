#include "editors/AlgebraEditor.h"

#include <QLabel>
#include <QVBoxLayout>

void AlgebraEditor::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
