#pragma once
// Fixture of the contents tests: a main window on screen (topic windows lay
// themselves out from their client size), test windows standing in for the
// "Percentages" and "Ratio" chapters, and the stand-in registered for each
// built window (the windows live above the contents, so these tests of the
// contents alone do not have them).

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsTree.h"
#include "shell/MDIForm1.h"
#include "tests/shell/PlaceholderTopicWindow.h"
#include "tests/support/FakeTopicWindow.h"
#include "tests/support/TestSupport.h"

#include <QMainWindow>
#include <QTemporaryDir>

class ContentsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        MDIForm1::instance().Show();
        MDIForm1::instance().mainWindow()->show();
        // The start-up opened the contents (reading the search file) and the
        // sponsor and splash windows; each test starts from the main window alone.
        for (vb::Window* w : vb::Windows::loaded())
            if (w != &MDIForm1::instance())
                w->Unload();
        contents().IndexLoaded = false;
        registerTopicWindow(
            QStringLiteral("Percentages"), []() -> TopicWindow& { return vb::Windows::get<FakePercentages>(); });
        registerTopicWindow(QStringLiteral("Ratio"), []() -> TopicWindow& { return vb::Windows::get<FakeRatio>(); });
        for (int chapter = 1; chapter <= int(contentsChapters().size()); ++chapter) {
            const QString name = QString::fromUtf8(contentsChapters()[size_t(chapter - 1)].window);
            if (!topicWindowByName(name)) {
                registerTopicWindow(name, [chapter]() -> TopicWindow& { return *placeholderTopicWindow(chapter); });
                standIns << name;
            }
        }
        BrelmarkTreeIndex::setSearchFileFolder(folder.path());
    }
    void TearDown() override
    {
        unregisterTopicWindow(QStringLiteral("Percentages"));
        unregisterTopicWindow(QStringLiteral("Ratio"));
        for (const QString& name : standIns)
            unregisterTopicWindow(name);
        BrelmarkTreeIndex::setSearchFileFolder(QString());
        ProgramTest::TearDown();
    }
    // Writes the search file the contents window reads on its first load.
    void writeSearchFile(const QByteArray& bytes)
    {
        QFile f(folder.filePath(QStringLiteral("BrelmarkIndex.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        contents().Unload();
        contents().IndexLoaded = false;
    }
    static BrelmarkTreeIndex& contents() { return BrelmarkTreeIndex::instance(); }
    static FakePercentages& percentages() { return vb::Windows::get<FakePercentages>(); }
    static FakeRatio& ratio() { return vb::Windows::get<FakeRatio>(); }

    QTemporaryDir folder;
    QStringList standIns; // chapter windows the stand-in is registered for
};
