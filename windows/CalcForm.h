#pragma once
// The calculations window: a copy of the current topic window's calculations
// panel, taken and sized each time the window becomes active.

#include "platform/Window.h"

#include <QPointer>

class QLabel;

class CalcForm : public vb::SingleWindow<CalcForm> {
public:
    CalcForm()
        : SingleWindow(QStringLiteral("CalcForm"))
    {
    }

    // The image control showing the copied picture.
    QLabel* CalcPicture();

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
    void controlsDestroyed() override { picture_ = nullptr; }
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    QPointer<QLabel> picture_;
};
