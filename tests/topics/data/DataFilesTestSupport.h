#pragma once
// The data-files window opened on a sub-topic, random values from a script,
// and what its picture and calculations panel recorded.

#include "tests/support/ScriptedRandom.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "topics/data/DataFiles.h"

#include <QString>
#include <cmath>
#include <optional>

class DataFilesTest : public TopicsTest {
protected:
    static DataFiles& files() { return DataFiles::instance(); }
    static vb::PictureBox* picture() { return files().Picture1(); }
    static vb::PictureBox* calcbox() { return files().Calcbox(); }

    static DataFiles& open(int subTopic)
    {
        openSubTopic(files(), subTopic);
        return files();
    }

    // Texts 6 units a character (7 bold), so texts chained after others start
    // where the drawing says.
    static void fixedWidthTexts()
    {
        const auto measure
            = [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); };
        picture()->setTextMeasure(measure);
        calcbox()->setTextMeasure(measure);
    }

    static void press(int trigger) { (*files().Trigger())(trigger).Value(); }

    static QString panelLine(int y) { return drawn::line(calcbox(), y, std::nullopt, 1.0); }
};
