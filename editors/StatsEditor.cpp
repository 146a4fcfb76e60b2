#include "editors/StatsEditor.h"

#include <QLabel>
#include <QVBoxLayout>

void StatsEditor::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
