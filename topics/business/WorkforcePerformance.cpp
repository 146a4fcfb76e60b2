/*
 * Builds the window of five workforce measures on a shared topic template. The constructor sets
 * the template options and installs the five sub-topic rows. loadStartValues fills the ten value
 * fields, two for each measure. Each row binds its two decimal prompts to one pair of those
 * fields. The same sub-topic number picks the row's drawing, through workforceMeasure, and its
 * notes, through workforceTheory, so the number and the row position must agree.
 */
#include "topics/business/WorkforcePerformance.h"

#include "frame/TopicRows.h"
#include "topics/business/WorkforceMeasures.h"
#include "topics/business/WorkforceTheory.h"

WorkforcePerformance::WorkforcePerformance()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("WORKFORCE PERFORMANCE AND PRODUCTION"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = true,
        .resetsOffsetInProc1 = true,
        .promptPlaces = PromptPlaces::row(120, 2040, 2050) })
{
    // The rows capture this and hold references to the member fields, so the prompts stay tied to
    // the window for as long as it lives.
    setSubTopics(rows());
}

void WorkforcePerformance::loadStartValues()
{
    // With these defaults, sub-topic 0 divides 5000 by 50, and sub-topic 4 divides 9000 by 10000.
    ProductionOutput = 5000;
    NumberEmployees = 50;
    WorkingDaysLost = 35;
    MaxWorkingDays = 254;
    StaffLeaving = 16;
    StaffEmployed = 250;
    WasteMaterials = 25;
    TotalProduction = 7500;
    ActualOutput = 9000;
    MaximumCapacity = 10000;
}

std::vector<SubTopicSpec> WorkforcePerformance::rows()
{
    // Button 0 sets the numerator and button 1 the denominator: any decimal
    // number, kept as typed. The measures draw at scale 1.0; the window
    // leaves 1.28 after them.
    const auto measureRow = [this](int subTopic, const char* heading, const char* first, float& numerator,
                                const char* second, float& denominator) {
        return SubTopicSpec { .heading = QString::fromUtf8(heading),
            .prompts = { prompt(first, InputKinds::Decimal, numerator, std::nullopt),
                prompt(second, InputKinds::Decimal, denominator, std::nullopt) },
            .scale = 1.0f,
            .draw = [this, subTopic] { DrawWorkforceMeasure(*this, workforceMeasure(subTopic)); },
            .theory = workforceTheory(subTopic) };
    };
    // Each row's first argument is its position in the list, 0 to 4, which is also the index
    // workforceMeasure and workforceTheory are looked up by. Reordering the rows without changing
    // those numbers would pair a heading with another measure's drawing and notes.
    return {
        measureRow(
            0, "Labour Productivity.", "Production Output", ProductionOutput, "Number Employees", NumberEmployees),
        measureRow(1, "Absenteeism.", "Working Days Lost", WorkingDaysLost, "Max Working Days", MaxWorkingDays),
        measureRow(2, "Labour Turnover.", "No. Staff Leaving", StaffLeaving, "No. Staff Employed", StaffEmployed),
        measureRow(3, "Wastage of Materials.", "Waste Materials", WasteMaterials, "Total Production", TotalProduction),
        measureRow(4, "Capacity Utilisation", "Actual Output", ActualOutput, "Maximum Capacity", MaximumCapacity),
    };
}
