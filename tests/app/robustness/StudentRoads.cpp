/*
 * Drives the value entry as a student would. enterByRoad clicks the prompt and returns false if
 * InputForm did not load. Otherwise it types, presses keypad keys, picks a multiplier, pastes or
 * cancels according to the road. The helpers send real mouse and key events to
 * InputForm::instance(), so disabled buttons and refused keys act as they would for the student.
 */
#include "tests/app/robustness/StudentRoads.h"

#include "common/TopicWindow.h"
#include "tests/support/KeyTyping.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

// Index of the keypad's Delete key in the Digits array. Keys run from 0 to LastKey, and keypadKey
// skips Delete so that no character maps to it.
constexpr int DeleteKey = 18;
constexpr int LastKey = 38;

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The keypad key captioned like `c` (the keypad shows capitals), if enabled.
vb::CommandButton* keypadKey(QChar c)
{
    InputForm& entry = InputForm::instance();
    const QString caption = QString(c).toUpper();
    // The first key whose caption matches decides, so a disabled match gives nullptr without
    // looking further. For example, 'a' looks for a key captioned "A".
    for (int i = 0; i <= LastKey; ++i)
        if (i != DeleteKey && entry.Digits()(i).Caption() == caption)
            return entry.Digits()(i).isEnabled() ? &entry.Digits()(i) : nullptr;
    return nullptr;
}

void typeKeys(const QString& text)
{
    typeText(&InputForm::instance().InputValue(), text);
}

void pressEnter()
{
    QTest::keyClick(&InputForm::instance().InputValue(), Qt::Key_Return);
}

void clickOk()
{
    click(&InputForm::instance().OK());
}

void paste(const QString& text)
{
    vb::TextBox& box = InputForm::instance().InputValue();
    // The clipboard's content is replaced. Selecting all first makes the paste replace the box's
    // whole text.
    QApplication::clipboard()->setText(text);
    box.selectAll();
    box.paste(); // the box's context menu
}

} // namespace

QString roadName(Road road)
{
    switch (road) {
    case Road::TypedThenOk:
        return QStringLiteral("typed, OK");
    case Road::TypedThenEnter:
        return QStringLiteral("typed, Enter");
    case Road::Keypad:
        return QStringLiteral("keypad, OK");
    case Road::Multiplier:
        return QStringLiteral("typed, multiplier, OK");
    case Road::DeleteThenEnter:
        return QStringLiteral("typed, keypad Delete, backspace, Enter");
    case Road::Pasted:
        return QStringLiteral("pasted, OK");
    case Road::Cancelled:
        return QStringLiteral("typed, Cancel");
    }
    // Reached only for a value outside the enum's named roads.
    return {};
}

bool enterByRoad(TopicWindow& window, int prompt, const QString& text, Road road, int multiplier)
{
    return enterByRoad(window.SelectButton()->get(prompt), text, road, multiplier);
}

bool enterByRoad(QWidget* prompt, const QString& text, Road road, int multiplier)
{
    click(prompt);
    InputForm& entry = InputForm::instance();
    // False when clicking the prompt did not load the entry, so callers can stop trying that
    // prompt.
    if (!entry.isLoaded())
        return false;
    switch (road) {
    case Road::TypedThenOk:
        typeKeys(text);
        clickOk();
        break;
    case Road::TypedThenEnter:
        typeKeys(text);
        pressEnter();
        break;
    case Road::Keypad:
        for (QChar c : text)
            if (vb::CommandButton* key = keypadKey(c))
                click(key);
        clickOk();
        break;
    case Road::Multiplier:
        typeKeys(text);
        if (offered(&entry.MultOption(), multiplier))
            click(&entry.MultOption()(multiplier));
        clickOk();
        break;
    case Road::DeleteThenEnter:
        typeKeys(text);
        // Only the first of 7, 1 and 0 that has an enabled key is clicked, then Delete if enabled,
        // then a backspace in the box.
        for (QChar digit : { QChar('7'), QChar('1'), QChar('0') })
            if (vb::CommandButton* key = keypadKey(digit)) {
                click(key);
                break;
            }
        if (entry.Digits()(DeleteKey).isEnabled())
            click(&entry.Digits()(DeleteKey));
        QTest::keyClick(&entry.InputValue(), Qt::Key_Backspace);
        pressEnter();
        break;
    case Road::Pasted:
        paste(text);
        clickOk();
        break;
    case Road::Cancelled:
        typeKeys(text);
        click(&entry.Cancel());
        break;
    }
    return true;
}
