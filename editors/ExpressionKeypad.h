#pragma once
// The keypad and edit line that the algebra and graph editors share: the
// student picks an expression line, builds or changes its text with the mouse
// (cut and paste included) and moves it back. One class for both windows; a
// variant table holds their differences and hooks reach into the window.
//
// The keys work on EditText, not on the box: text typed straight into the box
// is lost at the next key that shows EditText. Cut and Paste work on the box
// and read it back. Paste inserts the editor's own ClipText, never the
// system clipboard.

#include "platform/Controls.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <span>

// The edit line's state; it lives in the window object, so it survives
// closing and reopening the window while the controls start afresh.
struct EditLineState {
    QString EditText;
    int16_t EditIndex = 0;
    QString ClipText;
    bool ExponentPending = false;
};

struct KeypadKey {
    int16_t index;
    const char* caption;
    const char* toolTip;
    int left, top, width; // twips, inside the keypad frame
};

// What differs between the two windows.
struct KeypadVariant {
    std::span<const KeypadKey> keys;
    int editBoxWidth; // twips
    const char* editHeading; // Label6 until a line is named
    const char* moveToCaption;
    int moveToLeft, moveToTop;
    bool showsLeadingBlanks; // the box shows EditText as it is
    int16_t deleteKey; // -1: none
    int16_t copyKey; // -1: none
    bool choosesLineByKeys; // keys 55 to 57 load line 1 to 3
};

// Where the keypad reaches into its window.
struct KeypadHooks {
    std::function<void()> beforeKey; // may be empty
    std::function<QString(int)> lineName; // Label6's text for line EditIndex
    std::function<QString(int)> lineText; // the text of an expression line
    std::function<void()> moveTo; // the MoveTo button
};

class ExpressionKeypad {
public:
    ExpressionKeypad(const KeypadVariant& variant, EditLineState& state, KeypadHooks hooks);

    // Builds the edit line, its heading, the keys and MoveTo (disabled) in Frame.
    void create(QWidget* frame);
    // After the window's controls went.
    void destroyed();

    vb::TextBox& TextInputBox() { return *TextInputBox_; }
    vb::Label& Label6() { return *Label6_; }
    vb::ControlArray<vb::CommandButton>& Digits() { return Digits_; }
    vb::CommandButton& MoveTo() { return *MoveTo_; }

    void Digits_Click(int16_t Index);

    static constexpr int16_t PlusKey = 45, MinusKey = 46, CutKey = 52, ClearKey = 53, SpaceKey = 54, ExponentKey = 58,
                             PasteKey = 59, FirstFunctionKey = 32, LastFunctionKey = 43, FirstLineKey = 55,
                             LastLineKey = 57;

private:
    void EditCut();
    void EditPaste(const QString& Clip);

    const KeypadVariant& variant_;
    EditLineState& state_;
    KeypadHooks hooks_;
    QPointer<vb::TextBox> TextInputBox_;
    QPointer<vb::Label> Label6_;
    QPointer<vb::CommandButton> MoveTo_;
    vb::ControlArray<vb::CommandButton> Digits_;
};

// The two windows' keypads.
const KeypadVariant& algebraKeypad();
const KeypadVariant& graphKeypad();
