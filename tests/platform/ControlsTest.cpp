#include "platform/Controls.h"
#include "tests/support/KeyTyping.h"
#include "tests/support/MessageCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace TEST_FILE {

namespace {

TEST(LabelTest, ChangeRunsInsideTheWriteAndOnlyOnARealChange)
{
    vb::Label label;
    QStringList seen;
    label.Change = [&] { seen << label.Caption(); };
    label.setCaption(QStringLiteral("a"));
    EXPECT_EQ(seen, QStringList { "a" }); // already ran when the write returned
    label.setCaption(QStringLiteral("a"));
    EXPECT_EQ(seen, QStringList { "a" });
    label.setCaption(QStringLiteral("b"));
    EXPECT_EQ(seen, (QStringList { "a", "b" }));
}

TEST(LabelTest, HandlerMayWriteTheLabelAgain)
{
    vb::Label label;
    int runs = 0;
    label.Change = [&] {
        ++runs;
        if (label.Caption() == QLatin1String("99"))
            label.setCaption(QStringLiteral("10")); // a range check correcting the value
    };
    label.setCaption(QStringLiteral("99"));
    EXPECT_EQ(label.Caption(), QStringLiteral("10"));
    EXPECT_EQ(runs, 2);
}

TEST(LabelTest, ErrorInTheHandlerDoesNotEscape)
{
    vb::Label label;
    label.Change = [] { throw vb::VbError(vb::Overflow); };
    EXPECT_NO_THROW(label.setCaption(QStringLiteral("x")));
    EXPECT_EQ(label.Caption(), QStringLiteral("x"));
}

TEST(ControlArrayTest, IndexesWithGapsAndSubscriptErrors)
{
    vb::CommandButton b0, b2, b9;
    vb::ControlArray<vb::CommandButton> array;
    array.add(0, &b0);
    array.add(2, &b2);
    array.add(9, &b9);
    EXPECT_EQ(array.indexes(), (std::vector<int> { 0, 2, 9 }));
    EXPECT_EQ(&array(2), &b2);
    EXPECT_EQ(array.Count(), 3);
    for (int missing : { 1, 3, 10, -1 }) {
        try {
            array(missing);
            ADD_FAILURE() << missing;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::SubscriptOutOfRange);
        }
    }
}

TEST(ControlArrayTest, DestroyedControlIsMissing)
{
    vb::ControlArray<vb::Label> array;
    auto* label = new vb::Label;
    array.add(1, label);
    delete label;
    EXPECT_FALSE(array.contains(1));
    EXPECT_THROW(array(1), vb::VbError);
}

TEST(TextBoxTest, KeyPressCanRefuseOrReplaceAKey)
{
    vb::TextBox box;
    box.KeyPress = [](int& key) {
        if (key == 'x')
            key = 0;
        else if (key == 'e')
            key = 'E';
    };
    int changes = 0;
    box.Change = [&] { ++changes; };
    QTest::keyClicks(&box, QStringLiteral("1x2e3"));
    EXPECT_EQ(box.Text(), QStringLiteral("12E3"));
    EXPECT_EQ(changes, 4);
    box.setTextValue(QStringLiteral("set"));
    EXPECT_EQ(changes, 5); // a change from the program counts too
}

TEST(TextBoxTest, EnterAndBackspaceArriveAsCodes)
{
    vb::TextBox box;
    std::vector<int> codes;
    box.KeyPress = [&](int& key) { codes.push_back(key); };
    box.setTextValue(QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(codes, (std::vector<int> { 8, 13 }));
    EXPECT_EQ(box.Text(), QStringLiteral("a"));
}

// The key handler runs inside Qt's event delivery: a fault of ours in it is
// reported there, never thrown through Qt.
TEST(TextBoxTest, AFaultInTheKeyHandlerIsReportedNotThrown)
{
    vb::TextBox box;
    box.KeyPress = [](int&) { throw std::out_of_range("key table"); };
    ExpectedMessage report(QStringLiteral("Unexpected error in an event handler: key table"));
    EXPECT_NO_THROW(QTest::keyClick(&box, Qt::Key_A));
}

// A box that takes typed keys only: each road that would put text in without
// a key adds nothing, while the same clipboard pastes into an ordinary box.
TEST(TextBoxTest, ATypedKeysOnlyBoxTakesNothingPastedOrDropped)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("7,x"));
    vb::TextBox plain;
    QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(plain.Text(), QStringLiteral("7,x")); // the clipboard works here

    vb::TextBox box;
    box.setTypedKeysOnly(true);
    box.setTextValue(QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(&box, Qt::MiddleButton);
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));

    EXPECT_FALSE(box.acceptDrops());
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));

    // No entry of its context menu puts a character in, whatever is selected.
    std::unique_ptr<QMenu> menu(box.contextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    for (QAction* action : menu->actions()) {
        EXPECT_EQ(action->menu(), nullptr) << "a submenu";
        for (bool selected : { false, true }) {
            box.setTextValue(QStringLiteral("ab"));
            if (selected)
                box.selectAll();
            action->setEnabled(true);
            action->trigger();
            EXPECT_TRUE(QStringLiteral("ab").startsWith(box.Text())) << action->text().toStdString();
        }
    }
}

// Text an input method composes arrives key by key through the same check.
TEST(TextBoxTest, InputMethodTextIsTypedKeyByKey)
{
    vb::TextBox box;
    box.setTypedKeysOnly(true);
    std::vector<int> codes;
    box.KeyPress = [&](int& key) {
        codes.push_back(key);
        if (key >= '0' && key <= '9')
            key = 0;
    };
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("a7b"));
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));
    EXPECT_EQ(codes, (std::vector<int> { 'a', '7', 'b' }));
}

TEST(TextBoxTest, AMaximumLengthHoldsForTypedAndReplacedKeys)
{
    vb::TextBox box;
    box.setMaxLength(3);
    box.KeyPress = [](int& key) {
        if (key == 'e')
            key = 'E';
    };
    QTest::keyClicks(&box, QStringLiteral("abeee"));
    EXPECT_EQ(box.Text(), QStringLiteral("abE"));
}

// A box whose keys are filtered takes no character the key codes cannot name
// (beyond Latin-1: digits of other scripts, letters, an emoji), typed or from
// an input method.
TEST(TextBoxTest, AFilteredBoxRefusesCharactersBeyondLatin1)
{
    const QString beyond[] = { QStringLiteral("\u0663"), QStringLiteral("\u0968"), QStringLiteral("\uff15"),
        QStringLiteral("\u0107"), QStringLiteral("\U0001F600") };
    for (const QString& c : beyond) {
        SCOPED_TRACE(c.toStdString());
        vb::TextBox filtered;
        std::vector<int> codes;
        filtered.KeyPress = [&](int& key) { codes.push_back(key); };
        typeText(&filtered, QStringLiteral("1") + c + QStringLiteral("2"));
        QInputMethodEvent composed;
        composed.setCommitString(c + QStringLiteral("3"));
        QApplication::sendEvent(&filtered, &composed);
        EXPECT_EQ(filtered.Text(), QStringLiteral("123"));
        EXPECT_EQ(codes, (std::vector<int> { '1', '2', '3' }));
    }
}

// (A box without a filter, a free text, takes them.)
TEST(TextBoxTest, ABoxWithoutAFilterTakesCharactersBeyondLatin1)
{
    vb::TextBox plain;
    typeText(&plain, QStringLiteral("1\u0107\uff15"));
    EXPECT_EQ(plain.Text(), QStringLiteral("1\u0107\uff15"));
}

// A box with a key filter takes a text from outside the keys (the paste
// shortcuts, its context menu, an input method) only as its keys
// would have typed it, and only whole within its length: cut, a number would
// be another one. Anything else is refused whole.
TEST(TextBoxTest, APasteGoesInOnlyAsTheKeysWouldTypeIt)
{
    struct Case {
        QString clipboard;
        QString before; // all of it selected where `selected`
        bool selected;
        QString after;
    };
    const Case cases[] = {
        { QStringLiteral("12"), QStringLiteral("7"), false, QStringLiteral("712") },
        { QStringLiteral("1a.5"), QString(), false, QStringLiteral("1A.5") }, // as the keys type it
        { QStringLiteral("-12"), QStringLiteral("7"), false, QStringLiteral("7") },
        { QStringLiteral("12 "), QStringLiteral("7"), false, QStringLiteral("7") },
        { QStringLiteral("1\n"), QStringLiteral("7"), false, QStringLiteral("7") },
        { QStringLiteral("1\u0663"), QStringLiteral("7"), false, QStringLiteral("7") },
        { QStringLiteral("4") + QChar(u'\0'), QStringLiteral("7"), false, QStringLiteral("7") },
        { QString(43, QLatin1Char('9')), QStringLiteral("12"), false, QStringLiteral("12") },
        { QString(43, QLatin1Char('9')), QStringLiteral("12"), true, QStringLiteral("12") },
        { QStringLiteral("99999"), QStringLiteral("12"), false, QStringLiteral("12") }, // one past the room
        { QStringLiteral("9999"), QStringLiteral("12"), false, QStringLiteral("129999") }, // the room exactly
        { QStringLiteral("999999"), QStringLiteral("12"), true, QStringLiteral("999999") }, // the selection's room too
        { QStringLiteral("5"), QStringLiteral("123456"), false, QStringLiteral("123456") },
    };
    using Road = std::function<void(vb::TextBox&, const QString&)>;
    const std::pair<const char*, Road> roads[] = {
        { "Ctrl+V",
            [](vb::TextBox& box, const QString& text) {
                QGuiApplication::clipboard()->setText(text);
                pressPasteKeys(&box);
            } },
        { "Shift+Insert",
            [](vb::TextBox& box, const QString& text) {
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
            } },
        { "context menu",
            [](vb::TextBox& box, const QString& text) {
                QGuiApplication::clipboard()->setText(text);
                std::unique_ptr<QMenu> menu(box.contextMenu());
                for (QAction* action : menu->actions())
                    if (action->text() == QStringLiteral("&Paste"))
                        action->trigger();
            } },
        { "input method",
            [](vb::TextBox& box, const QString& text) {
                QInputMethodEvent composed;
                composed.setCommitString(text);
                QApplication::sendEvent(&box, &composed);
            } },
    };
    for (const auto& [name, road] : roads) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " \"" + c.clipboard.left(10).toStdString() + "\" into \""
                + c.before.toStdString() + '"');
            vb::TextBox box;
            box.KeyFilter = [](int key) {
                if (key == 'a')
                    return int('A');
                return (key >= '0' && key <= '9') || key == '.' ? key : 0;
            };
            box.setMaxInputLength(6);
            box.setTextValue(c.before);
            if (c.selected)
                box.selectAll();
            else
                box.end(false);
            road(box, c.clipboard);
            EXPECT_EQ(box.Text(), c.after);
        }
    }
}

// The length holds for the student's keys; the program's own writes are kept whole.
TEST(TextBoxTest, TheInputLengthHoldsForKeysNotForTheProgram)
{
    vb::TextBox box;
    box.KeyPress = [](int&) {};
    box.setMaxInputLength(3);
    typeText(&box, QStringLiteral("12345"));
    EXPECT_EQ(box.Text(), QStringLiteral("123"));
    box.selectAll();
    typeText(&box, QStringLiteral("9"));
    EXPECT_EQ(box.Text(), QStringLiteral("9"));
    box.setTextValue(QStringLiteral("1.5E+16"));
    EXPECT_EQ(box.Text(), QStringLiteral("1.5E+16"));
}

// Losing the focus to another control runs LostFocus; another window taking
// the keys (or a popup) leaves the focus where it was.
TEST(TextBoxTest, LostFocusRunsWhenTheFocusMovesToAnotherControl)
{
    struct ReasonCase {
        Qt::FocusReason reason;
        int runs;
    };
    const ReasonCase cases[] = {
        { Qt::TabFocusReason, 1 },
        { Qt::BacktabFocusReason, 1 },
        { Qt::MouseFocusReason, 1 },
        { Qt::OtherFocusReason, 1 },
        { Qt::ActiveWindowFocusReason, 0 },
        { Qt::PopupFocusReason, 0 },
    };
    for (const ReasonCase& c : cases) {
        vb::TextBox box;
        int runs = 0;
        box.LostFocus = [&] { ++runs; };
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(&box, &out);
        EXPECT_EQ(runs, c.runs) << int(c.reason);
    }
}

TEST(TimerTest, FiresByHandAndSwitchesOnAndOff)
{
    vb::Timer timer;
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.setInterval(5000);
    EXPECT_TRUE(timer.Enabled());
    timer.fire();
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.Enabled());
}

TEST(ListBoxTest, ItemDataAndOutOfRange)
{
    vb::ListBox list;
    list.AddItem(QStringLiteral("first"));
    list.AddItem(QStringLiteral("second"));
    list.setItemData(list.NewIndex(), 282);
    EXPECT_EQ(list.ItemData(1), 282);
    EXPECT_EQ(list.List(0), QStringLiteral("first"));
    EXPECT_EQ(list.List(5), QString());
    EXPECT_THROW(list.ItemData(2), vb::VbError);
}

// Each arrow runs its own handler and nothing else; the control holds no value.
TEST(SpinButton, EachArrowRunsItsHandler)
{
    vb::SpinButton spin;
    int ups = 0;
    int downs = 0;
    spin.UpClick = [&] { ++ups; };
    spin.DownClick = [&] { ++downs; };
    spin.clickUp();
    spin.clickUp();
    spin.clickDown();
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(downs, 1);
    vb::SpinButton bare; // no handlers: a click does nothing
    bare.clickUp();
    bare.clickDown();
}

} // namespace

} // namespace TEST_FILE
