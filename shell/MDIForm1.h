#pragma once
// The main window: the multiple-document area in which every other window of
// the tutor opens, its menus and the seven-button toolbar. Its load performs
// the whole start-up.

#include "platform/Controls.h"
#include "platform/Window.h"
#include "windows/MainWindowLink.h"

#include <QAction>
#include <QMargins>
#include <QMenu>
#include <QPointer>
#include <functional>

class QMainWindow;
class QMdiArea;
class QToolBar;

class MDIForm1 : public vb::SingleWindow<MDIForm1>, public MainWindowLink {
public:
    MDIForm1()
        : SingleWindow(QStringLiteral("MDIForm1"))
    {
    }
    ~MDIForm1() override;

    // Public operations.
    void LoadContentsList();
    void Toolbar1_ButtonClick(int index);

    // Menu commands; the index is the entry's control index.
    void editor_Click(int Index);
    void ChartSubMenu_Click(int Index);
    void ContentsMenu_Click();
    void CasWindows_Click(int Index);
    void InfoSubMenu_Click(int Index);
    void SearchBack_Click();
    void SearchForward_Click();

    // Window events (the platform calls them; tests fire them directly).
    void MDIForm_Click();
    void MDIForm_Resize();

    // "Cascade Windows": the open child windows in a staircase.
    void cascadeChildWindows();

    // Once the window manager has framed the main window: the whole frame in
    // the screen's available area.
    void fitToFrame();

    // Toolbar button 1 to 7 (visibility and tool tip); nullptr for other indexes.
    QAction* Toolbar1Button(int index);
    QMainWindow* mainWindow();

    // The link the windows below reach the main window through.
    int mainWidth() override { return Width(); }
    int mainHeight() override { return Height(); }
    QAction* toolbarButton(int index) override { return Toolbar1Button(index); }
    void dockSponsorWindow() override;
    QWidget* mainWidget() override { return form(); }
    QMdiArea* mdiArea();

    // Menu controls by their control names.
    vb::ControlArray<QAction>& editor() { return loaded(editor_); }
    vb::ControlArray<QAction>& ChartSubMenu() { return loaded(ChartSubMenu_); }
    vb::ControlArray<QAction>& CasWindows() { return loaded(CasWindows_); }
    vb::ControlArray<QAction>& InfoSubMenu() { return loaded(InfoSubMenu_); }
    QMenu* WinMenu() { return loaded(WinMenu_); }
    // The top-level menu entries, left to right.
    QList<QAction*> topLevelMenus();

    // The "Window" menu's list of open child windows, rebuilt each time the
    // menu opens (and by this call).
    void rebuildWindowList();
    QList<QAction*> windowListActions() const;

    // Ending the process: the start-up installs the event loop's quit; tests
    // see only that the end was asked for.
    void setEndProcess(std::function<void()> end) { endProcess_ = std::move(end); }
    bool endRequested() const { return endRequested_; }

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void buildMenus();
    static void fitToScreen(QWidget* form, QMargins frame);
    void buildToolbar();
    void endProcess();

    QPointer<QMainWindow> main_;
    QPointer<QMdiArea> area_;
    QPointer<QToolBar> toolbar_;
    QPointer<QMenu> WinMenu_;
    QList<QPointer<QAction>> buttons_;
    QList<QPointer<QAction>> windowList_;
    vb::ControlArray<QAction> editor_, ChartSubMenu_, CasWindows_, InfoSubMenu_;
    std::function<void()> endProcess_;
    bool endRequested_ = false;
    bool fittedToFrame_ = false;
    bool fittingToFrame_ = false;
};
