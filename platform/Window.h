#pragma once
// The window model of the old runtime on Qt.
//
// Every window exists once for the whole process (made on first use, see
// SingleWindow). Loading builds its controls and runs Form_Load; unloading
// destroys the controls but keeps the window object and so its own variables,
// which a later load finds as they were. Positions and sizes are in twips
// (15 to the pixel) and refer to the outer frame; ScaleWidth/ScaleHeight give
// the inner client area in pixels.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace vb {

constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}
inline int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

class Window {
public:
    explicit Window(QString name);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const QString& name() const { return name_; }
    bool isLoaded() const { return form_ != nullptr; }
    // A close was granted; the unload waits for the event loop.
    bool unloadPending() const { return unloadQueued_; }

    void Load(); // loads when not loaded (runs Form_Load once per load)
    // QueryUnload, Unload, then the controls go. Safe from any event of the
    // window's own controls: the widgets are deleted once that event returns.
    void Unload();
    void Show();
    void Hide();
    void ZOrder(); // bring to the front
    void SetFocus();
    bool Visible();
    // Whether this is the active window (inside the main window: its active child).
    bool isActive();
    void setVisible(bool visible);
    bool Enabled();
    void setEnabled(bool enabled);

    QString Caption();
    void setCaption(const QString& caption);

    // Outer position and size in twips.
    int Left();
    int Top();
    int Width();
    int Height();
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    // Inner (client) size in pixels.
    int ScaleWidth();
    int ScaleHeight();

    // The client widget holding the controls; loads the window when needed.
    QWidget* form();
    // The frame that carries position and size: the MDI sub-window or the form.
    QWidget* frame();

    // A control member as its accessor hands it out: reaching a control of an
    // unloaded window loads the window first.
    template <class Member> Member& loaded(Member& control)
    {
        form();
        return control;
    }

    // Event entry points the platform calls; tests call them to fire events.
    void activate();
    void deactivate();
    void resized();
    void clicked();
    void gotFocus();

    // Set by the main window: MDI children are added to this area when loaded.
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();

    // Deletes at once the widgets of unloaded windows still waiting for the
    // event loop (a fresh start; the end of the process).
    static void deleteUnloadedWidgets();

protected:
    // Whether the window lives inside the main window's MDI area.
    virtual bool isMdiChild() const { return false; }
    // Whether the child window comes forward when the active one closes. The
    // windows the student keeps behind the work (the contents, the sponsor
    // page) say no: the last active of the others comes forward first.
    virtual bool comesForwardOnClose() const { return true; }
    // Builds the controls on the client widget; called by Load before Form_Load.
    virtual void createControls(QWidget* form) = 0;
    // Called after the controls were destroyed, to clear pointers kept to them.
    virtual void controlsDestroyed() { }

    virtual void Form_Load() { }
    virtual void Form_Activate() { }
    virtual void Form_Deactivate() { }
    virtual void Form_Resize() { }
    virtual void Form_Click() { }
    virtual void Form_GotFocus() { }
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }

private:
    friend class WindowEventFilter;
    enum class Deletion { Now, AfterEvent };
    void destroyControls(Deletion deletion);
    // A close asked by the title bar, the window manager or a shortcut: the
    // unload runs from the event loop once the asking event has returned, so
    // that its questions and the deletion happen outside Qt's own handler.
    void unloadAfterEvent();
    void fitFrameToForm();
    QWidget* sizableFrame();
    // The visible child window last active before `closing` (one that comes
    // forward on a close, if any), when `closing` is the active one or was
    // the last active before the student turned to another window of the
    // desktop; nullptr otherwise.
    static QMdiSubWindow* lastUsedChildBefore(QMdiSubWindow* closing);

    // A size or position set in twips is read back as set while the frame
    // still has the pixels it was given, so 8485 stays 8485 rather than the
    // 8475 of its 565 pixels.
    struct TwipsMemo {
        int twips = -1;
        int pixels = -1;
        int read(int actualPixels) const { return actualPixels == pixels ? twips : pixelsToTwips(actualPixels); }
        void set(int t) { twips = t, pixels = twipsToPixels(t); }
    };
    TwipsMemo left_, top_, width_, height_;

    QString name_;
    QString caption_;
    QPointer<QWidget> form_;
    QPointer<QMdiSubWindow> sub_;
    bool loading_ = false;
    bool unloading_ = false;
    bool unloadQueued_ = false;
};

// The registry of window instances: one object per window class for the
// process, created on first use. Tests reset it to start from fresh windows.
class Windows {
public:
    template <class T> static T& get()
    {
        const std::type_index key(typeid(T));
        if (Window* w = find(key))
            return static_cast<T&>(*w);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        add(key, std::move(owned));
        return ref;
    }
    template <class T> static bool exists() { return find(std::type_index(typeid(T))) != nullptr; }

    // Number of windows whose controls are loaded.
    static int loadedCount();
    static std::vector<Window*> loaded();
    static Window* byName(const QString& name);
    // The loaded window whose frame (its own window, or its child-window
    // frame) is `frame`; nullptr for none.
    static Window* withFrame(const QWidget* frame);
    // Unloads every window and forgets the instances (tests; process end).
    static void destroyAll();

private:
    static Window* find(std::type_index key);
    static void add(std::type_index key, std::unique_ptr<Window> window);
};

// Windows known by name before they exist: the contents and the menus open
// them by name, and app/ registers every one at start-up, so that no layer
// needs to include the windows above it.
using WindowAccessor = std::function<Window&()>;
void registerWindow(const QString& name, WindowAccessor accessor);
void unregisterWindow(const QString& name);
// The window of that name, made on first use; nullptr when none is registered.
Window* registeredWindow(const QString& name);
// Every registered name, in order.
QStringList registeredWindowNames();

// Base of a window with the single-instance accessor T::instance().
template <class T> class SingleWindow : public Window {
public:
    using Window::Window;
    static T& instance() { return Windows::get<T>(); }
};

} // namespace vb
