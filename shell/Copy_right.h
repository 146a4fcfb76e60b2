#pragma once
// The splash window: a fixed picture that closes itself five seconds after it
// opens. The main window also shows it as the about box, with its timer off so
// that it stays until it is closed. It counts itself in WindowCount.

#include "platform/Controls.h"
#include "platform/Window.h"

#include <QImage>
#include <QPointer>

class QLabel;

class Copy_right : public vb::SingleWindow<Copy_right> {
public:
    Copy_right()
        : SingleWindow(QStringLiteral("Copy_right"))
    {
    }

    // Controls (reaching one loads the window).
    vb::Panel3D& SSPanel1() { return *loaded(SSPanel1_); }
    QLabel& Picture1() { return *loaded(Picture1_); }
    vb::Timer& Timer1() { return *loaded(Timer1_); }

    void Timer1_Timer();

    // The window's picture, 600 by 377 pixels.
    static QImage splashPicture();

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    QPointer<vb::Panel3D> SSPanel1_;
    QPointer<QLabel> Picture1_;
    QPointer<vb::Timer> Timer1_;
};
