#include "shell/MDIForm1.h"

#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/ToolbarActions.h"
#include "frame/TopicFrame.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"
#include "platform/WorkspacePlacement.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsStepping.h"
#include "shell/Copy_right.h"
#include "shell/HelpTexts.h"
#include "shell/ProgramIcon.h"
#include "shell/SponsorWebSite.h"
#include "shell/ToolbarIcons.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/Plotform.h"
#include "windows/SubText.h"
#include "windows/Theory.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const char* const kToolTips[7] = { "Print.", "Copy graphics or text to clipboard.", "Topic notes.",
    "Show calculations.", "Show graph.", "Scale Down", "Scale Up" };

// One entry of a menu control array; "-" is a separator line.
struct MenuEntry {
    int index;
    const char* caption;
};

const MenuEntry kEditorEntries[] = {
    { 0, "Equation Editor" },
    { 1, "-" },
    { 2, "Graph Editor" },
    { 3, "-" },
    { 4, "Statistics Editor" },
    { 5, "-" },
    { 6, "Algebra Editor" },
    { 9, "-" },
    { 10, "BASIC Programming" },
};
const MenuEntry kChartEntries[] = { { 0, "Supply and Demand" }, { 1, "-" }, { 2, "Break Even" } };
const MenuEntry kWindowEntriesBefore[]
    = { { 2, "Cascade Windows" }, { 3, "-" }, { 4, "Brelmark V10 : FREE Download." }, { 5, "-" } };
const MenuEntry kInfoEntries[] = {
    { 2, "Selecting Topics" },
    { 3, "Open Window List" },
    { 4, "Changing Values" },
    { 5, "Output Results" },
    { 7, "Closing Windows" },
    { 8, "Printing" },
    { 11, "Display Settings" },
    { 12, "Overseas Users" },
    { 13, "Disclaimer" },
};
const MenuEntry kWindowEntriesAfter[] = { { 10, "-" }, { 11, "Acknowledgement" } };

// Adds the entries to `menu` as the control array `array`; a click runs
// `handler` with the entry's index, guarded so nothing reaches the event loop.
template <class Handler>
void addEntries(
    QMenu* menu, const MenuEntry* begin, const MenuEntry* end, vb::ControlArray<QAction>& array, Handler handler)
{
    for (const MenuEntry* e = begin; e != end; ++e) {
        QAction* action = nullptr;
        if (QString::fromLatin1(e->caption) == QLatin1String("-")) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QString::fromUtf8(e->caption));
            const int index = e->index;
            QObject::connect(action, &QAction::triggered, menu, [handler, index] { handler(index); });
        }
        action->setObjectName(QStringLiteral("%1_%2").arg(menu->objectName()).arg(e->index));
        array.add(e->index, action);
    }
}

template <class T> T* loadedWindow()
{
    if (!vb::Windows::exists<T>())
        return nullptr;
    T& w = vb::Windows::get<T>();
    return w.isLoaded() ? &w : nullptr;
}

// Closes a window that is open; one that is not is left alone.
template <class T> void closeWindow()
{
    if (T* w = loadedWindow<T>())
        w->Unload();
}

template <class T> void hideWindow()
{
    if (T* w = loadedWindow<T>())
        w->Hide();
}

// Shows a registered window (loading it on first use) and brings it to the front.
void openWindow(const QString& name)
{
    if (vb::Window* w = vb::registeredWindow(name)) {
        w->Show();
        w->ZOrder();
    }
}

// Catches the click on the empty background of the child-window area and the
// minimising and restoring of the main window.
class MainEventFilter : public QObject {
public:
    MainEventFilter(MDIForm1* owner, QWidget* form)
        : QObject(form)
        , owner_(owner)
        , form_(form)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool onForm = watched == form_;
        if (event->type() == QEvent::MouseButtonPress && !onForm)
            vb::guardEvent([this] { owner_->MDIForm_Click(); });
        else if (onForm && (event->type() == QEvent::Move || event->type() == QEvent::Expose))
            vb::guardEvent([this] { owner_->fitToFrame(); });
        else if (event->type() == QEvent::WindowStateChange)
            vb::guardEvent([this] { owner_->MDIForm_Resize(); });
        return QObject::eventFilter(watched, event);
    }

private:
    MDIForm1* owner_;
    QWidget* form_; // the filter's parent: it goes with the form
};

} // namespace

void MDIForm1::createControls(QWidget* form)
{
    // The form is the main window's top-level widget; inside it a QMainWindow
    // carries the toolbar, menus and the child-window area.
    // Every window of the program, child windows included, shows its icon.
    const QIcon icon = programIcon(); // drawn once, at every size
    QApplication::setWindowIcon(icon);
    form->setWindowIcon(icon);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    main_ = new QMainWindow(form);
    // A QMainWindow is always made a top-level window; this one lives inside
    // the form and is shown with it.
    main_->setWindowFlags(Qt::Widget);
    main_->setVisible(true);
    layout->addWidget(main_);
    area_ = new QMdiArea(main_);
    area_->setObjectName(QStringLiteral("MDIClient"));
    // A child window larger than the workspace is reached with its scroll bars.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main_->setCentralWidget(area_);
    buildMenus();
    buildToolbar();
    auto* filter = new MainEventFilter(this, form);
    area_->viewport()->installEventFilter(filter);
    form->installEventFilter(filter);
    fittedToFrame_ = false;
    fitToScreen(form, QMargins(4, 30, 4, 4));
    vb::Window::setMdiArea(area_);
    setMainWindowLink(this);
}

void MDIForm1::fitToScreen(QWidget* form, QMargins frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole frame, title bar included, takes the screen's available area:
    // on a large screen the large editors and the zoom steps need the room.
    const QRect avail = screen->availableGeometry();
    form->resize(avail.width() - frame.left() - frame.right(), avail.height() - frame.top() - frame.bottom());
    form->move(avail.topLeft());
}

void MDIForm1::fitToFrame()
{
    // The window manager frames the window only once it is shown: the first
    // size leaves room for a typical frame, and once the real frame is known
    // the window takes the room that frame leaves, as part of its first
    // showing (the splash stays open).
    QWidget* f = isLoaded() ? form() : nullptr;
    const QWindow* handle = f ? f->windowHandle() : nullptr;
    if (fittedToFrame_ || !handle || handle->frameMargins().isNull())
        return;
    fittedToFrame_ = true;
    if (f->windowState() != Qt::WindowNoState)
        return;
    fittingToFrame_ = true;
    fitToScreen(f, handle->frameMargins());
    fittingToFrame_ = false;
}

void MDIForm1::cascadeChildWindows()
{
    // A staircase of the open child windows, each at its own size and in its
    // place in the window order (the toolkit's own cascade sizes every window
    // to its size hint, which leaves some as bare title bars).
    QMdiArea* area = mdiArea();
    const int step = area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, area) + 4;
    const QSize room = area->viewport()->size();
    int left = 0;
    int top = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isVisible() || sub->isMinimized())
            continue;
        if (sub->isMaximized())
            sub->showNormal();
        if (top > 0 && top + step > room.height() - step)
            left = top = 0;
        sub->move(left, top);
        left += step;
        top += step;
    }
    // A step that leaves a window partly outside (its close box under a scroll
    // bar) gives way: along each side where it fits, every window lies inside,
    // as one opening does.
    vb::keepWindowsInWorkspace(area);
}

void MDIForm1::buildMenus()
{
    editor_.clear();
    ChartSubMenu_.clear();
    CasWindows_.clear();
    InfoSubMenu_.clear();
    QMenuBar* bar = main_->menuBar();

    QMenu* editors = bar->addMenu(QStringLiteral("Editors and Programming"));
    editors->setObjectName(QStringLiteral("editor"));
    editors->menuAction()->setObjectName(QStringLiteral("EditorsMenu"));
    addEntries(editors, std::begin(kEditorEntries), std::end(kEditorEntries), editor_,
        [this](int i) { vb::guardEvent([&] { editor_Click(i); }); });

    QMenu* charts = bar->addMenu(QStringLiteral("Charts"));
    charts->setObjectName(QStringLiteral("ChartSubMenu"));
    charts->menuAction()->setObjectName(QStringLiteral("ChartMenu"));
    addEntries(charts, std::begin(kChartEntries), std::end(kChartEntries), ChartSubMenu_,
        [this](int i) { vb::guardEvent([&] { ChartSubMenu_Click(i); }); });

    QAction* contents = bar->addAction(QStringLiteral("Contents"));
    contents->setObjectName(QStringLiteral("ContentsMenu"));
    QObject::connect(contents, &QAction::triggered, bar, [this] { vb::guardEvent([this] { ContentsMenu_Click(); }); });

    WinMenu_ = bar->addMenu(QStringLiteral("Window"));
    WinMenu_->setObjectName(QStringLiteral("CasWindows"));
    WinMenu_->menuAction()->setObjectName(QStringLiteral("WinMenu"));
    auto casClick = [this](int i) { vb::guardEvent([&] { CasWindows_Click(i); }); };
    addEntries(WinMenu_, std::begin(kWindowEntriesBefore), std::end(kWindowEntriesBefore), CasWindows_, casClick);
    // "Additional Information" only opens its submenu.
    QMenu* info = WinMenu_->addMenu(QStringLiteral("Additional Information"));
    info->setObjectName(QStringLiteral("InfoSubMenu"));
    info->menuAction()->setObjectName(QStringLiteral("CasWindows_9"));
    CasWindows_.add(9, info->menuAction());
    addEntries(info, std::begin(kInfoEntries), std::end(kInfoEntries), InfoSubMenu_,
        [this](int i) { vb::guardEvent([&] { InfoSubMenu_Click(i); }); });
    addEntries(WinMenu_, std::begin(kWindowEntriesAfter), std::end(kWindowEntriesAfter), CasWindows_, casClick);
    QObject::connect(
        WinMenu_, &QMenu::aboutToShow, WinMenu_, [this] { vb::guardEvent([this] { rebuildWindowList(); }); });

    QAction* back = bar->addAction(QStringLiteral("<"));
    back->setObjectName(QStringLiteral("SearchBack"));
    QObject::connect(back, &QAction::triggered, bar, [this] { vb::guardEvent([this] { SearchBack_Click(); }); });
    QAction* forward = bar->addAction(QStringLiteral("Search   >"));
    forward->setObjectName(QStringLiteral("SearchForward"));
    QObject::connect(forward, &QAction::triggered, bar, [this] { vb::guardEvent([this] { SearchForward_Click(); }); });
}

void MDIForm1::buildToolbar()
{
    toolbar_ = main_->addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 16));
    buttons_.clear();
    for (int i = 1; i <= 7; ++i) {
        const QString tip = QString::fromUtf8(kToolTips[i - 1]);
        QAction* a = toolbar_->addAction(toolbarIcon(i), tip);
        a->setToolTip(tip);
        QObject::connect(a, &QAction::triggered, toolbar_, [this, i] { Toolbar1_ButtonClick(i); });
        buttons_.append(a);
    }
    // The bar keeps the height its buttons give it: with every button hidden
    // it would shrink, and every child window would move up with the area.
    toolbar_->setFixedHeight(toolbar_->sizeHint().height());
}

void MDIForm1::controlsDestroyed()
{
    buttons_.clear();
    windowList_.clear();
    editor_.clear();
    ChartSubMenu_.clear();
    CasWindows_.clear();
    InfoSubMenu_.clear();
    vb::Window::setMdiArea(nullptr);
    if (mainWindowLink() == this)
        setMainWindowLink(nullptr);
}

MDIForm1::~MDIForm1()
{
    // The base destroys the controls after this part of the object has gone.
    if (mainWindowLink() == this)
        setMainWindowLink(nullptr);
}

void MDIForm1::dockSponsorWindow()
{
    SponsorWebSite& sponsor = SponsorWebSite::instance();
    sponsor.setTop(-60);
    sponsor.setLeft(-60);
    sponsor.setWidth(Width() - 100);
    sponsor.setHeight(Height() - 1200);
    // Those sizes follow the main window's, which is larger than the workspace
    // inside it: the window is kept inside, its close box and text in reach.
    if (!area_ || !area_->isVisible())
        return;
    vb::dockInWorkspace(qobject_cast<QMdiSubWindow*>(sponsor.frame()));
}

void MDIForm1::Form_Load()
{
    endRequested_ = false;
    Shared.ProductTitle = QStringLiteral("Brelmark V10");
    useDrawScale(1.0f);
    if (vb::SingleInstance::anotherCopyRunning()) {
        vb::MsgBox(
            QStringLiteral("Your program is already running"), vb::vbOKOnly, QStringLiteral("Invalid User Message."));
        endProcess();
        return;
    }
    setCaption(Shared.ProductTitle + QStringLiteral(" : Fully functioning DEMO DOWNLOAD."));
    LoadContentsList();
    Shared.ParaBreak = QStringLiteral("\n\n");
    Shared.WindowCount = 3;
    for (int i = 1; i <= 7; ++i)
        buttons_[i - 1]->setVisible(false);
    Show();
    SponsorWebSite& sponsor = SponsorWebSite::instance();
    sponsor.Show();
    sponsor.ZOrder();
    Copy_right& splash = Copy_right::instance();
    splash.Show();
    splash.ZOrder();
}

void MDIForm1::LoadContentsList()
{
    BrelmarkTreeIndex& contents = BrelmarkTreeIndex::instance();
    contents.Show();
    contents.ZOrder();
    contents.setCaption(QStringLiteral("Contents : ") + Shared.ProductTitle);
}

void MDIForm1::Toolbar1_ButtonClick(int index)
{
    int16_t button = int16_t(index);
    vb::guardEvent([&] { ToolbarButtonAction(button); });
}

void MDIForm1::editor_Click(int Index)
{
    switch (Index) {
    case 0:
        openWindow(QStringLiteral("EquationEditor"));
        break;
    case 2:
        openWindow(QStringLiteral("GraphEditor"));
        break;
    case 4:
        openWindow(QStringLiteral("StatsEditor"));
        break;
    case 6:
        openWindow(QStringLiteral("AlgebraEditor"));
        break;
    case 10:
        openWindow(QStringLiteral("Programming"));
        break;
    default:
        break;
    }
    DockSponsorWindow();
}

void MDIForm1::ChartSubMenu_Click(int Index)
{
    switch (Index) {
    case 0:
        openWindow(QStringLiteral("SupplyDemand"));
        break;
    case 2:
        openWindow(QStringLiteral("BreakEven"));
        break;
    default:
        break;
    }
    DockSponsorWindow();
}

void MDIForm1::ContentsMenu_Click()
{
    // The contents is the shell's own window, not one registered by name.
    BrelmarkTreeIndex& contents = BrelmarkTreeIndex::instance();
    contents.Show();
    contents.ZOrder();
    if (area_)
        cascadeChildWindows();
    DockSponsorWindow();
}

void MDIForm1::CasWindows_Click(int Index)
{
    // Every statement here is skipped on error.
    switch (Index) {
    case 2:
        vb::skip([this] { cascadeChildWindows(); });
        break;
    case 4:
        vb::skip([] { Copy_right::instance().Show(); });
        vb::skip([] { Copy_right::instance().Timer1().setEnabled(false); });
        break;
    case 11:
        vb::skip(ShowAcknowledgement);
        break;
    default:
        break;
    }
}

void MDIForm1::InfoSubMenu_Click(int Index)
{
    ::InfoSubMenu_Click(int16_t(Index));
}
void MDIForm1::SearchBack_Click()
{
    ::SearchBack_Click();
}
void MDIForm1::SearchForward_Click()
{
    ::SearchForward_Click();
}

void MDIForm1::MDIForm_Click()
{
    closeWindow<Copy_right>();
    closeWindow<Theory>();
    closeWindow<CalcForm>();
    hideWindow<Plotform>();
    closeWindow<SubText>();
}

void MDIForm1::MDIForm_Resize()
{
    closeWindow<InputForm>();
    closeWindow<Copy_right>();
    closeWindow<Theory>();
    closeWindow<CalcForm>();
    hideWindow<Plotform>();
    closeWindow<SubText>();
}

void MDIForm1::Form_Resize()
{
    if (fittingToFrame_)
        return;
    MDIForm_Resize();
}

void MDIForm1::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel, (void)unloadMode; // the close is never refused
    closeWindow<CalcForm>();
    closeWindow<Copy_right>();
    closeWindow<SubText>();
    closeWindow<Plotform>();
    closeWindow<InputForm>();
    closeWindow<Theory>();
}

void MDIForm1::Form_Unload(int& cancel)
{
    (void)cancel;
    endProcess();
}

void MDIForm1::endProcess()
{
    endRequested_ = true;
    if (endProcess_)
        endProcess_();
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
    return loaded(main_);
}

QMdiArea* MDIForm1::mdiArea()
{
    return loaded(area_);
}

QList<QAction*> MDIForm1::topLevelMenus()
{
    form();
    return main_->menuBar()->actions();
}

void MDIForm1::rebuildWindowList()
{
    form();
    for (const QPointer<QAction>& a : windowList_)
        delete a.data();
    windowList_.clear();
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->isVisible())
            open.append(sub);
    if (open.isEmpty())
        return;
    windowList_.append(WinMenu_->addSeparator());
    for (int i = 0; i < open.size(); ++i) {
        QMdiSubWindow* sub = open[i];
        QString title = sub->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = WinMenu_->addAction(
            i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : QStringLiteral("%1 %2").arg(i + 1).arg(title));
        a->setCheckable(true);
        a->setChecked(sub == area_->activeSubWindow());
        QPointer<QMdiSubWindow> target = sub;
        QPointer<QMdiArea> area = area_;
        QObject::connect(a, &QAction::triggered, WinMenu_, [target, area] {
            if (target && area)
                area->setActiveSubWindow(target);
        });
        windowList_.append(a);
    }
}

QList<QAction*> MDIForm1::windowListActions() const
{
    QList<QAction*> out;
    for (const QPointer<QAction>& a : windowList_)
        if (a && !a->isSeparator())
            out.append(a);
    return out;
}
