/*
 * Starts with a range of 0 to 10 and steps of 1 and 5; every valueChanged runs Change behind
 * guardEvent.
 */
#include "platform/Slider.h"

#include "platform/vbrt.h"

namespace vb {

Slider::Slider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 10);
    setSingleStep(1);
    setPageStep(5);
    connect(this, &QSlider::valueChanged, this, [this] { guardEvent(Change); });
}

} // namespace vb
