#pragma once
// The picture box: a widget drawing into a persistent image, with the old
// picture's scale, current point, pen, fill and font state.
// (Skeleton: scale and clearing only; the drawing operations come next.)

#include <QImage>
#include <QWidget>

namespace vb {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // User scale: the drawing coordinates that map onto the picture's inner area.
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    void setScaleLeft(float v) { scaleLeft_ = v; }
    void setScaleTop(float v) { scaleTop_ = v; }
    void setScaleWidth(float v) { scaleWidth_ = v; }
    void setScaleHeight(float v) { scaleHeight_ = v; }

    // Clears the picture to its back colour.
    void Cls();
    // What the picture shows (for copying and printing).
    QImage image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
};

}  // namespace vb
