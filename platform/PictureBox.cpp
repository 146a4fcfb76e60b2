#include "platform/PictureBox.h"

#include "platform/TypedKeys.h"
#include "platform/vbrt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vb {

namespace {

// An animation that draws without ever clearing would grow the log without
// end; past this many operations the log keeps the picture as one image.
constexpr size_t MaxLogSize = 20000;
constexpr int DotsPerMeter96 = 3780; // 96 dots per inch
constexpr double TwoPi = 2 * std::numbers::pi;
// Text patches kept by one picture, and by all pictures together, in bytes of
// pixels. Past the picture's limit it drops its own; past the shared one the
// pictures that painted longest ago drop theirs. Every topic window keeps its
// picture, so without the shared limit a tour through the topics would hold
// more in patches than in pictures. (The pictures live on the GUI thread.)
constexpr size_t MaxPatchBytes = size_t(8) << 20;
constexpr size_t MaxAllPatchBytes = size_t(16) << 20;
size_t g_allPatchBytes = 0;
// Shown pictures that hold their image; past this many, the one used longest
// ago lets its image go (a covered window's picture, as a rule).
constexpr size_t MaxHeldImages = 4;
// Least recently used first; never destroyed, as the list below.
std::vector<const PictureBox*>& imageHolders()
{
    static auto* holders = new std::vector<const PictureBox*>;
    return *holders;
}
// Least recently painted first. Never destroyed: pictures of windows that
// live to the end of the program leave it after static destruction has begun.
std::vector<const PictureBox*>& patchOwners()
{
    static auto* owners = new std::vector<const PictureBox*>;
    return *owners;
}

// The faces the program asks for, and what stands in for them here.
QStringList familiesFor(const QString& name)
{
    static const std::pair<const char*, const char*> standIns[] = {
        { "Verdana", "DejaVu Sans" },
        { "Arial", "Liberation Sans" },
        { "MS Sans Serif", "DejaVu Sans" },
        { "Courier New", "Liberation Mono" },
        { "Courier", "Liberation Mono" },
        { "Times New Roman", "Liberation Serif" },
        { "Symbol", "DejaVu Sans" },
    };
    for (const auto& [asked, standIn] : standIns)
        if (name.compare(QLatin1String(asked), Qt::CaseInsensitive) == 0)
            return { name, QString::fromLatin1(standIn) };
    return { name, QStringLiteral("DejaVu Sans") };
}

QString fontKey(const FontSpec& s)
{
    return s.name + QLatin1Char('|') + QString::number(double(s.size)) + QLatin1Char('|')
        + QLatin1Char(s.bold ? 'b' : '-') + QLatin1Char(s.italic ? 'i' : '-') + QLatin1Char(s.underline ? 'u' : '-');
}

// The old system's dash patterns for one-pixel pens (dash, dot, dash-dot, dash-dot-dot).
QPen penFor(const QColor& colour, int width, int style)
{
    QPen pen(colour, std::max(1, width));
    if (width > 1) {
        // Wide pens are always drawn solid, with round ends.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (style == 5)
            pen.setStyle(Qt::NoPen);
        return pen;
    }
    switch (style) {
    case 1:
        pen.setDashPattern({ 18, 6 });
        break;
    case 2:
        pen.setDashPattern({ 3, 3 });
        break;
    case 3:
        pen.setDashPattern({ 9, 6, 3, 6 });
        break;
    case 4:
        pen.setDashPattern({ 9, 3, 3, 3, 3, 3 });
        break;
    case 5:
        pen.setStyle(Qt::NoPen);
        break;
    default:
        break;
    }
    return pen;
}

QBrush brushFor(const QColor& colour, int fillStyle)
{
    static const Qt::BrushStyle styles[] = { Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern };
    return QBrush(colour, styles[std::clamp(fillStyle, 0, 7)]);
}

QPointF snapped(QPointF p)
{
    return QPointF(std::round(p.x()), std::round(p.y()));
}

// Angles as the circle operation takes them: the magnitude, in one turn.
double turnAngle(float a)
{
    double r = std::fmod(std::fabs(double(a)), TwoPi);
    return r;
}

// The one colour the image holds all over the rectangle (inside the image), if any.
std::optional<QRgb> plainGround(const QImage& image, const QRect& area)
{
    const QRect r = area & image.rect();
    if (r.isEmpty())
        return std::nullopt;
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(r.top()))[r.left()];
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (row[x] != first)
                return std::nullopt;
    }
    return first;
}

// A blank image of the picture's kind, in the back colour.
QImage pictureGround(const QSize& size, const QColor& backColour)
{
    QImage ground(size, QImage::Format_RGB32);
    ground.setDotsPerMeterX(DotsPerMeter96);
    ground.setDotsPerMeterY(DotsPerMeter96);
    ground.fill(backColour);
    return ground;
}

int buttonCode(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // Faces added or removed change what every text measures and paints.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { forgetFonts(); });
}

PictureBox::~PictureBox()
{
    endPainting();
    forgetAllPatches();
    std::erase(imageHolders(), this);
}

// ---- Scale ----

void PictureBox::setScale(float left, float top, float width, float height)
{
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

double PictureBox::pixelsPerUnitX() const
{
    return scaleWidth_ != 0 ? double(width()) / double(scaleWidth_) : 1.0;
}

double PictureBox::pixelsPerUnitY() const
{
    return scaleHeight_ != 0 ? double(height()) / double(scaleHeight_) : 1.0;
}

QPointF PictureBox::toPixels(QPointF p) const
{
    return QPointF((p.x() - double(scaleLeft_)) * pixelsPerUnitX(), (p.y() - double(scaleTop_)) * pixelsPerUnitY());
}

QPointF PictureBox::fromPixels(QPointF px) const
{
    return QPointF(px.x() / pixelsPerUnitX() + double(scaleLeft_), px.y() / pixelsPerUnitY() + double(scaleTop_));
}

// ---- Pen and fill ----

void PictureBox::setDrawWidth(int width)
{
    if (width < 1 || width > 32767)
        throw VbError(InvalidCall);
    drawWidth_ = width;
}

void PictureBox::setDrawStyle(int style)
{
    if (style < 0 || style > 6)
        throw VbError(InvalidCall);
    drawStyle_ = style;
}

void PictureBox::setFillStyle(int style)
{
    if (style < 0 || style > 7)
        throw VbError(InvalidCall);
    fillStyle_ = style;
}

void PictureBox::setBackColor(const QColor& c)
{
    // As in the old picture, a new back colour clears what was drawn.
    backColor_ = c;
    const float x = currentX_, y = currentY_;
    Cls();
    currentX_ = x;
    currentY_ = y;
}

// ---- Image and painter ----

void PictureBox::syncImageSize() const
{
    restoreImage();
    noteImageUse();
    const QSize want(std::max(1, width()), std::max(1, height()));
    if (image_.size() == want)
        return;
    endPainting();
    QImage grown = pictureGround(want, backColor_);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
        // Cut or grown, a drawing no longer comes back by painting the log.
        logPaintsImage_ = logPaintsImage_ && log_.empty() && picture_.isNull();
    } else if (!picture_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, picture_);
    }
    image_ = grown;
}

void PictureBox::restoreImage() const
{
    if (!released_)
        return;
    // The same road as the drawing took: the ground, the background picture,
    // then every operation through the picture's own painter, in order (so
    // merged and inverted colours mix with what lay under them then).
    released_ = false;
    endPainting();
    image_ = pictureGround(releasedSize_, backColor_);
    painter_.begin(&image_);
    if (!picture_.isNull())
        painter_.drawImage(0, 0, picture_);
    for (const PictureOp& op : log_)
        paintOp(painter_, op, true);
    endPainting();
}

void PictureBox::releaseImage() const
{
    std::erase(imageHolders(), this);
    if (released_ || image_.isNull() || !logPaintsImage_)
        return;
    endPainting();
    releasedSize_ = image_.size();
    image_ = QImage();
    released_ = true;
    // Its texts come back with the image; until then others have the room.
    forgetFonts();
}

void PictureBox::noteImageUse() const
{
    auto& holders = imageHolders();
    if (!holders.empty() && holders.back() == this)
        return;
    std::erase(holders, this);
    holders.push_back(this);
    while (holders.size() > MaxHeldImages)
        holders.front()->releaseImage();
}

QPainter& PictureBox::painter()
{
    if (painter_.isActive() && image_.size() != QSize(std::max(1, width()), std::max(1, height())))
        endPainting();
    if (!painter_.isActive()) {
        syncImageSize();
        painter_.begin(&image_);
        painterFont_ = nullptr;
    }
    return painter_;
}

void PictureBox::endPainting() const
{
    if (painter_.isActive())
        painter_.end();
    painterFont_ = nullptr;
}

QImage PictureBox::image() const
{
    const bool offScreen = released_ && !isVisible();
    syncImageSize();
    endPainting();
    const QImage shown = image_;
    // Asked for a copy or a print, a picture off screen stays without its own.
    if (offScreen)
        releaseImage();
    return shown;
}

bool PictureBox::saveImage(const QString& fileName) const
{
    return image().save(fileName);
}

void PictureBox::Cls()
{
    log_.clear();
    logPaintsImage_ = true;
    if (released_ || (image_.isNull() && picture_.isNull())) {
        // Nothing to paint again: the ground comes when the image is next needed.
        if (released_)
            releasedSize_ = QSize(std::max(1, width()), std::max(1, height()));
        currentX_ = scaleLeft_;
        currentY_ = scaleTop_;
        update();
        return;
    }
    QPainter& p = painter();
    p.fillRect(QRect(QPoint(0, 0), image_.size()), backColor_);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    requestRepaint();
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    Cls();
}

// ---- Fonts ----

const PictureBox::FontEntry& PictureBox::fontEntry(const FontSpec& spec) const
{
    if (lastFont_ && spec == lastSpec_)
        return *lastFont_;
    auto& slot = fonts_[fontKey(spec)];
    if (!slot) {
        QFont f;
        f.setFamilies(familiesFor(spec.name));
        // Points at 96 dots per inch, in whole pixels as the old system drew them.
        f.setPixelSize(std::max(1, int(std::lround(double(spec.size) * 96.0 / 72.0))));
        f.setBold(spec.bold);
        f.setItalic(spec.italic);
        f.setUnderline(spec.underline);
        const QFontMetricsF metrics(f);
        slot = std::make_unique<FontEntry>(FontEntry { f, metrics, metrics.height(), {}, {}, nullptr });
    }
    lastSpec_ = spec;
    lastFont_ = slot.get();
    return *slot;
}

PictureBox::TextLayout& PictureBox::textLayout(const FontEntry& font, const QString& text) const
{
    // Worked examples redraw the same texts on every change; a bounded cache
    // keeps the shaping out of the redraw.
    constexpr size_t MaxTextsPerFont = 4096;
    auto& texts = font.texts;
    if (font.lastLayout && font.lastText == text)
        return *font.lastLayout;
    auto it = texts.find(text);
    if (it == texts.end()) {
        if (texts.size() >= MaxTextsPerFont) {
            for (auto& [_, held] : texts)
                forgetPatches(held);
            texts.clear();
        }
        TextLayout layout;
        layout.width = font.metrics.horizontalAdvance(text);
        it = texts.emplace(text, std::move(layout)).first;
    }
    font.lastText = text;
    font.lastLayout = &it->second;
    return it->second;
}

void PictureBox::forgetPatches(TextLayout& layout) const
{
    for (const TextPatch& patch : layout.patches) {
        patchBytes_ -= size_t(patch.pixels.sizeInBytes());
        g_allPatchBytes -= size_t(patch.pixels.sizeInBytes());
    }
    layout.patches.clear();
}

void PictureBox::forgetAllPatches() const
{
    for (auto& [spec, font] : fonts_)
        for (auto& [text, held] : font->texts)
            forgetPatches(held);
    std::erase(patchOwners(), this);
}

void PictureBox::makeRoomForPatch(size_t bytes) const
{
    if (patchBytes_ > MaxPatchBytes)
        forgetAllPatches();
    std::erase(patchOwners(), this);
    while (g_allPatchBytes + bytes > MaxAllPatchBytes && !patchOwners().empty())
        patchOwners().front()->forgetAllPatches();
    if (g_allPatchBytes + bytes > MaxAllPatchBytes)
        forgetAllPatches();
    patchOwners().push_back(this);
}

void PictureBox::forgetFonts() const
{
    endPainting();
    forgetAllPatches();
    fonts_.clear();
    lastFont_ = nullptr;
}

QFont PictureBox::qtFont(const FontSpec& spec) const
{
    return fontEntry(spec).font;
}

QSizeF PictureBox::measure(const QString& text)
{
    if (measure_)
        return measure_(font_, text);
    const FontEntry& e = fontEntry(font_);
    return QSizeF(textLayout(e, text).width, e.height);
}

float PictureBox::TextWidth(const QString& text)
{
    return float(measure(text).width() / pixelsPerUnitX());
}

float PictureBox::TextHeight(const QString& text)
{
    return float(measure(text).height() / pixelsPerUnitY());
}

// ---- Operations ----

void PictureBox::record(PictureOp&& op)
{
    // Pixel positions are whole 32-bit numbers in the old picture: anything
    // beyond (or not a number) is the overflow error, and nothing is drawn.
    constexpr double Limit = 2147483647.0;
    for (double v : { op.px1.x(), op.px1.y(), op.px2.x(), op.px2.y(), op.rx, op.ry })
        if (!(std::fabs(v) <= Limit))
            throw VbError(Overflow);
    for (const QPointF& p : op.pxPoints)
        if (!(std::fabs(p.x()) <= Limit && std::fabs(p.y()) <= Limit))
            throw VbError(Overflow);
    if (log_.size() >= MaxLogSize)
        compactLog();
    op.drawMode = drawMode_;
    // Off screen without its image, the picture paints this when it is next needed.
    const bool deferred
        = released_ && !isVisible() && releasedSize_ == QSize(std::max(1, width()), std::max(1, height()));
    if (!deferred)
        paintOp(painter(), op, true);
    log_.push_back(std::move(op));
    requestRepaint();
}

void PictureBox::requestRepaint()
{
    // One repaint shows every operation drawn before it: asking once until it
    // comes keeps the widget's bookkeeping out of drawings of a thousand
    // operations. (A hidden widget is painted whole when shown.)
    if (repaintRequested_)
        return;
    repaintRequested_ = true;
    update();
}

void PictureBox::compactLog()
{
    PictureOp snapshot;
    snapshot.kind = PictureOp::Kind::Picture;
    snapshot.image = image().copy();
    log_.clear();
    log_.push_back(std::move(snapshot));
    logPaintsImage_ = true;
}

void PictureBox::lineOp(QPointF a, QPointF b, std::optional<QColor> colour, LineKind kind)
{
    PictureOp op;
    op.kind = kind == LineKind::Line ? PictureOp::Kind::Line
        : kind == LineKind::Box      ? PictureOp::Kind::Box
                                     : PictureOp::Kind::FilledBox;
    op.p1 = a;
    op.p2 = b;
    op.colour = colour.value_or(foreColor_);
    op.width = drawWidth_;
    op.style = kind == LineKind::FilledBox ? 0 : drawStyle_;
    op.filled = kind == LineKind::FilledBox || (kind == LineKind::Box && fillStyle_ != 1);
    op.fillColour = kind == LineKind::FilledBox ? op.colour : fillColor_;
    op.px1 = toPixels(a);
    op.px2 = toPixels(b);
    op.fillStyle = kind == LineKind::FilledBox ? 0 : fillStyle_;
    record(std::move(op));
    currentX_ = float(b.x());
    currentY_ = float(b.y());
}

void PictureBox::Line(float x1, float y1, float x2, float y2, std::optional<QColor> colour, LineKind kind)
{
    lineOp(QPointF(x1, y1), QPointF(x2, y2), colour, kind);
}

void PictureBox::LineTo(float x2, float y2, std::optional<QColor> colour, LineKind kind)
{
    lineOp(QPointF(currentX_, currentY_), QPointF(x2, y2), colour, kind);
}

void PictureBox::LineBy(float dx, float dy, std::optional<QColor> colour, LineKind kind)
{
    const QPointF a(currentX_, currentY_);
    lineOp(a, QPointF(float(a.x()) + dx, float(a.y()) + dy), colour, kind);
}

void PictureBox::LineStep(float dx1, float dy1, float dx2, float dy2, std::optional<QColor> colour, LineKind kind)
{
    const float ax = currentX_ + dx1, ay = currentY_ + dy1;
    lineOp(QPointF(ax, ay), QPointF(ax + dx2, ay + dy2), colour, kind);
}

void PictureBox::arcOp(
    QPointF centre, float radius, std::optional<QColor> colour, bool full, float start, float end, float aspect)
{
    PictureOp op;
    op.kind = full ? PictureOp::Kind::Circle : PictureOp::Kind::Arc;
    op.p1 = centre;
    op.colour = colour.value_or(foreColor_);
    op.width = drawWidth_;
    op.style = drawStyle_;
    op.radius = radius;
    op.aspect = aspect;
    op.start = start;
    op.end = end;
    // A closed figure (a whole circle, or an arc closed by both radii) takes the fill.
    op.filled = fillStyle_ != 1 && (full || (start < 0 && end < 0));
    op.fillColour = fillColor_;
    op.px1 = toPixels(centre);
    // The radius is in horizontal units; aspect below 1 shortens the vertical
    // half-axis, above 1 the horizontal one.
    const double r = std::fabs(double(radius)) * std::fabs(pixelsPerUnitX());
    const double a = std::fabs(double(aspect));
    op.rx = a > 1 ? r / a : r;
    op.ry = a > 1 ? r : r * a;
    op.fillStyle = fillStyle_;
    record(std::move(op));
    currentX_ = float(centre.x());
    currentY_ = float(centre.y());
}

void PictureBox::Circle(float x, float y, float radius, std::optional<QColor> colour, float aspect, bool step)
{
    const QPointF c = step ? QPointF(currentX_ + x, currentY_ + y) : QPointF(x, y);
    arcOp(c, radius, colour, true, 0, 0, aspect);
}

void PictureBox::Arc(
    float x, float y, float radius, std::optional<QColor> colour, float start, float end, float aspect, bool step)
{
    const QPointF c = step ? QPointF(currentX_ + x, currentY_ + y) : QPointF(x, y);
    arcOp(c, radius, colour, false, start, end, aspect);
}

void PictureBox::pathOp(PictureOp::Kind kind, const std::vector<QPointF>& points, std::optional<QColor> colour)
{
    if (points.empty())
        return;
    PictureOp op;
    op.kind = kind;
    op.points = points;
    op.p1 = points.front();
    op.p2 = points.back();
    op.colour = colour.value_or(foreColor_);
    op.width = drawWidth_;
    op.style = kind == PictureOp::Kind::Polyline ? drawStyle_ : 0;
    op.filled = kind == PictureOp::Kind::FilledPolygon;
    op.fillColour = op.colour;
    op.fillStyle = 0;
    op.pxPoints.reserve(points.size());
    for (const QPointF& p : points)
        op.pxPoints.push_back(toPixels(p));
    op.px1 = op.pxPoints.front();
    op.px2 = op.pxPoints.back();
    record(std::move(op));
    currentX_ = float(points.back().x());
    currentY_ = float(points.back().y());
}

void PictureBox::Polyline(const std::vector<QPointF>& points, std::optional<QColor> colour)
{
    if (points.size() >= 2)
        pathOp(PictureOp::Kind::Polyline, points, colour);
}

void PictureBox::FilledPolygon(const std::vector<QPointF>& points, std::optional<QColor> colour)
{
    pathOp(PictureOp::Kind::FilledPolygon, points, colour);
}

void PictureBox::PSet(float x, float y, std::optional<QColor> colour)
{
    PictureOp op;
    op.kind = PictureOp::Kind::Point;
    op.p1 = QPointF(x, y);
    op.colour = colour.value_or(foreColor_);
    op.width = drawWidth_;
    op.px1 = toPixels(op.p1);
    record(std::move(op));
    currentX_ = x;
    currentY_ = y;
}

void PictureBox::Print(const QString& text, bool newLine)
{
    const QSizeF size = measure(text);
    if (!text.isEmpty()) {
        PictureOp op;
        op.kind = PictureOp::Kind::Text;
        op.p1 = QPointF(currentX_, currentY_);
        op.colour = foreColor_;
        op.text = text;
        op.font = font_;
        op.px1 = toPixels(op.p1);
        op.px2 = QPointF(size.width(), size.height());
        record(std::move(op));
    }
    if (newLine) {
        currentX_ = scaleLeft_;
        currentY_ += float(size.height() / pixelsPerUnitY());
    } else {
        currentX_ += float(size.width() / pixelsPerUnitX());
    }
}

// ---- Painting one operation (own image, or any device through render) ----

void PictureBox::paintOp(QPainter& p, const PictureOp& op, bool ownImage) const
{
    const bool combined = op.drawMode != DrawMode::CopyPen;
    if (op.drawMode == DrawMode::MergePen)
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    else if (op.drawMode == DrawMode::NotXorPen)
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    paintOpCopying(p, op, ownImage);
    if (combined)
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PictureBox::paintOpCopying(QPainter& p, const PictureOp& op, bool ownImage) const
{
    using K = PictureOp::Kind;
    switch (op.kind) {
    case K::Clear:
        break;
    case K::Picture:
        p.drawImage(QPointF(0, 0), op.image);
        break;
    case K::Line: {
        if (op.style == 5)
            break;
        const QPointF a = snapped(op.px1), b = snapped(op.px2);
        if (a != b && ownImage && op.width == 1 && op.style == 0 && (a.x() == b.x() || a.y() == b.y())
            && writePixels(op, { { pixelArea(a, b), op.colour } }))
            break;
        p.setPen(penFor(op.colour, op.width, op.style));
        if (a == b) {
            // A line to its own start leaves one dot only when wide.
            if (op.width > 1)
                p.drawPoint(a);
            break;
        }
        p.drawLine(a, b);
        break;
    }
    case K::Polyline: {
        if (op.style == 5)
            break;
        QPolygonF path;
        path.reserve(qsizetype(op.pxPoints.size()));
        for (const QPointF& p : op.pxPoints)
            path.append(snapped(p));
        p.setPen(penFor(op.colour, op.width, op.style));
        p.drawPolyline(path);
        break;
    }
    case K::FilledPolygon: {
        QPolygonF area;
        area.reserve(qsizetype(op.pxPoints.size()));
        for (const QPointF& p : op.pxPoints)
            area.append(snapped(p));
        p.setPen(Qt::NoPen);
        p.setBrush(op.colour);
        p.drawPolygon(area);
        break;
    }
    case K::Box:
    case K::FilledBox: {
        const QPointF a = snapped(op.px1), b = snapped(op.px2);
        QRectF r = QRectF(a, b).normalized();
        if (op.kind == K::FilledBox) {
            // Both corners belong to the box.
            if (!ownImage || !writePixels(op, { { pixelArea(a, b), op.colour } }))
                p.fillRect(r.adjusted(0, 0, 1, 1), op.colour);
            break;
        }
        if (ownImage && op.width == 1 && op.style == 0 && (!op.filled || op.fillStyle == 0)
            && writeBoxPixels(op, pixelArea(a, b)))
            break;
        if (op.style == 6 && op.width > 1) {
            // Inside solid: the wide outline stays within the corners.
            const double in = (op.width - 1) / 2.0;
            r.adjust(in, in, -in, -in);
        }
        if (op.filled)
            p.fillRect(r.adjusted(0, 0, 1, 1), brushFor(op.fillColour, op.fillStyle));
        if (op.style != 5) {
            p.setPen(penFor(op.colour, op.width, op.style));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
        break;
    }
    case K::Circle:
    case K::Arc:
        if (ownImage && paintFigureStamp(op))
            break;
        paintFigure(p, op, snapped(op.px1), op.colour, op.fillColour);
        break;
    case K::Point: {
        const QPointF a = snapped(op.px1);
        if (op.width <= 1) {
            p.setPen(QPen(op.colour, 1));
            p.drawPoint(a);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(op.colour);
            p.drawEllipse(a, op.width / 2.0, op.width / 2.0);
        }
        break;
    }
    case K::Text: {
        const FontEntry& f = fontEntry(op.font);
        const QPointF a = snapped(op.px1);
        if (!ownImage) {
            // Another device lays the text out at its own resolution.
            p.setFont(f.font);
            p.setPen(op.colour);
            p.drawText(QPointF(a.x(), a.y() + f.metrics.ascent()), op.text);
            break;
        }
        paintOwnText(p, f, op);
        break;
    }
    }
}

QRect PictureBox::pixelArea(QPointF a, QPointF b)
{
    // Whole-pixel corners, both inside; anything far off the picture is left
    // to the painter (the area is then refused as not inside the image).
    constexpr double Far = 1 << 24;
    if (!(std::fabs(a.x()) < Far && std::fabs(a.y()) < Far && std::fabs(b.x()) < Far && std::fabs(b.y()) < Far))
        return QRect(-1, -1, 1, 1);
    const QPoint p = a.toPoint(), q = b.toPoint();
    return QRect(
        QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())), QPoint(std::max(p.x(), q.x()), std::max(p.y(), q.y())));
}

bool PictureBox::writePixels(const PictureOp& op, std::initializer_list<std::pair<QRect, QColor>> areas) const
{
    // Solid colours copied over the picture's own pixels land as they are:
    // rows of them are written straight into the image, which the picture's
    // painter holds unshared while it paints. Only areas wholly inside.
    if (op.drawMode != DrawMode::CopyPen || image_.format() != QImage::Format_RGB32 || !image_.isDetached())
        return false;
    // The painter fills a large area faster, many pixels at a time.
    constexpr int LargeArea = 2048;
    for (const auto& [area, colour] : areas)
        if (colour.alpha() != 255 || !image_.rect().contains(area) || area.width() * area.height() > LargeArea)
            return false;
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (const auto& [area, colour] : areas) {
        const QRgb value = colour.rgb();
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + area.left(), area.width(), value);
    }
    return true;
}

bool PictureBox::writeImage(QPoint at, const QImage& pixels) const
{
    if (pixels.format() != QImage::Format_RGB32 || image_.format() != QImage::Format_RGB32 || !image_.isDetached())
        return false;
    const QRect area = QRect(at, pixels.size()) & image_.rect();
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(pixels.constScanLine(y - at.y())) + (area.left() - at.x()),
            area.width(), reinterpret_cast<QRgb*>(bits + y * stride) + area.left());
    return true;
}

bool PictureBox::writeBoxPixels(const PictureOp& op, const QRect& box) const
{
    const QRect top(box.topLeft(), QSize(box.width(), 1)), bottom(box.bottomLeft(), QSize(box.width(), 1));
    const QRect left(box.topLeft(), QSize(1, box.height())), right(box.topRight(), QSize(1, box.height()));
    if (op.filled)
        return writePixels(op,
            { { box, op.fillColour }, { top, op.colour }, { bottom, op.colour }, { left, op.colour },
                { right, op.colour } });
    return writePixels(op, { { top, op.colour }, { bottom, op.colour }, { left, op.colour }, { right, op.colour } });
}

void PictureBox::paintFigure(QPainter& p, const PictureOp& op, QPointF c, const QColor& pen, const QColor& fill) const
{
    const QRectF box(c.x() - op.rx, c.y() - op.ry, 2 * op.rx, 2 * op.ry);
    p.setPen(op.style == 5 ? QPen(Qt::NoPen) : penFor(pen, op.width, op.style));
    p.setBrush(op.filled ? brushFor(fill, op.fillStyle) : QBrush(Qt::NoBrush));
    if (op.kind == PictureOp::Kind::Circle) {
        p.drawEllipse(box);
        return;
    }
    const double s = turnAngle(op.start), e = turnAngle(op.end);
    double span = e - s;
    if (span <= 0)
        span += TwoPi;
    const int a16 = int(std::lround(s * 180.0 / std::numbers::pi * 16));
    const int span16 = int(std::lround(span * 180.0 / std::numbers::pi * 16));
    const bool startRadius = op.start < 0, endRadius = op.end < 0;
    if (startRadius && endRadius) {
        p.drawPie(box, a16, span16);
        return;
    }
    p.drawArc(box, a16, span16);
    auto rim = [&](double angle) {
        return snapped(QPointF(c.x() + op.rx * std::cos(angle), c.y() - op.ry * std::sin(angle)));
    };
    if (startRadius)
        p.drawLine(c, rim(s));
    if (endRadius)
        p.drawLine(c, rim(e));
}

bool PictureBox::paintFigureStamp(const PictureOp& op) const
{
    // Discs, rings of dashes and pie slices come again and again at the same
    // size (a disk pack's platters, a row of dots): the pixels a figure gave
    // once about its centre are written again at the next centre, in the
    // operation's colours. Only what lands exactly so: solid colours copied
    // over the picture, a solid fill or none, the whole figure inside the
    // image, and no single radius (its rim point is rounded on its own).
    using K = PictureOp::Kind;
    constexpr double MaxStampRadius = 1024;
    constexpr size_t MaxStamps = 256;
    if (op.drawMode != DrawMode::CopyPen || op.colour.alpha() != 255)
        return false;
    if (op.filled && (op.fillStyle != 0 || op.fillColour.alpha() != 255))
        return false;
    if (op.kind == K::Arc && ((op.start < 0) != (op.end < 0)))
        return false;
    if (!(op.rx <= MaxStampRadius && op.ry <= MaxStampRadius) || !std::isfinite(op.start) || !std::isfinite(op.end))
        return false;
    const QPointF centre = snapped(op.px1);
    if (!(std::fabs(centre.x()) < 1e6 && std::fabs(centre.y()) < 1e6))
        return false;
    if (image_.format() != QImage::Format_RGB32 || !image_.isDetached())
        return false;
    const FigureKey key { int(op.kind), op.rx, op.ry, op.width, op.style, op.filled,
        op.kind == K::Circle ? 0.0f : op.start, op.kind == K::Circle ? 0.0f : op.end };
    auto it = stamps_.find(key);
    if (it == stamps_.end()) {
        if (stamps_.size() >= MaxStamps)
            stamps_.clear();
        stamps_.emplace(key, FigureStamp {});
        return false;
    }
    if (!it->second.made)
        it->second = makeFigureStamp(op);
    const FigureStamp& stamp = it->second;
    const QPoint c = centre.toPoint();
    if (!stamp.usable || !image_.rect().contains(stamp.area.translated(c)))
        return false;
    const QRgb pen = op.colour.rgb(), fill = op.fillColour.rgb();
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (const FigureStamp::Run& run : stamp.runs) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + (c.y() + run.y) * stride);
        std::fill_n(row + c.x() + run.x, run.length, run.pen ? pen : fill);
    }
    return true;
}

PictureBox::FigureStamp PictureBox::makeFigureStamp(const PictureOp& op) const
{
    // Painted about a whole-pixel centre with one marker colour for the pen
    // and another for the fill; anything else the painting leaves (a blend)
    // makes the figure one to paint as it comes.
    const QRgb penMarker = qRgb(0, 0, 255), fillMarker = qRgb(255, 0, 0);
    const int w = std::max(1, op.width);
    const int mx = int(std::ceil(op.rx)) + w + 4, my = int(std::ceil(op.ry)) + w + 4;
    QImage scratch(2 * mx + 1, 2 * my + 1, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter scratchPainter(&scratch);
        scratchPainter.setRenderHints(painter_.renderHints());
        paintFigure(scratchPainter, op, QPointF(mx, my), QColor(penMarker), QColor(fillMarker));
    }
    FigureStamp stamp;
    stamp.made = true;
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            const QRgb v = row[x];
            if (v == 0) {
                ++x;
                continue;
            }
            if (v != penMarker && v != fillMarker) {
                stamp.usable = false;
                stamp.runs.clear();
                return stamp;
            }
            int end = x + 1;
            while (end < scratch.width() && row[end] == v)
                ++end;
            stamp.runs.push_back({ y - my, x - mx, end - x, v == penMarker });
            left = std::min(left, x);
            right = std::max(right, end - 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            x = end;
        }
    }
    if (right >= 0)
        stamp.area = QRect(QPoint(left - mx, top - my), QPoint(right - mx, bottom - my));
    return stamp;
}

void PictureBox::paintOwnText(QPainter& p, const FontEntry& f, const PictureOp& op) const
{
    TextLayout& layout = textLayout(f, op.text);
    if (!layout.staticText) {
        layout.staticText.emplace(op.text);
        layout.staticText->setTextFormat(Qt::PlainText);
        layout.staticText->setPerformanceHint(QStaticText::AggressiveCaching);
        layout.staticText->prepare(QTransform(), f.font);
    }
    if (op.drawMode == DrawMode::CopyPen && paintTextPatch(p, f, layout, op))
        return;
    if (painterFont_ != &f) {
        p.setFont(f.font);
        painterFont_ = &f;
    }
    p.setPen(op.colour);
    p.drawStaticText(snapped(op.px1), *layout.staticText);
}

QRect PictureBox::inkArea(QPainter& p, const FontEntry& f, const TextLayout& layout) const
{
    // Painted once on white in black, on an image like the picture's own and
    // well past the font's own idea of the glyphs' extent; a pixel round what
    // changed covers the faintest edge of another colour.
    const QString& text = layout.staticText->text();
    const QRect room = f.metrics.boundingRect(text)
                           .translated(0, f.metrics.ascent())
                           .united(QRectF(0, 0, layout.width, f.metrics.height()))
                           .adjusted(-8, -8, 8, 8)
                           .toAlignedRect();
    const QImage& scratch = paintOnTextScratch(p, f, layout, room.size(), Qt::white, Qt::black, -room.topLeft());
    const QRgb white = qRgb(255, 255, 255);
    int left = room.width(), right = -1, top = room.height(), bottom = -1;
    for (int y = 0; y < room.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < room.width(); ++x)
            if (row[x] != white) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(room.topLeft()).adjusted(-1, -1, 1, 1);
}

bool PictureBox::paintTextPatch(QPainter& p, const FontEntry& f, TextLayout& layout, const PictureOp& op) const
{
    // Labels and digits drawn again and again over a plain ground are copied
    // from the pixels they gave the first time, which keeps the glyph
    // rasteriser out of redraws. A text painted once is painted as it comes,
    // and so is one over a ground that is not all one colour.
    // A text changing with the values (a random example) is seldom drawn
    // a third time: only texts that come back again and again are kept.
    if (layout.timesPainted < 2) {
        ++layout.timesPainted;
        return false;
    }
    if (!layout.inkArea)
        layout.inkArea = inkArea(p, f, layout);
    if (layout.inkArea->isNull())
        return true; // blanks only
    const QRect area = layout.inkArea->translated(snapped(op.px1).toPoint());
    const std::optional<QRgb> ground = plainGround(image_, area);
    if (!ground)
        return false;
    const QRgb colour = op.colour.rgba();
    auto patch = std::find_if(layout.patches.begin(), layout.patches.end(),
        [&](const TextPatch& held) { return held.colour == colour && held.ground == *ground; });
    if (patch == layout.patches.end()) {
        const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
        makeRoomForPatch(bytes);
        if (g_allPatchBytes + bytes > MaxAllPatchBytes)
            return false; // a text larger than all the room there is
        QImage pixels = paintOnTextScratch(
            p, f, layout, area.size(), QColor::fromRgb(*ground), op.colour, -layout.inkArea->topLeft())
                            .copy(QRect(QPoint(0, 0), area.size()));
        patchBytes_ += size_t(pixels.sizeInBytes());
        g_allPatchBytes += size_t(pixels.sizeInBytes());
        layout.patches.push_back({ colour, *ground, std::move(pixels) });
        patch = layout.patches.end() - 1;
    }
    if (!writeImage(area.topLeft(), patch->pixels))
        p.drawImage(area.topLeft(), patch->pixels);
    return true;
}

const QImage& PictureBox::paintOnTextScratch(QPainter& p, const FontEntry& f, const TextLayout& layout, QSize size,
    const QColor& ground, const QColor& colour, QPoint at) const
{
    // One image for all pictures (they live on the GUI thread), grown as
    // texts need: a text is painted on its top left part.
    static auto* scratch = new QImage;
    if (scratch->width() < size.width() || scratch->height() < size.height()) {
        *scratch = QImage(
            std::max(scratch->width(), size.width()), std::max(scratch->height(), size.height()), QImage::Format_RGB32);
    }
    QPainter scratchPainter(scratch);
    scratchPainter.fillRect(QRect(QPoint(0, 0), size), ground);
    scratchPainter.setRenderHints(p.renderHints());
    scratchPainter.setFont(f.font);
    scratchPainter.setPen(colour);
    scratchPainter.drawStaticText(at, *layout.staticText);
    return *scratch;
}

void PictureBox::render(QPainter& painter, const QRectF& target) const
{
    const bool combined
        = std::any_of(log_.begin(), log_.end(), [](const PictureOp& op) { return op.drawMode != DrawMode::CopyPen; });
    if (!combined) {
        replay(painter, target);
        return;
    }
    // At a printer's resolution the image of a whole picture would take
    // hundreds of megabytes; four device pixels to a picture pixel is ample.
    const QRect onDevice = painter.deviceTransform().mapRect(target).toAlignedRect();
    const double finest = 4.0;
    const double fit = std::min({ 1.0, finest * std::max(1, width()) / std::max(1, onDevice.width()),
        finest * std::max(1, height()) / std::max(1, onDevice.height()) });
    QImage pixels(
        std::max(1, int(onDevice.width() * fit)), std::max(1, int(onDevice.height() * fit)), QImage::Format_RGB32);
    pixels.fill(backColor_);
    {
        QPainter imagePainter(&pixels);
        replay(imagePainter, QRectF(QPointF(0, 0), QSizeF(pixels.size())));
    }
    painter.drawImage(target, pixels);
}

void PictureBox::replay(QPainter& painter, const QRectF& target) const
{
    const QSize size(std::max(1, width()), std::max(1, height()));
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setClipRect(QRect(QPoint(0, 0), size));
    painter.fillRect(QRect(QPoint(0, 0), size), backColor_);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    for (const PictureOp& op : log_) {
        // A text whose top left lies past the picture's edge cannot show; a
        // PDF would still carry it, clipped, and a reader would find it there.
        if (op.kind == PictureOp::Kind::Text && (op.px1.x() >= size.width() || op.px1.y() >= size.height()))
            continue;
        paintOp(painter, op, false);
    }
    painter.restore();
}

std::vector<PictureOp> PictureBox::ops(PictureOp::Kind kind) const
{
    std::vector<PictureOp> out;
    std::copy_if(
        log_.begin(), log_.end(), std::back_inserter(out), [kind](const PictureOp& op) { return op.kind == kind; });
    return out;
}

// ---- Widget ----

void PictureBox::paintEvent(QPaintEvent* event)
{
    repaintRequested_ = false;
    syncImageSize();
    endPainting();
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
}

void PictureBox::changeEvent(QEvent* event)
{
    // The widget's own font draws nothing here; a new application font may
    // change what the picture's fonts resolve to.
    if (event->type() == QEvent::ApplicationFontChange)
        forgetFonts();
    QWidget::changeEvent(event);
}

void PictureBox::hideEvent(QHideEvent* event)
{
    // A hidden picture repaints nothing: its patches make room for the shown
    // ones, and its image comes back from its log when it is shown again.
    forgetAllPatches();
    releaseImage();
    QWidget::hideEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    // No image made yet: it is made at the size it is first needed at (a
    // picture that stays hidden and blank, such as an unused panel, needs none).
    if (image_.isNull() && !released_ && picture_.isNull())
        return;
    // Nothing drawn: a ground of the new size is all the image would be.
    if (released_ && log_.empty() && picture_.isNull()) {
        releasedSize_ = QSize(std::max(1, width()), std::max(1, height()));
        return;
    }
    syncImageSize();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    int code = event->key() == Qt::Key_Escape ? 27 : typedCharacterCode(*event);
    if (code == 0 || !KeyPress) {
        QWidget::keyPressEvent(event);
        return;
    }
    guardEvent([&] { KeyPress(code); });
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    mouseDown_ = true;
    if (MouseDown) {
        const QPointF u = fromPixels(event->position());
        MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(u.x()), float(u.y()));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (MouseUp) {
        const QPointF u = fromPixels(event->position());
        MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), float(u.x()), float(u.y()));
    }
    if (mouseDown_ && rect().contains(event->position().toPoint()) && Click)
        Click();
    mouseDown_ = false;
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (MouseMove) {
        const QPointF u = fromPixels(event->position());
        MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), float(u.x()), float(u.y()));
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    if (DblClick)
        DblClick();
}

} // namespace vb
