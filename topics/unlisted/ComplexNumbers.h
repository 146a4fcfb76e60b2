#pragma once
// The "COMPLEX NUMBERS" window: polar and rectangular forms, adding,
// subtracting, multiplying and dividing complex numbers with phasors, an RC
// series circuit worked in complex form and the circuit values read back out
// of r + jx. No contents node opens it; the tools and the tests open it by
// name on a sub-topic.

#include "frame/TopicWindowOf.h"

class ComplexNumbers : public TopicWindowOf<ComplexNumbers, "ComplexNumbers", 77> {
public:
    ComplexNumbers();

    // Every set-up resets these (resetValues); sub-topics 4 and 5 set the two
    // polar numbers, and sub-topic 7 its real part, by their prompts.
    float PolarAmplitude = 0; // volts
    float PhaseAngle = 0; // degrees
    float RealPart = 0; // sub-topic 1; sub-topic 7: the resistance "Z r"
    float ImaginaryPart = 0; // sub-topic 1; sub-topic 7: the reactance "Z j"
    float FirstReal = 0;
    float FirstImaginary = 0;
    float SecondReal = 0;
    float SecondImaginary = 0;
    float PolarAmpA = 0;
    float PhaseAngleA = 0;
    float PolarAmpB = 0;
    float PhaseAngleB = 0;
    float VoltageV = 0; // volts
    float ResistorR = 0; // ohms
    float CapacitorC = 0; // farads
    float FrequencyF = 0; // hertz

    // Where the circuit values' "Z r" and "Z j" stand among its prompts.
    static constexpr int CircuitValuesSubTopic = 7;
    static constexpr int ResistancePrompt = 2;
    static constexpr int ReactancePrompt = 3;

    // Value label `index` shows `value` as a decimal prompt's label does: the
    // value its field holds after a drawing or a check changed it.
    void showHeldValue(int index, float value);

protected:
    void resetValues() override;
    // The circuit's resistance is made positive and neither part may be 0.
    bool takeInput(int index) override;
};
