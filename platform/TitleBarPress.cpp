/*
 * Sends two button-less mouse moves, at the press's own position, straight to the child window. A
 * null window, a press of another button or one with further buttons held is left alone.
 */
#include "platform/TitleBarPress.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace vb {

void findTitleBarButtonBeforePress(QMdiSubWindow* sub, const QMouseEvent& press)
{
    if (!sub || press.button() != Qt::LeftButton || press.buttons() != Qt::LeftButton)
        return;
    for (int motion = 0; motion < 2; ++motion) {
        QMouseEvent move(QEvent::MouseMove, press.position(), press.scenePosition(), press.globalPosition(),
            Qt::NoButton, Qt::NoButton, press.modifiers(), press.pointingDevice());
        QCoreApplication::sendEvent(sub, &move);
    }
}

} // namespace vb
