#include "platform/CloseBoxOnly.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace vb {

namespace {

// Qt's X11 plugin reads the window type list from this property of the
// window, as its own bits; the toolbar's bit leads the list.
constexpr const char* XcbWindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int XcbToolbarType = 0x08;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray propertyBytes(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return {};
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr));
    if (!reply || reply->type != type)
        return {};
    return QByteArray(
        static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
}

// The window manager's name, as it announces itself on the root window
// (empty without an X display or a window manager that says so).
QByteArray windowManagerName()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray check
        = propertyBytes(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return propertyBytes(connection, manager, atom(connection, "_NET_WM_NAME"), atom(connection, "UTF8_STRING"));
}

} // namespace

void offerOnlyTheCloseBox(QWidget& dialog)
{
    if (windowManagerName().compare("Openbox", Qt::CaseInsensitive) != 0)
        return;
    dialog.winId();
    QWindow* window = dialog.windowHandle();
    if (!window)
        return;
    window->setProperty(XcbWindowTypeProperty, XcbToolbarType);
    // The plugin reads the property when the window's flags change: they
    // change and change back, before the window is mapped.
    const Qt::WindowFlags flags = window->flags();
    window->setFlags(flags ^ Qt::WindowDoesNotAcceptFocus);
    window->setFlags(flags);
}

} // namespace vb
