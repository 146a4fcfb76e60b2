// An entry of a list box too long for the list is cut at its edge: its tool
// tip holds the whole text, so that it can still be read.
#include "platform/Controls.h"
#include "tests/support/TestSupport.h"

#include <QListWidgetItem>

namespace TEST_FILE {

namespace {

class ListBoxTipTest : public ProgramTest { };

TEST_F(ListBoxTipTest, EveryEntryCarriesItsWholeTextAsItsTip)
{
    vb::ListBox list;
    list.resize(120, 80);
    const QString longHit
        = QStringLiteral("Number Systems: Addition of binary numbers with carries, worked step by step");
    list.AddItem(QStringLiteral("Short"));
    list.AddItem(longHit);
    EXPECT_EQ(list.item(0)->toolTip(), QStringLiteral("Short"));
    EXPECT_EQ(list.item(1)->toolTip(), longHit);
}

} // namespace

} // namespace TEST_FILE
