#pragma once
// The "Workforce Performance and Production" chapter: five measures of a
// firm's workforce or production, each a formula in words with its result,
// worked again with the numbers on the calculations panel. Two values per
// measure, set when the window is loaded and kept across sub-topics.

#include "frame/TopicWindowOf.h"

class WorkforcePerformance : public TopicWindowOf<WorkforcePerformance, "WorkforcePerformance", 129> {
public:
    WorkforcePerformance();

    float ProductionOutput = 0;
    float NumberEmployees = 0;
    float WorkingDaysLost = 0;
    float MaxWorkingDays = 0;
    float StaffLeaving = 0;
    float StaffEmployed = 0;
    float WasteMaterials = 0;
    float TotalProduction = 0;
    float ActualOutput = 0;
    float MaximumCapacity = 0;

protected:
    // The ten defaults, at every load (SetDefaultWorkforce).
    void loadStartValues() override;

private:
    std::vector<SubTopicSpec> rows();
};
