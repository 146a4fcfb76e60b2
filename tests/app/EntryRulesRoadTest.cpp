// The value entry's rules on the student's road through real windows: the
// prompt (or the window's button that asks for a value) opens the entry, the
// text is typed key by key or pasted with Ctrl+V from the clipboard, OK hands
// it on. The box takes at most fifteen characters, and a paste the prompt's
// keys would not have typed as it stands is refused whole: the box, and then
// the label, keep their text.
#include "tests/support/KeyTyping.h"
#include "tests/support/TopicTestSupport.h"

#include "shell/UnlistedTopicWindows.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace TEST_FILE {

namespace {

enum class Entry { Typed, Pasted };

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
    return out << row.window << " sub-topic " << row.subTopic << " prompt " << row.prompt << ' '
               << (row.entry == Entry::Typed ? "typed" : "pasted") << " \"" << row.text.left(20).toStdString()
               << (row.text.size() > 20 ? "...\"" : "\"");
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
    if (row.entry == Entry::Typed) {
        typeText(&entry.InputValue(), row.text);
    } else {
        QApplication::clipboard()->setText(row.text);
        pressPasteKeys(&entry.InputValue());
    }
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
        // At most fifteen characters, typed or pasted.
        // (The principal is a Single: the label shows the amount it holds.)
        EntryRow { "ComputerProgramming", 6, -1, Entry::Typed, FortyThreeNines, FifteenNines,
            QStringLiteral("999999986991104") },
        EntryRow { "ComputerProgramming", 6, -1, Entry::Pasted, FortyThreeNines, FifteenNines,
            QStringLiteral("999999986991104") },
        EntryRow { "BinaryNumbers", 7, 0, Entry::Pasted, QStringLiteral("0123456789ABCDEF0123"),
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
