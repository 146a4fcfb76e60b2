/*
 * Builds the sponsor window's toolbar, page viewer and status bar, and connects each viewer event
 * to one handler here. Form_Load asks the viewer to fetch the page, and Form_Resize lays out the
 * controls from the window's inner size. The viewer's command-state events enable Back and
 * Forward, and its download events show and hide the progress bar. sponsorPageUrl is read again at
 * each use, so loading, Directory and the status check all use the current setting.
 */
#include "shell/SponsorWebSite.h"

#include "platform/vbrt.h"

#include <QStyle>

namespace {
// The page on the maker's site (the maker's host is a reserved name until a
// real one is configured).
const char* const kDefaultSponsorUrl = "https://www.quillmere.example/SponsorsV10.htm";
// The viewer's distance from the window's left edge and from the toolbar.
constexpr int kMargin = 8;
} // namespace

QUrl SponsorWebSite::sponsorPageUrl()
{
    // An unset or whitespace-only setting falls back to the built-in address.
    const QString setting = qEnvironmentVariable("BRELMARK_SPONSOR_URL").trimmed();
    return QUrl(setting.isEmpty() ? QString::fromLatin1(kDefaultSponsorUrl) : setting);
}

void SponsorWebSite::createControls(QWidget* form)
{
    Toolbar1_ = new QToolBar(form);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const struct {
        const char* tip;
        QStyle::StandardPixmap icon;
    } buttons[] = { { "Back", QStyle::SP_ArrowBack }, { "Forward", QStyle::SP_ArrowForward },
        { "Directory", QStyle::SP_DirHomeIcon } };
    buttons_.clear();
    // Button i (1 to 3) takes table entry i-1, and the captured i is the number
    // Toolbar1_ButtonClick receives.
    for (int i = 1; i <= 3; ++i) {
        const QString tip = QString::fromLatin1(buttons[i - 1].tip);
        QAction* a = Toolbar1_->addAction(form->style()->standardIcon(buttons[i - 1].icon), tip);
        a->setToolTip(tip);
        QObject::connect(
            a, &QAction::triggered, Toolbar1_, [this, i] { vb::guardEvent([&] { Toolbar1_ButtonClick(i); }); });
        buttons_.append(a);
    }
    // Back and Forward start disabled, and only WebBrowser1_CommandStateChange enables them.
    buttons_[0]->setEnabled(false);
    buttons_[1]->setEnabled(false);

    WebBrowser1_ = new vb::WebBrowser(form);
    WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    // The viewer sits kMargin in from the left and kMargin below the toolbar; for example, a
    // 30-pixel toolbar puts it at (8, 38).
    WebBrowser1_->move(kMargin, Toolbar1_->sizeHint().height() + kMargin);
    WebBrowser1_->setHomePage(sponsorPageUrl());
    WebBrowser1_->BeforeNavigate2 = [this](const QString&) { WebBrowser1_BeforeNavigate2(); };
    WebBrowser1_->CommandStateChange = [this](int c, bool e) { WebBrowser1_CommandStateChange(c, e); };
    WebBrowser1_->DownloadBegin = [this] { WebBrowser1_DownloadBegin(); };
    WebBrowser1_->DownloadComplete = [this] { WebBrowser1_DownloadComplete(); };
    WebBrowser1_->NavigateComplete2 = [this](const QString& url) { WebBrowser1_NavigateComplete2(url); };
    WebBrowser1_->ProgressChange = [this](int p, int m) { WebBrowser1_ProgressChange(p, m); };

    // Panel1 sits on the left of the status bar, and the progress bar is a permanent widget on the
    // right, hidden until a download begins.
    StatusBar1_ = new QStatusBar(form);
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setSizeGripEnabled(false);
    Panel1_ = new QLabel(StatusBar1_);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    StatusBar1_->addWidget(Panel1_);
    ProgressBar1_ = new QProgressBar(StatusBar1_);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setMaximumWidth(150);
    ProgressBar1_->setTextVisible(false);
    StatusBar1_->addPermanentWidget(ProgressBar1_);
    ProgressBar1_->setVisible(false);
    setCaption(QStringLiteral("Sponsors"));
    form->resize(640, 480);
}

void SponsorWebSite::controlsDestroyed()
{
    buttons_.clear();
    Toolbar1_ = nullptr;
    WebBrowser1_ = nullptr;
    StatusBar1_ = nullptr;
    Panel1_ = nullptr;
    ProgressBar1_ = nullptr;
}

QAction& SponsorWebSite::Toolbar1Button(int index)
{
    // Reaching the form first makes the controls, and so buttons_, exist before the index is
    // checked. Index 1 maps to buttons_[0], and a button that is already gone is also a subscript
    // error.
    form();
    if (index < 1 || index > buttons_.size() || !buttons_[index - 1])
        throw vb::VbError(vb::SubscriptOutOfRange);
    return *buttons_[index - 1];
}

void SponsorWebSite::Form_Load()
{
    const QUrl page = sponsorPageUrl();
    // The window opens with the main window: its page is fetched once the
    // tutor is up and waiting for the student, not during start-up.
    if (!WebBrowser1().NavigateWhenIdle(page))
        WebBrowser1().setHtml(
            QStringLiteral("<p>The sponsors' page address %1 is not used: pages are fetched over https only.</p>")
                .arg(page.toString().toHtmlEscaped()));
}

void SponsorWebSite::Form_Resize()
{
    // In the window's own units (pixels); the toolbar and the status bar take
    // the top and bottom edges, the viewer the area between.
    vb::skip([this] { Toolbar1().setGeometry(0, 0, ScaleWidth(), Toolbar1().sizeHint().height()); });
    vb::skip([this] {
        const int h = StatusBar1().sizeHint().height();
        StatusBar1().setGeometry(0, ScaleHeight() - h, ScaleWidth(), h);
    });
    vb::WebBrowser& browser = WebBrowser1();
    vb::skip([&] {
        // This leaves the same margin on both sides; for example, ScaleWidth 640 with x 8 gives
        // 624. A negative result throws, which skips only this step.
        const int width = ScaleWidth() - 2 * browser.x();
        if (width < 0)
            throw vb::VbError(vb::InvalidCall);
        browser.resize(width, browser.height());
    });
    vb::skip([&] {
        const int inner = ScaleHeight() - StatusBar1().height();
        // For example, ScaleHeight 480, a 20-pixel status bar, y 38 and x 8 give 460 - 38 - 8 - 10
        // = 404.
        const int height = inner - browser.y() - browser.x() - 10;
        if (height < 0)
            throw vb::VbError(vb::InvalidCall);
        browser.resize(browser.width(), height);
    });
    // The first panel is set to the viewer's width plus 9.
    vb::skip([&] { StatusBar1Panel1().setFixedWidth(browser.width() + 9); });
}

void SponsorWebSite::Toolbar1_ButtonClick(int Button)
{
    // The panel is cleared before any button acts. Directory reloads sponsorPageUrl, and any other
    // number does nothing.
    vb::skip([this] { StatusBar1Panel1().clear(); });
    vb::skip([&] {
        switch (Button) {
        case 1:
            WebBrowser1().GoBack();
            break;
        case 2:
            WebBrowser1().GoForward();
            break;
        case 3:
            WebBrowser1().Navigate(sponsorPageUrl());
            break;
        default:
            break;
        }
    });
}

void SponsorWebSite::WebBrowser1_CommandStateChange(int Command, bool Enable)
{
    vb::skip([&] {
        // Forward maps to button 2 and Back to button 1, and other commands are ignored.
        if (Command == vb::WebBrowser::CommandForward)
            Toolbar1Button(2).setEnabled(Enable);
    });
    vb::skip([&] {
        if (Command == vb::WebBrowser::CommandBack)
            Toolbar1Button(1).setEnabled(Enable);
    });
}

void SponsorWebSite::WebBrowser1_DownloadBegin()
{
    ProgressBar1().setVisible(true);
}

void SponsorWebSite::WebBrowser1_DownloadComplete()
{
    ProgressBar1().setVisible(false);
}

void SponsorWebSite::WebBrowser1_NavigateComplete2(const QString& URL)
{
    // Addresses are compared as strings, so the sponsor page itself leaves the panel unchanged.
    if (URL != sponsorPageUrl().toString())
        StatusBar1Panel1().setText(URL);
}

void SponsorWebSite::WebBrowser1_ProgressChange(int Progress, int ProgressMax)
{
    // Both values are shifted by one, so a ProgressMax of 0 still gives the range 0 to 1; for
    // example, 50 of 100 becomes 51 of 101.
    vb::skip([&] { ProgressBar1().setMaximum(ProgressMax + 1); });
    vb::skip([&] { ProgressBar1().setValue(Progress + 1); });
}
