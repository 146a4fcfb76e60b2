#pragma once
// The "Percentages" chapter: decimals and percentages converted both ways, one
// measurement as a percentage of another, percentage change and error,
// compound interest, appreciation and depreciation worked year by year, and
// the reliability of a four-unit system as a product of percentages. Nine
// sub-topics on the topic-window template.

#include "frame/TopicWindowOf.h"

class Percentages : public TopicWindowOf<Percentages, "Percentages", 60> {
public:
    Percentages();

    // The window's values; every set-up of any sub-topic gives all of them
    // their start values again (resetValues).
    float ConversionValue = 0; // the decimal of sub-topic 0, the percentage of sub-topic 1
    float Measurement1 = 0; // centimetres
    float Measurement2 = 0;
    float Amount = 0;
    float ChangePercent = 0; // the one value kept with its sign
    float ActualMeasurement = 0; // centimetres
    float CorrectMeasurement = 0;
    float Principal = 0; // pounds: the principal or the initial cost
    float RatePercent = 0; // per cent a year
    float Years = 0; // whole years, 0 to 8
    float MonitorFactor = 0; // reliability factors, 0 to 1
    float BaseUnitFactor = 0;
    float KeyboardFactor = 0;
    float PrinterFactor = 0;

protected:
    void resetValues() override;

private:
    std::vector<SubTopicSpec> rows();
};
