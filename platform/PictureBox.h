#pragma once
// The picture box: a widget drawing into a persistent image (what is drawn
// stays until Cls, also while the widget is hidden), with the old picture's
// state: user scale, current point, pen colour, width and line style, fill
// style and colour, and font.
//
// Every operation is kept in a log in drawing coordinates (tests read it) and
// painted from that same record, so render() can replay the drawing onto any
// paint device (printer, PDF, a larger image) at its own resolution.
//
// A picture off screen (its window hidden, closed or minimised), and a shown
// one beyond the few used most recently, lets its image go while painting its
// log again gives the same pixels; it paints it again when next shown or
// asked for its image. What it shows never changes by that.
//
// Coordinates are in scale units: x = ScaleLeft .. ScaleLeft + ScaleWidth
// across the picture's width. A ScaleWidth or ScaleHeight of 0 means pixels.
// Pen widths are in pixels; radii are in horizontal units, so circles stay
// round whatever the vertical scale. Font sizes are points at 96 dots per inch.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vb {

// What the old picture knew of its font.
struct FontSpec {
    QString name = QStringLiteral("Verdana");
    float size = 8.25f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// Kinds of the line operation.
enum class LineKind { Line, Box, FilledBox };

// How a drawing combines with what the picture holds: copy pen paints over
// it; merge pen ORs each colour, bit by bit, with the picture's colour;
// not-xor pen inverts the exclusive-or of the two (a band drawn so over
// coloured text keeps the text readable).
enum class DrawMode { NotXorPen = 10, CopyPen = 13, MergePen = 15 };

// One recorded operation.
struct PictureOp {
    enum class Kind {
        Clear, // Cls: back colour (and background picture)
        Line, // p1 to p2
        Box, // outline with corners p1, p2; filled when `filled`
        FilledBox, // box filled with `colour`
        Circle, // full circle or ellipse at p1
        Arc, // arc at p1 from `start` to `end`; negative angles draw radii
        Point, // PSet at p1
        Text, // `text` with its top left at p1
        Picture, // `image` at the picture's origin
        Polyline, // one line through `points`
        FilledPolygon, // the inside of `points` filled with `colour`, no outline
    };
    Kind kind = Kind::Line;
    QPointF p1, p2; // drawing coordinates
    QColor colour; // line, text or point colour
    int width = 1; // pen width in pixels
    int style = 0; // line style 0..6
    bool filled = false; // interior filled with fillColour
    QColor fillColour;
    int fillStyle = 1; // fill pattern when filled (0 solid, 2..7 hatches)
    float radius = 0; // circle: horizontal units
    float aspect = 1;
    float start = 0, end = 0; // arc angles, radians, as given
    QString text;
    FontSpec font;
    QImage image;
    DrawMode drawMode = DrawMode::CopyPen; // as the picture's mode stood when drawn
    std::vector<QPointF> points; // polyline and polygon corners; p1 and p2 are the first and last

    // Where it lands in picture pixels (what the painter uses).
    QPointF px1, px2;
    std::vector<QPointF> pxPoints;
    double rx = 0, ry = 0;
};

// Measures a text in pixels for a font; tests install a fixed-width stand-in.
using TextMeasure = std::function<QSizeF(const FontSpec& font, const QString& text)>;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // ---- Scale ----
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    // 0 while the picture is in pixels.
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    void setScaleWidth(float v) { scaleWidth_ = v; }
    void setScaleHeight(float v) { scaleHeight_ = v; }
    void setScale(float left, float top, float width, float height);
    // Back to pixels (the old "ScaleMode = pixels").
    void setPixelScale() { setScale(0, 0, 0, 0); }
    // Scale units -> picture pixels, and back.
    QPointF toPixels(QPointF p) const;
    QPointF fromPixels(QPointF px) const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    // ---- Current point ----
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float v) { currentX_ = v; }
    void setCurrentY(float v) { currentY_ = v; }

    // ---- Pen and fill ----
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& c) { foreColor_ = c; }
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& c);
    int DrawWidth() const { return drawWidth_; }
    // Below 1 is the invalid-call error.
    void setDrawWidth(int width);
    int DrawStyle() const { return drawStyle_; }
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible,
    // 6 inside solid; anything else is the invalid-call error.
    void setDrawStyle(int style);
    int FillStyle() const { return fillStyle_; }
    // 0 solid, 1 transparent, 2..7 hatches; anything else is the invalid-call error.
    void setFillStyle(int style);
    QColor FillColor() const { return fillColor_; }
    void setFillColor(const QColor& c) { fillColor_ = c; }
    // Kept in every operation drawn, so redraws and copies mix the same way.
    vb::DrawMode DrawMode() const { return drawMode_; }
    void setDrawMode(vb::DrawMode mode) { drawMode_ = mode; }

    // ---- Font ----
    const FontSpec& font() const { return font_; }
    // Sets the whole font at once (cheap when nothing changed).
    void setFontSpec(const FontSpec& spec) { font_ = spec; }
    bool FontUnderline() const { return font_.underline; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(float points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }

    // ---- Operations (coordinates in scale units) ----
    // Line (x1, y1)-(x2, y2): a line, box outline or filled box; the pen
    // colour when no colour is given. Leaves the current point at (x2, y2).
    void Line(float x1, float y1, float x2, float y2, std::optional<QColor> colour = std::nullopt,
        LineKind kind = LineKind::Line);
    // Line -(x2, y2): from the current point.
    void LineTo(float x2, float y2, std::optional<QColor> colour = std::nullopt, LineKind kind = LineKind::Line);
    // Line -Step(dx, dy): from the current point by (dx, dy).
    void LineBy(float dx, float dy, std::optional<QColor> colour = std::nullopt, LineKind kind = LineKind::Line);
    // Line Step(dx1, dy1)-Step(dx2, dy2): the first point relative to the
    // current point, the second relative to the first.
    void LineStep(float dx1, float dy1, float dx2, float dy2, std::optional<QColor> colour = std::nullopt,
        LineKind kind = LineKind::Line);

    // Circle (x, y), radius: a full circle or ellipse (aspect = vertical over
    // horizontal extent). With step the centre is relative to the current point.
    void Circle(float x, float y, float radius, std::optional<QColor> colour = std::nullopt, float aspect = 1.0f,
        bool step = false);
    // Circle with start and end angles (radians, counter-clockwise from 3
    // o'clock). A negative angle draws the radius to that end; both negative
    // make a pie slice, filled while FillStyle is solid. Equal angles are a
    // whole turn.
    void Arc(float x, float y, float radius, std::optional<QColor> colour, float start, float end, float aspect = 1.0f,
        bool step = false);

    // A line through all the points in the pen width and style, recorded as
    // one operation; the current point ends at the last. Fewer than two points
    // draw nothing.
    void Polyline(const std::vector<QPointF>& points, std::optional<QColor> colour = std::nullopt);
    // The inside of the polygon the points close, filled with the colour (the
    // pen colour when none is given), without an outline: one operation.
    void FilledPolygon(const std::vector<QPointF>& points, std::optional<QColor> colour = std::nullopt);

    // PSet: one point in the pen width.
    void PSet(float x, float y, std::optional<QColor> colour = std::nullopt);

    // Print at the current point (its top left), in the pen colour. With
    // newLine the current point moves to the start of the next line, else just
    // past the text.
    void Print(const QString& text, bool newLine = true);
    // Size of a text in the current font, in scale units.
    float TextWidth(const QString& text);
    float TextHeight(const QString& text = QStringLiteral("Ag"));

    // Clears to the back colour (and the background picture), empties the log
    // and puts the current point at the scale's origin.
    void Cls();

    // The background picture (the old Picture property): shown under what is
    // drawn and restored by Cls. A null image removes it.
    void setPicture(const QImage& picture);
    QImage picture() const { return picture_; }

    // ---- Results ----
    // What the picture shows (copying, printing, tests).
    QImage image() const;
    // Saves image() as a file (PNG by the name's suffix).
    bool saveImage(const QString& fileName) const;
    // Replays the drawing onto any painter, the picture's area mapped onto
    // target. A drawing that combines colours (any mode but copy pen) needs
    // the target's own pixels, which a printer or PDF cannot give: it is
    // replayed into an image at the target's resolution, and the image is drawn.
    void render(QPainter& painter, const QRectF& target) const;
    // Makes the picture this size in pixels (also when hidden).
    void setPictureSize(const QSize& size) { resize(size); }
    // Whether the picture holds its image in memory now (false before the
    // first drawing and while it has let the image go).
    bool holdsImage() const { return !image_.isNull(); }

    // ---- Log ----
    const std::vector<PictureOp>& log() const { return log_; }
    // The image keeps what was drawn: the log no longer paints it.
    void clearLog()
    {
        log_.clear();
        logPaintsImage_ = false;
    }
    // Operations of one kind, in order (tests).
    std::vector<PictureOp> ops(PictureOp::Kind kind) const;

    // Text measurement; nullptr restores the real font metrics.
    void setTextMeasure(TextMeasure measure) { measure_ = std::move(measure); }
    // The Qt font that stands in for a font of the picture (cached).
    QFont qtFont(const FontSpec& spec) const;

    // Mouse events in scale units (button 1 left, 2 right, 4 middle; shift 1, ctrl 2, alt 4).
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void()> Click;
    std::function<void()> DblClick;
    // A control dragged automatically (platform/AutomaticDrag.h) released over
    // the picture: the control and the release point in scale units.
    std::function<void(QWidget* source, float x, float y)> DragDrop;

    // Typed keys: the picture takes the keyboard focus when clicked or by
    // SetFocus, and raises KeyPress with the character code of a key that
    // gives one (platform/TypedKeys.h, with Escape as 27), behind the event
    // boundary. Other keys raise nothing.
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    std::function<void(int& keyAscii)> KeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A text painted once over a plain ground, kept as the pixels it gave:
    // painting it again over the same ground is a copy of those pixels.
    struct TextPatch {
        QRgb colour = 0;
        QRgb ground = 0;
        QImage pixels;
    };
    // A text laid out once in one font: its width, the shaped glyphs that
    // repeated redraws paint without shaping again, and its painted patches.
    struct TextLayout {
        double width = 0;
        std::optional<QStaticText> staticText;
        int timesPainted = 0; // as itself, before it was kept as pixels
        std::optional<QRect> inkArea; // the pixels painting it touches, from its top left
        std::vector<TextPatch> patches;
    };
    struct FontEntry {
        QFont font;
        QFontMetricsF metrics;
        double height = 0; // of a line, asked for by every print
        mutable std::unordered_map<QString, TextLayout> texts;
        // The text looked up last: a print measures it, then paints it.
        mutable QString lastText;
        mutable TextLayout* lastLayout = nullptr;
    };
    TextLayout& textLayout(const FontEntry& font, const QString& text) const;
    void paintOwnText(QPainter& painter, const FontEntry& font, const PictureOp& op) const;
    bool paintTextPatch(QPainter& painter, const FontEntry& font, TextLayout& layout, const PictureOp& op) const;
    QRect inkArea(QPainter& painter, const FontEntry& font, const TextLayout& layout) const;
    // The text painted at `at` on a scratch image whose top left part of this
    // size is cleared to the ground first.
    const QImage& paintOnTextScratch(QPainter& painter, const FontEntry& font, const TextLayout& layout, QSize size,
        const QColor& ground, const QColor& colour, QPoint at) const;
    void forgetPatches(TextLayout& layout) const;
    void forgetFonts() const;
    void forgetAllPatches() const;
    void makeRoomForPatch(size_t bytes) const;
    const FontEntry& fontEntry(const FontSpec& spec) const;
    QSizeF measure(const QString& text);

    void lineOp(QPointF a, QPointF b, std::optional<QColor> colour, LineKind kind);
    void pathOp(PictureOp::Kind kind, const std::vector<QPointF>& points, std::optional<QColor> colour);
    void arcOp(
        QPointF centre, float radius, std::optional<QColor> colour, bool full, float start, float end, float aspect);
    void record(PictureOp&& op);
    void requestRepaint();
    // ownImage: the picture's own painter, whose font and shaped texts are cached.
    void paintOp(QPainter& painter, const PictureOp& op, bool ownImage) const;
    void paintOpCopying(QPainter& painter, const PictureOp& op, bool ownImage) const;
    // The pixels from one whole-pixel corner to the other, both included.
    static QRect pixelArea(QPointF a, QPointF b);
    // Each area filled with its colour straight in the image; false (and
    // nothing written) where that would not give what the painter gives.
    bool writePixels(const PictureOp& op, std::initializer_list<std::pair<QRect, QColor>> areas) const;
    bool writeBoxPixels(const PictureOp& op, const QRect& box) const;
    // An image of the picture's own format copied straight in at the point,
    // as far as it lies inside; false where the painter must draw it.
    bool writeImage(QPoint at, const QImage& pixels) const;
    // A circle, ellipse, arc or pie about the pixel centre, in these colours.
    void paintFigure(
        QPainter& painter, const PictureOp& op, QPointF centre, const QColor& pen, const QColor& fill) const;
    // The pixels a circle or arc of this size and pen gave before, written
    // again at its centre; false when it must be painted as it comes.
    struct FigureStamp {
        struct Run {
            int y, x, length; // from the centre
            bool pen; // else the fill
        };
        bool usable = true;
        // Made at a figure's second drawing: a pie slice of the student's
        // own angles is seldom drawn twice, and making costs a painting.
        bool made = false;
        QRect area; // every pixel it sets, from the centre
        std::vector<Run> runs;
    };
    struct FigureKey {
        int kind;
        double rx, ry;
        int width, style;
        bool filled;
        float start, end;
        auto operator<=>(const FigureKey&) const = default;
    };
    bool paintFigureStamp(const PictureOp& op) const;
    FigureStamp makeFigureStamp(const PictureOp& op) const;
    QPainter& painter();
    void endPainting() const;
    void syncImageSize() const;
    void restoreImage() const;
    void releaseImage() const;
    void noteImageUse() const;
    void compactLog();
    void replay(QPainter& painter, const QRectF& target) const;

    mutable QImage image_;
    // While released, image_ is null and painting the log on a ground of this
    // size gives it again; drawing done meanwhile off screen only joins the log.
    mutable bool released_ = false;
    mutable QSize releasedSize_;
    // Whether the back colour, the background picture and the log painted in
    // order give the image (not after a resize cut or grew a drawn image).
    mutable bool logPaintsImage_ = true;
    mutable QPainter painter_;
    QImage picture_;
    std::vector<PictureOp> log_;
    TextMeasure measure_;

    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    float currentX_ = 0, currentY_ = 0;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    QColor fillColor_ = Qt::black;
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    int fillStyle_ = 1;
    vb::DrawMode drawMode_ = vb::DrawMode::CopyPen;
    FontSpec font_;

    mutable std::unordered_map<QString, std::unique_ptr<FontEntry>> fonts_;
    mutable std::map<FigureKey, FigureStamp> stamps_;
    mutable size_t patchBytes_ = 0; // held by all text patches
    mutable const FontEntry* lastFont_ = nullptr;
    mutable const FontEntry* painterFont_ = nullptr;
    mutable FontSpec lastSpec_;
    mutable bool mouseDown_ = false;
    bool repaintRequested_ = false;
};

} // namespace vb
