#include "platform/MessageBoxTitle.h"
#include "tests/support/TestSupport.h"

#include <QFontMetrics>
#include <QMessageBox>

namespace TEST_FILE {

namespace {

TEST(MessageBoxTitleTest, AShortTextUnderALongTitleGetsABoxAsWideAsTheTitle)
{
    for (const char* title : { "Equation Editor: Translation error.", "Error in the BASIC Programming window" }) {
        QMessageBox box(QMessageBox::Information, QString::fromLatin1(title), QStringLiteral("Error."));
        box.setStandardButtons(QMessageBox::Ok);
        vb::fitMessageBoxToTitle(box);
        box.show();
        QFont bold = box.font();
        bold.setBold(true);
        // The title itself, and three frame buttons and an icon of 20 pixels at least.
        const int needed = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * 20;
        EXPECT_GE(box.width(), needed) << title;
        box.close();
    }
}

} // namespace

} // namespace TEST_FILE
