#pragma once
// The "INSTRUCTIONS and CONTROL" window: binary values and codes through the
// instruction register, the 2-to-4 line decoder, the control bus on a clock
// and chip selection by the two top address bits. Two timers alternate while
// the window is active: Timer2 steps the clock, and the pair makes the chosen
// chip blink. No contents node or menu opens it: the tools and tests open it
// by name.

#include "frame/TopicWindowOf.h"

#include <QPointer>
#include <QString>
#include <array>

namespace vb {
class Timer;
}

class Instructions : public TopicWindowOf<Instructions, "Instructions", 98> {
public:
    Instructions();

    static constexpr int RegisterTopic = 0;
    static constexpr int DecoderTopic = 1;
    static constexpr int ControlTopic = 2;
    static constexpr int ChipSelectTopic = 3;

    // Texts of eight binary digits, leftmost the most significant.
    QString RegisterA;
    QString Operand;
    // "00" to "11" in the register and decoder pictures; "R", "S" or "C" for
    // the control button pressed last.
    QString OperationCode;
    QString Accumulator;
    QString ChipAddress;
    // AddressBit[k] is the digit of Ak; empty until the bits are first drawn.
    std::array<QString, 8> AddressBit {};
    // Never reset: the animation goes on from where it stopped.
    bool ReadSelected = false;
    bool RamSelected = false;
    bool ClockPhase = false;

    // The timers (reaching one loads the window).
    vb::Timer& Timer1();
    vb::Timer& Timer2();

    void Trigger_Click(int index) override;
    // Each does its sub-topic's step, then hands over to the other timer;
    // nothing at all while the window is closed.
    void Timer1_Timer();
    void Timer2_Timer();

    // The bit cells of ChipAddress (also right after a new address, without a redraw).
    void DrawAddressBits();

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void resetValues() override;
    bool takeInput(int index) override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void setTimers(bool first, bool second);

    QPointer<vb::Timer> Timer1_;
    QPointer<vb::Timer> Timer2_;
};
