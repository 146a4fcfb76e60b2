#include "platform/MessageBoxTitle.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace vb {

namespace {
// The window manager draws the title in a font of its own, often bold and a
// little larger: the title's width in the box's bold font with a tenth to
// spare, and 28 pixels each for the icon and the three buttons beside it.
constexpr int FrameButtons = 4;
constexpr int FrameButtonWidth = 28;
} // namespace

int messageBoxWidthForTitle(const QMessageBox& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int text = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    return text + text / 10 + FrameButtons * FrameButtonWidth;
}

void fitMessageBoxToTitle(QMessageBox& box)
{
    // QMessageBox sets its own size from its layout, so the room goes into the
    // layout as a spacer across its whole width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(messageBoxWidthForTitle(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace vb
