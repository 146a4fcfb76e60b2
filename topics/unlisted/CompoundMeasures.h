#pragma once
// The "COMPOUND MEASURES" window: density, mass and volume, speed, distance and
// time, each worked from the other two with its formula triangle. No contents
// node opens it; the tools and the tests open it by name on a sub-topic.

#include "frame/TopicWindowOf.h"

#include <array>

class CompoundMeasures : public TopicWindowOf<CompoundMeasures, "CompoundMeasures", 8> {
public:
    CompoundMeasures();

    // Two given values per sub-topic, none shared (the prompts say which);
    // every set-up brings back the defaults.
    std::array<float, 12> MeasureValues {};

    void Picture1_Click() override;

protected:
    void resetValues() override;
    // The chart window's picture is cleared with the others before a drawing.
    void beforeDrawing() override;
};
