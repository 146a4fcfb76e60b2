/*
 * Drives one Qt print job at a time for the process-wide Printer. StartDoc creates a QPrinter and
 * a QPainter, and an open document is marked by the painter being present. Print and PaintPicture
 * draw at twip positions scaled to device pixels and append a PrintedItem to the record, starting
 * a document first if none is open. NewPage moves to the next page, and EndDoc or KillDoc releases
 * both objects. The PDF path and dialogStandIn live in function-local statics, which the
 * registered reset clears together with any open document.
 */
#include "platform/Printer.h"

#include "platform/PictureBox.h"
#include "platform/ResetHooks.h"
#include "platform/vbrt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace vb {

namespace {
QString& pdfPath()
{
    static QString path;
    return path;
}
std::function<bool()>& dialogStandIn()
{
    static std::function<bool()> standIn;
    return standIn;
}
constexpr double kTwipsPerInch = 1440.0;
} // namespace

Printer& Printer::instance()
{
    static Printer printer;
    return printer;
}
// Abandons any open document before clearing the output settings, so the next test starts with no
// job and the default routes.
const ResetRegistration kPrinterReset("printer", [] {
    Printer::instance().KillDoc();
    Printer::setPdfOutput({});
    Printer::setDialogStandIn({});
});

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::setPdfOutput(const QString& path)
{
    pdfPath() = path;
}
QString Printer::pdfOutput()
{
    return pdfPath();
}
void Printer::setDialogStandIn(std::function<bool()> standIn)
{
    dialogStandIn() = std::move(standIn);
}

void Printer::setPortrait(bool portrait)
{
    portrait_ = portrait;
}
void Printer::setCopies(int copies)
{
    copies_ = copies;
}

bool Printer::StartDoc()
{
    // An open document is reused, so a repeated StartDoc leaves the current page alone.
    if (painter_)
        return true;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Orientation and copies are read only here, so changing them later affects the next document,
    // not the open one.
    printer_->setPageOrientation(portrait_ ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer_->setCopyCount(copies_);
    // When set, dialogStandIn decides in place of the dialog; on false the new QPrinter is dropped
    // so no half-open document remains.
    if (dialogStandIn() && !dialogStandIn()()) {
        printer_.reset();
        return false;
    }
    // A PDF path takes precedence over the dialog; with dialogStandIn set and no path, the
    // QPrinter keeps its default output.
    if (!pdfPath().isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfPath());
    } else if (!dialogStandIn()) {
        QPrintDialog dialog(printer_.get());
        // Sized by its contents (its options open and close), so that the
        // window manager draws no resize handle under it (that strip read as
        // a line of some other window) and offers no maximise button.
        if (dialog.layout())
            dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
        if (dialog.exec() != QDialog::Accepted) {
            printer_.reset();
            return false;
        }
    }
    auto painter = std::make_unique<QPainter>();
    // A printer that cannot begin raises VbError instead of returning false, which is kept for a
    // cancelled dialog.
    if (!painter->begin(printer_.get())) {
        printer_.reset();
        throw VbError(InvalidCall, QStringLiteral("The printer could not be started."));
    }
    painter_ = std::move(painter);
    // The record is cleared only when a document begins, so items() still shows the last ended
    // one.
    items_.clear();
    page_ = 1;
    return true;
}

double Printer::deviceScale() const
{
    return printer_->resolution() / kTwipsPerInch;
}

void Printer::Print(const QString& text)
{
    // If starting the document is cancelled, the text is dropped and no item is recorded.
    if (!painter_ && !StartDoc())
        return;
    PrintedItem item;
    item.kind = PrintedItem::Kind::Text;
    item.text = text;
    item.rect = QRect(currentX_, currentY_, 0, 0);
    item.fontName = fontName_;
    item.fontSize = fontSize_;
    item.fontBold = fontBold_;
    item.fontItalic = fontItalic_;
    item.colour = foreColour_;
    item.page = page_;
    items_.push_back(item);

    QFont font(fontName_);
    // A size of zero or less falls back to 1 point, because Qt does not accept it.
    font.setPointSizeF(fontSize_ > 0 ? fontSize_ : 1);
    font.setBold(fontBold_);
    font.setItalic(fontItalic_);
    painter_->setFont(font);
    painter_->setPen(foreColour_);
    const QFontMetricsF metrics(font, printer_.get());
    const double s = deviceScale();
    // drawText places the baseline, so adding the ascent puts the current point at the text's
    // top-left corner.
    painter_->drawText(QPointF(currentX_ * s, currentY_ * s + metrics.ascent()), text);
    // The next line starts at the left edge, one line lower.
    currentY_ += int(std::lround(metrics.height() / s));
    currentX_ = 0;
}

void Printer::PaintPicture(const QImage& picture, int x, int y, int width, int height)
{
    if (picture.isNull())
        return; // an empty picture puts nothing on the page
    if (!painter_ && !StartDoc())
        return;
    // A negative size means the picture's own size at 15 twips a pixel, so a 100 by 50 image
    // becomes 1500 by 750 twips.
    if (width < 0)
        width = picture.width() * 15;
    if (height < 0)
        height = picture.height() * 15;
    PrintedItem item;
    item.kind = PrintedItem::Kind::Picture;
    item.picture = picture;
    item.rect = QRect(x, y, width, height);
    item.page = page_;
    items_.push_back(item);
    const double s = deviceScale();
    painter_->drawImage(QRectF(x * s, y * s, width * s, height * s), picture);
}

void Printer::PaintPicture(const PictureBox& box, int x, int y)
{
    // An empty box is rejected before StartDoc, so it neither opens a document nor records an
    // item.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    if (!painter_ && !StartDoc())
        return;
    PrintedItem item;
    item.kind = PrintedItem::Kind::Picture;
    item.picture = box.image();
    item.rect = QRect(x, y, box.width() * 15, box.height() * 15);
    item.page = page_;
    items_.push_back(item);
    const double s = deviceScale();
    // save and restore confine the clip to this box, so it does not cut off later drawing.
    painter_->save();
    painter_->setClipRect(QRectF(x * s, y * s, item.rect.width() * s, item.rect.height() * s));
    box.render(*painter_, QRectF(x * s, y * s, item.rect.width() * s, item.rect.height() * s));
    painter_->restore();
}

int Printer::pageHeight() const
{
    if (!printer_)
        return 0;
    // The paint rectangle's height in inches times 1440, so a 10-inch printable height gives 14400
    // twips.
    return int(printer_->pageLayout().paintRect(QPageLayout::Inch).height() * kTwipsPerInch);
}

void Printer::NewPage()
{
    // Without an open document this does nothing rather than starting one.
    if (!painter_)
        return;
    if (!printer_->newPage())
        throw VbError(InvalidCall, QStringLiteral("The next page could not be started."));
    ++page_;
    currentX_ = 0;
    currentY_ = 0;
}

void Printer::EndDoc()
{
    if (!painter_)
        return;
    // Both objects are released before the error is thrown, so a failed end still leaves no
    // document open.
    const bool ok = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!ok)
        throw VbError(InvalidCall, QStringLiteral("The page could not be printed."));
}

void Printer::KillDoc()
{
    if (!painter_)
        return;
    // The print run is aborted before the painter ends, and items() keeps what was recorded.
    printer_->abort();
    painter_->end();
    painter_.reset();
    printer_.reset();
}

} // namespace vb
