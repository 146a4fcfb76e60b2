/*
 * Gives a widget drag by pointer through a DragFilter that the widget owns as a child and installs
 * as its event filter. A left press arms the filter, a move past the start distance shows an
 * outline that follows the pointer, and Escape or a release ends the drag. Only a release after a
 * drag calls dropOnto for the picture box beneath.
 */
#include "platform/AutomaticDrag.h"

#include "platform/PictureBox.h"
#include "platform/vbrt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>

namespace vb {

namespace {

// pressed_ is set by a left press and dragging_ by a long enough move; endDrag clears both.
class DragFilter : public QObject {
public:
    explicit DragFilter(QWidget* control)
        : QObject(control)
        , control_(control)
    {
    }
    // The outline belongs to the window, which may have deleted it already; the QPointer is then
    // null.
    ~DragFilter() override { delete outline_; }

    bool dragging() const { return dragging_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // While dragging, the application's keys come here too (Escape).
        if (watched != control_ && event->type() != QEvent::KeyPress)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            // A left press is consumed, so the control never sees it; grabOffset_ is the press
            // point inside the control.
            pressed_ = true;
            pressAt_ = mouse->globalPosition().toPoint();
            grabOffset_ = mouse->position().toPoint();
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!pressed_)
                return false;
            const QPoint at = mouse->globalPosition().toPoint();
            // Manhattan distance: with a start distance of 10, a move from (100,100) to (106,105)
            // measures 11 and starts the drag.
            if (!dragging_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance())
                startDrag();
            if (dragging_)
                moveOutline(at);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !pressed_)
                return false;
            // endDrag runs before drop, so the outline is hidden and childAt in drop finds the
            // widget beneath it, not the outline.
            const bool wasDragging = dragging_;
            endDrag();
            if (wasDragging)
                drop(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::KeyPress:
            if (dragging_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                // Escape clears pressed_ too, so nothing is dropped and later moves start nothing
                // until a new press.
                endDrag();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    void startDrag()
    {
        dragging_ = true;
        QWidget* window = control_->window();
        if (!outline_)
            outline_ = new QRubberBand(QRubberBand::Rectangle, window);
        outline_->resize(control_->size());
        outline_->show();
        outline_->raise();
        // Escape ends the drag wherever the keyboard focus is.
        qApp->installEventFilter(this);
    }
    void moveOutline(QPoint global)
    {
        if (outline_)
            outline_->move(control_->window()->mapFromGlobal(global - grabOffset_));
    }
    void endDrag()
    {
        // Only startDrag installs the application filter, so it is removed only while dragging.
        if (dragging_)
            qApp->removeEventFilter(this);
        pressed_ = false;
        dragging_ = false;
        if (outline_)
            outline_->hide();
    }
    // The picture box under the pointer (or the one holding the control under
    // it) receives the drop; the dragged control itself takes none.
    void drop(QPoint global)
    {
        QWidget* window = control_->window();
        QWidget* under = window->childAt(window->mapFromGlobal(global));
        PictureBox* target = nullptr;
        // Reaching the control before any picture box on the way up means the release was over the
        // control or one of its children.
        for (QWidget* w = under; w && !target; w = w->parentWidget()) {
            if (w == control_)
                return;
            target = qobject_cast<PictureBox*>(w);
        }
        if (!target)
            return;
        const QPointF at = target->fromPixels(QPointF(target->mapFromGlobal(global)));
        dropOnto(*target, control_, float(at.x()), float(at.y()));
    }

    QPointer<QWidget> control_;
    QPointer<QRubberBand> outline_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressAt_, grabOffset_;
};

DragFilter* filterOf(const QWidget* control)
{
    if (!control)
        return nullptr;
    for (QObject* child : control->children())
        if (auto* filter = dynamic_cast<DragFilter*>(child))
            return filter;
    return nullptr;
}

} // namespace

void setAutomaticDrag(QWidget* control)
{
    // A second call for the same control adds no second filter.
    if (!control || filterOf(control))
        return;
    control->installEventFilter(new DragFilter(control));
}

bool hasAutomaticDrag(const QWidget* control)
{
    return filterOf(control) != nullptr;
}

bool isDragging(const QWidget* control)
{
    const DragFilter* filter = filterOf(control);
    return filter && filter->dragging();
}

void dropOnto(PictureBox& target, QWidget* source, float x, float y)
{
    if (target.DragDrop)
        guardEvent([&] { target.DragDrop(source, x, y); });
}

} // namespace vb
