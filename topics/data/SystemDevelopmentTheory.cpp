/*
 * Supplies the four note paragraphs of each System Development sub-topic. They are stored as
 * string literals in a 6 by 4 table indexed by sub-topic, and systemDevelopmentTheory copies one
 * row into QStrings. rows() calls it once for each sub-topic while the window is being built, so
 * the notes are fixed for the window's lifetime.
 */
#include "topics/data/SystemDevelopmentTheory.h"

namespace {

// The row order must match rows(): 0 stages, 1 system flowcharting, 2 processing strategy, 3 file
// management, 4 computer hardware, 5 computer software. Each row holds four paragraphs, the same
// count as the returned array.
constexpr const char* DevelopmentNotes[6][4] = {
    {
        "Computer systems reach far beyond the data processing of an office: robotics, banking, the remote "
        "monitoring of gas, water and electricity supplies with automatic billing, and the internet. A student who "
        "shows this wider knowledge earns marks in examinations.",
        "System design is recursive: at every stage the designer returns to the original concept to check that the "
        "system still meets its objectives.",
        "Almost any manual task could be computerised, but the social implications, for the staff and for the "
        "customers, decide whether it should be.",
        "The first question is whether it is worth it: a cost/benefit analysis compares the costs with the "
        "benefits, and the development time is measured in person-years.",
    },
    {
        "A systems flow diagram defines each processing operation and its relationships with the others, using "
        "symbols that are commonly understood.",
        "The symbols shown also structure a programming task, as a programming flowchart. Large jobs are broken "
        "into modules, each turning known inputs into the desired outputs.",
        "The example shows a customer booking seats at a cinema and paying by credit card.",
        "The example uses as many different symbols as possible. It would fit one PC or a small network; today it "
        "would most likely be a secure client/server web site with an automated database.",
    },
    {
        "There are four processing strategies, chosen by the application being designed. Batch processing collects "
        "the data and processes it all at one time, as for the monthly payroll, usually on sequential files with "
        "the transactions held on tape.",
        "Real-time systems are driven by their input and respond in the shortest possible time, as to the sensor of "
        "a robot arm, or in financial systems such as the stock market.",
        "More commercial applications are built on a database than on anything else: flexible management systems "
        "that store many kinds of data, pictures included.",
        "Time sharing on costly mainframes gives each of many jobs a slice of processor time in turn. No job "
        "monopolises the processor as a batch job would, and the slots left idle are given to other jobs.",
    },
    {
        "Most applications are designed round a database, which is itself a large organised file; the rest involve "
        "some file access too, to deliver their programs or to record their data.",
        "Dedicated software embedded in microchips for control is held as files as well, in RAM or ROM instead of "
        "on tape or disk.",
        "The file management system is pivotal to a design, and a good place to start one.",
        "The file hit rate is the share of the records read or updated in a run. Updating means overwriting, so "
        "backups are needed. Processing every record once a month, as for a payroll, suits tape; a low hit rate at "
        "high speed needs disk.",
    },
    {
        "Hardware is the most visible concern of a design. The final requirements are hard to fix early, so "
        "monitoring, feedback and review go on throughout the development.",
        "Hardware ranges from the desktop computer to the supercomputer. Its support and upgrades must be budgeted "
        "for, and room left for future growth.",
        "A computer system is hardware and software configured to give predictable outputs, such as reports or "
        "controls, from inputs made by people or by sensors.",
        "Computer systems are not only for data processing. Control systems run without human intervention: bar-"
        "coded stock is moved and tracked by robots, and people are involved only when an error occurs.",
    },
    {
        "The choice of software is partly set by the user's terms of reference and output objectives. Packages "
        "must be compatible, and object linking and embedding lets one hold the work of another, such as a table "
        "in a word-processed document.",
        "Hardware makers recommend the drivers for their devices, which must then be configured.",
        "The choice also weighs the memory available, the upgrade paths, the training of users, the support of the "
        "supplier, and present and future needs.",
        "Software is usually licensed for use rather than bought.",
    },
};

} // namespace

// subTopic indexes the table directly, so it must lie in 0 to 5. There is no page parameter, so
// the paged sub-topics show the same notes on every page.
std::array<QString, 4> systemDevelopmentTheory(int subTopic)
{
    // The array is built and returned by value, so each call makes new strings from the same
    // literals.
    std::array<QString, 4> paragraphs;
    // size() is 4, so i runs from 0 to 3 across one row. For subTopic 1, entry 2 is the paragraph
    // that introduces the cinema example.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(DevelopmentNotes[subTopic][i]);
    return paragraphs;
}
