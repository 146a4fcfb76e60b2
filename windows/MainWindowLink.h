#pragma once
// What the shared windows and the topic-window frame need of the main window,
// which sits above them: its size, its toolbar buttons and docking the sponsor
// window. The main window installs itself at load and removes itself at
// unload; while none is installed (a lone window in a test) the callers leave
// the main window out.

class QAction;
class QWidget;

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // Outer size in twips.
    virtual int mainWidth() = 0;
    virtual int mainHeight() = 0;
    // Toolbar button 1 to 7; nullptr for any other index.
    virtual QAction* toolbarButton(int index) = 0;
    // The main window's top-level widget (its place on the screen).
    virtual QWidget* mainWidget() = 0;
    // Puts the sponsor window in its place over the child-window area.
    virtual void dockSponsorWindow() = 0;
};

void setMainWindowLink(MainWindowLink* link);
// nullptr while no main window is loaded.
MainWindowLink* mainWindowLink();
