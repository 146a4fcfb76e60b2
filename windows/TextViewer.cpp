#include "windows/TextViewer.h"

#include "common/SharedState.h"

#include <cmath>

namespace {
constexpr int kLabelInset = 120; // twips from the picture's top left corner
constexpr int kPictureMargin = 250; // picture width beyond the label
constexpr int kPictureBelow = 400; // picture height beyond the label
constexpr int kWindowSide = 300; // window width beyond the picture
constexpr int kWindowFrame = 700; // window height beyond the picture
} // namespace

void TextViewer::createControls(QWidget* form)
{
    picture_ = new QWidget(form);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setAutoFillBackground(true);
    QPalette white = picture_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture_->setPalette(white);
    picture_->move(vb::twipsToPixels(kLabelInset), vb::twipsToPixels(kLabelInset));

    label_ = new vb::Label(picture_);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    // Window text on the window colour, as the system draws plain text.
    QPalette system = label_->palette();
    system.setColor(QPalette::WindowText, system.color(QPalette::Active, QPalette::WindowText));
    label_->setPalette(system);
    label_->move(vb::twipsToPixels(kLabelInset), vb::twipsToPixels(kLabelInset));
    label_->setFont(QFont(QStringLiteral("Verdana"), 10));
}

void TextViewer::controlsDestroyed()
{
    picture_ = nullptr;
    label_ = nullptr;
}

void TextViewer::Form_Load()
{
    Shared.WindowCount = int16_t(Shared.WindowCount + 1);
}

void TextViewer::Form_Unload(int&)
{
    Shared.WindowCount = int16_t(Shared.WindowCount - 1);
}

vb::Label* TextViewer::label()
{
    return loaded(label_);
}

QWidget* TextViewer::picture()
{
    return loaded(picture_);
}

void TextViewer::sizeToLabel()
{
    vb::Label* text = label();
    const bool zoomed = Shared.DisplayZoom >= 1;
    labelWidth_ = zoomed ? 10000 : 7935;
    labelFontSize_ = zoomed ? 14 : 10;
    QFont font = text->font();
    font.setPointSize(labelFontSize_);
    text->setFont(font);
    // The label keeps its width and grows downwards to hold its text.
    const int widthPx = vb::twipsToPixels(labelWidth_);
    const int heightPx = std::max(text->heightForWidth(widthPx), text->fontMetrics().height());
    text->resize(widthPx, heightPx);
    labelHeight_ = vb::pixelsToTwips(heightPx);

    const int pictureWidth = labelWidth_ + kPictureMargin;
    const int pictureHeight = labelHeight_ + kPictureBelow;
    picture_->resize(vb::twipsToPixels(pictureWidth), vb::twipsToPixels(pictureHeight));
    setWidth(pictureWidth + kWindowSide);
    setHeight(pictureHeight + kWindowFrame);
}
