#pragma once
// The main window: the multiple-document area in which every other window of
// the tutor opens, its menus and the seven-button toolbar. Its load performs
// the whole start-up.

#include "platform/Window.h"

#include <QPointer>

class QAction;
class QMainWindow;
class QMdiArea;
class QToolBar;

class MDIForm1 : public vb::SingleWindow<MDIForm1> {
public:
    MDIForm1() : SingleWindow(QStringLiteral("MDIForm1")) {}

    // Public operations.
    void LoadContentsList();
    void Toolbar1_ButtonClick(int index);

    // Toolbar button 1 to 7 (visibility and tool tip); nullptr for other indexes.
    QAction* Toolbar1Button(int index);
    QMainWindow* mainWindow();
    QMdiArea* mdiArea();

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    QPointer<QMainWindow> main_;
    QPointer<QMdiArea> area_;
    QPointer<QToolBar> toolbar_;
    QList<QPointer<QAction>> buttons_;
};
