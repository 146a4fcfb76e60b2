#pragma once
// A private X display for the desktop tests: Xvfb on a free display number
// with the openbox window manager on it, started before the application and
// stopped after it. The window manager's view of the windows (stacking order,
// active window, frame extents) is read from the root window's properties.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <sys/types.h>

class XSession {
public:
    // Starts the server and the window manager and waits (bounded) until the
    // window manager has taken the screen. False with a reason on failure.
    bool start(QSize screen, QString& error);
    void stop();
    ~XSession() { stop(); }

    QString display() const { return display_; }

    // Property of a window (the root when `window` is 0) as xprop prints it.
    QString property(unsigned long window, const char* name) const;
    // Client windows bottom to top, as the window manager stacks them.
    QList<unsigned long> stacking() const;
    unsigned long activeWindow() const;
    // The client windows the window manager manages for a process, by its id.
    QList<unsigned long> windowsOf(qint64 pid) const;
    // A window's title as the window manager shows it.
    QString title(unsigned long window) const;
    // A client window's place on the screen, its frame left out.
    QRect geometry(unsigned long window) const;
    // The mouse moves to `global`, or moves there and clicks the left button,
    // through the X server (xdotool's test-input requests), as a hand does.
    bool moveMouse(QPoint global) const;
    bool click(QPoint global) const;
    // Keys pressed and released through the X server (xdotool's names, such
    // as "alt+F4" or "Return"), to the window that has the keyboard.
    bool keys(const QString& names) const;
    // Text typed through the X server, character by character.
    bool type(const QString& text) const;
    // The left button pressed at `from`, the mouse moved to `to` in steps, released there.
    bool drag(QPoint from, QPoint to) const;
    // A window manager's frame sizes around a client window: left, right, top, bottom.
    QList<int> frameExtents(unsigned long window) const;

private:
    pid_t server_ = 0;
    pid_t manager_ = 0;
    QString display_;
};
