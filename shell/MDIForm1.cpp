#include "shell/MDIForm1.h"

#include "common/ToolbarActions.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const char* const kToolTips[7] = {"Print.",        "Copy graphics or text to clipboard.", "Topic notes.", "Show calculations.",
                                  "Show graph.",   "Scale Down",                          "Scale Up"};
}

void MDIForm1::createControls(QWidget* form)
{
    // The form is the main window's top-level widget; inside it a QMainWindow
    // carries the toolbar, menus and the MDI area.
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    main_ = new QMainWindow(form, Qt::Widget);
    layout->addWidget(main_);
    area_ = new QMdiArea(main_);
    main_->setCentralWidget(area_);
    toolbar_ = main_->addToolBar(QStringLiteral("Toolbar1"));
    buttons_.clear();
    for (int i = 1; i <= 7; ++i) {
        QAction* a = toolbar_->addAction(QString::fromUtf8(kToolTips[i - 1]));
        a->setToolTip(QString::fromUtf8(kToolTips[i - 1]));
        QObject::connect(a, &QAction::triggered, form, [this, i] { Toolbar1_ButtonClick(i); });
        buttons_.append(a);
    }
    vb::Window::setMdiArea(area_);
}

void MDIForm1::controlsDestroyed()
{
    buttons_.clear();
    vb::Window::setMdiArea(nullptr);
}

void MDIForm1::LoadContentsList() {}

void MDIForm1::Toolbar1_ButtonClick(int index)
{
    int16_t button = int16_t(index);
    guarded([&] { ToolbarButtonAction(button); });
}

QAction* MDIForm1::Toolbar1Button(int index)
{
    form();
    if (index < 1 || index > buttons_.size())
        return nullptr;
    return buttons_[index - 1];
}

QMainWindow* MDIForm1::mainWindow()
{
    form();
    return main_;
}

QMdiArea* MDIForm1::mdiArea()
{
    form();
    return area_;
}
