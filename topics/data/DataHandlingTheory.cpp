/*
 * Supplies the four note paragraphs of each of the seven Data Handling sub-topics as QStrings,
 * indexed by sub-topic number 0 to 6. The notes sit in a fixed 7 by 4 table of narrow strings.
 * dataHandlingTheory converts one row from UTF-8 on each call. For a number outside the table it
 * returns four empty strings, so a caller can show the result without checking it first.
 */
#include "topics/data/DataHandlingTheory.h"

namespace {

// Rows follow the sub-topic numbers used by the hotspot and paging code: 0 the clerk's desk, 1 the
// installation, 2 data and information, 3 data entry, 4 validation, 5 processing methods and 6
// backup methods. Each row holds exactly four paragraphs, matching the size of the array the
// function returns.
constexpr const char* HandlingNotes[7][4] = {
    {
        "Data handling is a new name for one of the oldest activities of business. Every company handles its data in "
        "standard ways, laid down in its operations manual, so that the work is done the same way whoever does it.",
        "Take a sales clerk. Each morning the clerk totals the previous day's receipts product by product, files the "
        "receipts and passes a summary of the totals to the out tray.",
        "People read the receipts, correct the mistakes they find and list the subtotals. The list of subtotals and "
        "the main total become the input of the managers' own system: the data has become information once it is "
        "compiled.",
        "Compare the clerk's desk with a simple computer system: click over each unit of the picture for the part of "
        "the computer that does the same job.",
    },
    {
        "An electronic data handling system has a central computer, input and output devices, and an administrator "
        "who looks after it.",
        "Data handling is the routine handling of large amounts of data, such as accounts, wages and stock, held in "
        "files. Word processing is not data processing.",
        "The illustration shows a mainframe computer with desktop computers for the administrator and for data "
        "entry, two printers and a modem.",
        "The administrator monitors the system, issues the passwords and makes backup copies of the files.",
    },
    {
        "Computers turn raw data into information. Doing so is called processing.",
        "Computers follow rules, and they follow them very fast.",
        "The rules are the program.",
        "Information supports decisions. Too much of it overloads the people who must use it, and the decisions "
        "suffer.",
    },
    {
        "Data is entered by hand or automatically. People make errors when they key data in, so what they enter "
        "needs verification.",
        "Verification checks that the data is the right data: a surname misspelt is still a valid name, but it is "
        "not the right one.",
        "Reading back a customer's address, already known to the system, is a form of verification.",
        "Automated entry, from cards or bar codes, needs no verification: the data was checked when the card or the "
        "code was made.",
    },
    {
        "Valid means sensible. Validation checks that data lies within its ranges and has the right form; "
        "verification checks that it is correct.",
        "At a bank's card machine any four digits are a valid PIN. Comparing them with the number held for the card "
        "is the verification.",
        "The checks chosen depend on the application and on how sensitive the data is.",
        "Validation and verification cost money and slow the entry down, so a system uses no more of them than it "
        "needs.",
    },
    {
        "Computers make the work of an office more efficient.",
        "There are four kinds of processing: batch, interactive, real time and distributed.",
        "Each takes input, totals it, gives output and saves the results. Some give an immediate response; others "
        "run periodically, often overnight.",
        "In distributed processing the data is entered locally in bulk and then transferred to update the main "
        "files.",
    },
    {
        "Files are lost through faults, accidents, theft and mistakes. Regular backups are the only protection.",
        "There are three methods. A full backup copies every selected file to a tape streamer, a floppy disk or a "
        "removable disk cartridge; restoring copies them back.",
        "Incremental backups copy only the files changed since the last backup, which is faster, but a restore needs "
        "the full backup and every incremental one made after it.",
        "Where transactions arrive continuously the backup must reach the last change. The grandfather, father and "
        "child generations of a master file keep three copies, and suit batch processing.",
    },
};

} // namespace

// Accepts any int: a negative number or one of 7 or more fails the bounds test and yields the
// array's four default-constructed, empty strings.
std::array<QString, 4> dataHandlingTheory(int subTopic)
{
    std::array<QString, 4> paragraphs;
    // Casting the table's size to int keeps the comparison signed, so a subTopic of -1 is rejected
    // by the first test rather than being compared as a huge unsigned value.
    if (subTopic < 0 || subTopic >= int(std::size(HandlingNotes)))
        return paragraphs;
    // Paragraphs are copied in table order, so index 0 is always the opening paragraph of the
    // sub-topic.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(HandlingNotes[subTopic][i]);
    return paragraphs;
}
