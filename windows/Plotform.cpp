#include "windows/Plotform.h"

#include "common/SharedState.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "windows/ViewerPlacement.h"

namespace {
constexpr int kStripHeight = 615; // twips
constexpr int kFrameHeight = 700; // twips of title bar and borders below the chart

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

    chart_.setHeight(Height() - kStripHeight - kFrameHeight);
    chart_.setWidth(Width() - 100);
    place(chartControl_, chart_);

    backdrop_.setWidth(vb::pixelsToTwips(ScaleWidth()) - 15);
    backdrop_.setHeight(vb::pixelsToTwips(ScaleHeight()) - 15);
    place(backdropBox_, backdrop_);

    strip_.moveTop(chart_.y() + chart_.height() + 15);
    place(stripBox_, strip_);
    centreOnMainWindow(*this);
}
