#include "windows/Plotform.h"

#include "common/SharedState.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "windows/ViewerPlacement.h"

namespace {
constexpr int kStripHeight = 615; // twips
constexpr int kStripGap = 15; // twips between the chart and the strip

QRect toPixels(const QRect& twips)
{
    return QRect(vb::twipsToPixels(twips.x()), vb::twipsToPixels(twips.y()), vb::twipsToPixels(twips.width()),
        vb::twipsToPixels(twips.height()));
}

void place(QWidget* widget, const QRect& twips)
{
    widget->setGeometry(toPixels(twips));
}
} // namespace

void Plotform::createControls(QWidget* form)
{
    backdropBox_ = new vb::PictureBox(form);
    backdropBox_->setObjectName(QStringLiteral("Picture2"));
    chartControl_ = new vb::ChartControl(form);
    chartControl_->setObjectName(QStringLiteral("MSChart1"));
    place(chartControl_, chart_);
    stripBox_ = new vb::PictureBox(form);
    stripBox_->setObjectName(QStringLiteral("Picture1"));
    place(stripBox_, strip_);
    stripBox_->setScaleWidth(float(stripBox_->width()));
    stripBox_->setScaleHeight(float(stripBox_->height()));
    QPalette system = stripBox_->palette();
    system.setColor(QPalette::Window, system.color(QPalette::Active, QPalette::Base));
    stripBox_->setPalette(system);
}

void Plotform::controlsDestroyed()
{
    chartControl_ = nullptr;
    stripBox_ = nullptr;
    backdropBox_ = nullptr;
}

void Plotform::Form_Load()
{
    Shared.WindowCount = int16_t(Shared.WindowCount + 1);
    stripBox_->raise();
}

void Plotform::Form_Unload(int&)
{
    Shared.WindowCount = int16_t(Shared.WindowCount - 1);
}

vb::ChartControl* Plotform::MSChart1()
{
    return loaded(chartControl_);
}

vb::PictureBox* Plotform::Picture1()
{
    return loaded(stripBox_);
}

vb::PictureBox* Plotform::Picture2()
{
    return loaded(backdropBox_);
}

void Plotform::Form_Activate()
{
    Shared.ActiveViewer = 3;
    form();
    if (Shared.CurrentForm)
        setCaption(Shared.CurrentForm->Caption());
    const bool zoomed = Shared.DisplayZoom != 0;
    setHeight(zoomed ? 9310 : 6450);
    setWidth(zoomed ? 11835 : 7990);
    stripBox_->setVisible(true);

    // The chart reaches the inner area's right edge from its place partly
    // outside it, and the strip under it the bottom edge: sized by the old
    // frame's borders (width less 100, height less the strip and 700), they
    // left bands of the ground right of the chart and below the strip.
    const int innerWidth = vb::pixelsToTwips(ScaleWidth());
    const int innerHeight = vb::pixelsToTwips(ScaleHeight());
    chart_.setWidth(innerWidth - chart_.x());
    chart_.setHeight(innerHeight - chart_.y() - kStripHeight - kStripGap);
    place(chartControl_, chart_);

    backdrop_.setWidth(innerWidth - 15);
    backdrop_.setHeight(innerHeight - 15);
    place(backdropBox_, backdrop_);

    strip_.moveTop(chart_.y() + chart_.height() + kStripGap);
    place(stripBox_, strip_);
    centreOnMainWindow(*this);
}
