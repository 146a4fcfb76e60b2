/*
 * Puts one explanation into the hot-spot text window and shows it. Each activation marks it as
 * viewer 4 and fits the window to its text.
 */
#include "windows/SubText.h"

#include "common/SharedState.h"

SubText::SubText()
    : TextViewer(QStringLiteral("SubText"))
{
}

void SubText::showExplanation(
    const QString& caption, const QString& title, const QString& paragraph1, const QString& paragraph2)
{
    setCaption(caption);
    SubTextLabel()->setCaption(title.toUpper() + QStringLiteral("  ") + paragraph1 + Shared.ParaBreak + paragraph2);
    Show();
}

void SubText::Form_Activate()
{
    Shared.ActiveViewer = 4;
    sizeToLabel();
}
