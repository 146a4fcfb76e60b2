#include "shell/ContentsStepping.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/TopicFrame.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsPosition.h"

namespace {

struct Range {
    int first = 0;
    int last = 0;
};

Range bookRange()
{
    Range r;
    vb::skip([&] { r.first = ContentsPosition.IndexStart(ContentsPosition.Book); });
    vb::skip([&] { r.last = ContentsPosition.IndexEnd(ContentsPosition.Book); });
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
    BrelmarkTreeIndex::instance().Contents(ContentsPosition.CurrentIndex, notATopic, true);
}

void finishStep()
{
    if (!currentFormIsOpen())
        return;
    vb::skip([] { Shared.CurrentForm->ZOrder(); });
    vb::skip([] { Shared.CurrentForm->Proc_1(); });
    vb::skip(DockSponsorWindow);
}

} // namespace

void SearchForward_Click()
{
    const Range r = bookRange();
    if (!rangeHoldsTopic(r))
        return;
    bool notATopic = false;
    for (int step = 0; step < stepLimit(r); ++step) {
        vb::skip([] { ContentsPosition.CurrentIndex = vb::toInteger(int64_t(ContentsPosition.CurrentIndex) + 1); });
        if (ContentsPosition.CurrentIndex < r.first || ContentsPosition.CurrentIndex > r.last)
            ContentsPosition.CurrentIndex = int16_t(r.first);
        vb::skip(openCurrentTopic, notATopic);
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
        vb::skip([] { ContentsPosition.CurrentIndex = vb::toInteger(int64_t(ContentsPosition.CurrentIndex) - 1); });
        if (ContentsPosition.CurrentIndex < r.first)
            SearchForward_Click();
        vb::skip(openCurrentTopic, notATopic);
        if (!notATopic)
            break;
        notATopic = false;
        // Leaving a chapter backwards closes the window of the topic left behind.
        if (currentFormIsOpen() && Shared.CurrentForm->name() != QLatin1String("Conductor"))
            vb::skip([] { Shared.CurrentForm->Unload(); });
    }
    if (currentFormIsOpen()) {
        vb::skip([] { Shared.CurrentForm->setLeft(0); });
        vb::skip([] { Shared.CurrentForm->setTop(0); });
    }
    finishStep();
}
