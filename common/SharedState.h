#pragma once
// The process-wide variables through which the windows and the library hand
// each other the current window, picture and value label, each window's
// sub-topic and toolbar choice, the drawing offset and scale, the zoom step and
// the texts of the topic notes. One instance, `Shared`, read and written
// directly by name; reset() restores the starting values (tests). Only what
// more than one layer uses stands here: a subsystem's own state lives with it
// (the frame's in frame/FrameState.h, the contents' in shell/ContentsPosition.h).

#include "platform/vbrt.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

namespace vb {
class Label;
class PictureBox;
} // namespace vb
class TopicWindow;

// A fixed table whose out-of-range index is the subscript error.
template <class T, int N> class CheckedTable {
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
    std::array<T, N> items_ {};
};

struct SharedState {
    // Current window, picture and value label.
    TopicWindow* CurrentForm = nullptr;
    vb::PictureBox* CurrentPicture = nullptr; // changed through common/DrawingTarget.h only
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

    // Drawing placement, zoom and open windows.
    int16_t DrawOffsetX = 0; // changed through common/DrawingTarget.h only
    float DrawScale = 0.0f; // changed through common/DrawingTarget.h only
    float DisplayZoom = 0.0f;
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

    // The simulator and the statistics topic.
    int32_t ModeNumber = 0;
    int32_t HexDigitCount = 0;

    // Restores the starting values here and in every registered subsystem state.
    void reset();
};

extern SharedState Shared;

// State that one subsystem keeps for itself, outside this header, registers
// how to restore its starting values, so a reset of the shared state (tests)
// resets it too.
void registerStateReset(void (*reset)());
