#pragma once
// What the two business chart windows (break-even, supply and demand) share:
// a fixed size with the prompts in one column, no theory, calculations box or
// main-toolbar offer; their own toolbar (Toolbar1); the second view (Picture2)
// with the notes label (Label12) over it; a load at zoom step 0 that gives
// the student's step back; and the switch between the views.

#include "common/SharedState.h"
#include "frame/TopicTemplate.h"
#include "platform/Controls.h"
#include "topics/business/ChartWindowViews.h"

#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>
#include <initializer_list>

class ChartWindow : public TopicTemplate {
public:
    ChartWindow(QString name, QString title);

    vb::PictureBox* Picture2();
    vb::Label* Label12();
    QToolBar* Toolbar1();

    // A button of Toolbar1, numbered from 1.
    virtual void Toolbar1_ButtonClick(int Button) = 0;

    std::optional<QSize> fixedSizeTwips() const override { return QSize(14235, 11025); }
    bool hasTheoryButton() const override { return false; }

protected:
    bool hasCalcbox() const override { return false; }
    bool offersToolbar() const override { return false; }
    bool promptClickTouchesSharedWindows() const override { return false; }
    bool drawingUpdatesTitlePanel() const override { return false; }

    // The template's load at zoom step 0, after showViewsForLoad(); the
    // student's step (rounded to a whole number) comes back afterwards.
    void Form_Load() override;
    // The window's own load steps before the template's: it shows itself.
    virtual void showViewsForLoad() = 0;
    void controlsDestroyed() override;

    // Toolbar1 across the top of the form, its clicks to Toolbar1_ButtonClick.
    void createToolbar(QWidget* form, int widthTwips, std::initializer_list<ChartToolbarButton> buttons);
    // Picture2 and Label12 (see createChartNotesView).
    void createSecondView(QWidget* form, const QRect& placeTwips, int notesPointSize);

    // Shows or hides the chart (Picture1), the second view and the notes.
    void showViews(bool chart, bool secondView, bool notes);
    // The second view and the notes hidden; the chart left as it is.
    void hideSecondView();

private:
    QPointer<QToolBar> toolbar_;
    QPointer<vb::PictureBox> picture2_;
    QPointer<vb::Label> notes_;
};

// Zoom step `step` until the end of the caller's scope; the step held before
// (rounded to a whole number) comes back then, also when a drawing ends early.
[[nodiscard]] inline auto zoomStepForScope(int16_t step)
{
    const int16_t kept = vb::CInt(double(Shared.DisplayZoom));
    Shared.DisplayZoom = step;
    return qScopeGuard([kept] { Shared.DisplayZoom = kept; });
}
