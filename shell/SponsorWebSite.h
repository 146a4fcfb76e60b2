#pragma once
// The sponsors' page.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class SponsorWebSite : public vb::SingleWindow<SponsorWebSite> {
public:
    SponsorWebSite() : SingleWindow(QStringLiteral("SponsorWebSite")) {}

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
