#pragma once
// Watches one plot of the graph editor: the plot stops when Esc is pressed or
// when its work passes a time budget. Between samples it lets the window
// repaint and notices Esc; while it lives, every other key and click is held
// back (they would change the chart under the plot) and closing a window only
// stops the plot.

#include <QObject>
#include <functional>

class GraphPlotWatch : public QObject {
public:
    // Long enough for the widest range of any sensible equation.
    static constexpr int defaultBudgetMs = 1500;
    // Events are let in about this often.
    static constexpr int eventPeriodMs = 15;

    GraphPlotWatch();
    ~GraphPlotWatch() override;
    GraphPlotWatch(const GraphPlotWatch&) = delete;
    GraphPlotWatch& operator=(const GraphPlotWatch&) = delete;

    // Asked before each sample: false once the plot is to stop.
    bool carryOn();
    bool escaped() const { return escaped_; }
    bool overBudget() const { return overBudget_; }

    // Tests: the milliseconds since the plot began, and the budget.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock); // empty: the real clock
    static void setBudgetMs(int budget); // defaultBudgetMs unless set

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock clock_;
    qint64 lastEvents_ = 0;
    bool escaped_ = false;
    bool overBudget_ = false;
};
