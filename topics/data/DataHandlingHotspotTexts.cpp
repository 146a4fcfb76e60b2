/*
 * Holds the explanation texts for the Data Handling pictures' labelled parts, as char arrays in
 * namespace handlingtexts. They follow the sub-topics' order: the desk objects with their computer
 * counterparts, the installation hardware, the input, processing and output stages, a surgery
 * example of data becoming information, data entry, verification, validation, and the processing
 * methods. Most topics have two or more texts in a row, one aspect each.
 */
#include "topics/data/DataHandlingHotspotTexts.h"

namespace handlingtexts {

// The desk objects come in pairs, the clerk's way first and the computer's counterpart next: desk,
// manual, notepad, in tray, filing cabinet, out tray, calculator.
const char DeskPlace[] = "The desk is the defined place of a task. Within each department every desk has its job, and "
                         "the work moves from desk to desk as it is done.";
const char DeskComputer[] = "The computer desktop is the modern workplace. Its work is held as computer files, so it "
                            "is easily moved, shared with other people and combined with other work.";
const char ManualProcedures[]
    = "The company manual sets out the standard procedures of every task, and new staff are trained from it.";
const char ManualProgram[] = "Its computer equivalent is the program: it asks for the data in order and in the right "
                             "format, totals it and flags the errors it finds.";
// Matches the notepad the desk picture draws at (300, 155).
const char NotepadSubtotals[]
    = "The clerk lists the subtotals on a notepad, and throws the page away once the report is written.";
const char NotepadMemory[] = "The computer's notepad is its RAM, the main memory that holds the working figures while "
                             "the program runs and forgets them afterwards.";
const char InTrayReceipts[] = "Yesterday's sales receipts wait in the in tray until the clerk can total them.";
const char InTrayTerminal[] = "An electronic point-of-sale terminal with a bar-code scanner records each sale as it is "
                              "made, so nothing waits in a tray.";
const char CabinetPaper[] = "The filing cabinet fills up with paper receipts, and finding one again takes time.";
const char CabinetDisk[] = "The hard disk, organised as a database, is the electronic filing cabinet: it holds far "
                           "more and finds any record at once.";
const char OutTrayReport[] = "The clerk's report reaches the managers only when it is finished.";
const char OutTrayPrinter[]
    = "The printer or the VDU is the computer's out tray, and its totals are always up to date.";
// Pairs with the calculator drawn at (400, 140), whose display is the small box above its keys.
const char CalculatorSubtotals[] = "The clerk compiles the subtotals on a calculator.";
const char CalculatorLogic[]
    = "The arithmetic and logic unit is the computer's calculator: it adds, subtracts and compares at great speed.";
// From here the texts belong to the installation picture: its three stacked mainframes, the
// operator workstations, the administrator's PC, two printers, modem, hard disk and tape unit.
const char MainframePower[]
    = "Minicomputers and mainframes outperform personal computers. They are kept locked away in air-conditioned rooms.";
const char MainframeProcessors[] = "A mainframe has several processors working at once, so it runs many programs for "
                                   "many users at the same time: multitasking.";
// WorkstationEntry and WorkstationCapture both describe the operator workstations.
const char WorkstationEntry[]
    = "The VDU and keyboard replaced the old key-to-disk entry. Data can be processed locally before it is copied to "
      "the mainframe; the files are copied, not moved, so a copy stays behind.";
const char WorkstationCapture[]
    = "Data is best captured close to its source, ideally automatically. Other entry methods include voice, optical "
      "character recognition, touch screens, magnetic stripes, smart cards and digital cameras.";
// The administrator is the desktop PC drawn at (545, 180).
const char AdministratorBatches[]
    = "The administrator runs the data entry from a PC and corrects the batches that fail their checks.";
const char AdministratorValidation[]
    = "The administrator also designs the validation, such as check digits and parity checks.";
const char PrinterKinds[] = "Dot-matrix printers strike the paper through a ribbon and can print several copies at "
                            "once. Ink-jet printers are quiet and cheap to buy, laser printers fast and sharp.";
// The installation draws two printers, at (230, 250) and (412, 250), which is why these texts
// speak of one and the other.
const char PrinterUses[] = "One printer prints the invoices, the other the system reports, and each stands by for the "
                           "other. Both need the right stationery.";
const char ModemLink[]
    = "The modem links computers over the telephone system. It modulates the computer's signals onto the line and "
      "demodulates them at the other end, and it isolates the computer electrically from the line.";
const char ModemUses[] = "Modems carry internet, fax and e-mail traffic, but they are slow compared with broadband, "
                         "ISDN and ADSL connections.";
// Describes the hard disk, drawn at the picture's top.
const char DiskPlatters[] = "A hard disk has sealed platters coated with tracks of tiny magnets. The heads ride on a "
                            "cushion of air just above the spinning surface.";
const char DiskMainframe[] = "Mainframe disk drives are many and large, and some have removable platters.";
const char TapeCheap[] = "Magnetic tape is a cheap medium for long-term backup.";
// Two texts describe the tape unit: TapeCheap on its use for backup, TapeReel on how the tape is
// recorded.
const char TapeReel[]
    = "A reel holds 3,600 feet of tape, recorded in frames of eight bits with a parity bit; the packing density says "
      "how many frames fit on an inch. Tape is sequential access only, and slower than disk.";
// The next six texts come in pairs under the three stage labels of the desk picture, Input,
// Processing and Output.
const char InputCollect[]
    = "Input arrives automatically or from a keyboard, and is best collected close to its source.";
const char InputValidate[] = "It is validated and verified at the point of entry.";
const char ProcessingProgram[] = "The program lists, totals and reports the data.";
const char ProcessingCentral[] = "The processing takes place in the CPU, and the results are stored on disk.";
const char OutputForms[] = "Output goes to files, to the VDU or to printed copy.";
// Links the stages: one system's output feeds the next, as the data and information picture's two
// flowcharts do.
const char OutputNext[] = "One system's output is the next system's input.";
// The surgery texts give a worked example of data turned into information, ending in
// InformationPayment and InformationReliable.
const char SurgeryRecord[] = "In a doctor's surgery the patient record holds the patient's details, the visits, the "
                             "diagnoses and the treatments.";
const char SurgeryStored[] = "The data is collected locally and stored centrally after each consultation.";
const char SurgeryCharts[]
    = "Charts of the doctors' activity show the surgery's workload and can reveal an influenza outbreak early.";
const char SurgeryDelays[] = "They also show the delays between making an appointment and the consultation.";
const char InformationPayment[]
    = "The records are the basis of payment. Information in the surgery becomes data for the health service.";
const char InformationReliable[] = "The more data is collected, the better the information: many doctors and many "
                                   "patients give a reliable figure for the time a consultation takes.";
// From here the texts belong to the data entry picture: keyboard input, the scanner and the local
// store mini-computer.
const char KeyboardEntry[] = "Keyboard entry is the largest single occupation in computing. Automated validation lets "
                             "less skilled operators do the work.";
const char KeyboardChecks[] = "Check digits and control totals catch many keying errors.";
// BarcodeAllocated and BarcodeUnreadable both concern the bar-code scanner, whose checking is done
// elsewhere or by eye.
const char BarcodeAllocated[]
    = "Bar codes are allocated centrally, so their validation happens elsewhere, when the codes are made.";
const char BarcodeUnreadable[] = "When a code cannot be read, the operator keys its number in and the till shows the "
                                 "product's name for verification.";
// StoreLinks and StorePrices both describe the local store mini-computer.
const char StoreLinks[] = "Head office links to the computer of every store, but the checking is done locally.";
const char StorePrices[] = "Each morning the store computer receives the day's prices; it verifies the sales before "
                           "confirming them to head office.";
// Verification texts: visual checking, a second operator and echoing match the three methods
// printed in the green verification panel, with the spelling checker as one more.
const char VisualCheck[]
    = "An application form is checked for validity as it is keyed in, but personal details can only be copied.";
const char VisualReadBack[] = "The operator reads back from the screen against the document.";
const char SecondOperator[]
    = "A second operator keys the same document again, and the two files are compared: any difference is an error.";
const char SpellingCheck[] = "A spelling checker verifies words, but a word may still be wrong: \"form\" and \"from\" "
                             "are both correctly spelt.";
// The order form works the same way: DataEntryBox_KeyPress echoes each key at the picture's bottom
// right.
const char EchoPassword[] = "A new password is echoed back, and the user types it again to confirm it.";
// Validation texts for the order form: character count, format, range, consistency, file size and
// dates.
const char CharacterCount[]
    = "The number of characters must lie between a minimum and a maximum. Bank account numbers have a fixed length.";
// The form applies such a check per key: orderKeyAllowed rejects characters a field does not
// accept and shows that field's message.
const char CharacterFormat[] = "The characters must stand in the right order and positions, as in a VAT number.";
const char ValueRange[]
    = "Values must lie between a maximum and a minimum. Characters can be range checked too, by their codes.";
const char Consistency[] = "Related entries must not contradict each other, as when a department code does not match "
                           "the department, or a postcode the town.";
const char FileSize[] = "A file that is too small cannot be complete.";
const char FileCheckNumbers[] = "Check numbers are appended to files before they are transmitted, so the receiver can "
                                "tell that it has the whole file.";
const char DateReadings[] = "A date such as 05/09/08 reads differently in different countries.";
// Refers to the form's own check. Leaving any field runs checkDeliveryDate on box 4 against today,
// and a failing date shows its message in the label.
const char DateVerified[] = "A date that is accepted must still be verified. This form also demands three days for "
                            "processing: try tomorrow's date followed by the Tab key.";
// From here the texts belong to the paged processing methods: batch, interactive, real-time,
// distributed and central filing, each with several texts.
const char BatchRun[] = "Batch processing runs on a mainframe or a minicomputer, from key-to-disk or optical character "
                        "recognition input. The totals come at the end; nothing can be corrected part way.";
const char BatchOvernight[] = "The source documents are held in transaction files and run when convenient, often "
                              "overnight, without interruption.";
const char BatchExams[] = "The answers to an examination's multiple-choice papers are processed together as one batch.";
const char BatchPlanned[] = "A batch job is planned and submitted to the data processing manager, who allocates the "
                            "printers and the stationery.";
// Interactive processing: the users are polled and given time slices.
const char InteractiveShared[] = "Many users share a central computer interactively, as in airline reservations.";
const char InteractivePolled[] = "The users are polled in turn and each is given a slice of time.";
const char InteractiveSlower[] = "Users on a LAN or a WAN accept a slower system as more users join.";
const char InteractiveBank[] = "A bank operator, once logged on, waits only seconds; the computer works on other "
                               "users' tasks between the operator's key presses.";
// Real-time texts, which contrast interrupts with the polling described just above.
const char RealTimeInterrupts[] = "In a real-time system the users interrupt the processor instead of being polled.";
const char RealTimeBraking[] = "Fast computers keep the delay to a minimum. In a vehicle, the braking system's "
                               "interrupt overrides the monitoring of the fuel.";
const char RealTimeAlone[] = "Each user should seem to have the computer alone, yet the computer must be fully used.";
const char RealTimePriorities[]
    = "Interrupts have priorities: a higher priority interrupts a lower one, which then resumes where it stopped.";
// Distributed processing: departments and stores process locally and report to head office.
const char DistributedHistory[]
    = "All processing once ran on minicomputers and mainframes. Now many cheap PCs work under a central computer, and "
      "processing can even run in parallel across the internet.";
const char DistributedDepartments[]
    = "Each department processes its own data and reports to head office, as each store of a supermarket chain does.";
// The last two describe the central database that every authorised user shares.
const char FilingDatabase[] = "The central filing system is a database open to every authorised user.";
const char FilingCurrent[] = "Its sales or production statistics are always current.";

} // namespace handlingtexts
