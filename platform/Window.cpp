#include "platform/Window.h"

#include "platform/ResetHooks.h"
#include "platform/TitleBarPress.h"
#include "platform/WorkspacePlacement.h"
#include "platform/vbrt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QtGlobal>
#include <map>
#include <utility>

namespace vb {

namespace {
constexpr int FormNotSizable = 384;
QPointer<QMdiArea> g_mdiArea;
// The child window last made active (and not deactivated since).
QPointer<QMdiSubWindow> g_activeChild;
const ResetRegistration kMdiAreaReset("MDI area", [] { Window::setMdiArea(nullptr); });

struct Registry {
    std::map<std::type_index, std::unique_ptr<Window>> byType;
    std::vector<Window*> order; // creation order
};
Registry& registry()
{
    static Registry r;
    return r;
}
// A child window's frame places its form through a layout, which Qt runs
// later; the old runtime raised the form's Resize while the size was set, and
// the commands that size a window and then draw rely on that.
void layOutForm(QMdiSubWindow* sub)
{
    if (sub && sub->layout())
        sub->layout()->activate();
}
// Frames and forms of unloaded windows that the event loop has yet to delete.
QList<QPointer<QWidget>>& unloadedWidgets()
{
    static QList<QPointer<QWidget>> widgets;
    return widgets;
}
} // namespace

// Ctrl+F4 anywhere in the main window closes its active child window. Every
// child window's own menu offers the key as a shortcut too, which makes it
// ambiguous and close nothing; this takes the key before the shortcuts do.
class CloseChildKeyFilter : public QObject {
public:
    explicit CloseChildKeyFilter(QMdiArea* area)
        : QObject(area)
        , area_(area)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool override = event->type() == QEvent::ShortcutOverride;
        if (!override && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_F4 || key->modifiers() != Qt::ControlModifier || !widget
            || widget->window() != area_->window())
            return QObject::eventFilter(watched, event);
        if (override) {
            event->accept(); // a key press, not a shortcut
            return true;
        }
        if (QMdiSubWindow* active = area_->activeSubWindow())
            active->close();
        return true;
    }

private:
    QMdiArea* area_;
};

// Routes Qt events of a window's widgets to its handlers.
class WindowEventFilter : public QObject {
public:
    explicit WindowEventFilter(Window* w, QWidget* form)
        : QObject(form)
        , window_(w)
        , form_(form)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once the window is unloaded its widgets, waiting to be deleted,
        // still send events; reaching the window then would load it again
        // (or reach the controls of its next load).
        if (!window_ || !window_->form_ || window_->form_ != form_)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched == window_->frame() && !window_->sub_)
                window_->activate();
            break;
        case QEvent::WindowDeactivate:
            if (watched == window_->frame() && !window_->sub_)
                window_->deactivate();
            break;
        case QEvent::Resize:
            if (watched == window_->form_)
                window_->resized();
            // A window that grows past the workspace (its frame wrapping a
            // larger form) goes where all of it can be reached.
            if (watched == window_->sub_)
                placeLargeWindow(window_->sub_);
            break;

        case QEvent::MouseButtonPress:
            if (watched == window_->form_)
                window_->clicked();
            if (watched == window_->sub_)
                findTitleBarButtonBeforePress(window_->sub_, *static_cast<QMouseEvent*>(event));
            break;
        case QEvent::FocusIn:
            if (watched == window_->form_)
                window_->gotFocus();
            break;
        case QEvent::Close:
            if (watched == window_->frame() && !window_->unloading_) {
                event->ignore();
                window_->unloadAfterEvent();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    // The window's unloaded widgets no longer reach it (nor need it to exist).
    void detach() { window_ = nullptr; }

private:
    Window* window_;
    QWidget* form_;
};

Window::Window(QString name)
    : name_(std::move(name))
{
    // The name is the program's own; a title bar shows only a caption the
    // window sets (or, while it has none, the program's name).
}

Window::~Window()
{
    destroyControls(Deletion::Now);
}

void Window::setMdiArea(QMdiArea* area)
{
    g_mdiArea = area;
    if (!area)
        return;
    // Ctrl+F4 closes the active child window, by the road of its close box.
    for (QObject* child : area->children())
        if (dynamic_cast<CloseChildKeyFilter*>(child))
            return;
    qApp->installEventFilter(new CloseChildKeyFilter(area));
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
        // The workspace reports none active too when the student switches to
        // another program; that is no window of ours becoming active, and the
        // child keeps running as it was.
        if (!sub && !QApplication::activeWindow())
            return;
        QMdiSubWindow* previous = std::exchange(g_activeChild, sub);
        // A window that is being unloaded hands over without deactivating.
        if (previous && previous != sub)
            if (Window* w = Windows::withFrame(previous); w && !w->unloading_)
                w->deactivate();
        if (Window* w = Windows::withFrame(sub))
            w->activate();
    });
}

QMdiArea* Window::mdiArea()
{
    return g_mdiArea;
}

void Window::Load()
{
    if (form_ || loading_)
        return;
    loading_ = true;
    // A window of its own is owned by the main window (the one holding the
    // child-window area): a dialog to the window manager, which keeps it
    // above its owner.
    QWidget* owner = !isMdiChild() && g_mdiArea ? g_mdiArea->window() : nullptr;
    auto* form = owner ? new QWidget(owner, Qt::Dialog) : new QWidget;
    form->setObjectName(name_);
    form_ = form;
    auto* filter = new WindowEventFilter(this, form);
    if (isMdiChild() && g_mdiArea) {
        sub_ = g_mdiArea->addSubWindow(form);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->setObjectName(name_ + QStringLiteral("Frame"));
        sub_->installEventFilter(filter);
        sub_->setWindowTitle(caption_);
        sub_->hide();
    } else {
        form->setWindowTitle(caption_);
    }
    form->installEventFilter(filter);
    vb::guardEvent([this] { createControls(form_); });
    if (sub_)
        fitFrameToForm();
    vb::guardEvent([this] { Form_Load(); });
    loading_ = false;
}

void Window::fitFrameToForm()
{
    // The child-window frame took its size while the form was still empty: it
    // now takes the size the controls gave the form or, where they gave none,
    // the size the form's layout and controls need.
    QSize content = form_->size();
    if (!form_->testAttribute(Qt::WA_Resized)) {
        // A window whose controls ask for less still opens readable.
        const QSize readable(400, 300);
        const QRect children = form_->childrenRect();
        content = form_->sizeHint().expandedTo(QSize(children.right() + 1, children.bottom() + 1)).expandedTo(readable);
    }
    sub_->resize(content.grownBy(sub_->contentsMargins()));
}

void Window::Unload()
{
    if (!form_ || unloading_)
        return;
    int cancel = 0;
    vb::guardEvent([&] { Form_QueryUnload(cancel, 1); });
    if (cancel)
        return;
    vb::guardEvent([&] { Form_Unload(cancel); });
    if (cancel)
        return;
    unloading_ = true;
    // The child window the student used before this one comes back in front
    // and active, not the one the area would pick (the first one opened). It
    // does so while this one is still there: an active window leaving the
    // area makes the area activate its own pick on the way, which would then
    // count as used after the one brought forward, and the next close would
    // bring that pick forward.
    if (QMdiSubWindow* previous = lastUsedChildBefore(sub_); previous && g_mdiArea) {
        previous->raise();
        g_mdiArea->setActiveSubWindow(previous);
    }
    destroyControls(Deletion::AfterEvent);
    unloading_ = false;
}

void Window::unloadAfterEvent()
{
    if (unloadQueued_)
        return;
    unloadQueued_ = true;
    // Tied to the form: a window unloaded meanwhile has nothing left to unload.
    QTimer::singleShot(0, form_.data(), [this] {
        unloadQueued_ = false;
        vb::guardEvent([this] { Unload(); });
    });
}

QMdiSubWindow* Window::lastUsedChildBefore(QMdiSubWindow* closing)
{
    if (!closing || !g_mdiArea || (g_mdiArea->activeSubWindow() != closing && g_activeChild != closing))
        return nullptr;
    const QList<QMdiSubWindow*> history = g_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    QMdiSubWindow* behind = nullptr;
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (*it == closing || !(*it)->isVisible())
            continue;
        const Window* w = Windows::withFrame(*it);
        if (!w || w->comesForwardOnClose())
            return *it;
        if (!behind)
            behind = *it;
    }
    return behind;
}

void Window::destroyControls(Deletion deletion)
{
    QWidget* form = form_;
    QMdiSubWindow* sub = sub_;
    form_ = nullptr;
    sub_ = nullptr;
    unloadQueued_ = false;
    QWidget* top = sub ? sub : form; // the sub-window owns the form
    if (!top)
        return;
    if (deletion == Deletion::AfterEvent) {
        // The event that unloads (the close box's mouse release, a button's
        // click) may still be running in one of these widgets: they leave the
        // screen now, silent, and are deleted once it has returned.
        top->blockSignals(true);
        for (QObject* child : top->findChildren<QObject*>()) {
            child->blockSignals(true);
            if (auto* filter = dynamic_cast<WindowEventFilter*>(child))
                filter->detach();
        }
        top->hide();
    }
    if (sub && g_mdiArea)
        g_mdiArea->removeSubWindow(sub);
    if (deletion == Deletion::AfterEvent) {
        unloadedWidgets().removeAll(QPointer<QWidget>());
        unloadedWidgets().append(top);
        top->deleteLater();
    } else {
        delete top;
    }
    controlsDestroyed();
}

void Window::deleteUnloadedWidgets()
{
    const QList<QPointer<QWidget>> widgets = std::exchange(unloadedWidgets(), {});
    for (const QPointer<QWidget>& w : widgets)
        delete w.data();
}

QWidget* Window::form()
{
    Load();
    return form_;
}

QWidget* Window::frame()
{
    Load();
    if (sub_)
        return sub_;
    return form_;
}

void Window::Show()
{
    Load();
    if (sub_) {
        const bool appearing = !sub_->isVisible();
        sub_->show();
        form_->show();
        // After the area has placed it, as it does when the window appears.
        if (appearing)
            placeAppearingWindow(sub_);
        keepTitleBarInWorkspace(sub_);
        if (g_mdiArea)
            g_mdiArea->setActiveSubWindow(sub_);
    } else if (form_) {
        form_->show();
        form_->raise();
    }
}

void Window::Hide()
{
    Load();
    if (QWidget* f = frame())
        f->hide();
}

void Window::ZOrder()
{
    Load();
    if (sub_ && g_mdiArea) {
        sub_->raise();
        g_mdiArea->setActiveSubWindow(sub_);
    } else if (form_) {
        form_->raise();
    }
}

void Window::SetFocus()
{
    Load();
    if (QWidget* f = frame()) {
        f->activateWindow();
        f->setFocus();
    }
}

bool Window::Visible()
{
    Load();
    QWidget* f = frame();
    return f && f->isVisible();
}

bool Window::isActive()
{
    if (!form_)
        return false;
    if (sub_)
        return g_mdiArea && g_mdiArea->activeSubWindow() == sub_;
    return form_->isActiveWindow();
}

void Window::setVisible(bool visible)
{
    visible ? Show() : Hide();
}

bool Window::Enabled()
{
    Load();
    return form_->isEnabled();
}

void Window::setEnabled(bool enabled)
{
    Load();
    form_->setEnabled(enabled);
}

QString Window::Caption()
{
    return caption_;
}

void Window::setCaption(const QString& caption)
{
    // Loading first lets a design caption set by the load handler give way.
    Load();
    caption_ = caption;
    if (sub_)
        sub_->setWindowTitle(caption);
    if (form_)
        form_->setWindowTitle(caption);
}

int Window::Left()
{
    return left_.read(frame()->x());
}
int Window::Top()
{
    return top_.read(frame()->y());
}
int Window::Width()
{
    return width_.read(frame()->width());
}
int Window::Height()
{
    return height_.read(frame()->height());
}
void Window::setLeft(int twips)
{
    QWidget* f = sizableFrame();
    left_.set(twips);
    f->move(twipsToPixels(twips), f->y());
}
void Window::setTop(int twips)
{
    QWidget* f = sizableFrame();
    top_.set(twips);
    f->move(f->x(), twipsToPixels(twips));
}
void Window::setWidth(int twips)
{
    QWidget* f = sizableFrame();
    width_.set(twips);
    f->resize(twipsToPixels(twips), f->height());
    layOutForm(sub_);
}
void Window::setHeight(int twips)
{
    QWidget* f = sizableFrame();
    height_.set(twips);
    f->resize(f->width(), twipsToPixels(twips));
    layOutForm(sub_);
}

QWidget* Window::sizableFrame()
{
    // As the old runtime: a maximised or minimised window keeps its state;
    // moving or sizing it is an error (which the frame's procedures skip).
    QWidget* f = frame();
    if (f->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        throw VbError(FormNotSizable, QStringLiteral("A form can't be moved or sized while minimized or maximized"));
    return f;
}

void Window::Move(int left, int top, int width, int height)
{
    setLeft(left);
    setTop(top);
    if (width >= 0)
        setWidth(width);
    if (height >= 0)
        setHeight(height);
}

int Window::ScaleWidth()
{
    return form()->width();
}
int Window::ScaleHeight()
{
    return form()->height();
}

void Window::activate()
{
    vb::guardEvent([this] { Form_Activate(); });
    // An activation handler may place the window (centred on the main window,
    // which is larger than the workspace): its title bar stays in reach.
    if (sub_)
        keepTitleBarInWorkspace(sub_);
}
void Window::deactivate()
{
    vb::guardEvent([this] { Form_Deactivate(); });
}
void Window::resized()
{
    vb::guardEvent([this] { Form_Resize(); });
}
void Window::clicked()
{
    vb::guardEvent([this] { Form_Click(); });
}
void Window::gotFocus()
{
    vb::guardEvent([this] { Form_GotFocus(); });
}

int Windows::loadedCount()
{
    int n = 0;
    for (Window* w : registry().order)
        if (w->isLoaded())
            ++n;
    return n;
}

std::vector<Window*> Windows::loaded()
{
    std::vector<Window*> out;
    for (Window* w : registry().order)
        if (w->isLoaded())
            out.push_back(w);
    return out;
}

Window* Windows::byName(const QString& name)
{
    for (Window* w : registry().order)
        if (w->name() == name)
            return w;
    return nullptr;
}

Window* Windows::withFrame(const QWidget* frame)
{
    if (!frame)
        return nullptr;
    for (Window* w : loaded())
        if (w->frame() == frame)
            return w;
    return nullptr;
}

void Windows::destroyAll()
{
    Registry& r = registry();
    auto byType = std::move(r.byType);
    r.byType.clear();
    r.order.clear();
    Window::deleteUnloadedWidgets();
    byType.clear(); // destructors drop the controls without running handlers
}
const ResetRegistration kWindowsReset(
    "windows", [] { Windows::destroyAll(); }, ResetOrder::Windows);

Window* Windows::find(std::type_index key)
{
    auto& m = registry().byType;
    auto it = m.find(key);
    return it == m.end() ? nullptr : it->second.get();
}

void Windows::add(std::type_index key, std::unique_ptr<Window> window)
{
    registry().order.push_back(window.get());
    registry().byType.emplace(key, std::move(window));
}

namespace {
std::map<QString, WindowAccessor>& windowAccessors()
{
    static std::map<QString, WindowAccessor> map;
    return map;
}
const ResetRegistration kWindowNamesReset("registered windows", [] { windowAccessors().clear(); });
} // namespace

void registerWindow(const QString& name, WindowAccessor accessor)
{
    windowAccessors()[name] = std::move(accessor);
}

void unregisterWindow(const QString& name)
{
    windowAccessors().erase(name);
}

Window* registeredWindow(const QString& name)
{
    auto it = windowAccessors().find(name);
    return it == windowAccessors().end() ? nullptr : &it->second();
}

QStringList registeredWindowNames()
{
    QStringList names;
    for (const auto& [name, accessor] : windowAccessors())
        names.append(name);
    return names;
}

} // namespace vb
