/*
 * Each time the theory window becomes active, it marks itself as viewer 2, composes its label from
 * the four shared theory paragraphs, fits itself to the text and centres on the main window.
 */
#include "windows/Theory.h"

#include "common/SharedState.h"
#include "windows/ViewerPlacement.h"

Theory::Theory()
    : TextViewer(QStringLiteral("Theory"))
{
}

void Theory::Form_Load()
{
    TextViewer::Form_Load();
    setCaption(QStringLiteral("Topic Theory."));
}

void Theory::Form_Activate()
{
    Shared.ActiveViewer = 2;
    // Empty paragraphs still leave their breaks.
    const QString& br = Shared.ParaBreak;
    Theorylabel()->setCaption(
        Shared.TheoryText1 + br + Shared.TheoryText2 + br + Shared.TheoryText3 + br + Shared.TheoryText4);
    sizeToLabel();
    centreOnMainWindow(*this);
}
