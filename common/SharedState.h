#pragma once
// The process-wide variables through which the windows and the library hand
// each other the current window, picture and value label, each window's
// sub-topic and toolbar choice, the drawing offset and scale, the zoom step and
// the texts of the topic notes. One instance, `Shared`, read and written
// directly by name; reset() restores the starting values (tests).

#include "platform/vbrt.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

namespace vb {
class Label;
class PictureBox;
}  // namespace vb
class TopicWindow;

// A fixed table whose out-of-range index is the subscript error.
template <class T, int N>
class CheckedTable {
public:
    T& operator()(int index)
    {
        if (index < 0 || index >= N)
            throw vb::VbError(vb::SubscriptOutOfRange);
        return items_[size_t(index)];
    }
    const T& operator()(int index) const { return const_cast<CheckedTable&>(*this)(index); }
    static constexpr int size() { return N; }
    void fill(const T& value) { items_.fill(value); }

private:
    std::array<T, N> items_{};
};

struct SharedState {
    // Current window, picture and value label.
    TopicWindow* CurrentForm = nullptr;
    vb::PictureBox* CurrentPicture = nullptr;
    QPointer<vb::Label> InputTarget;

    // Value entry.
    QString InputType;
    int16_t LastInput = 0;
    bool SuppressInput = false;

    // Per-window tables (indexed by the window's slot) and toolbar flags.
    CheckedTable<int32_t, 138> SubTopic;
    CheckedTable<int32_t, 138> ToolbarMask;
    bool ToolbarFlagPrint = false;
    bool ToolbarFlagCopy = false;
    bool ToolbarFlagNotes = false;
    bool ToolbarFlagCalc = false;
    bool ToolbarFlagGraph = false;

    // Drawing, zoom and window sizes.
    int16_t DrawOffsetX = 0;
    float DrawScale = 0.0f;
    float DisplayZoom = 0.0f;
    int16_t TopicWindowWidth = 0;   // twips
    int16_t TopicWindowHeight = 0;  // twips
    int16_t WindowCount = 0;
    int32_t ActiveViewer = 0;
    bool RevealAnswers = false;
    // Formatters may show full precision while set; nothing sets it at present,
    // and every topic window's activation clears it.
    bool FullPrecision = false;

    // Texts.
    QString TheoryText1;
    QString TheoryText2;
    QString TheoryText3;
    QString TheoryText4;
    QString ParaBreak;
    QString ProductTitle;

    // Position in the contents.
    int16_t CurrentIndex = 0;
    int16_t Book = 0;
    CheckedTable<int16_t, 9> IndexStart;
    CheckedTable<int16_t, 9> IndexEnd;

    // The simulator and the statistics topic.
    int32_t ModeNumber = 0;
    int32_t HexDigitCount = 0;

    void reset() { *this = SharedState(); }
};

extern SharedState Shared;
