/*
 * Process-wide services that tests can replace: message boxes, the clock, the date and time,
 * random numbers and the busy cursor. Each override sits in a file-level variable, where an empty
 * value means the real behaviour, and each registers a reset that puts it back. Rnd first serves
 * any value KeptRandomDraws hands back; otherwise it draws from the random source or a SplitMix64
 * generator and passes the value to KeptRandomDraws. Randomize reseeds that generator from the
 * clock and reports each reseed.
 */
#include "platform/Runtime.h"

#include "platform/KeptRandomDraws.h"
#include "platform/MessageBoxTitle.h"
#include "platform/ReseedObserver.h"
#include "platform/ResetHooks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTime>
#include <chrono>
#include <cstdint>

namespace vb {

namespace {
MessageBoxResponder g_responder;
// Counts the boxes being shown, nested ones included, so messageBoxOpen holds while any of them is
// up.
int g_openBoxes = 0;
Clock g_clock;
DateTimeClock g_dateTimeClock;
RandomSource g_randomSource;
constexpr unsigned kStartSeed = 12345u;

// SplitMix64: some drawings reseed before every random bit, so a reseed must
// cost no more than a draw (a Mersenne Twister refills 2.5 KB of state).
class QuickGenerator {
public:
    void seed(uint64_t s) { state_ = s; }
    double next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-53; // 53 random bits: [0, 1)
    }

private:
    uint64_t state_ = kStartSeed;
};
QuickGenerator& generator()
{
    static QuickGenerator gen;
    return gen;
}
unsigned g_reseeds = 0;
bool g_hourglass = false;
} // namespace

int MsgBox(const QString& text, int style, const QString& title)
{
    ++g_openBoxes;
    // Decrements on every exit, whether the responder returns, the dialog closes or an exception
    // unwinds.
    struct Closer {
        ~Closer() { --g_openBoxes; }
    } closer;
    if (g_responder)
        return g_responder(text, style, title);
    QMessageBox box(QMessageBox::Information, title, text);
    // Only the low three bits of style choose the buttons; any other bits do not affect them.
    switch (style & 7) {
    case vbOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case vbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case vbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
    }
    fitMessageBoxToTitle(box);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    // Ok and any other result map to vbOK.
    default:
        return vbOK;
    }
}

void setMessageBoxResponder(MessageBoxResponder responder)
{
    g_responder = std::move(responder);
}
const ResetRegistration kResponderReset("message-box responder", [] { setMessageBoxResponder({}); });
bool messageBoxOpen()
{
    return g_openBoxes > 0;
}

void setClock(Clock clock)
{
    g_clock = std::move(clock);
}
const ResetRegistration kClockReset("clock", [] { setClock({}); });

double secondsSinceMidnight()
{
    if (g_clock)
        return g_clock();
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void setDateTimeClock(DateTimeClock clock)
{
    g_dateTimeClock = std::move(clock);
}
const ResetRegistration kDateTimeClockReset("date and time clock", [] { setDateTimeClock({}); });

QDateTime Now()
{
    return g_dateTimeClock ? g_dateTimeClock() : QDateTime::currentDateTime();
}

double Rnd()
{
    double value = 0;
    if (KeptRandomDraws::nextKept(value))
        return value;
    // A set random source replaces the generator, and either way the value is handed to
    // KeptRandomDraws.
    value = g_randomSource ? g_randomSource() : generator().next();
    KeptRandomDraws::keep(value);
    return value;
}

// The seed's clock part: an injected clock keeps tests repeatable; otherwise the
// steady clock, read in nanoseconds for a fraction of the cost of the time of day.
uint64_t reseedClock()
{
    if (g_clock)
        return uint64_t(g_clock() * 1000.0);
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

void Randomize()
{
    // A drawing made again takes the numbers it took before, reseeds and all.
    if (KeptRandomDraws::keptRemain())
        return;
    ++g_reseeds;
    // Mixing in the reseed count makes two reseeds that read the same clock value still get
    // different seeds.
    generator().seed(reseedClock() ^ (uint64_t(g_reseeds) * 0x9E3779B97F4A7C15ull));
    reportReseed();
}

void setRandomSource(RandomSource source)
{
    g_randomSource = std::move(source);
}
void seedRandom(unsigned seed)
{
    // Zeroing the count means that, with an injected clock, the Randomize seeds that follow a
    // seedRandom call repeat each time.
    g_reseeds = 0;
    generator().seed(seed);
}
const ResetRegistration kRandomReset("random source", [] {
    setRandomSource({});
    setReseedObserver({});
    seedRandom(kStartSeed);
});

void setHourglass(bool busy)
{
    // Unchanged calls return early, so each override-cursor push is paired with exactly one
    // restore.
    if (busy == g_hourglass)
        return;
    g_hourglass = busy;
    // In a process without a GUI application only the flag changes, and hourglassShown still
    // reports it.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool hourglassShown()
{
    return g_hourglass;
}
const ResetRegistration kHourglassReset("hourglass", [] { setHourglass(false); });

} // namespace vb
