#pragma once
// Controls with the event rules of the old runtime.
//
// - Label: writing a different caption runs its Change handler at once, inside
//   the write (never queued), so a handler can nest further writes.
// - ControlArray: controls sharing a name, indexed as the window numbers them;
//   a missing index is the subscript error.
// - TextBox: KeyPress can refuse (set 0) or replace a typed character before it
//   is inserted; Change runs on every change of the text; LostFocus when the
//   focus moves to another control (not when another window is activated).
// - Timer: a tick handler that tests fire by hand.
// - Slider (platform/Slider.h), keys typed into a picture (PictureBox).

#include "platform/vbrt.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

namespace vb {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    // Runs Change synchronously when the text really changes.
    void setCaption(const QString& caption);
    std::function<void()> Change;
    std::function<void()> Click;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // Runs the click handler as a mouse click would (tests, keyboard).
    void Value() { click(); }
    std::function<void()> Click;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void setTextValue(const QString& t) { setText(t); }
    // The typed character code; set it to 0 to refuse the key. Enter arrives as
    // 13 and Backspace as 8.
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Change;
    std::function<void()> LostFocus;

    // The rule KeyPress keys by, without its side effects: the code a typed
    // character becomes, 0 for one the keys refuse. Set, it rules what is
    // pasted (shortcut, context menu, middle button), dropped or committed by
    // an input method too: such a text goes in, as the keys would have put
    // it, only if they would have typed every character of it; otherwise it
    // is refused whole and the box keeps its text.
    std::function<int(int code)> KeyFilter;

    // A box whose every character must arrive as a key through KeyPress
    // takes nothing pasted (shortcut, context menu, middle button) or
    // dropped; text from an input method is typed character by character.
    void setTypedKeysOnly(bool on);
    // The most characters the student's keys and pastes leave in the box
    // (0: no limit): a key past it is refused, and so is a paste that would
    // pass it, whole. The program's own writes are kept whole.
    void setMaxInputLength(int length) { maxInputLength_ = length; }
    // Pastes the clipboard as the shortcut and the context menu do.
    void paste();
    // The context menu a right click shows (the caller owns it).
    QMenu* contextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // One character through KeyPress, inserted when it passes.
    void typeCharacter(int code);
    // Whether the box holds as many characters as the student may put in,
    // the selection (which a key replaces) not counted.
    bool full() const;
    // A text from outside the keys (paste, drop, input method) by the rule
    // of KeyFilter.
    void putInAsTyped(const QString& text);
    // Whether keys reach this box through a filter of the program's.
    bool filtersKeys() const { return KeyPress || KeyFilter; }
    bool typedKeysOnly_ = false;
    int maxInputLength_ = 0;
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    void AddItem(const QString& text);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    QString List(int index) const;
    int ItemData(int index) const;
    void setItemData(int index, int data);
    int NewIndex() const { return count() - 1; }
    std::function<void()> Click;

protected:
    // Enter on the selected entry does what a click on it does.
    void keyPressEvent(QKeyEvent* event) override;
};

// A raised 3-D panel that may carry a caption in its middle.
class Panel3D : public QFrame {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);
    QString Caption() const;
    void setCaption(const QString& caption);
    QLabel* captionLabel() const { return label_; }

private:
    QLabel* label_;
};

// A 3-D frame with a caption (a group box).
class Frame3D : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame3D(QWidget* parent = nullptr)
        : QGroupBox(parent)
    {
    }
    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr)
        : QCheckBox(parent)
    {
    }
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
};

// A running timer ticks no faster than every 15 ms, whatever shorter
// Interval it reports. In the manual mode (tests, picture tools) enabling a
// timer only records it: no tick comes but those fired by hand.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    static void setManualTicks(bool on);
    static bool manualTicks();
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Runs the tick handler now, as an elapsed interval would.
    void fire();
    // Up to `times` ticks, each only while the timer is still enabled (and
    // still there), as real ticks would come; returns how many ran.
    int fireWhileEnabled(int times);
    std::function<void()> Tick;

private:
    void restart();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// A pair of small arrow buttons: the upper one runs UpClick, the lower one
// DownClick. It keeps no value of its own; the window decides what a click does.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    // Runs a handler as a click on that arrow would (tests, keyboard).
    void clickUp();
    void clickDown();
    std::function<void()> UpClick;
    std::function<void()> DownClick;

private:
    QPushButton* up_;
    QPushButton* down_;
};

// Controls sharing one name, with the indexes the window gives them.
template <class T> class ControlArray {
public:
    void add(int index, T* control) { items_[index] = control; }
    bool contains(int index) const
    {
        auto it = items_.find(index);
        return it != items_.end() && it->second;
    }
    T& operator()(int index) const
    {
        auto it = items_.find(index);
        if (it == items_.end() || !it->second)
            throw VbError(SubscriptOutOfRange);
        return *it->second;
    }
    T* get(int index) const
    {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }
    std::vector<int> indexes() const
    {
        std::vector<int> out;
        for (const auto& [i, c] : items_)
            if (c)
                out.push_back(i);
        return out;
    }
    int Count() const { return int(indexes().size()); }
    void clear() { items_.clear(); }

private:
    std::map<int, QPointer<T>> items_;
};

} // namespace vb
