#pragma once
// The "Computer Programming" chapter: ten programming ideas, each as a
// flowchart beside a short listing, with buttons that switch views, draw new
// example values, take a loan amount, and run two animations on a timer; a
// mouse-down on any line, symbol or block opens its explanation.
//
// The window has no prompt buttons: InputLabel(0), inside the title panel, only
// receives the principal the select-case example asks for itself.

#include "frame/TopicWindowOf.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <cstdint>

namespace vb {
class Timer;
}

class ComputerProgramming : public TopicWindowOf<ComputerProgramming, "ComputerProgramming", 114> {
public:
    ComputerProgramming();

    // Set once and kept for the life of the program: one view flag shared by
    // sub-topics 0, 2, 3, 4 and 5, the counting step and the digit shown next.
    bool AlternateView = false;
    bool StepTwo = false;
    int16_t LedCount = 0;
    // Reset by every set-up (LedAngle by STOP as well).
    float Principal = 10000;
    float LedAngle = 360;

    // The data-type examples, drawn anew by NewDataTypeValues.
    uint8_t ByteValue = 0;
    bool BooleanValue = false;
    int16_t IntegerValue = 0;
    int32_t LongValue = 0;
    float SingleValue = 0;
    double DoubleValue = 0;
    float CurrencyValue = 0;
    QDate DateValue;
    QString VariableString;
    QString FixedString;
    int16_t FixedLength = 0;
    double VariantNumber = 0;
    QString VariantText;

    // Reaching the timer loads the window.
    vb::Timer& Timer1();

    void NewDataTypeValues();
    void Timer1_Timer();
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void InputLabel_Change(int index) override;
    // The buttons show and hide this window's buttons, whichever window was current.
    void Trigger_Click(int index) override;

    // One flowchart symbol of the window's own kinds ("StartEnd",
    // "InputOutput", "ComputerProcess", "Decision"); (X, Y) is its top centre
    // (a terminal's centre). The pen is black afterwards.
    static void DrawFlowchartSymbol(
        int16_t X, int16_t Y, const QString& Kind, const QString& Text1, const QString& Text2, int32_t Colour);

protected:
    bool hasPromptButtons() const override { return false; }
    void resetValues() override;
    // The picture's tool tip.
    void beforeDrawing() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    // Leaving the window stops a running animation.
    void Form_Deactivate() override;

private:
    std::vector<SubTopicSpec> rows();
    void openPrincipalEntry();

    QPointer<vb::Timer> Timer1_;
};
