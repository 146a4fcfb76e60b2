#include "shell/SponsorWebSite.h"

#include <QLabel>
#include <QVBoxLayout>

void SponsorWebSite::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
