/*
 * Calls the help menu entries and checks what they put into the Theory window: its caption and the
 * four shared paragraphs TheoryText1 to TheoryText4. Each known entry replaces all four paragraphs
 * and leaves the unused ones empty. Any other index clears the paragraphs but keeps the caption.
 * showSomeNotes fills every paragraph first, so text left from a previous topic would show up as a
 * failure. SetUp fixes the paragraph break at two line feeds, which the disclaimer test measures.
 */
#include "shell/HelpTexts.h"

#include "common/SharedState.h"
#include "shell/MDIForm1.h"
#include "tests/support/TestSupport.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

Theory& theory()
{
    return vb::Windows::get<Theory>();
}

class HelpTextsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Shared.ParaBreak = QStringLiteral("\n\n");
    }
    // Lists the paragraphs in display order, so all four can be compared at once.
    QStringList paragraphs() const
    {
        return { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
    }
    // A topic's notes left in all four paragraphs.
    void showSomeNotes()
    {
        theory().setCaption(QStringLiteral("Some topic"));
        Shared.TheoryText1 = Shared.TheoryText2 = Shared.TheoryText3 = Shared.TheoryText4 = QStringLiteral("notes");
    }
};

TEST_F(HelpTextsTest, SelectingTopicsReplacesEveryParagraphOfEarlierNotes)
{
    showSomeNotes();
    InfoSubMenu_Click(2);
    EXPECT_EQ(theory().Caption(), QStringLiteral("SELECTING TOPICS"));
    EXPECT_EQ(paragraphs(),
        (QStringList { "Use main dropdown menus or the Contents Window.",
            "This can be activated from the main menu under the Window item.", "", "" }));
    EXPECT_TRUE(theory().Visible());
}

TEST_F(HelpTextsTest, EveryEntryHasItsHeadingAndItsQuotedParagraphs)
{
    // filled counts the leading paragraphs that hold text. quoted picks one paragraph, counted
    // from 1, whose start is checked. Entry 4, for instance, fills all four, and its second
    // paragraph begins with the circuit note.
    const struct {
        int index;
        const char* heading;
        int filled; // paragraphs with text; the rest are empty
        int quoted; // paragraph (1 to 4) checked against its start
        const char* start;
    } cases[] = {
        { 2, "SELECTING TOPICS", 2, 1, "Use main dropdown menus or the Contents Window." },
        { 3, "OPEN WINDOW LIST", 2, 2,
            "Thereby making your return to a previous open topic quick and easy, especially where its been obscured" },
        { 4, "CHANGING VALUES", 4, 2,
            "When inputting circuit parameters, zero values are not usually accepted i.e. 0V will be adjusted to 1V "
            "and 0 "
            "Ohms will be replaced with 1 Ohm. A" },
        { 5, "OUTPUT RESULTS", 3, 1, "A major enhancement" },
        { 7, "CLOSING WINDOWS", 1, 1,
            "Click over the PICTURE AREA to clear the calculations, graph and theory Windows." },
        { 8, "PRINTING", 4, 4,
            "This enables printed pages to be customised with additional text, questions etc, for student handouts and "
            "presentations." },
        { 11, "DISPLAY SETTINGS", 3, 3,
            "For correct positioning if graphics the Computer's theme should be set to 'Windows Classic style'." },
        { 12, "OVERSEAS USERS", 2, 2, "Set these to English (British) or English (American)." },
        { 13, "DISCLAIMER", 1, 1, "Brelmark V10" },
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags each failure with the heading being checked.
        SCOPED_TRACE(c.heading);
        showSomeNotes();
        InfoSubMenu_Click(int16_t(c.index));
        EXPECT_EQ(theory().Caption(), QString::fromUtf8(c.heading));
        const QStringList p = paragraphs();
        // Paragraphs before filled must hold text and all later ones must be empty. With filled 3,
        // paragraphs 1 to 3 are set and 4 is empty.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p[i].isEmpty(), i >= c.filled) << "paragraph " << i + 1;
        EXPECT_TRUE(p[c.quoted - 1].startsWith(QString::fromUtf8(c.start))) << p[c.quoted - 1].toStdString();
    }
}

TEST_F(HelpTextsTest, ChangingValuesJoinsItsSentencesDirectly)
{
    // The third paragraph is several sentences joined by spaces rather than ParaBreak; the fourth
    // is one sentence on its own.
    InfoSubMenu_Click(4);
    EXPECT_TRUE(Shared.TheoryText3.startsWith(
        QStringLiteral("Wherever possible the same values are used for the individual topics. This enables you to "
                       "see the effect of the same resistor; capacitor or inductor values for example, in all related "
                       "situations. If you find yourself in difficulty,")));
    EXPECT_TRUE(Shared.TheoryText3.endsWith(QStringLiteral("This will reload using the default values.")));
    EXPECT_EQ(Shared.TheoryText4,
        QStringLiteral("Any additional information (if available) will be brought to your "
                       "attention automatically when the mouse pointer is moved over a "
                       "picture area."));
}

TEST_F(HelpTextsTest, DisplaySettingsUsesTheMultiplicationSign)
{
    // The size is written with U+00D7, not the letter x.
    InfoSubMenu_Click(11);
    EXPECT_EQ(Shared.TheoryText1,
        QStringLiteral("For best screen presentation your Windows Display Settings should be "
                       "set to 1024 \u00d7 768 or greater."));
    EXPECT_TRUE(Shared.TheoryText1.contains(QChar(0xD7)));
}

TEST_F(HelpTextsTest, DisclaimerPutsTheMakerLinesBeforeAParagraphBreak)
{
    InfoSubMenu_Click(13);
    const QString disclaimer = QStringLiteral(
        "Programs are supplied on the understanding that Quillmere does not accept any responsibility or liability for "
        "errors or omissions or users applications of the program content. ");
    // The disclaimer sentence, which ends in a space, follows a single ParaBreak.
    ASSERT_TRUE(Shared.TheoryText1.endsWith(Shared.ParaBreak + disclaimer));
    // Cuts off the disclaimer and the two characters of ParaBreak, leaving only the lines before
    // it.
    const QString head = Shared.TheoryText1.left(Shared.TheoryText1.size() - disclaimer.size() - 2);
    // Those lines are joined by single line feeds, at least one, and never by a blank line.
    EXPECT_GE(head.count(QLatin1Char('\n')), 1); // lines separated by single line feeds
    EXPECT_FALSE(head.contains(QStringLiteral("\n\n")));
    // The lines must carry nothing that looks like a mail address, web address or phone number.
    for (const char* contact : { "@", "www", "http", "Tel" })
        EXPECT_FALSE(head.contains(QLatin1String(contact))) << contact;
}

TEST_F(HelpTextsTest, OtherIndexesLeaveTheCaptionAndEmptyTheParagraphs)
{
    // Indexes between and beyond the entries, including 0, 1 and negatives, all fall through.
    for (int index : { 0, 1, 6, 9, 10, 14, -3 }) {
        showSomeNotes();
        InfoSubMenu_Click(int16_t(index));
        EXPECT_EQ(theory().Caption(), QStringLiteral("Some topic")) << index;
        EXPECT_EQ(paragraphs(), (QStringList { "", "", "", "" })) << index;
    }
}

// A second call after Hide shows Theory again with identical text, so nothing builds up between
// calls.
TEST_F(HelpTextsTest, SameEntryTwiceShowsTheSameText)
{
    InfoSubMenu_Click(8);
    const QStringList first = paragraphs();
    theory().Hide();
    InfoSubMenu_Click(8);
    EXPECT_EQ(paragraphs(), first);
    EXPECT_TRUE(theory().Visible());
}

TEST_F(HelpTextsTest, AcknowledgementFromTheWindowMenu)
{
    showSomeNotes();
    // Entry 11 of the Window menu shows the acknowledgement in two paragraphs and empties the
    // other two.
    MDIForm1::instance().CasWindows_Click(11);
    EXPECT_EQ(theory().Caption(), QStringLiteral("Acknowledgement."));
    EXPECT_TRUE(Shared.TheoryText1.contains(QStringLiteral("for his help and expert guidance in developing")));
    EXPECT_FALSE(Shared.TheoryText2.isEmpty());
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    EXPECT_TRUE(theory().Visible());
}

TEST_F(HelpTextsTest, MenuEntriesReachTheHelpTexts)
{
    MDIForm1& main = MDIForm1::instance();
    main.Load();
    // Triggering item 12 of the info submenu reaches the OVERSEAS USERS text, just as
    // InfoSubMenu_Click(12) does.
    main.InfoSubMenu()(12).trigger();
    EXPECT_EQ(theory().Caption(), QStringLiteral("OVERSEAS USERS"));
}

} // namespace

} // namespace TEST_FILE
