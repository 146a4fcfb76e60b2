/*
 * Supplies the four theory paragraphs of each Computer Systems sub-topic as QStrings. The notes
 * sit in a fixed table of C strings, five sub-topics by four paragraphs, and computerSystemsTheory
 * copies one row of it into a std::array<QString, 4>. ComputerSystems::rows() calls it with 0 to
 * 4, once for each sub-topic and in the same order as the hotspot tables. It stores each result as
 * that row's theory, so the conversion runs when the constructor builds the rows.
 */
#include "topics/hardware/ComputerSystemsTheory.h"

namespace {

// Rows are the sub-topics in the order of ComputerSystems::rows() (hardware, operating system,
// local area networks, wide area network, telephone system), and columns are the paragraphs in
// reading order. Each entry is one string joined from adjacent literals, and none holds a line
// break of its own.
constexpr const char* SystemsNotes[5][4] = {
    {
        "All computers, from the smallest to the largest, share one hardware structure built round the central "
        "processing unit (CPU), with its memory and its input, output and storage devices. They differ in the width "
        "of their data buses and registers and in the speed of their clocks.",
        "The early microcomputers had 8-bit data buses; personal computers moved on to 16 and then 32 bits, and "
        "minicomputers and mainframes use 64 bits or more. The clock rate sets how many cycles the processor runs "
        "each second, and each instruction takes a number of clock cycles to complete.",
        "Computers fall into four groups, or platforms. Microcomputers are the desktop and laptop machines used by "
        "one person at a time. Minicomputers are larger and often act as the hub of the workstations of a whole "
        "building.",
        "Mainframes serve banks, insurance companies and airlines: they are costly, need air-conditioned rooms and "
        "a staff of their own to support them. Supercomputers are the fastest of all and are used for number "
        "crunching, such as weather forecasting and scientific research.",
    },
    {
        "An operating system does three things: it keeps a record of the computer's configuration, it carries out "
        "the housekeeping in the background without being asked, and it links the hardware drivers and the "
        "utilities to the programs that use them.",
        "The operating system is the most complex software in the computer, yet it runs in the background where the "
        "user hardly notices it. It is best thought of as layers: the hardware at the centre, the operating system "
        "round it and the application programs outside.",
        "A personal computer and a mainframe need the same basic functions from their operating systems. The "
        "mainframe's adds multitasking: many programs, and many users, sharing the processor at once.",
        "When the computer is switched on, a program held in read-only memory (the BIOS) starts it, checks the "
        "memory and the devices, and then loads the operating system from disk. Because the computer lifts itself "
        "into working order in this way, the process is called booting up.",
    },
    {
        "A local area network (LAN) joins computers and printers within one building or site, with cabling that "
        "stays within about one kilometre. Its users share resources such as files, software and printers.",
        "Networks can be laid out as a star, a bus (also called multi-drop), a ring, a tree or a mesh; the first "
        "three are shown here. In a large installation a minicomputer or a mainframe acts as the server.",
        "Colleges use local area networks widely: the software is loaded once on the server instead of on every "
        "machine, and a central database of students is kept on it, with levels of access that let each member of "
        "staff see only what their work needs.",
        "When several users work on one central database, security matters. A record being updated by one user is "
        "locked so that no one else can change it at the same time, and passwords and access levels keep each user "
        "to the data they are allowed to reach.",
    },
    {
        "A wide area network (WAN) links computers over long distances, for example the offices of one company in "
        "London, New York and Tokyo.",
        "The computers must agree on a communications protocol, the rules for sending and checking data. Messages "
        "can be given priority levels, and the data must be kept secure while it travels over public lines.",
        "In a wide area network the control is distributed over the individual local area networks, instead of "
        "being held by one file server.",
        "A metropolitan area network (MAN) joins the computers of one town or city, usually over fibre optic "
        "cables.",
    },
    {
        "The UK public switched telephone network is owned by the national telephone company. It was first built "
        "to carry analogue voice calls.",
        "Most of the network has since been upgraded to digital working. Where the local sections are still "
        "analogue, computers need modems to send their data over them.",
        "A dial-up line is connected only for the length of a call and paid for by the time used. A leased line is "
        "dedicated to one customer and permanently connected, at a much higher cost.",
        "The telecommunications regulator made the national telephone company accept the equipment of rival "
        "operators in its local exchanges. This brought broadband to homes over the last copper link.",
    },
};

} // namespace

// Callers pass a sub-topic from 0 to 4, and it is used directly as the row index of SystemsNotes.
// For subTopic 2 the result holds the four local-area-network paragraphs, starting with the one on
// sharing resources within about one kilometre.
std::array<QString, 4> computerSystemsTheory(int subTopic)
{
    // Starts as four default-constructed QStrings, each overwritten by the loop below.
    std::array<QString, 4> paragraphs;
    // paragraphs.size() is 4, the inner extent of SystemsNotes, so i covers each column exactly
    // once.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(SystemsNotes[subTopic][i]);
    // Returned by value, so the caller gets its own four strings.
    return paragraphs;
}
