/*
 * Builds and switches the parts that the business chart windows share; the toolbar and the second
 * view are made by the ChartWindowViews helpers and held here through QPointers.
 */
#include "topics/business/ChartWindow.h"

#include "platform/PictureBox.h"

ChartWindow::ChartWindow(QString name, QString title)
    : TopicTemplate(std::move(name),
        TopicTemplateSpec {
            .title = std::move(title), .scale = 1.0f, .promptPlaces = PromptPlaces::columnOf(120, 960, 1875, 480) })
{
}

void ChartWindow::Form_Load()
{
    // Example: a held zoom of 2.6 is read as 3, the loads run at step 0, and then 3 is put back.
    const int16_t zoom = vb::CInt(double(Shared.DisplayZoom));
    Shared.DisplayZoom = 0;
    showViewsForLoad();
    TopicTemplate::Form_Load();
    Shared.DisplayZoom = zoom;
}

void ChartWindow::createToolbar(QWidget* form, int widthTwips, std::initializer_list<ChartToolbarButton> buttons)
{
    toolbar_ = createChartToolbar(form, widthTwips, buttons, [this](int button) { Toolbar1_ButtonClick(button); });
}

void ChartWindow::createSecondView(QWidget* form, const QRect& placeTwips, int notesPointSize)
{
    const ChartNotesView view = createChartNotesView(form, placeTwips, notesPointSize);
    picture2_ = view.picture;
    notes_ = view.notes;
}

void ChartWindow::showViews(bool chart, bool secondView, bool notes)
{
    vb::skip([&] { Picture1()->setVisible(chart); });
    vb::skip([&] { Picture2()->setVisible(secondView); });
    vb::skip([&] { Label12()->setVisible(notes); });
}

void ChartWindow::hideSecondView()
{
    vb::skip([&] { Picture2()->hide(); });
    vb::skip([&] { Label12()->hide(); });
}

void ChartWindow::controlsDestroyed()
{
    // The template's own clean-up runs first. The three pointers are then cleared, so none of them
    // is held after the form's controls are gone.
    TopicTemplate::controlsDestroyed();
    toolbar_ = nullptr;
    picture2_ = nullptr;
    notes_ = nullptr;
}

vb::PictureBox* ChartWindow::Picture2()
{
    return loaded(picture2_).data();
}

vb::Label* ChartWindow::Label12()
{
    return loaded(notes_).data();
}

QToolBar* ChartWindow::Toolbar1()
{
    return loaded(toolbar_).data();
}
