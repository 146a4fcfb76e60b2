/*
 * Draws the splash picture in code and builds a window that shows it: a panel with its caption
 * hidden holds a label of the picture's size, and the window is fixed to that size and centred on
 * the primary screen. The timer's interval is set when the controls are made, but the timer is
 * only switched on in Form_Load. Form_Load and Form_Unload add one to and take one from the shared
 * WindowCount, so each load is paired with an unload. When the timer ticks, the window stops the
 * timer and unloads itself.
 */
#include "shell/Copy_right.h"

#include "common/SharedState.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The label is fixed to this size too, so the picture and the window stay in step.
constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 377;
// The timer's interval in milliseconds: five seconds.
constexpr int kSplashMs = 5000;
} // namespace

QImage Copy_right::splashPicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0, QColor(0, 32, 96));
    sky.setColorAt(1, QColor(0, 96, 160));
    p.fillRect(image.rect(), sky);

    // Three columns standing for the three subjects.
    const QColor colours[3] = { QColor(230, 170, 40), QColor(70, 190, 110), QColor(220, 80, 80) };
    const char* const subjects[3] = { "Accounting", "Mathematics", "Computing" };
    QFont small(QStringLiteral("Verdana"));
    small.setPixelSize(15);
    // Column i sits at x = 90 + 160i and is 70 + 35i high, with every bottom at y 300. So the tops
    // are at 230, 195 and 160, and the columns rise from left to right.
    for (int i = 0; i < 3; ++i) {
        const int x = 90 + i * 160;
        const int h = 70 + i * 35;
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRect(x, 300 - h, 100, h);
        p.setPen(Qt::white);
        p.setFont(small);
        // The caption box starts 30 px left of the column and is 160 wide, so its centre, x + 50,
        // is the centre of the 100-wide column.
        p.drawText(QRect(x - 30, 306, 160, 24), Qt::AlignCenter, QString::fromLatin1(subjects[i]));
    }

    QFont title(QStringLiteral("Verdana"));
    title.setPixelSize(52);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 40, kPictureWidth, 70), Qt::AlignCenter, QStringLiteral("Brelmark V10"));
    QFont sub(QStringLiteral("Verdana"));
    sub.setPixelSize(18);
    p.setFont(sub);
    p.drawText(
        QRect(0, 110, kPictureWidth, 30), Qt::AlignCenter, QStringLiteral("An interactive tutor for business studies"));
    // An alpha of 160 makes this rule half-see-through. It is inset 40 px from each side, below
    // the captions, which end at y 330.
    p.setPen(QColor(255, 255, 255, 160));
    p.drawLine(40, 345, kPictureWidth - 40, 345);
    return image;
}

void Copy_right::createControls(QWidget* form)
{
    // Only a close box; the window type (owned by the main window) stays.
    form->setWindowFlags(
        form->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    SSPanel1_ = new vb::Panel3D(form);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    layout->addWidget(SSPanel1_);
    // With the caption hidden, the picture alone fills the panel.
    SSPanel1_->captionLabel()->hide();
    Picture1_ = new QLabel(SSPanel1_);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setPixmap(QPixmap::fromImage(splashPicture()));
    Picture1_->setFixedSize(kPictureWidth, kPictureHeight);
    SSPanel1_->layout()->addWidget(Picture1_);
    // The label is already fixed, so the size hint gives the smallest window that holds the
    // picture. Fixing it stops resizing.
    form->setFixedSize(form->sizeHint());
    // Moves the window so that its centre lands on the centre of the screen's free area. With no
    // primary screen, it stays where it was put.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form->move(screen->availableGeometry().center() - form->rect().center());
    Timer1_ = new vb::Timer(form);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->Tick = [this] { Timer1_Timer(); };
    Timer1_->setInterval(kSplashMs);
}

void Copy_right::controlsDestroyed()
{
    SSPanel1_ = nullptr;
    Picture1_ = nullptr;
    Timer1_ = nullptr;
}

void Copy_right::Form_Load()
{
    // Starting the timer here, not in createControls, lets the about box keep it off.
    Timer1().setEnabled(true);
    Shared.WindowCount = int16_t(Shared.WindowCount + 1);
}

void Copy_right::Form_Unload(int& cancel)
{
    (void)cancel;
    Shared.WindowCount = int16_t(Shared.WindowCount - 1);
}

void Copy_right::Timer1_Timer()
{
    // The timer stops before the window goes: touching it after the unload
    // would load the window again, hidden.
    Timer1().setEnabled(false);
    Unload();
}
