/*
 * Holds the prose that explains the parts of the five Computer Systems pictures, as character
 * arrays in the systemtexts namespace. The hotspot tables in ComputerSystemsHotspots.cpp name
 * these arrays as the two texts of each row, so a part's explanation is the pair its row names. An
 * array that several rows name, such as a workstation text, is defined once here and pointed to by
 * each of them. The header's extern declarations give the arrays external linkage, so only their
 * addresses cross files. A few texts hold a blank line ("\n\n") that splits one text into two
 * paragraphs.
 */
#include "topics/hardware/ComputerSystemsHotspotTexts.h"

namespace systemtexts {

// First text of the hard-disk row, which is the first row of the hardware configuration table;
// DiskTracks below is that row's second text.
const char DiskSizes[] = "The hard disk of a personal computer works in the same way as the disk units of "
                         "minicomputers and mainframes. They differ only in their size, their storage capacity and "
                         "the speed at which they find and transfer data.";
// Second text of the hard-disk row; its secondary-storage term is the one that MainMemoryCells
// sets against primary storage.
const char DiskTracks[] = "Data is recorded magnetically in concentric tracks on both faces of several platters "
                          "stacked on one spindle, with a read/write head for each face. The disk is secondary "
                          "storage: it is non-volatile, so programs and data stay on it when the power is off.";
// First text of the CPU row, the tallest rectangle (100 high) in the hardware configuration table.
const char ProcessorMovesData[] = "The central processing unit moves data between its registers, the memory and "
                                  "the peripheral devices, under the control of the software it is running. It "
                                  "fetches each instruction, decodes it and carries it out, one after another.";
// Second text of the CPU row. The adjacent string literals are joined at compile time, so the four
// source lines make one text.
const char ProcessorNeedsSystem[]
    = "The CPU can do nothing useful until an operating system has been loaded into its memory. The operating system "
      "then configures the devices attached to the computer so that programs can use them. On many personal "
      "computers a graphical interface of windows and icons runs above an older disk operating system with a typed "
      "command line, which still handles the files.";
// First text of the input-devices row (left 100, top 110), which the output-devices row mirrors at
// left 500 on the same top.
const char InputWays[] = "There are many ways of collecting data for a computer, from the keyboard and mouse to "
                         "voice and touch screens. Input also comes from sensors: the temperatures and pressures of a "
                         "power station, the bar-code scanner at a supermarket checkout, or the sensors that watch "
                         "over a car engine.";
// Second text of the input-devices row, and the only row it is paired in.
const char InputConverted[]
    = "Input data usually has to be converted before the computer can use it. The voltage from an analogue sensor is "
      "turned into a binary number by an analogue-to-digital converter, and a shop till converts what it reads into "
      "the currency shown on its LED displays.";
// First text of the output-devices row; its second text, OutputToMachines, carries the worked
// example.
const char OutputToPeople[] = "Output devices present the results of processing to people: printers and plotters "
                              "put them on paper, and visual display units show them on a screen.";
// Second text of the output-devices row. The words after the "\n\n" start a new paragraph within
// the same text. The 20mm figure is only prose and no code reads it.
const char OutputToMachines[]
    = "Output signals also drive machines. A robot riveting tool that is to be moved 20mm is sent that distance as a "
      "number, and the output is fed to a stepper motor that turns through the matching number of steps.\n\nThis "
      "works like the line feed of a printer, which moves the paper a set amount for each pulse. The signals leave "
      "the computer through its serial, parallel and USB ports.";
// First text of the cache-memory row, which sits between the CPU row (ending at top 185) and the
// main-memory row.
const char CacheFast[] = "Cache memory is fast static RAM, often built onto the CPU chip itself as the primary "
                         "cache. It holds the instructions and data about to be used, and pipelining lets the CPU "
                         "fetch the next instruction while the present one is carried out.";
// Second text of the cache-memory row; its write-back point leads into the main-memory row that
// follows it.
const char CacheIntermediate[]
    = "The cache is an intermediate store: data changed in it is written back to the slower dynamic RAM of the main "
      "memory. A secondary cache may stand on a separate chip, and a disk cache keeps recently used disk data in "
      "memory so that the disk need not be read again.";
// First text of the main-memory row, the last row of the hardware configuration table.
const char MainMemoryWords[] = "Main memory is dynamic RAM, made of words that can each be addressed on their own, "
                               "so any word can be read or written directly. Disks and tapes, by contrast, transfer "
                               "their data in clusters.";
// Second text of the main-memory row; the blank line puts the note on faster DRAM kinds in a
// paragraph of its own.
const char MainMemoryCells[]
    = "Each cell of dynamic RAM is a tiny capacitor whose charge leaks away, so every cell must be refreshed many "
      "times a second. RAM is volatile primary storage: what it holds is lost when the power goes.\n\nFaster kinds, "
      "extended data out (EDO) and double data rate DRAM, pass on more data in each memory cycle.";

// First text of the application-programs row, the top one of the five stacked layers in the
// operating-system table.
const char ApplicationsKinds[] = "Application programs do the work the user wants done: word processing, "
                                 "spreadsheets and computer-aided design (CAD). Dedicated computers run a single "
                                 "application, such as controlling robots, running production or handling banking.";
// Second text of the application-programs row; its save-and-overwrite exchange is with the
// operating system, whose row lies two below it.
const char ApplicationsRequests[]
    = "An application asks the operating system for what it needs. Asked to save a file under a name that is already "
      "in use, the operating system answers, and the application asks the user whether to overwrite the existing "
      "file. The user may give commands on a typed command line or through a graphical interface of windows and "
      "icons.";
// First text of the utilities row, second from the top (top 100) of the operating-system table.
const char UtilitiesKinds[] = "Utility software looks after the computer itself: checking for viruses, "
                              "defragmenting the disk so that each file is stored in one piece, and scanning the "
                              "disk surface for faults.";
// Second text of the utilities row. As with every operating-system row, only that one row uses it.
const char UtilitiesBackground[]
    = "Utilities run in the background and interrupt the application programs when they need the processor. They "
      "usually go unnoticed, but some, such as disk compression and virus checking, can slow the computer down.";
// First text of the operating-system row, the middle one of the five layers (top 158).
const char SystemSchedules[]
    = "The operating system schedules and runs the software and makes the most of the hardware. It keeps the CPU "
      "busy while slow peripherals such as printers and disks finish their work, and it watches the keyboard and "
      "mouse for the user's commands.";
// Second text of the operating-system row; its platforms echo those named in the hardware
// sub-topic's theory notes in ComputerSystemsTheory.cpp.
const char SystemChoice[]
    = "The choice of operating system depends on the computer and its work. Personal computers usually run a disk "
      "operating system with a graphical interface of windows and icons. Minicomputers and mainframes often have "
      "operating systems built for their purpose, such as air traffic control or banking.";
// First text of the BIOS row, the layer just above the hardware row.
const char BiosOrKernel[] = "On a personal computer the lowest layer of the operating system is the Basic Input "
                            "Output System (BIOS), held in read-only memory. On larger computers this part is "
                            "called the kernel.";
// Second text of the BIOS row. Booting is also explained in the fourth operating-system theory
// note, so a change to one of them may call for the same change in the other.
const char BiosBooting[] = "When the computer is switched on from cold, the BIOS starts it, checks the hardware and "
                           "loads the rest of the operating system from disk. Because the system lifts itself into "
                           "memory in this way, starting it is called booting up.";
// First text of the computer-hardware row, the bottom layer (top 280) of the operating-system
// table.
const char HardwarePhysical[] = "The hardware is the physical computer: the processor, the memory, the disks and "
                                "the peripherals. Settings once made with switches on the circuit boards are now "
                                "made by configuration software.";
// Second text of the computer-hardware row.
const char HardwareErrors[] = "The software that stands between people and the hardware must check for errors, so "
                              "that nothing a person types or clicks can make the computer fail.";

// First text of the central-server row of the star table; the server has its own pair of texts,
// apart from the workstations.
const char StarServer[] = "The central file server, or disk server, is a powerful PC that holds the multi-user "
                          "software and the shared files. It also holds the log-on authority: it decides who may use "
                          "the network and what each user may reach.";
// Second text of the star's central-server row.
const char StarCableRuns[] = "A star needs more cabling than the other layouts, since every workstation has its own "
                             "cable to the server, but the failure of one cable affects no other user. The server "
                             "controls all access, and workstations are easily added.";
// First text shared by all five star workstations. Rows 2 to 6 of the star table each name it, so
// every workstation gives the same explanation.
const char StarStation[] = "A workstation is a computer on the network, joined to it by a network interface card. "
                           "The card connects the computer to the network cable, and the server polls each terminal "
                           "in turn to see whether it has data to send.";
// Second text of the five star workstations. The bus and ring tables do not name it, so the cable
// comparison is reached only from the star layout.
const char NetworkCables[]
    = "Three kinds of cable are used. Coaxial cable and twisted pair are copper; twisting the pair of wires cancels "
      "much of the interference from nearby equipment. Fibre optic cable carries light, is immune to interference "
      "and carries data fastest.";
// First text of the file-server row, the first row of the bus table.
const char BusServer[] = "The file server of a bus network does the same work as in a star: it manages the shared "
                         "files and keeps their backups.";
// Second text of the bus file-server row; its contrast with polling refers back to StarStation.
const char BusLabels[] = "Instead of polling, a bus gives every message an identity label, and each station takes "
                         "only the messages addressed to it. This is cheaper but less secure, and it gets slower as "
                         "the network gets busier, because each message occupies the whole cable.";
// First text shared by all six bus workstations, which all name the same pair.
const char BusStation[] = "Every workstation on a bus needs a unique identifier, which acts as its security, and "
                          "its user must log on before using the network.";
// Second text shared by the six bus workstations.
const char BusStationWork[]
    = "A bus can mix dedicated terminals and PCs. A PC can process data locally, validating it for instance before it "
      "reaches the server, and a manager can do local work on it and keep its own backups. Which kind of station to "
      "install is decided on cost.";
// First text of the printer-server row, the last row of the bus table. The bus is the only layout
// with a printer-server row.
const char PrintServerJobs[] = "A print server accepts the print jobs of all the users and schedules them, so that "
                               "no one has to wait for the printer to be free.";
// Second text of the printer-server row.
const char PrintServerPaper[] = "It monitors the paper and reports problems. Long print runs, such as a utility "
                                "company's monthly bills, are recorded and charged to the department that asked for "
                                "them.";
// First text shared by all six rows of the ring table; the ring has no separate server row, so
// every part gives this explanation.
const char RingProcessing[] = "A ring lets its computers share out the processing, so that several tasks run in "
                              "parallel: distributed processing. One terminal usually acts as the file server.";
// Second text shared by the six ring workstations.
const char RingTokens[]
    = "Data travels round the ring with tokens, or tags: a terminal with data to send attaches its packet to a free "
      "token, which is released when the receiver accepts the data. Data that comes back unaccepted is flagged to the "
      "sender and its token released too, so no user can monopolise the ring.";

// First text shared by the three rows of the wide area network table.
const char LocalNetworkReach[] = "A local area network joins computers by a bus, a star or a ring within one room or "
                                 "building; the length of its cables limits how far it reaches.";
// Second text of the three wide-area rows.
const char WideNetworkLinks[]
    = "Local area networks joined over the public telephone network or by leased lines need extra server software. "
      "Their signals are converted by modems, or carried by fibre optic cable or satellite links: this is what tells "
      "a wide area network from a local one.";

// First text of both shared-exchange rows in the telephone table, at left 129 and at left 549.
const char SharedExchange[] = "A shared exchange is where the telecommunications companies join their backbone "
                              "networks, so that calls and data can cross from one company's network to another's.";
// First text of the six local-exchange rows, each a 35-by-25 rectangle as passed.
const char LocalExchangeHubs[] = "There are over 6000 local exchanges in the UK, each the hub of the copper links to "
                                 "the homes and businesses around it. The short link from the customer to the "
                                 "local exchange is analogue.";
// Second text of the six local-exchange rows.
const char LocalExchangeDigital[] = "The local exchange turns the analogue signals into digital ones and multiplexes "
                                    "many of them together onto the central network.";
// First text of the backbone row, the largest rectangle in the telephone table (184 by 124).
const char BackboneNetwork[] = "The backbone network is owned and managed by the national telephone company. Its "
                               "high-capacity fibre optic cables are laid beside motorways and railways.";
// Second text of the backbone row.
const char OtherOperators[]
    = "Other operators have built parallel links of their own, by radio or with fibre wrapped round the cables of "
      "power lines, ending at the shared exchanges. They serve only the profitable, densely populated areas, which "
      "is the national telephone company's objection to them.";
// First text of the ten domestic-connection rows, more rows than any other text in these tables
// serves.
const char HomeLoop[] = "A home is connected through its wall socket and the analogue local loop: a pair of copper "
                        "wires running to the local exchange.";
// Second text of the ten domestic-connection rows; the blank line puts the modem and broadband
// note in a paragraph of its own.
const char HomeLastLink[]
    = "This last link is the one other operators want to reach, to offer television and fast internet "
      "access.\n\nOver it a 56K modem reached about 44,000 bits per second; broadband has now replaced it, with a "
      "filter at each telephone point to keep the data apart from the calls.";
// First text of the two business-connection rows, at left 233 and at left 653.
const char BusinessLinks[] = "Businesses need fast links to the local exchange that stay connected all the time, "
                             "for the internet and their own data.";
// Second text of the two business-connection rows, and the last text of the telephone group.
const char BusinessCost[] = "Such links have a higher bandwidth, but cost much more than dial-up or broadband lines.";

} // namespace systemtexts
