#include "editors/ProgramPrinting.h"

#include "common/SharedState.h"
#include "platform/Printer.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"

#include <QLocale>

namespace ProgramPrinting {

namespace {
constexpr int kLeftMargin = 1000;
constexpr int32_t kCommentLimit = 100;
constexpr int kTopOfNextPage = 1000;
constexpr int kLineRoom = 300; // a line and the space below it

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QChar(' '))
        ++first;
    while (last > first && text[last - 1] == QChar(' '))
        --last;
    return text.mid(first, last - first);
}

void printAt(vb::Printer& printer, int x, int y, const QString& text)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.Print(text);
}

// A long program goes on over further pages rather than off the bottom of the
// first: the y to print a line at, on a new page when it would not fit.
int roomFor(vb::Printer& printer, int y)
{
    const int height = printer.pageHeight();
    if (height <= 0 || y + kLineRoom <= height)
        return y;
    printer.NewPage();
    return kTopOfNextPage;
}

void reportFailure()
{
    vb::MsgBox(QStringLiteral("There was a problem printing to your printer."), vb::vbOKOnly, Shared.ProductTitle);
}

struct Hourglass {
    Hourglass() { vb::setHourglass(true); }
    ~Hourglass() { vb::setHourglass(false); }
};
} // namespace

void WrapPrintLine(QString& Text, int32_t Limit, int Y, int X)
{
    if (Limit < 1)
        throw vb::VbError(vb::InvalidCall);
    const Hourglass busy;
    vb::Printer& printer = vb::Printer::instance();
    printer.setFontSize(9);
    Text += QString(20, QChar(' '));
    int y = Y;
    while (Text.size() >= Limit) {
        // q: the last blank before the limit (counted from 1), 0 when there is none.
        qsizetype q = 0;
        for (qsizetype i = 0; i < Limit - 1; ++i) {
            if (Text[i] == QChar(' '))
                q = i + 1;
        }
        if (q == 0)
            q = Limit; // a word longer than the line is cut, so every piece makes progress
        QString piece = Text.left(q);
        while (piece.endsWith(QChar(' ')))
            piece.chop(1);
        y = roomFor(printer, y);
        printAt(printer, X, y, piece);
        y += 200;
        printer.setCurrentX(X);
        Text = Text.mid(q);
    }
}

void PrintCode(int16_t WhichPane, const QString& caption, const QString& programText, const QString& runText)
{
    vb::Printer& printer = vb::Printer::instance();
    try {
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(10);
        printer.setFontBold(false);
        printer.setFontItalic(false);
        printer.setForeColor(Qt::black);
        printAt(printer, 1000, 1250, caption);
        const QDateTime now = vb::Now();
        const QLocale locale;
        printAt(printer, 6500, 1550,
            QStringLiteral("Date: ") + locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    Time: ")
                + locale.toString(now.time(), QLocale::ShortFormat));

        printer.setCurrentX(kLeftMargin);
        printer.setCurrentY(2100);
        const QString text = WhichPane != 0 ? trimBlanks(runText) + QStringLiteral("\r\n") : trimBlanks(programText);
        for (QString line : text.split(QStringLiteral("\r\n"))) {
            printer.setCurrentY(roomFor(printer, printer.CurrentY()));
            printer.setCurrentX(kLeftMargin);
            if (line.contains(QStringLiteral("REM")))
                WrapPrintLine(line, kCommentLimit, printer.CurrentY(), kLeftMargin);
            printer.Print(line);
        }
        printer.EndDoc();
    } catch (const vb::VbError&) {
        printer.KillDoc();
        reportFailure();
    } catch (...) {
        // A fault of ours, not the printer's: the page is dropped and the event
        // boundary reports the fault.
        printer.KillDoc();
        throw;
    }
}

void PrintPane(int16_t WhichPane, const QString& caption, const QString& programText, const QString& runText)
{
    vb::Printer& printer = vb::Printer::instance();
    try {
        printer.setPortrait(true);
        // The copies chosen in the dialog are made by the print job itself.
        printer.setCopies(1);
        if (!printer.StartDoc())
            return; // the student cancelled the printer dialog
    } catch (const vb::VbError&) {
        printer.KillDoc();
        reportFailure();
        return;
    }
    const Hourglass busy;
    PrintCode(WhichPane, caption, programText, runText);
}

} // namespace ProgramPrinting
