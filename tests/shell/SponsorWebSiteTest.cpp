#include "shell/SponsorWebSite.h"

#include "platform/vbrt.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>

namespace TEST_FILE {

namespace {

// A tiny web server on 127.0.0.1 answering fixed pages by path.
class LocalServer {
public:
    // Listening on port 0 lets the system pick a free port, so runs do not clash; url() reads the
    // chosen port back.
    LocalServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        // Each new connection is answered when its request arrives and deleted once the peer
        // disconnects; the loop drains every pending connection, since one signal can stand for
        // several.
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    // Stores a whole raw HTTP response, status line and headers included, so tests can serve
    // redirects or false lengths as well as pages.
    void page(const QByteArray& path, const QByteArray& response) { pages_[path] = response; }
    static QByteArray html(const QByteArray& body)
    {
        // Content-Length is the body's byte count, and Connection: close tells the client that the
        // socket ends after this one answer.
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    // Counts the read events answered, which the tests use as the number of fetches the window
    // made.
    int requests() const { return requests_; }

private:
    void answer(QTcpSocket* socket)
    {
        // The path is the second space-separated word of the request line, as in "GET /other.htm
        // HTTP/1.1"; a request with no space gives an empty path, which no page matches.
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        ++requests_;
        auto it = pages_.find(path);
        // Unknown paths get an empty 404 answer, and the connection is closed after every answer.
        socket->write(it != pages_.end() ? it->second
                                         : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                                      "Connection: close\r\n\r\n"));
        socket->disconnectFromHost();
    }
    QTcpServer server_;
    std::map<QByteArray, QByteArray> pages_;
    int requests_ = 0;
};

class SponsorWebSiteTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The value in place before the test is kept so that TearDown can restore it and the first
        // test can inspect it.
        previous_ = qgetenv("BRELMARK_SPONSOR_URL");
        server_.page("/SponsorsV10.htm",
            LocalServer::html("<h1>Our sponsors</h1><p><a href=\"/other.htm\">More</a> "
                              "<a href=\"https://elsewhere.example/x.htm\">Away</a></p>"));
        server_.page("/other.htm", LocalServer::html("<p>Another sponsor page</p>"));
        setSetting(server_.url(QStringLiteral("/SponsorsV10.htm")));
    }
    void TearDown() override
    {
        // Windows are destroyed while the local server still exists, so no window is left fetching
        // from it.
        vb::Windows::destroyAll();
        qputenv("BRELMARK_SPONSOR_URL", previous_);
        ProgramTest::TearDown();
    }
    static void setSetting(const QString& url) { qputenv("BRELMARK_SPONSOR_URL", url.toUtf8()); }
    SponsorWebSite& sponsor() { return SponsorWebSite::instance(); }
    // Loads the window and waits for the sponsor page's download to end.
    SponsorWebSite& opened()
    {
        sponsor().Show();
        settle();
        return sponsor();
    }
    // Waits as the tutor does, its event loop idle between events.
    bool settle()
    {
        // The result is false when the wait ended with the browser still busy, which the tests
        // turn into a failed assertion.
        return waitInEventLoop([this] { return !sponsor().WebBrowser1().busy(); });
    }
    QString shown() { return sponsor().WebBrowser1().toPlainText(); }
    QString panel() { return sponsor().StatusBar1Panel1().text(); }

    LocalServer server_;
    QByteArray previous_;
};

TEST_F(SponsorWebSiteTest, TestRunFetchesFromThisMachineOnly)
{
    // Restoring the value from before SetUp shows what the test run itself sets: an address on
    // this machine, so no test reaches the network.
    setSetting(QString::fromUtf8(previous_));
    EXPECT_EQ(SponsorWebSite::sponsorPageUrl().host(), QStringLiteral("127.0.0.1"));
}

TEST_F(SponsorWebSiteTest, DefaultAddressIsTheSponsorPageOverHttps)
{
    // With the variable unset, the window falls back to its built-in address, which must use https
    // and name the sponsor page.
    qunsetenv("BRELMARK_SPONSOR_URL");
    const QUrl url = SponsorWebSite::sponsorPageUrl();
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(url.fileName(), QStringLiteral("SponsorsV10.htm"));
}

TEST_F(SponsorWebSiteTest, ShowsTheSponsorPageServedLocally)
{
    SponsorWebSite& s = opened();
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
    EXPECT_EQ(panel(), QString()); // reaching the sponsor page leaves the panel
    EXPECT_TRUE(s.ProgressBar1().isHidden());
    EXPECT_FALSE(s.Toolbar1Button(1).isEnabled());
    EXPECT_FALSE(s.Toolbar1Button(2).isEnabled());
    // One request: opening the window fetches the page exactly once.
    EXPECT_EQ(server_.requests(), 1);
}

// The window opens during start-up; the network is first used once the tutor
// waits for the student.
TEST_F(SponsorWebSiteTest, PageIsFetchedOnceTheTutorWaitsNotDuringStartUp)
{
    SponsorWebSite& s = sponsor();
    s.Show();
    // A few event passes without idling do not start the fetch: the browser is already busy but
    // has no network manager yet, and the bar stays hidden.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(s.WebBrowser1().busy());
    EXPECT_EQ(s.WebBrowser1().findChild<QNetworkAccessManager*>(), nullptr);
    EXPECT_TRUE(s.ProgressBar1().isHidden());
    // Only a wait with the event loop idle lets the put-off fetch run.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
    EXPECT_EQ(server_.requests(), 1);
}

// "Directory" pressed before the put-off fetch began fetches the page once.
TEST_F(SponsorWebSiteTest, DirectoryBeforeThePutOffFetchFetchesOnce)
{
    SponsorWebSite& s = sponsor();
    s.Show();
    int navigations = 0;
    // Counts navigations, so a second fetch from the put-off start would show up as 2.
    s.WebBrowser1().BeforeNavigate2 = [&](const QString&) { ++navigations; };
    // Button 3 is Directory, pressed before the event loop ever went idle.
    s.Toolbar1_ButtonClick(3);
    ASSERT_TRUE(settle());
    // A further 50 ms of waiting, on a condition that never holds, gives any late second
    // navigation time to appear.
    waitInEventLoop([] { return false; }, 50);
    EXPECT_EQ(navigations, 1);
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
    EXPECT_EQ(server_.requests(), 1);
}

TEST_F(SponsorWebSiteTest, ToolbarHasItsThreeButtons)
{
    const char* const tips[] = { "Back", "Forward", "Directory" };
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(sponsor().Toolbar1Button(i).toolTip(), QString::fromLatin1(tips[i - 1]));
    // There are only three buttons; asking for a fourth raises the runtime error.
    EXPECT_THROW(sponsor().Toolbar1Button(4), vb::VbError);
}

TEST_F(SponsorWebSiteTest, LinksWithinTheSiteAreFollowedWithHistory)
{
    SponsorWebSite& s = opened();
    // The relative link is resolved against the sponsor page's address on the local server, as the
    // panel's full address below shows.
    emit s.WebBrowser1().anchorClicked(QUrl(QStringLiteral("/other.htm")));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shown().contains(QStringLiteral("Another sponsor page")));
    // Reaching a page other than the sponsor page writes its full address into the panel; Back is
    // now enabled and Forward is not.
    EXPECT_EQ(panel(), server_.url(QStringLiteral("/other.htm")));
    EXPECT_TRUE(s.Toolbar1Button(1).isEnabled());
    EXPECT_FALSE(s.Toolbar1Button(2).isEnabled());

    // Back to the sponsor page: the panel keeps the other address.
    s.WebBrowser1().GoBack();
    // The sponsor page is shown again at once, with no wait, and arriving at it does not clear the
    // panel.
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
    EXPECT_EQ(panel(), server_.url(QStringLiteral("/other.htm")));
    EXPECT_FALSE(s.Toolbar1Button(1).isEnabled());
    EXPECT_TRUE(s.Toolbar1Button(2).isEnabled());

    // "Forward" clears the panel, then reaching the other page writes it.
    s.Toolbar1_ButtonClick(2);
    // Forward is shown at once as well; the click cleared the panel and arrival at the other page
    // wrote it again.
    EXPECT_TRUE(shown().contains(QStringLiteral("Another sponsor page")));
    EXPECT_EQ(panel(), server_.url(QStringLiteral("/other.htm")));

    // "Back" clears it and the sponsor page leaves it empty.
    s.Toolbar1_ButtonClick(1);
    // The click cleared the panel, and arriving back at the sponsor page leaves it empty.
    EXPECT_EQ(panel(), QString());
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
}

TEST_F(SponsorWebSiteTest, DirectoryFetchesTheSponsorPageAgain)
{
    SponsorWebSite& s = opened();
    emit s.WebBrowser1().anchorClicked(QUrl(QStringLiteral("/other.htm")));
    ASSERT_TRUE(settle());
    s.Toolbar1_ButtonClick(3);
    // Directory clears the panel as soon as it is pressed, before its fetch ends.
    EXPECT_EQ(panel(), QString());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
    // Three requests: the first load, the other page and the sponsor page again, so Directory
    // fetches anew rather than going back through history.
    EXPECT_EQ(server_.requests(), 3);
}

TEST_F(SponsorWebSiteTest, LinkToAnotherHostIsRefused)
{
    SponsorWebSite& s = opened();
    const QUrl before = s.WebBrowser1().LocationURL();
    // A link to another host is refused on the spot: nothing is fetched, the browser is not busy
    // and its address is unchanged.
    emit s.WebBrowser1().anchorClicked(QUrl(QStringLiteral("https://elsewhere.example/x.htm")));
    EXPECT_FALSE(s.WebBrowser1().busy());
    EXPECT_EQ(s.WebBrowser1().LocationURL(), before);
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
    EXPECT_EQ(server_.requests(), 1);
}

TEST_F(SponsorWebSiteTest, RedirectToAnotherHostIsNotFollowed)
{
    // Served as a raw response: a redirect pointing off the local host.
    server_.page("/moved.htm",
        "HTTP/1.1 302 Found\r\nLocation: https://elsewhere.example/\r\nContent-Length: 0\r\n"
        "Connection: close\r\n\r\n");
    SponsorWebSite& s = opened();
    emit s.WebBrowser1().anchorClicked(QUrl(QStringLiteral("/moved.htm")));
    ASSERT_TRUE(settle());
    // The redirect is not followed: the address stays on the sponsor page, the short message
    // replaces the content and the bar is hidden.
    EXPECT_EQ(s.WebBrowser1().LocationURL().path(), QStringLiteral("/SponsorsV10.htm"));
    EXPECT_TRUE(shown().contains(QStringLiteral("cannot be shown")));
    EXPECT_TRUE(s.ProgressBar1().isHidden());
}

TEST_F(SponsorWebSiteTest, OversizedPageIsNotShown)
{
    // The headers declare 9000000 bytes though only a short body follows; the window shows the
    // message instead of the page and keeps the sponsor page's address.
    server_.page("/big.htm",
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 9000000\r\n"
        "Connection: close\r\n\r\n<p>big</p>");
    SponsorWebSite& s = opened();
    emit s.WebBrowser1().anchorClicked(QUrl(QStringLiteral("/big.htm")));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shown().contains(QStringLiteral("cannot be shown")));
    EXPECT_EQ(s.WebBrowser1().LocationURL().path(), QStringLiteral("/SponsorsV10.htm"));
}

TEST_F(SponsorWebSiteTest, UnreachablePageShowsAShortOfflineMessage)
{
    // Nothing is expected to listen on port 9, so the first fetch fails; the offline message is
    // shown, with the bar hidden and the panel empty.
    setSetting(QStringLiteral("http://127.0.0.1:9/SponsorsV10.htm"));
    SponsorWebSite& s = opened();
    EXPECT_TRUE(shown().contains(QStringLiteral("cannot be shown")));
    EXPECT_TRUE(s.ProgressBar1().isHidden());
    EXPECT_EQ(panel(), QString());
}

TEST_F(SponsorWebSiteTest, PlainHttpToAnotherHostIsNotUsed)
{
    setSetting(QStringLiteral("http://sponsor.example/SponsorsV10.htm"));
    SponsorWebSite& s = sponsor();
    s.Show();
    EXPECT_FALSE(s.WebBrowser1().busy());
    EXPECT_TRUE(shown().contains(QStringLiteral("https only")));
}

TEST_F(SponsorWebSiteTest, OnlyAddressesOfTheSponsorSiteAreAllowed)
{
    const struct {
        const char* home;
        const char* url;
        bool allowed;
    } cases[] = {
        { "https://sponsor.example/SponsorsV10.htm", "https://sponsor.example/a.htm", true },
        { "https://sponsor.example/SponsorsV10.htm", "https://SPONSOR.example:443/a.htm", true },
        { "https://sponsor.example/SponsorsV10.htm", "http://sponsor.example/a.htm", false },
        { "https://sponsor.example/SponsorsV10.htm", "https://other.example/a.htm", false },
        { "https://sponsor.example/SponsorsV10.htm", "https://sponsor.example:8443/a.htm", false },
        { "https://sponsor.example/SponsorsV10.htm", "ftp://sponsor.example/a.htm", false },
        { "https://sponsor.example/SponsorsV10.htm", "file:///etc/passwd", false },
        { "https://sponsor.example/SponsorsV10.htm", "javascript:alert(1)", false },
        { "http://sponsor.example/SponsorsV10.htm", "http://sponsor.example/a.htm", false },
        { "http://127.0.0.1:8080/SponsorsV10.htm", "http://127.0.0.1:8080/a.htm", true },
        { "http://127.0.0.1:8080/SponsorsV10.htm", "http://127.0.0.1:8081/a.htm", false },
        { "file:///tmp/site/SponsorsV10.htm", "file:///tmp/site/a.htm", true },
    };
    // A browser of its own, so the address check runs without the window.
    vb::WebBrowser browser;
    for (const auto& c : cases) {
        browser.setHomePage(QUrl(QString::fromLatin1(c.home)));
        EXPECT_EQ(browser.allowed(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.home << " -> " << c.url;
    }
}

TEST_F(SponsorWebSiteTest, ProgressGivesMaximumAndValueOneHigher)
{
    const struct {
        int progress, max, barMax, barValue;
    } cases[] = { { -1, 100, 101, 0 }, { 0, 100, 101, 1 }, { 50, 100, 101, 51 }, { 99, 99, 100, 100 } };
    for (const auto& c : cases) {
        sponsor().WebBrowser1_ProgressChange(c.progress, c.max);
        EXPECT_EQ(sponsor().ProgressBar1().maximum(), c.barMax);
        EXPECT_EQ(sponsor().ProgressBar1().value(), c.barValue);
    }
}

TEST_F(SponsorWebSiteTest, DownloadBeginAndCompleteShowAndHideTheBar)
{
    // The handlers are called directly, without any download taking place.
    sponsor().WebBrowser1_DownloadBegin();
    EXPECT_FALSE(sponsor().ProgressBar1().isHidden());
    sponsor().WebBrowser1_DownloadComplete();
    EXPECT_TRUE(sponsor().ProgressBar1().isHidden());
}

TEST_F(SponsorWebSiteTest, CommandStatesEnableBackAndForward)
{
    SponsorWebSite& s = sponsor();
    // Command 1 drives Forward (button 2) and command 2 drives Back (button 1).
    s.WebBrowser1_CommandStateChange(1, true);
    EXPECT_TRUE(s.Toolbar1Button(2).isEnabled());
    EXPECT_FALSE(s.Toolbar1Button(1).isEnabled());
    s.WebBrowser1_CommandStateChange(2, true);
    EXPECT_TRUE(s.Toolbar1Button(1).isEnabled());
    s.WebBrowser1_CommandStateChange(3, false); // other commands change nothing
    s.WebBrowser1_CommandStateChange(-1, false);
    EXPECT_TRUE(s.Toolbar1Button(1).isEnabled());
    EXPECT_TRUE(s.Toolbar1Button(2).isEnabled());
    s.WebBrowser1_CommandStateChange(1, false);
    EXPECT_FALSE(s.Toolbar1Button(2).isEnabled());
}

TEST_F(SponsorWebSiteTest, NavigationElsewhereWritesTheAddress)
{
    SponsorWebSite& s = sponsor();
    // An address other than the sponsor page is written to the panel; arriving at the sponsor
    // page's own address leaves the panel as it was.
    s.WebBrowser1_NavigateComplete2(QStringLiteral("http://127.0.0.1/else.htm"));
    EXPECT_EQ(panel(), QStringLiteral("http://127.0.0.1/else.htm"));
    s.WebBrowser1_NavigateComplete2(SponsorWebSite::sponsorPageUrl().toString());
    EXPECT_EQ(panel(), QStringLiteral("http://127.0.0.1/else.htm"));
    s.Toolbar1_ButtonClick(99); // any toolbar click clears it
    EXPECT_EQ(panel(), QString());
}

TEST_F(SponsorWebSiteTest, ResizeKeepsEqualMarginsAndThePanelNineWider)
{
    SponsorWebSite& s = opened();
    for (QSize size : { QSize(700, 500), QSize(420, 300), QSize(900, 650) }) {
        // Whatever the frame size, the browser keeps its left margin on the right as well and ends
        // that margin plus 10 above the status bar, and the status panel is 9 wider than the
        // browser.
        s.frame()->resize(size);
        vb::WebBrowser& b = s.WebBrowser1();
        EXPECT_EQ(b.x() + b.width() + b.x(), s.ScaleWidth()) << size.width();
        EXPECT_EQ(b.y() + b.height() + b.x() + 10, s.ScaleHeight() - s.StatusBar1().height()) << size.height();
        EXPECT_EQ(s.StatusBar1Panel1().width(), b.width() + 9);
    }
}

TEST_F(SponsorWebSiteTest, TinyWindowSkipsTheSizesThatCannotBe)
{
    SponsorWebSite& s = opened();
    s.frame()->resize(700, 500);
    const int height = s.WebBrowser1().height();
    // At 10 by 10 the form cannot hold the layout, and the browser keeps its earlier height
    // instead of taking a size that cannot be.
    s.form()->resize(10, 10);
    EXPECT_EQ(s.WebBrowser1().height(), height);
}

TEST_F(SponsorWebSiteTest, ClosedAndOpenedAgainFetchesAnew)
{
    opened();
    // Unload drops the window, so the next Show loads it afresh and fetches again, giving two
    // requests.
    sponsor().Unload();
    opened();
    EXPECT_EQ(server_.requests(), 2);
    EXPECT_TRUE(shown().contains(QStringLiteral("Our sponsors")));
}

} // namespace

} // namespace TEST_FILE
