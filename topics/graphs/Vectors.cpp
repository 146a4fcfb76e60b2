#include "topics/graphs/Vectors.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/graphs/VectorDrawings.h"
#include "topics/graphs/VectorsTheory.h"

#include <QDropEvent>
#include <QEvent>
#include <QObject>

namespace {

// A point's coordinate: whole miles, within the map.
PromptSpec coordinate(const char* caption, int16_t& field, double limit)
{
    PromptSpec spec = prompt(caption, InputKinds::Integer, field, std::nullopt, { atMost(limit) });
    spec.conversion = InputConversion::RoundHalfEven;
    return spec;
}

// Lengths lose their sign; angles are taken as typed.
PromptSpec length(const char* caption, float& field)
{
    PromptSpec spec = labelledBy(prompt(caption, InputKinds::Length, field, std::nullopt), field, FormatLength);
    spec.conversion = InputConversion::Absolute;
    return spec;
}

PromptSpec angle(const char* caption, float& field)
{
    return labelledBy(prompt(caption, InputKinds::Angle, field, std::nullopt), field, FormatAngle);
}

// Takes drops on the picture and hands them to the window's handler. What is
// dropped is never read, so a drop is taken as a copy: a source that offers
// only a move would delete its data after we accepted, so that drop is refused.
class DropFilter : public QObject {
public:
    DropFilter(QObject* parent, Vectors& window)
        : QObject(parent)
        , window_(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            takeAsCopy(static_cast<QDropEvent*>(event));
            return true;
        case QEvent::Drop:
            if (takeAsCopy(static_cast<QDropEvent*>(event)))
                vb::guardEvent([this] { window_.Picture1_DragDrop(); });
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    static bool takeAsCopy(QDropEvent* event)
    {
        if (!(event->possibleActions() & Qt::CopyAction)) {
            event->ignore();
            return false;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return true;
    }

private:
    Vectors& window_;
};

} // namespace

// Every value is reset by resetValues at each set-up, so no prompt carries a
// default of its own.
Vectors::Vectors()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("VECTORS"), .scale = 1.0f, .clearsCalcbox = true, .calcFlag = true })
{
    setSubTopics({
        {
            .heading = QStringLiteral("Bearings."),
            .prompts = { coordinate("A (x, )", VectorsAX, 240), coordinate("A (  ,y)", VectorsAY, 120),
                coordinate("B (x, )", VectorsBX, 240), coordinate("B (  ,y)", VectorsBY, 120),
                coordinate("C (x, )", VectorsCX, 240), coordinate("C (  ,y)", VectorsCY, 120) },
            .offsetX = 60,
            .draw = [this] { DrawBearings(*this); },
            .theory = vectorsTheory(0),
        },
        {
            .heading = QStringLiteral("Vector Parallelogram."),
            .prompts = { length("Line O to A", VectorsLineOA), angle("angle O'A", VectorsAngleOA),
                length("Line O to B", VectorsLineOB), angle("angle O'B", VectorsAngleOB) },
            .calcFlag = false,
            .offsetX = 60,
            .draw = [this] { DrawVectorParallelogram(*this); },
            .theory = vectorsTheory(1),
        },
    });
}

void Vectors::resetValues()
{
    VectorsAX = -80;
    VectorsAY = -70;
    VectorsBX = 100;
    VectorsBY = 55;
    VectorsCX = -170;
    VectorsCY = -20;
    VectorsLineOA = 100;
    VectorsLineOB = 75;
    VectorsAngleOA = 56;
    VectorsAngleOB = -85;
}

void Vectors::Picture1_DragDrop()
{
    results();
}

void Vectors::createControls(QWidget* form)
{
    TopicTemplate::createControls(form);
    if (auto* picture = form->findChild<vb::PictureBox*>(QStringLiteral("Picture1"))) {
        picture->setAcceptDrops(true);
        // The filter belongs to the picture and goes with it at unload.
        picture->installEventFilter(new DropFilter(picture, *this));
    }
}
