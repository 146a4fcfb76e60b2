/*
 * Gives Qt widgets the event behaviour of the old runtime, running each event handler through
 * guardEvent at the moment the caption, click, text change or tick happens. Most of the code is
 * TextBox's key path: a key goes through KeyPress or, without one, KeyFilter, and the code that
 * comes back is typed, replaced, turned into a backspace or dropped. Pastes, drops, middle clicks
 * and input-method text are routed through putInAsTyped or typeCharacter so they obey the same
 * rule. Timers share one process-wide manual mode in which only fire and fireWhileEnabled make
 * ticks.
 */
#include "platform/Controls.h"

#include "platform/TypedKeys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace vb {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

void Label::setCaption(const QString& caption)
{
    // Writing the caption already shown is no change: Change does not run, so a handler that
    // rewrites the same text cannot recurse.
    if (caption == text())
        return;
    setText(caption);
    guardEvent(Change);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    guardEvent(Click);
}

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] { guardEvent(Click); });
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { guardEvent(Change); });
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // With either rule in force, the paste shortcut goes through paste(), which refuses it or
    // filters it, instead of QLineEdit's own unfiltered paste.
    if ((typedKeysOnly_ || KeyFilter) && event->matches(QKeySequence::Paste)) {
        event->accept();
        paste();
        return;
    }
    if (!filtersKeys()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typesUncodedCharacter(*event)) {
        event->accept();
        return;
    }
    int code = typedCharacterCode(*event);
    if (code == 0) { // navigation and other keys pass untouched
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A full box still takes Backspace and Enter, which add no character.
    if (code != 8 && code != 13 && full()) {
        event->accept();
        return;
    }
    const int typed = code;
    // KeyPress, when set, decides alone and may change code through its reference; KeyFilter is
    // asked only without one, and never for Backspace or Enter.
    if (KeyPress)
        guardEvent([&] { KeyPress(code); });
    else if (code != 8 && code != 13)
        code = KeyFilter(code);
    if (code == 0)
        return;
    // An unchanged code lets QLineEdit handle the original key; a replaced one becomes a backspace
    // for 8, nothing for 13, or that character inserted, so KeyPress turning 97 into 65 puts in
    // 'A'.
    if (code == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (code == 8) {
        backspace();
    } else if (code != 13) {
        insert(QString(QChar(char16_t(code))));
    }
}

void TextBox::typeCharacter(int code)
{
    // Unlike a real key this never asks KeyFilter; a code KeyPress sets to 0, and 13, insert
    // nothing.
    if (code != 8 && code != 13 && full())
        return;
    if (KeyPress)
        guardEvent([&] { KeyPress(code); });
    if (code == 8)
        backspace();
    else if (code != 0 && code != 13)
        insert(QString(QChar(char16_t(code))));
}

bool TextBox::full() const
{
    // The selection is subtracted because a key replaces it: with limit 5, text "12345" and "23"
    // selected, 5 - 2 = 3 is below 5, so the box is not full.
    return maxInputLength_ > 0 && text().size() - selectedText().size() >= maxInputLength_;
}

void TextBox::putInAsTyped(const QString& text)
{
    if (isReadOnly())
        return;
    // Every caller checks that KeyFilter is set, as the loop calls it for each character; one
    // character with no code or refused by the filter refuses the whole text. Room example: limit
    // 5, text "123", no selection, typed "456" is 3 > 2 and goes nowhere.
    QString typed;
    for (QChar c : text) {
        const int code = characterCode(c);
        const int passed = code == 0 ? 0 : KeyFilter(code);
        if (passed == 0)
            return;
        typed += QChar(char16_t(passed));
    }
    // A text longer than the room left is refused whole: cut, it would be another number.
    if (maxInputLength_ > 0 && typed.size() > maxInputLength_ - (this->text().size() - selectedText().size()))
        return;
    // As a paste of nothing over a selection, it takes the selection away.
    if (!typed.isEmpty() || hasSelectedText())
        insert(typed);
}

void TextBox::paste()
{
    if (typedKeysOnly_)
        return;
    if (KeyFilter)
        putInAsTyped(QGuiApplication::clipboard()->text());
    else
        QLineEdit::paste();
}

void TextBox::setTypedKeysOnly(bool on)
{
    typedKeysOnly_ = on;
    setAcceptDrops(!on);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the keys leaves the focus where it is.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        guardEvent(LostFocus);
}

QMenu* TextBox::contextMenu()
{
    if (!typedKeysOnly_ && !KeyFilter)
        return createStandardContextMenu();
    // Only what takes text away or copies it, and a paste by the keys' rule
    // where the box takes one: nothing that puts other characters in
    // (control characters, a paste past the rule).
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& text, bool enabled, const std::function<void()>& act) {
        QAction* action = menu->addAction(text, this, act);
        action->setEnabled(enabled);
    };
    const bool editable = !isReadOnly();
    add(tr("&Undo"), editable && isUndoAvailable(), [this] { undo(); });
    add(tr("&Redo"), editable && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), editable && hasSelectedText() && echoMode() == Normal, [this] { cut(); });
    add(tr("&Copy"), hasSelectedText() && echoMode() == Normal, [this] { copy(); });
    if (!typedKeysOnly_)
        add(tr("&Paste"), editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(); });
    menu->addSeparator();
    add(tr("Select All"), !text().isEmpty(), [this] { selectAll(); });
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = contextMenu();
    // Deleted on close, the menu is built fresh on each right click with the current undo,
    // selection and clipboard state, and menus do not pile up under the box.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection on some systems.
    if ((typedKeysOnly_ || KeyFilter) && event->button() == Qt::MiddleButton) {
        // Accepting the release keeps QLineEdit from pasting the selection itself; a typed-only
        // box, or a system without a selection, then takes nothing.
        event->accept();
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!typedKeysOnly_ && clipboard->supportsSelection())
            putInAsTyped(clipboard->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event)
{
    if (typedKeysOnly_) {
        event->ignore();
        return;
    }
    if (KeyFilter) {
        // A copy drop leaves the dragged text in its source, since what lands here may be refused.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        putInAsTyped(event->mimeData()->text());
        return;
    }
    QLineEdit::dropEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!filtersKeys()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString committed = event->commitString();
    event->accept();
    // With KeyFilter and pasting allowed, the committed text goes in whole or not at all;
    // otherwise each character passes through typeCharacter and so through KeyPress.
    if (KeyFilter && !typedKeysOnly_) {
        putInAsTyped(committed);
        return;
    }
    for (QChar c : committed)
        if (const int code = characterCode(c))
            typeCharacter(code);
}

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this] { guardEvent(Click); });
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter with a current entry runs Click and is swallowed; without one, or for other keys, the
    // list handles the key itself.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        guardEvent(Click);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::AddItem(const QString& text)
{
    addItem(text);
    // An entry wider than the list is cut at its edge; its tip reads whole.
    item(count() - 1)->setToolTip(text);
}

QString ListBox::List(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    return item(index)->text();
}

int ListBox::ItemData(int index) const
{
    // Unlike List, which gives an empty string, a bad index here raises InvalidCall.
    if (index < 0 || index >= count())
        throw VbError(InvalidCall);
    return item(index)->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int index, int data)
{
    if (index < 0 || index >= count())
        throw VbError(InvalidCall);
    item(index)->setData(Qt::UserRole, data);
}

Panel3D::Panel3D(QWidget* parent)
    : QFrame(parent)
    , label_(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label_);
    label_->setAlignment(Qt::AlignCenter);
}

QString Panel3D::Caption() const
{
    return label_->text();
}
void Panel3D::setCaption(const QString& caption)
{
    label_->setText(caption);
}

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent)
    , up_(new QPushButton(this))
    , down_(new QPushButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QPushButton* arrow : { up_, down_ }) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
    }
    up_->setText(QStringLiteral("\u25B2"));
    down_->setText(QStringLiteral("\u25BC"));
    connect(up_, &QPushButton::clicked, this, [this] { guardEvent(UpClick); });
    connect(down_, &QPushButton::clicked, this, [this] { guardEvent(DownClick); });
}

void SpinButton::clickUp()
{
    up_->click();
}

void SpinButton::clickDown()
{
    down_->click();
}

namespace {
// One switch for every Timer; changing it leaves a running timer as it is until its next
// setInterval or setEnabled restarts it.
bool manualTicksOn = false;
// Asked-for intervals below this tick at this rate: a scan that asks for 2 ms
// then runs at the pace the old platform's timer allowed.
constexpr int ShortestRealInterval = 15;
} // namespace

void Timer::setManualTicks(bool on)
{
    manualTicksOn = on;
}

bool Timer::manualTicks()
{
    return manualTicksOn;
}

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    timer_.stop();
    // Only an enabled timer with a positive interval outside manual mode runs: an Interval of 2
    // starts the QTimer at 15 ms while Interval still reports 2, and 0 leaves it stopped.
    if (enabled_ && interval_ > 0 && !manualTicksOn)
        timer_.start(std::max(interval_, ShortestRealInterval));
}

void Timer::fire()
{
    // The timer of an unloaded window, waiting to be deleted, stays silent.
    if (signalsBlocked())
        return;
    guardEvent(Tick);
}

int Timer::fireWhileEnabled(int times)
{
    // The handler may unload the window, and the timer with it.
    QPointer<Timer> self(this);
    // Each pass rereads self and enabled_, so a handler that disables the timer or deletes its
    // window ends the loop early.
    int fired = 0;
    for (; fired < times && self && enabled_; ++fired)
        fire();
    return fired;
}

} // namespace vb
