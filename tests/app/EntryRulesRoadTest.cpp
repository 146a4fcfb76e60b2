// The value entry's rules on the student's road through real windows: the
// prompt (or the window's button that asks for a value) opens the entry, the
// text is typed key by key, pasted with Ctrl+V from the clipboard, dropped or
// committed by an input method, OK hands it on. The box takes at most fifteen
// characters, and a paste longer than that, or one the prompt's keys would not
// have typed as it stands, is refused whole: the box, and then the label, keep
// their text.
#include "tests/support/KeyTyping.h"
#include "tests/support/TopicTestSupport.h"

#include "shell/UnlistedTopicWindows.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

namespace TEST_FILE {

namespace {

enum class Entry { Typed, Pasted, Dropped, Committed };

struct EntryRow {
    const char* window;
    int subTopic;
    int prompt; // the prompt button; -1: the window's first extra button asks
    Entry entry;
    QString text;
    QString box; // the box's text before OK
    QString label; // value label 0, or the prompt's, after OK
};

std::ostream& operator<<(std::ostream& out, const EntryRow& row)
{
    static const char* const entries[] = { "typed", "pasted", "dropped", "committed" };
    return out << row.window << " sub-topic " << row.subTopic << " prompt " << row.prompt << ' '
               << entries[int(row.entry)] << " \"" << row.text.left(20).toStdString()
               << (row.text.size() > 20 ? "...\"" : "\"");
}

// The text reaches the box by the row's road, as the student's keys, mouse or input method bring it.
void enter(vb::TextBox& box, Entry entry, const QString& text)
{
    switch (entry) {
    case Entry::Typed:
        typeText(&box, text);
        return;
    case Entry::Pasted:
        QApplication::clipboard()->setText(text);
        pressPasteKeys(&box);
        return;
    case Entry::Dropped: {
        QMimeData data;
        data.setText(text);
        // As a drag does: it enters the box, then drops.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        return;
    }
    case Entry::Committed: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(&box, &composed);
        return;
    }
    }
}

const QString FortyThreeNines(43, QLatin1Char('9'));
const QString FifteenNines(15, QLatin1Char('9'));

class EntryRulesRoadTest : public TopicsTest, public ::testing::WithParamInterface<EntryRow> { };

TEST_P(EntryRulesRoadTest, TheBoxTakesWhatTheKeysWouldTypeAndTheLabelShowsIt)
{
    const EntryRow& row = GetParam();
    TopicWindow* window = topicWindowByName(QString::fromLatin1(row.window));
    ASSERT_NE(window, nullptr);
    openOnSubTopic(*window, row.subTopic);
    QWidget* asks = row.prompt < 0 ? static_cast<QWidget*>(window->Trigger()->get(0))
                                   : static_cast<QWidget*>(window->SelectButton()->get(row.prompt));
    vb::Label* label = window->InputLabel()->get(std::max(row.prompt, 0));
    QTest::mouseClick(asks, Qt::LeftButton);
    InputForm& entry = InputForm::instance();
    ASSERT_TRUE(entry.isLoaded());
    enter(entry.InputValue(), row.entry, row.text);
    EXPECT_EQ(entry.InputValue().Text(), row.box);
    QTest::mouseClick(&entry.OK(), Qt::LeftButton);
    EXPECT_FALSE(entry.isLoaded());
    EXPECT_EQ(label->Caption(), row.label);
}

INSTANTIATE_TEST_SUITE_P(Rows, EntryRulesRoadTest,
    ::testing::Values(
        // A paste of a sign, point or word the keys refuse: refused whole.
        EntryRow { "DataAnalysis", 12, 0, Entry::Pasted, QStringLiteral("-10"), QString(), QStringLiteral("12") },
        EntryRow { "DataAnalysis", 11, 0, Entry::Pasted, QStringLiteral("-30"), QString(), QStringLiteral("20") },
        EntryRow { "DataAnalysis", 5, 0, Entry::Pasted, QStringLiteral("2.5"), QString(), QStringLiteral("2") },
        EntryRow { "DataAnalysis", 12, 0, Entry::Pasted, QStringLiteral("8 "), QString(), QStringLiteral("12") },
        // The same texts typed: the keys leave out what they refuse.
        EntryRow {
            "DataAnalysis", 12, 0, Entry::Typed, QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("10") },
        EntryRow {
            "DataAnalysis", 5, 0, Entry::Typed, QStringLiteral("2.5"), QStringLiteral("25"), QStringLiteral("6") },
        // A paste the keys would type goes in as it stands.
        EntryRow {
            "DataAnalysis", 12, 0, Entry::Pasted, QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8") },
        // Digits of other scripts and an emoji pass no key and no paste.
        EntryRow {
            "DataAnalysis", 12, 0, Entry::Typed, QStringLiteral("\u0661\u0664"), QString(), QStringLiteral("12") },
        EntryRow { "DataAnalysis", 12, 0, Entry::Typed, QStringLiteral("7\u0968\U0001F600"), QStringLiteral("7"),
            QStringLiteral("7") },
        EntryRow {
            "DataAnalysis", 12, 0, Entry::Pasted, QStringLiteral("\u0967\u0966"), QString(), QStringLiteral("12") },
        // At most fifteen characters: keys past them are left out, a longer
        // text from outside the keys is refused whole (cut, it would be another number).
        // (The principal is a Single: the label shows the amount it holds.)
        EntryRow { "ComputerProgramming", 6, -1, Entry::Typed, FortyThreeNines, FifteenNines,
            QStringLiteral("999999986991104") },
        EntryRow { "BinaryNumbers", 7, 0, Entry::Pasted, FortyThreeNines, QString(), QStringLiteral("AA23.16h") },
        EntryRow { "BinaryNumbers", 7, 0, Entry::Dropped, FortyThreeNines, QString(), QStringLiteral("AA23.16h") },
        EntryRow { "BinaryNumbers", 7, 0, Entry::Committed, FortyThreeNines, QString(), QStringLiteral("AA23.16h") },
        EntryRow { "ComputerProgramming", 6, -1, Entry::Pasted, FifteenNines, FifteenNines,
            QStringLiteral("999999986991104") },
        EntryRow { "BinaryNumbers", 7, 0, Entry::Pasted, QStringLiteral("0123456789ABCDEF0123"), QString(),
            QStringLiteral("AA23.16h") },
        EntryRow { "BinaryNumbers", 7, 0, Entry::Dropped, QStringLiteral("0123456789ABCDE"),
            QStringLiteral("0123456789ABCDE"), QStringLiteral("0123456789ABCDEh") },
        // A prompt that keeps its value as text takes no broken number's word.
        EntryRow { "BinaryNumbers", 7, 0, Entry::Pasted, QStringLiteral("NaN"), QString(), QStringLiteral("AA23.16h") },
        EntryRow { "BinaryNumbers", 7, 0, Entry::Pasted, QStringLiteral("inf"), QString(), QStringLiteral("AA23.16h") },
        EntryRow {
            "BinaryNumbers", 7, 0, Entry::Pasted, QStringLiteral("1.#INF"), QString(), QStringLiteral("AA23.16h") },
        // Pasted letters go in as the keys type them, in capitals.
        EntryRow { "BinaryNumbers", 7, 0, Entry::Pasted, QStringLiteral("ff.8"), QStringLiteral("FF.8"),
            QStringLiteral("FF.8h") },
        EntryRow { "Instructions", 0, 0, Entry::Pasted, QStringLiteral("NaN"), QString(), QStringLiteral("10101111") },
        EntryRow {
            "Instructions", 0, 1, Entry::Pasted, QStringLiteral("1.#INF"), QString(), QStringLiteral("11010001") },
        EntryRow { "Instructions", 0, 1, Entry::Pasted, QStringLiteral("101"), QStringLiteral("101"),
            QStringLiteral("00000101") }));

// The keypad's keys keep to the same length, the minus key too; the
// multipliers' own writing of the scaled value is kept whole.
TEST_F(TopicsTest, TheKeypadStopsAtFifteenCharacters)
{
    TopicWindow* window = topicWindowByName(QStringLiteral("DataAnalysis"));
    ASSERT_NE(window, nullptr);
    openOnSubTopic(*window, 8); // the lower value: a decimal, negative ones allowed
    QTest::mouseClick(window->SelectButton()->get(0), Qt::LeftButton);
    InputForm& entry = InputForm::instance();
    ASSERT_TRUE(entry.isLoaded());
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(&entry.Digits()(9), Qt::LeftButton);
    EXPECT_EQ(entry.InputValue().Text(), FifteenNines);
    QTest::mouseClick(&entry.Digits()(17), Qt::LeftButton); // "-"
    EXPECT_EQ(entry.InputValue().Text(), FifteenNines);
    QTest::mouseClick(&entry.MultOption()(3), Qt::LeftButton); // x 100
    EXPECT_EQ(entry.InputValue().Text(), QStringLiteral("9.99999999999999E+16"));
    QTest::mouseClick(&entry.Cancel(), Qt::LeftButton);
}

} // namespace

} // namespace TEST_FILE
