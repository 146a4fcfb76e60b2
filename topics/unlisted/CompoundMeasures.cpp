/*
 * Builds the compound measures window. It has six sub-topics, and each one prompts for two of the
 * twelve MeasureValues and draws through DrawCompoundMeasure with notes from
 * compoundMeasuresTheory. The constructor creates the prompts bound to the array elements.
 * resetValues restores the starting values from the same table and unloads the chart window.
 * beforeDrawing clears the chart window's picture and then makes this window's picture the shared
 * current one.
 */
#include "topics/unlisted/CompoundMeasures.h"

#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/UnitTexts.h"
#include "frame/TopicRows.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/unlisted/CompoundMeasuresDrawings.h"
#include "topics/unlisted/CompoundMeasuresTheory.h"
#include "windows/Plotform.h"

namespace {

using MeasureFormatter = void (*)(float, QString&);

// What each value of the window holds, in the order of MeasureValues.
struct MeasureValueRow {
    float start;
    const char* caption;
    const char* kind;
    MeasureFormatter format;
};

// Row i describes element i of MeasureValues. resetValues copies `start` by that same index, so
// the table must keep one row for each of the twelve array elements.
const MeasureValueRow measureValueRows[] = {
    { 35, "Volume", InputKinds::Volume, FormatVolume },
    { 70, "Mass", InputKinds::Weight, FormatMass },
    { 12.5f, "Volume", InputKinds::Volume, FormatVolume },
    { 15.36f, "Density", InputKinds::Density, FormatDensity },
    { 19.55f, "Mass", InputKinds::Weight, FormatMass },
    { 23.36f, "Density", InputKinds::Density, FormatDensity },
    { 12560, "Time", InputKinds::Time, FormatTime },
    { 125, "Distance", InputKinds::Distance, FormatMiles },
    { 65, "Speed", InputKinds::Speed, FormatSpeedMph },
    { 2500, "Time", InputKinds::Time, FormatTime },
    { 55, "Speed", InputKinds::Speed, FormatSpeedMph },
    { 560, "Distance", InputKinds::Distance, FormatMiles },
};

// Per sub-topic, the values its first and second prompts set.
struct MeasurePair {
    int first;
    int second;
};
// The numbers are element indices into measureValueRows and MeasureValues. For example, sub-topic
// 0 (density) prompts first for element 1 (mass, 70) and then for element 0 (volume, 35). These
// pairs match the first and second given values of the drawing table.
constexpr MeasurePair measurePairs[] = { { 1, 0 }, { 3, 2 }, { 4, 5 }, { 7, 6 }, { 8, 9 }, { 11, 10 } };

// Indexed by sub-topic, in the same order as measurePairs and the drawings' member table.
const char* const measureHeadings[] = { "Density.", "Mass.", "Volume.", "Speed.", "Distance.", "Time." };

} // namespace

CompoundMeasures::CompoundMeasures()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("COMPOUND MEASURES"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    // Each prompt is bound by reference to its MeasureValues element, so an entry changes the
    // array the drawing reads. Its label is formatted with that row's formatter.
    const auto measurePrompt = [this](int element) {
        const MeasureValueRow& row = measureValueRows[element];
        float& value = MeasureValues[size_t(element)];
        return labelledBy(prompt(row.caption, row.kind, value, std::nullopt), value, row.format);
    };
    std::vector<SubTopicSpec> rows;
    for (int subTopic = 0; subTopic < int(std::size(measurePairs)); ++subTopic) {
        const MeasurePair pair = measurePairs[subTopic];
        rows.push_back({
            .heading = QString::fromUtf8(measureHeadings[subTopic]),
            .prompts = { measurePrompt(pair.first), measurePrompt(pair.second) },
            .extras = { equationEditorButton() },
            .draw = [this, subTopic] { DrawCompoundMeasure(*this, subTopic); },
            .theory = compoundMeasuresTheory(subTopic),
        });
    }
    setSubTopics(std::move(rows));
}

void CompoundMeasures::resetValues()
{
    // The loop runs over MeasureValues' size and reads the rows table at the same index.
    for (size_t i = 0; i < MeasureValues.size(); ++i)
        MeasureValues[i] = measureValueRows[i].start;
    // The window draws no chart: a chart left from another topic goes.
    Plotform::instance().Unload();
}

void CompoundMeasures::beforeDrawing()
{
    // The template has cleared Calcbox and Picture1; reaching the chart
    // window's picture loads that window hidden when it is not loaded.
    vb::skip([] { Plotform::instance().Picture1()->Cls(); });
    // Set only after the chart picture has been cleared, so later output aimed at the shared
    // current picture lands on this window's Picture1.
    Shared.CurrentPicture = Picture1();
}

void CompoundMeasures::Picture1_Click()
{
    // The template's click handling runs first. The chart window is then hidden only when isLoaded
    // reports it loaded, so a click alone never brings it into being.
    TopicTemplate::Picture1_Click();
    if (Plotform::instance().isLoaded())
        Plotform::instance().Hide();
}
