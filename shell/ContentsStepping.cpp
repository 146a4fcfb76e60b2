#include "shell/ContentsStepping.h"

#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "common/TopicWindow.h"
#include "shell/BrelmarkTreeIndex.h"

namespace {

struct Range {
    int first = 0;
    int last = 0;
};

Range bookRange()
{
    Range r;
    vb::skipOnError([&] { r.first = Shared.IndexStart(Shared.Book); });
    vb::skipOnError([&] { r.last = Shared.IndexEnd(Shared.Book); });
    return r;
}

// The steps end only on a topic; a range without one (before the contents
// window set the book) would never end, so it is not stepped at all.
bool rangeHoldsTopic(const Range& r)
{
    BrelmarkTreeIndex& contents = BrelmarkTreeIndex::instance();
    contents.Load();
    for (int i = r.first; i <= r.last; ++i)
        if (contents.chapterOf(i) > 0)
            return true;
    return false;
}

// Each step passes at most once over the range, and back stepping once more
// after starting again at its first topic.
int stepLimit(const Range& r)
{
    return 2 * (r.last - r.first + 1) + 2;
}

void openCurrentTopic(bool& notATopic)
{
    int16_t index = Shared.CurrentIndex;
    bool show = true;
    BrelmarkTreeIndex::instance().Contents(index, notATopic, show);
}

void finishStep()
{
    if (!currentFormIsOpen())
        return;
    vb::skipOnError([] { Shared.CurrentForm->ZOrder(); });
    vb::skipOnError([] { Shared.CurrentForm->Proc_1(); });
    vb::skipOnError([] { DockSponsorWindow(); });
}

} // namespace

void SearchForward_Click()
{
    const Range r = bookRange();
    if (!rangeHoldsTopic(r))
        return;
    bool notATopic = false;
    for (int step = 0; step < stepLimit(r); ++step) {
        vb::skipOnError([] { Shared.CurrentIndex = vb::toInteger(int64_t(Shared.CurrentIndex) + 1); });
        if (Shared.CurrentIndex < r.first || Shared.CurrentIndex > r.last)
            Shared.CurrentIndex = int16_t(r.first);
        vb::skipOnError([&] { openCurrentTopic(notATopic); });
        if (!notATopic)
            break;
        notATopic = false;
    }
    finishStep();
}

void SearchBack_Click()
{
    const Range r = bookRange();
    if (!rangeHoldsTopic(r))
        return;
    bool notATopic = false;
    for (int step = 0; step < stepLimit(r); ++step) {
        vb::skipOnError([] { Shared.CurrentIndex = vb::toInteger(int64_t(Shared.CurrentIndex) - 1); });
        if (Shared.CurrentIndex < r.first)
            SearchForward_Click();
        vb::skipOnError([&] { openCurrentTopic(notATopic); });
        if (!notATopic)
            break;
        notATopic = false;
        // Leaving a chapter backwards closes the window of the topic left behind.
        if (currentFormIsOpen() && Shared.CurrentForm->name() != QLatin1String("Conductor"))
            vb::skipOnError([] { Shared.CurrentForm->Unload(); });
    }
    if (currentFormIsOpen()) {
        vb::skipOnError([] { Shared.CurrentForm->setLeft(0); });
        vb::skipOnError([] { Shared.CurrentForm->setTop(0); });
    }
    finishStep();
}
