#pragma once
// A small page viewer in place of an embedded web browser. Pages are shown with
// Qt's own HTML viewer, which runs no scripts and loads nothing the page names
// (no images, style sheets or local files). Pages are fetched over HTTPS only
// (plain HTTP only from this machine's loopback address, local files only when
// the home page itself is one), and links are followed only within the home
// page's site; a link elsewhere is not opened.
//
// The events carry the old browser's names and arguments: a download begins,
// progresses (ending with a progress of -1) and completes; a navigation
// completes with the address reached; the back and forward commands report
// whether they are possible (command 2 back, 1 forward).

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <vector>

#include <QNetworkReply>

class QNetworkAccessManager;

namespace vb {

class WebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    enum Command : int { CommandForward = 1, CommandBack = 2 };

    // The site links may stay within (scheme, host and port of this address).
    void setHomePage(const QUrl& home);
    // Whether the viewer would open this address.
    bool allowed(const QUrl& url) const;

    // Starts fetching `url` (relative addresses resolve against the current
    // page). False, with nothing started, when the address is not allowed.
    bool Navigate(const QUrl& url);
    // The same, with the fetch started once the program next waits for the
    // user (see whenIdle): a viewer opened at start-up then loads the network
    // stack after the program is up. Busy from the call; a Navigate in
    // between replaces it.
    bool NavigateWhenIdle(const QUrl& url);
    void GoBack();
    void GoForward();
    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ >= 0 && index_ + 1 < int(history_.size()); }
    QUrl LocationURL() const;
    bool busy() const { return reply_ != nullptr || waiting_; }

    std::function<void()> DownloadBegin;
    std::function<void()> DownloadComplete;
    std::function<void(int progress, int progressMax)> ProgressChange;
    std::function<void(int command, bool enable)> CommandStateChange;
    std::function<void(const QString& url)> NavigateComplete2;
    std::function<void(const QString& url)> BeforeNavigate2;

    // Largest page accepted, in bytes.
    static constexpr qint64 MaxPageBytes = 2 * 1024 * 1024;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    struct Page {
        QUrl url;
        QString html;
    };
    void finished();
    void showPage(int index);
    void reportCommandStates();
    QNetworkAccessManager& manager();
    void chooseProxy();

    // Made on the first fetch: the network stack is loaded only then.
    QNetworkAccessManager* manager_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QUrl home_;
    QUrl pending_;
    std::vector<Page> history_;
    int index_ = -1;
    int lastMax_ = 0;
    bool waiting_ = false; // a fetch put off until the program is idle
    int navigations_ = 0; // counts Navigate calls, so a put-off fetch knows it was replaced
};

} // namespace vb
