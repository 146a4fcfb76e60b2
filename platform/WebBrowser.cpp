/*
 * Navigate resolves an address, checks it with allowed, drops any fetch under way and starts a GET
 * whose redirect, progress and finished signals are handled by lambdas. finished decodes the body,
 * adds it to history_ after the current index and shows it. GoBack and GoForward only move index_
 * through history_ and show stored HTML again, fetching nothing. The network manager is made on
 * first use, and its proxy is chosen again whenever the home page changes. Each event handler runs
 * through guardEvent.
 */
#include "platform/WebBrowser.h"

#include "platform/WhenIdle.h"
#include "platform/vbrt.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>

namespace vb {

namespace {

// A fetch is aborted after 20 seconds with no data moving.
constexpr int kTransferTimeoutMs = 20000;

bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

// The address is HTML-escaped, so characters in it cannot form markup in the page.
QString offlinePage(const QUrl& url)
{
    return QStringLiteral("<p>The page %1 cannot be shown at present.</p>"
                          "<p>Please check the network connection and try again later.</p>")
        .arg(url.toString().toHtmlEscaped());
}

// The page's text in the character set its server names (UTF-8 otherwise).
QString decodePage(const QByteArray& body, const QString& contentType)
{
    // e.g. a Content-Type of text/html; charset=ISO-8859-1 gives an ISO-8859-1 decoder; a name the
    // decoder does not know falls back to UTF-8.
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("charset=([\\w-]+)"), QRegularExpression::CaseInsensitiveOption)
              .match(contentType);
    QStringDecoder decoder(m.hasMatch() ? m.captured(1).toLatin1().constData() : "UTF-8");
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}

} // namespace

WebBrowser::WebBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // A link to the current page that carries a fragment only scrolls there. Every other link is
    // passed to Navigate, which refuses one that leaves the home site.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl target = LocationURL().resolved(link);
        if (target.adjusted(QUrl::RemoveFragment) == LocationURL().adjusted(QUrl::RemoveFragment)
            && target.hasFragment())
            scrollToAnchor(target.fragment());
        else
            Navigate(target);
    });
}

WebBrowser::~WebBrowser()
{
    // Disconnected before the abort, so the reply's finished signal cannot reach a viewer that is
    // being destroyed.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void WebBrowser::setHomePage(const QUrl& home)
{
    home_ = home;
    if (manager_)
        chooseProxy();
}

void WebBrowser::chooseProxy()
{
    // The loopback address is reached directly, never through a proxy.
    manager_->setProxy(
        isLoopback(home_) ? QNetworkProxy(QNetworkProxy::NoProxy) : QNetworkProxy(QNetworkProxy::DefaultProxy));
}

QNetworkAccessManager& WebBrowser::manager()
{
    if (!manager_) {
        manager_ = new QNetworkAccessManager(this);
        chooseProxy();
    }
    return *manager_;
}

bool WebBrowser::allowed(const QUrl& url) const
{
    // Nothing is allowed before a home page is set.
    if (!url.isValid() || !home_.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    bool schemeOk = false;
    if (scheme == QLatin1String("https"))
        schemeOk = true;
    else if (scheme == QLatin1String("http"))
        schemeOk = isLoopback(url);
    else if (scheme == QLatin1String("file"))
        schemeOk = home_.isLocalFile();
    // The scheme must also match the home page's: from an https home page, a loopback http link is
    // still refused.
    if (!schemeOk || scheme != home_.scheme().toLower())
        return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return url.host().compare(home_.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort) == home_.port(defaultPort);
}

QUrl WebBrowser::LocationURL() const
{
    // Before any page has loaded, the location is the home page, so a first relative address
    // resolves against it.
    if (index_ < 0 || index_ >= int(history_.size()))
        return home_;
    return history_[size_t(index_)].url;
}

bool WebBrowser::Navigate(const QUrl& address)
{
    const QUrl url = LocationURL().resolved(address);
    if (!allowed(url))
        return false;
    // Counting this call and clearing waiting_ cancels a fetch that NavigateWhenIdle put off.
    ++navigations_;
    waiting_ = false;
    // The old reply is cleared and disconnected before its abort, so the abort cannot run finished
    // for a page no longer wanted.
    if (reply_) {
        QNetworkReply* old = reply_;
        reply_ = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    guardEvent([&] {
        if (BeforeNavigate2)
            BeforeNavigate2(url.toString());
    });
    pending_ = url;
    lastMax_ = 0;
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    // Redirects are followed only where a link could go.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = manager().get(request);
    reply_ = reply;
    // The lambdas capture their own reply rather than reply_, so each one acts on that reply even
    // after reply_ has moved on.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& to) {
        // A redirect is followed only to an address allowed accepts; any other aborts the fetch,
        // which finished then shows as the offline page.
        if (allowed(reply->url().resolved(to)))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // Past MaxPageBytes the fetch is aborted; it then finishes with an error and shows the
        // offline page.
        if (received > MaxPageBytes || total > MaxPageBytes) {
            reply->abort();
            return;
        }
        // An unknown total arrives as -1 and is reported as a maximum of 0.
        lastMax_ = int(qMax<qint64>(total, 0));
        guardEvent([&] {
            if (ProgressChange)
                ProgressChange(int(received), lastMax_);
        });
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == reply_)
            finished();
        reply->deleteLater();
    });
    guardEvent(DownloadBegin);
    return true;
}

bool WebBrowser::NavigateWhenIdle(const QUrl& address)
{
    const QUrl url = LocationURL().resolved(address);
    if (!allowed(url))
        return false;
    waiting_ = true;
    // asked holds the navigation count at the time of the call; a Navigate in between raises the
    // count, and the put-off fetch is skipped.
    whenIdle(this, [this, url, asked = navigations_] {
        if (waiting_ && navigations_ == asked)
            Navigate(url);
    });
    return true;
}

void WebBrowser::finished()
{
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    const QUrl url = pending_;
    // The size is checked here too: a reply whose connection closes at once
    // can finish before its progress is ever reported.
    const bool tooLarge = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > MaxPageBytes
        || reply->bytesAvailable() > MaxPageBytes;
    // An error, an abort or a body over the limit leaves history_ unchanged and shows the offline
    // page.
    if (reply->error() == QNetworkReply::NoError && !tooLarge) {
        const QString html = decodePage(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
        // A new page drops the pages ahead of the current one.
        history_.resize(size_t(index_ + 1));
        history_.push_back({ url, html });
        // e.g. with three pages and index_ 0, the resize keeps one page, the push makes two and
        // index_ becomes 1; from index_ -1 the resize empties history_.
        index_ = int(history_.size()) - 1;
        setHtml(html);
        reportCommandStates();
        guardEvent([&] {
            if (NavigateComplete2)
                NavigateComplete2(url.toString());
        });
    } else {
        setHtml(offlinePage(url));
    }
    // A progress of -1 marks the end of each download that reaches finished, whether it loaded or
    // not.
    guardEvent([&] {
        if (ProgressChange)
            ProgressChange(-1, lastMax_);
    });
    guardEvent(DownloadComplete);
}

void WebBrowser::showPage(int index)
{
    // Going back from the first page or forward from the last does nothing and raises no events.
    if (index < 0 || index >= int(history_.size()))
        return;
    index_ = index;
    setHtml(history_[size_t(index)].html);
    reportCommandStates();
    const QString url = history_[size_t(index)].url.toString();
    guardEvent([&] {
        if (NavigateComplete2)
            NavigateComplete2(url);
    });
}

void WebBrowser::GoBack()
{
    showPage(index_ - 1);
}
void WebBrowser::GoForward()
{
    showPage(index_ + 1);
}

void WebBrowser::reportCommandStates()
{
    // Both states are read before any handler runs, so a handler that navigates cannot change what
    // the second report carries.
    const bool forward = canGoForward();
    const bool back = canGoBack();
    guardEvent([&] {
        if (CommandStateChange)
            CommandStateChange(CommandForward, forward);
    });
    guardEvent([&] {
        if (CommandStateChange)
            CommandStateChange(CommandBack, back);
    });
}

QVariant WebBrowser::loadResource(int type, const QUrl& name)
{
    // Nothing a page names is loaded: no images, style sheets or local files.
    (void)type, (void)name;
    return {};
}

} // namespace vb
