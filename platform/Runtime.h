#pragma once
// Process services of the old runtime that tests must be able to replace:
// message boxes, the clock, random numbers and the mouse pointer.

#include <QDateTime>
#include <QString>
#include <functional>

namespace vb {

// Message-box buttons and answers, numbered as the old runtime numbered them.
enum MsgBoxStyle : int { vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4, vbInformation = 64 };
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Every message box of the program goes through here. Production shows a modal
// QMessageBox; a test installs a responder that records and answers at once.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

using MessageBoxResponder = std::function<int(const QString& text, int style, const QString& title)>;
void setMessageBoxResponder(MessageBoxResponder responder); // empty: the real box
// True while a message box of ours is open (the value-entry window ignores the
// deactivation that it causes).
bool messageBoxOpen();

// Seconds since midnight, as the old Timer function; tests inject their own.
using Clock = std::function<double()>;
void setClock(Clock clock); // empty: the system clock
double secondsSinceMidnight();
// The date and time of day, as the old Now function (printed page headers).
using DateTimeClock = std::function<QDateTime()>;
void setDateTimeClock(DateTimeClock clock); // empty: the system clock
QDateTime Now();

// Random numbers in [0, 1). Randomize reseeds from the clock; a reseed with an
// unchanged clock still moves to a new sequence. A drawing made again can take
// the numbers it took before (platform/KeptRandomDraws.h).
double Rnd();
void Randomize();
// Tests replace the whole source (e.g. a constant 0.5), or seed it.
using RandomSource = std::function<double()>;
void setRandomSource(RandomSource source); // empty: the built-in generator
void seedRandom(unsigned seed);

// The hourglass while a picture is drawn. Not a stack: the last call wins.
void setHourglass(bool busy);
bool hourglassShown();

} // namespace vb
