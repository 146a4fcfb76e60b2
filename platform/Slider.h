#pragma once
// A horizontal slider with the old control's rules: Min, Max and Value,
// arrow keys move it by 1 and page keys or a click beside the knob by 5, and
// Change runs whenever the value really changes, by the student or by the
// program (inside the write, as for Label), behind the event boundary.

#include <QSlider>
#include <functional>

namespace vb {

class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void setMin(int value) { setMinimum(value); }
    void setMax(int value) { setMaximum(value); }
    int Value() const { return value(); }
    std::function<void()> Change;
};

} // namespace vb
