#pragma once
// Watches a long piece of an editor's work (a plot, the algebra editor's
// passes over its lines): between its steps the window repaints and Esc is
// noticed. While the watch lives, every other key and click is held back
// (they would change what the work reads) and delivered, in the order they
// came, once the watch is gone: a student who types ahead loses nothing. Esc
// stops the work and goes no further; closing a window only stops the work
// (the student closes it again); a drop is refused, as its data belongs to
// the drag. Nothing modal may be shown while the watch lives.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QEvent;

class EvaluationWatch : public QObject {
public:
    // Events are let in about this often.
    static constexpr int eventPeriodMs = 15;

    EvaluationWatch();
    ~EvaluationWatch() override;
    EvaluationWatch(const EvaluationWatch&) = delete;
    EvaluationWatch& operator=(const EvaluationWatch&) = delete;

    // Asked before each step: lets events in when they are due; false once
    // the work is to stop.
    bool carryOn() { return !escaped_ && answerEventsAt(elapsedMs()); }
    bool escaped() const { return escaped_; }

    // Tests: the milliseconds since the work began.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock); // empty: the real clock

protected:
    qint64 elapsedMs() const { return clock_(); }
    // Lets events in when they are due at now; false once Esc was pressed.
    bool answerEventsAt(qint64 now);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    Clock clock_;
    qint64 lastEvents_ = 0;
    bool escaped_ = false;
    std::vector<HeldEvent> held_;
};
