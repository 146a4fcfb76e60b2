#include "frame/PrintAndCopy.h"

#include "common/ChartSetup.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "common/TopicWindow.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "windows/Plotform.h"
#include "windows/Printing.h"
#include "windows/SubText.h"
#include "windows/Theory.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <algorithm>
#include <vector>

namespace {
constexpr int kParagraphX = 600;
constexpr int kGapUnderPicture = 200; // twips between the picture and the notes

template <class T> T* existingControl(T* control)
{
    if (!control)
        throw vb::VbError(vb::InvalidCall, QStringLiteral("The window has no such control."));
    return control;
}

// The chart picture for the page, held in the printing window's picture.
QImage chartPictureForPage()
{
    const QImage picture = lastChartPicture();
    if (picture.isNull())
        throw vb::VbError(vb::InvalidCall, QStringLiteral("There is no chart to print."));
    Printing::instance().setPicture(picture);
    return Printing::instance().picture();
}

void printAt(vb::Printer& printer, int x, int y, const QString& text)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.Print(text);
}

// Where a text printed in Font with its top left at Px puts its ink, in pixels.
QRectF inkAt(const vb::PictureBox& picture, const vb::FontSpec& font, QPointF px, const QString& text)
{
    const QFontMetricsF metrics(picture.qtFont(font));
    return metrics.tightBoundingRect(text).translated(px.x(), px.y() + metrics.ascent());
}

// The ink of every text the picture shows (one in its back colour wipes).
std::vector<QRectF> textInks(const vb::PictureBox& picture)
{
    std::vector<QRectF> inks;
    for (const vb::PictureOp& op : picture.log())
        if (op.kind == vb::PictureOp::Kind::Text && !op.text.trimmed().isEmpty() && op.colour != picture.BackColor())
            inks.push_back(inkAt(picture, op.font, op.px1, op.text));
    return inks;
}
} // namespace

QString attributionText()
{
    // Short enough for the 81 units right of x 620 in the copied picture.
    return QChar(169) + QStringLiteral(" Quillmere");
}

void PrintAttribution()
{
    constexpr int16_t X = 620;
    constexpr int16_t Size = 7;
    constexpr double Margin = 1; // pixels kept clear around its ink
    vb::PictureBox& picture = drawingPicture();
    const QString text = attributionText();
    vb::FontSpec font = picture.font();
    font.name = QStringLiteral("Verdana");
    font.size = float(Size + vb::CInt(double(Shared.DisplayZoom)) + 1);
    font.bold = false;
    font.italic = false;
    font.underline = false;
    const std::vector<QRectF> drawn = textInks(picture);
    const QRectF area(picture.rect());
    const auto clearAt = [&](int y) {
        const QPointF px = picture.toPixels(QPointF(X + Shared.DrawOffsetX, vb::CInt(double(y * Shared.DrawScale))));
        const QRectF ink = inkAt(picture, font, px, text).adjusted(-Margin, -Margin, Margin, Margin);
        return area.contains(ink)
            && std::none_of(drawn.begin(), drawn.end(), [&](const QRectF& other) { return ink.intersects(other); });
    };
    // At (620, 1); where the drawing has a text there, lower down at the first
    // place clear of them all.
    int y = 1;
    const int lowest = int(picture.fromPixels(QPointF(0, picture.height())).y() / std::max(Shared.DrawScale, 1.0f));
    while (y < lowest && !clearAt(y))
        ++y;
    if (y >= lowest)
        y = 1;
    PrintText(X, vb::toInteger(y), text, 0, Size, vb::False, TextStylePlain);
}

void PrintWrappedText(QString& Text, int32_t LineLength, int16_t& Top)
{
    if (LineLength < 1)
        throw vb::VbError(vb::InvalidCall);
    vb::Printer& printer = vb::Printer::instance();
    printer.setFontSize(9);
    Text += QString(20, QChar(' '));
    int t = Top;
    while (Text.size() >= LineLength) {
        // p: the position (from 1) of the last blank before position LineLength.
        int p = 0;
        for (int i = 0; i < Text.size(); ++i) {
            if (Text[i] != QChar(' '))
                continue;
            if (i + 1 >= LineLength)
                break;
            p = i + 1;
        }
        // A word reaching the line's end is cut inside, so every pass shortens the text.
        if (p == 0)
            p = std::max(1, LineLength - 2);
        QString line = Text.left(p);
        while (line.endsWith(QChar(' ')))
            line.chop(1);
        printAt(printer, kParagraphX, t, line);
        t += 200;
        Text = Text.mid(p);
    }
    printAt(printer, kParagraphX, t, Text);
    Top = vb::CInt(t + 400);
}

void PrintTopic()
{
    vb::Printer& printer = vb::Printer::instance();
    try {
        TopicWindow* form = existingControl(Shared.CurrentForm);
        printer.setPortrait(true);
        printer.setCopies(1);
        if (!printer.StartDoc())
            return; // the student cancelled the print dialog
        printer.setFontName(QStringLiteral("Verdana"));
        printer.setFontSize(12);
        printer.setFontBold(false);
        printer.setFontItalic(false);
        printer.setForeColor(Qt::black);

        int16_t top = 650;
        printAt(printer, 1000, top, form->Caption());
        printer.setFontSize(7);
        printAt(printer, 8000, top + 300, attributionText());
        top += 500;

        if (form->printsChart()) {
            const QImage chart = chartPictureForPage();
            printer.PaintPicture(chart, kParagraphX, top, chart.width() * 15, chart.height() * 15);
            top = 6500;
        } else {
            vb::PictureBox* picture = existingControl(form->Picture1());
            printer.PaintPicture(*picture, kParagraphX, top);
            // The notes start under the picture: one taller than the usual
            // place allows (its window without the input panel) would
            // otherwise print its lowest lines over them.
            top = vb::toInteger(std::max(8000, top + picture->height() * 15 + kGapUnderPicture));
        }
        // Copies: the shared theory texts stay whole for the theory window.
        for (QString paragraph : { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 })
            PrintWrappedText(paragraph, 100, top);

        if (Shared.ToolbarFlagCalc)
            printer.PaintPicture(*existingControl(form->Calcbox()), kParagraphX, top);
        if (Shared.ToolbarFlagGraph)
            printer.PaintPicture(chartPictureForPage(), 6500, 13000, 4200, 2568);
        printer.EndDoc();
    } catch (const vb::VbError&) {
        printer.KillDoc();
        vb::MsgBox(QStringLiteral("There was a problem printing to your printer."), vb::vbOKOnly, Shared.ProductTitle);
    } catch (...) {
        // A fault of ours, not the printer's: the page is dropped and the event
        // boundary reports the fault.
        printer.KillDoc();
        throw;
    }
}

void CopyToClipboard()
{
    // ActiveViewer goes back to 0 whatever happens below.
    const auto reset = qScopeGuard([] { Shared.ActiveViewer = 0; });
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    auto textOf = [](vb::Label* label) {
        return existingControl(Shared.CurrentForm)->Caption() + Shared.ParaBreak + QChar('\n') + label->Caption();
    };
    switch (Shared.ActiveViewer) {
    case 0: {
        TopicWindow* form = existingControl(Shared.CurrentForm);
        usePicture(form->Picture1());
        if (form->copiesChart())
            existingControl(form->MSChart1())->EditCopy();
        else
            clipboard->setImage(existingControl(form->Picture1())->image());
        break;
    }
    case 1:
        clipboard->setImage(existingControl(existingControl(Shared.CurrentForm)->Calcbox())->image());
        break;
    case 2:
        clipboard->setText(textOf(Theory::instance().Theorylabel()));
        break;
    case 3:
        existingControl(Plotform::instance().MSChart1())->EditCopy();
        break;
    case 4:
        clipboard->setText(textOf(SubText::instance().SubTextLabel()));
        break;
    default:
        break;
    }
}
