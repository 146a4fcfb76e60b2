#pragma once
// The sponsor window: the sponsors' page "SponsorsV10.htm" in a page viewer,
// with a three-button toolbar ("Back", "Forward", "Directory"), a status bar
// whose first panel shows addresses, and a progress bar shown while a page
// downloads. The page's address comes from the BRELMARK_SPONSOR_URL setting
// (the maker's site otherwise); it is fetched in the background once the
// tutor has started and waits for the student, so neither start-up nor the
// student waits for the network.

#include "platform/WebBrowser.h"
#include "platform/Window.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

class SponsorWebSite : public vb::SingleWindow<SponsorWebSite> {
public:
    SponsorWebSite()
        : SingleWindow(QStringLiteral("SponsorWebSite"))
    {
    }

    // The sponsor page's full address: the setting, or the built-in default.
    static QUrl sponsorPageUrl();

    // Controls (reaching one loads the window).
    QToolBar& Toolbar1() { return *loaded(Toolbar1_); }
    QAction& Toolbar1Button(int index); // 1 to 3; another index is a subscript error
    vb::WebBrowser& WebBrowser1() { return *loaded(WebBrowser1_); }
    QStatusBar& StatusBar1() { return *loaded(StatusBar1_); }
    QLabel& StatusBar1Panel1() { return *loaded(Panel1_); } // the first panel
    QProgressBar& ProgressBar1() { return *loaded(ProgressBar1_); }

    // Handlers.
    void Toolbar1_ButtonClick(int Button);
    void WebBrowser1_BeforeNavigate2() { }
    void WebBrowser1_CommandStateChange(int Command, bool Enable);
    void WebBrowser1_DownloadBegin();
    void WebBrowser1_DownloadComplete();
    void WebBrowser1_NavigateComplete2(const QString& URL);
    void WebBrowser1_ProgressChange(int Progress, int ProgressMax);

protected:
    bool isMdiChild() const override { return true; }
    bool comesForwardOnClose() const override { return false; }
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Resize() override;

private:
    QPointer<QToolBar> Toolbar1_;
    QPointer<vb::WebBrowser> WebBrowser1_;
    QPointer<QStatusBar> StatusBar1_;
    QPointer<QLabel> Panel1_;
    QPointer<QProgressBar> ProgressBar1_;
    QList<QPointer<QAction>> buttons_;
};
