#pragma once
// The printer: one page at a time, positions in twips from the top left of
// the printable area, text at the current point in the current font and
// colour, pictures at 15 twips a pixel unless given a size.
//
// Where the page goes is a setting of the process: people get the system's
// print dialog when a document starts; tests name a PDF file and nothing asks.
// Every document also keeps a record of what was put on it (texts with their
// positions and fonts, pictures with their rectangles), so a test can check
// the page exactly without reading the file back.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace vb {

struct PrintedItem {
    enum class Kind { Text, Picture };
    Kind kind = Kind::Text;
    QString text;
    QImage picture;
    QRect rect; // twips: the text's top-left corner (size 0), or the picture's rectangle
    QString fontName;
    float fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    QColor colour;
    int page = 1;
};

class PictureBox;

class Printer {
public:
    static Printer& instance();

    // Tests: print into this PDF file instead of asking. Empty: the dialog.
    static void setPdfOutput(const QString& path);
    static QString pdfOutput();
    // Tests: answers the print dialog in place of a person (false: cancelled).
    // The page still goes where setPdfOutput says.
    static void setDialogStandIn(std::function<bool()> standIn);

    // Starts a document unless one is open. False when the student cancelled
    // the print dialog; a printer that cannot start raises an error.
    bool StartDoc();
    bool documentOpen() const { return painter_ != nullptr; }

    // Two settings made before the fonts: portrait paper, and the number of copies.
    void setPortrait(bool portrait);
    void setCopies(int copies);

    void setFontName(const QString& name) { fontName_ = name; }
    void setFontSize(float size) { fontSize_ = size; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    void setFontItalic(bool italic) { fontItalic_ = italic; }
    void setForeColor(const QColor& colour) { foreColour_ = colour; }

    int CurrentX() const { return currentX_; }
    int CurrentY() const { return currentY_; }
    void setCurrentX(int twips) { currentX_ = twips; }
    void setCurrentY(int twips) { currentY_ = twips; }

    // Prints one line at the current point (its top-left corner); the current
    // point moves to the start of the next line.
    void Print(const QString& text);
    // A picture at (x, y); width and height in twips, or -1 for its own size.
    void PaintPicture(const QImage& picture, int x, int y, int width = -1, int height = -1);
    // A picture box's drawing at (x, y) in its natural size, replayed at the
    // printer's resolution rather than copied pixel by pixel.
    void PaintPicture(const PictureBox& box, int x, int y);

    // Height of the open document's printable area in twips (0 without one).
    int pageHeight() const;
    // Ends the page; what follows goes on the next one, from its top.
    void NewPage();

    // Ends the document: the page goes to the printer (or file).
    void EndDoc();
    // Abandons the document.
    void KillDoc();

    // What the last ended (or the open) document carries.
    const std::vector<PrintedItem>& items() const { return items_; }

private:
    Printer();
    ~Printer();
    double deviceScale() const; // device pixels per twip

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::vector<PrintedItem> items_;
    QString fontName_ = QStringLiteral("Verdana");
    float fontSize_ = 10;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    QColor foreColour_ = Qt::black;
    int currentX_ = 0;
    int currentY_ = 0;
    int page_ = 1;
    bool portrait_ = true;
    int copies_ = 1;
};

} // namespace vb
