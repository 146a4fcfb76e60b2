/*
 * Fills the theory window's caption and its four shared paragraph strings from a fixed table of
 * help entries, then brings that window forward. InfoSubMenu_Click always clears the four strings
 * first, looks up the entry by its menu index, and copies the heading and each paragraph. The
 * first paragraph of entry 13 is not stored; it is put together on each call from the maker lines,
 * the shared paragraph break and the disclaimer. ShowAcknowledgement sets the texts directly, and
 * each of its window calls runs through vb::skip.
 */
#include "shell/HelpTexts.h"

#include "common/SharedState.h"
#include "windows/Theory.h"
#include "windows/ViewerPlacement.h"

namespace {

// One "Additional Information" entry: its menu index, the heading that becomes
// the theory window's caption, and its four paragraphs ("" = empty).
struct HelpEntry {
    // Matches the index of the item in the "Additional Information" submenu. The indexes have
    // gaps, with no 6, 9 or 10.
    int index;
    const char* heading;
    // "" stands for an empty paragraph. nullptr is used only in entry 13's first slot, which
    // paragraph() replaces before any read.
    const char* paragraphs[4];
};

// The maker's identification lines at the head of the disclaimer.
const char* const kMakerLines = "Brelmark V10 : an interactive tutor for business studies.\n"
                                "Published by Quillmere.\n"
                                "Help and updates are available from the supplier of this copy.";

// Placed after the maker lines and one Shared.ParaBreak to make the disclaimer's first paragraph.
const char* const kDisclaimer = "Programs are supplied on the understanding that Quillmere does not accept any "
                                "responsibility or liability for errors or omissions or users applications of the "
                                "program content. ";

// Entries are looked up by index, so their order here does not matter; with a repeated index, the
// first one wins.
const HelpEntry kHelpEntries[] = {
    { 2, "SELECTING TOPICS",
        { "Use main dropdown menus or the Contents Window.",
            "This can be activated from the main menu under the Window item.", "", "" } },
    { 3, "OPEN WINDOW LIST",
        { "A list of open Windows is maintained at the bottom of the 'Window' main menu selection.",
            "Thereby making your return to a previous open topic quick and easy, especially where its been obscured or "
            "hidden by another Window.",
            "", "" } },
    { 4, "CHANGING VALUES",
        { "It is best to start from the default values and change them one at a time. As in a real situation, strange "
          "effects can occur when good circuit design practice is not observed. Final results are formatted in SI "
          "units, "
          "for example microfarads, kilohms and megahertz.",
            "When inputting circuit parameters, zero values are not usually accepted i.e. 0V will be adjusted to 1V "
            "and 0 "
            "Ohms will be replaced with 1 Ohm. "
            "A zero denominator in a fractional calculation causes an overflow error, just as it does on any "
            "electronic "
            "calculator, and in software it can also produce graphical errors. Decimal values below one are accepted, "
            "so "
            "where a zero input is wanted give a very low value such as 0.0001 instead; the answer is still returned "
            "to a "
            "high degree of accuracy.",
            "Wherever possible the same values are used for the individual topics. This enables you to see the effect "
            "of "
            "the same resistor; capacitor or inductor values for example, in all related situations. "
            "If you find yourself in difficulty, close the selected topic by clicking on the CLOSE button of the open "
            "Window and re-select from the menu. This will reload using the default values.",
            "Any additional information (if available) will be brought to your attention automatically when the mouse "
            "pointer is moved over a picture area." } },
    { 5, "OUTPUT RESULTS",
        { "A major enhancement of this release is that results are rounded to two decimal places wherever possible. "
          "This is harder than it sounds: two decimal places are sub-multiples of a hundred, while electrical units "
          "use "
          "sub-multiples of a thousand, such as microamps and milliamps.",
            "To see the problem, fix a scientific calculator to two decimal places and try a few simple Ohm's law sums "
            "with small currents. Because this software must cope with a very wide range of user values, it selects "
            "the "
            "most suitable number format for each result automatically.",
            "For this reason many packages, especially circuit simulators, keep to scientific (exponent) notation. "
            "This "
            "software avoids it wherever possible, or gives both forms, since that notation is hard to read without "
            "experience.",
            "" } },
    { 7, "CLOSING WINDOWS",
        { "Click over the PICTURE AREA to clear the calculations, graph and theory Windows.", "", "", "" } },
    { 8, "PRINTING",
        { "Select the Printing toolbar button. Graphics and text for a selected topic appear into one single document "
          "using your default printer driver settings.",
            "If your printed page is not set out correctly, you should clear any existing documents and reset the "
            "defaults "
            "by turning off your computer, restarting is not enough.",
            "The best way to a hard copy is the copy to clipboard toolbar button. The graphics, text, graphs or "
            "calculations of the current Window can then be pasted into any word processing or presentation document "
            "with "
            "the editor's Paste Special command, choosing the picture type.",
            "This enables printed pages to be customised with additional text, questions etc, for student handouts and "
            "presentations." } },
    { 11, "DISPLAY SETTINGS",
        { "For best screen presentation your Windows Display Settings should be set to 1024 \u00d7 768 or greater.",
            "Choose the highest colour palette available, such as 16-bit High Colour, so that the pictures are "
            "displayed "
            "correctly. This is changed in the display settings of your operating system.",
            "For correct positioning if graphics the Computer's theme should be set to 'Windows Classic style'.",
            "" } },
    { 12, "OVERSEAS USERS",
        { "In the very unlikely event that values are not presented correctly please check the keyboard and/or "
          "regional "
          "settings in the Windows Control Panel.",
            "Set these to English (British) or English (American).", "", "" } },
    { 13, "DISCLAIMER", { nullptr, "", "", "" } }, // paragraph 1 is composed below
};

// A linear search over the nine entries. It returns nullptr for an index that is not in the table.
const HelpEntry* findEntry(int index)
{
    for (const HelpEntry& e : kHelpEntries)
        if (e.index == index)
            return &e;
    return nullptr;
}

// i runs from 0 to 3. The composed paragraph reads Shared.ParaBreak at call time; the main
// window's Form_Load sets it to two newlines.
QString paragraph(const HelpEntry& e, int i)
{
    if (e.index == 13 && i == 0)
        return QString::fromUtf8(kMakerLines) + Shared.ParaBreak + QString::fromUtf8(kDisclaimer);
    return QString::fromUtf8(e.paragraphs[i]);
}

Theory& theory()
{
    // Every caller gets the one registered Theory window.
    return vb::Windows::get<Theory>();
}

void bringTheoryForward()
{
    theory().ZOrder();
    showViewer(theory());
}

} // namespace

// Shows help entry Index in the theory window.
void InfoSubMenu_Click(int16_t Index)
{
    // Clearing first means an unknown index leaves four empty paragraphs. The caption is set only
    // when an entry is found, so it keeps its last heading.
    Shared.TheoryText1.clear();
    Shared.TheoryText2.clear();
    Shared.TheoryText3.clear();
    Shared.TheoryText4.clear();
    if (const HelpEntry* e = findEntry(Index)) {
        theory().setCaption(QString::fromUtf8(e->heading));
        // These pointers let the loop fill the four separate shared strings by position.
        QString* texts[4] = { &Shared.TheoryText1, &Shared.TheoryText2, &Shared.TheoryText3, &Shared.TheoryText4 };
        for (int i = 0; i < 4; ++i)
            *texts[i] = paragraph(*e, i);
    }
    // Runs even when no entry matched, so the window still comes forward, showing empty
    // paragraphs.
    bringTheoryForward();
}

void ShowAcknowledgement()
{
    // A failed window call inside vb::skip is passed over and the next statement still runs. The
    // text assignments in between are not wrapped.
    vb::skip([] { theory().setCaption(QStringLiteral("Acknowledgement.")); });
    Shared.TheoryText1 = QStringLiteral("Many thanks to Dr A. Adviser, Senior Lecturer in Business Studies, of "
                                        "Exampleton, for his help and expert guidance in developing this software.");
    Shared.TheoryText2 = QStringLiteral("A. Author");
    // Clears paragraphs three and four so that help text shown earlier does not remain under the
    // acknowledgement.
    Shared.TheoryText3.clear();
    Shared.TheoryText4.clear();
    vb::skip([] { theory().ZOrder(); });
    vb::skip([] { showViewer(theory()); });
}
