// The topic window zoomed: its title panel and its drawing after printing
// and copying.
#include "common/SharedState.h"
#include "frame/TopicForm.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace TEST_FILE {

namespace {

class ZoomTest : public DesktopTest {
protected:
    // Goes through the toolbar's click handler instead of a click on the screen, then calls
    // settle() before anything is checked.
    void press(int button)
    {
        MDIForm1::instance().Toolbar1_ButtonClick(button);
        settle();
    }
};

// The whole caption is shown: its lines fit the label's width and height.
void expectWholeCaption(vb::Panel3D& panel, const char* when)
{
    QLabel* label = panel.captionLabel();
    // An ASSERT here returns from this helper only; the calling test carries on with its later
    // steps.
    ASSERT_FALSE(label->text().isEmpty()) << when;
    EXPECT_TRUE(panel.isVisible()) << when;
    const QFontMetrics metrics(label->font());
    const int flags = Qt::AlignCenter | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Lays the text out in the label's contents rectangle with the label's own centring and
    // wrapping, so the room it needs can be compared with the room it has.
    const QRect needed = metrics.boundingRect(label->contentsRect(), flags, label->text());
    EXPECT_LE(needed.width(), label->contentsRect().width()) << when << " " << qPrintable(label->text());
    EXPECT_LE(needed.height(), label->contentsRect().height()) << when << " " << qPrintable(label->text());
    // The label must also lie within the panel, or part of it would be cut off even when the text
    // fits the label.
    EXPECT_TRUE(panel.rect().contains(label->geometry())) << when;
}

TEST_F(ZoomTest, TheTitlePanelShowsTheWholeCaptionAtEveryZoom)
{
    startUp();
    TopicForm& topic = openTopicForm(37);
    expectWholeCaption(*topic.SSPanel1(), "normal size");
    // One press of button 7 gives zoom 2, as the next test asserts; a second press is checked as
    // zoom 3.
    press(7);
    expectWholeCaption(*topic.SSPanel1(), "zoom 2");
    press(7);
    expectWholeCaption(*topic.SSPanel1(), "zoom 3");
}

TEST_F(ZoomTest, PrintingAndCopyingLeaveTheZoomedWindowAsItWas)
{
    startUp();
    TopicForm& topic = openTopicForm(37);
    press(7);
    ASSERT_EQ(Shared.DisplayZoom, 2.0f);
    vb::PictureBox& picture = *topic.Picture1();
    // Sizes, scale and drawing are taken once before either press, so each press is compared with
    // the zoomed window as it first was.
    const QSize windowSize = topic.frame()->size();
    const QSize pictureSize = picture.size();
    const float scaleHeight = picture.ScaleHeight();
    const QImage drawing = picture.image();
    // The printer's output goes to a PDF in the test output directory.
    vb::Printer::setPdfOutput(testOutputDir() + QStringLiteral("/desktop-zoomed-print.pdf"));
    for (int button : { 2, 1 }) {
        press(button);
        // `<< button` tells which of the two presses changed the window.
        EXPECT_EQ(topic.frame()->size(), windowSize) << button;
        EXPECT_EQ(picture.size(), pictureSize) << button;
        EXPECT_EQ(picture.ScaleHeight(), scaleHeight) << button;
        EXPECT_EQ(picture.image(), drawing) << button;
    }
}

} // namespace

} // namespace TEST_FILE
