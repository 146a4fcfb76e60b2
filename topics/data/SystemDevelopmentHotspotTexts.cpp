/*
 * Holds the paragraphs that the System Development hotspots explain, grouped by page: the stages,
 * the flowchart symbols, the cinema booking example, the file media and the software tree. Each
 * HotspotRow in the hotspot tables names one of these constants as its first paragraph and
 * sometimes a second one as well. They are char arrays with static storage, so the constexpr
 * tables can hold their addresses.
 */
#include "topics/data/SystemDevelopmentHotspotTexts.h"

namespace developmenttexts {

// Stages of system development.
const char ConceptSource[]
    = "The idea need not come from a computer person. It may come from employees, from a software firm looking for "
      "business, or be forced on the company by its competitors; reduced costs often come as an extra benefit.";
// Second paragraph of the "Original Concept." hotspot, after ConceptSource.
const char ConceptBrief[]
    = "The project proceeds on formal terms of reference, the computerisation brief. It is not yet the full go-ahead: "
      "it sets out the purpose and scope, the constraints of time and budget, and the effects on employment.";
// First paragraph of "Preliminary Study.". It carries an embedded blank line (\n\n) of its own,
// and StudyFeasibility follows it as the second paragraph.
const char StudyNeed[] = "The first question is whether the present job needs doing at all.\n\nThen the existing "
                         "software packages are investigated: customising an office suite shortens the development "
                         "and saves training.";
const char StudyFeasibility[]
    = "The feasibility study decides whether to commit more resources or to abandon the project. It compares the "
      "proposal with the present system, sets the costs against the benefits and outlines the proposal; the updated "
      "terms of reference go to the systems analyst.";
// "Investigation." pairs this scope paragraph with InvestigationBrief, which also contains an
// embedded blank line.
const char InvestigationScope[]
    = "The full systems investigation is based on the feasibility report, its objectives and its constraints of time "
      "and cost, with input from the staff who do the work now.";
const char InvestigationBrief[]
    = "It documents guidelines for the system designer: the present data and files, the constraints, the staff's "
      "opinions from interviews and questionnaires, organisation charts and procedures.\n\nThe result is a clear and "
      "concise design brief, since designers usually come from outside the organisation.";
// "System Design." pairs DesignScope with DesignTools.
const char DesignScope[] = "Design covers more than software: it includes hardware purchases, building work and the "
                           "relocation of staff.";
const char DesignTools[]
    = "Project management tools keep the work on time. A systems flowchart breaks a complex operation into tasks that "
      "can be programmed as separate modules.";
// "Software Development." pairs DevelopmentCode with DevelopmentModules. Its hotspot is the widest
// of the stage boxes, at 175 units.
const char DevelopmentCode[]
    = "The program code is written in one of dozens of development languages, each suited to its kind of work; some "
      "are made for programs with interactive graphics, others for databases or for control.";
const char DevelopmentModules[]
    = "Programmers specialise, and the language suits the task: a database system calls for different skills from "
      "programming a microcontroller. The aim is compact, efficient and error-free modules that turn their inputs "
      "into outputs quickly.";
// "Application Testing." pairs TestingMethods with TestingParallel.
const char TestingMethods[] = "The system is tested against the design objectives: by simulation, by a full test with "
                              "real data, and by pilot running.";
const char TestingParallel[]
    = "Parallel running beside the present system does not suit wholly new or critical systems. These must work the "
      "first time, with failsafes and roll-back; small tasks are tested thoroughly and contingencies planned for.";
// "Implementation." pairs the sign-off paragraph with ImplementationPeople.
const char ImplementationSignOff[]
    = "The software is signed off as meeting its objectives and free of bugs: a matter of confidence rather than "
      "certainty.";
const char ImplementationPeople[]
    = "It must be accepted by the people who use it, so the staff are trained and their fears and needs listened to. "
      "Full documentation of what the software does, and how, is written and kept up to date.";
// These two paragraphs belong to the tall "Monitoring and Review." rectangle at the left of the
// stages page, not to one of the stage boxes.
const char MonitoringFeedback[]
    = "Development is rarely straight from the top down: each stage is monitored and changes are fed back. A flawed "
      "design that reaches programming can ruin a company.";
const char MonitoringManager[]
    = "When outside developers build the system, a senior internal manager joins the management team to oversee the "
      "progress and the fit with the existing operations.";

// Flowchart symbols.
const char TerminalSymbol[] = "A flowchart has one start and, ideally, one end.";
// Most flowchart symbols get a single paragraph. Only the decision, manual input and magnetic tape
// rows add a second one: DecisionCascade, ManualInputCost and TapeBackup.
const char InputOutputSymbol[] = "The common symbol for any input or output activity.";
const char ComputerProcessSymbol[] = "A self-contained \"black box\" process, normally with one input and one output.";
const char ManualProcessSymbol[] = "A process a computer cannot do, such as taking a telephone call or reading the "
                                   "post before it is input.";
const char DecisionKinds[] = "There are two kinds of decision symbol, each with one input: a TRUE/FALSE test, or a "
                             "choice of two or at most three exits.";
const char DecisionCascade[] = "Multiple selections are drawn as a cascade of decision symbols.";
// Text for the connector circle at the top of the second column of symbols.
const char ConnectorSymbol[] = "Large flowcharts are split into parts joined by labelled connectors; connectors with "
                               "the same label are joined.";
const char DocumentSymbol[] = "A printed output, from a single letter to a long printout on continuous stationery.";
// Text for the box-in-a-box complex process figure.
const char ComplexProcessSymbol[] = "A complete subtask, shown only by its relationship to the other tasks.";
const char SortSymbol[] = "A sort done by software, such as putting a transaction file into the order of the master "
                          "file so that updating is efficient.";
const char ManualInputSymbol[] = "Input typed from a printed document; machine-readable documents avoid it.";
const char ManualInputCost[] = "Manual input is error-prone and expensive.";
// Text for the communication link at the top of the third column of symbols.
const char CommunicationSymbol[]
    = "Distributed processing over local, wide and metropolitan networks and the internet, even abroad, needs "
      "communication link symbols.";
const char DiskSymbol[] = "Where data or program software is stored; the access method and the size do not matter "
                          "yet.";
const char TapeSymbol[] = "Tape is still used on mainframes to process and update sequential files, such as the "
                          "monthly payroll.";
const char TapeBackup[] = "It is still the best backup medium.";
// Text for the on line storage row. Its offline counterpart, OfflineStorageSymbol, is the last
// symbol in the table.
const char OnlineStorageSymbol[] = "Any storage connected electronically to the system: tape, disk, even a backup to "
                                   "a web site.";
const char DisplaySymbol[] = "Output to a visual display unit, such as a progress report or the latest supermarket "
                             "transaction.";
const char OffPageSymbol[] = "Like a connector, but it points the way to a matching symbol on another page.";
const char OfflineStorageSymbol[]
    = "Archived data, such as old backup tapes kept in vaults, that must be reloaded by hand.";

// The cinema booking example.
const char BookingStart[] = "The start symbol marks the beginning of the program; there is only one.";
// Booking texts follow the picture. The left column comes first (start, input, access, accept,
// end), then the right column (payment, confirm, update, issue), then the connectors, the
// database, the displays and the print step.
const char BookingInput[]
    = "The software must take the customer's input. The device, a keyboard, an internet terminal, a bar-code scanner "
      "or a touch screen, is not decided yet.";
const char BookingInputShown[] = "The diagram shows only that an input follows the start, and what it is.";
const char BookingAccess[] = "Accessing the database is a computer process, linked to the hard disk that holds the "
                             "database of the seating plan.";
const char BookingAccept[] = "After the database has been accessed, the customer accepts or cancels the seats offered.";
// Second paragraph of the "Accept Booking" decision, explaining its NO exit down to End.
const char BookingDecision[] = "This is a TRUE/FALSE decision: NO cancels the enquiry and ends the program (in "
                               "practice the files would be closed first).";
const char BookingEnd[] = "Ideally there is one end point, though an earlier exit may be needed.";
const char BookingPayment[] = "A complex computer process that contacts the bank for authorisation.";
// Second paragraph of "Process Credit Card Payment".
const char BookingPaymentAssumed[]
    = "A rejected card would end the transaction; the diagram assumes that the payment always succeeds.";
const char BookingConfirm[] = "Drawn as a manual operation so as to use that symbol; issuing the tickets confirms "
                              "the transaction.";
const char BookingUpdate[] = "The database is the electronic booking plan: seats are reserved as the tickets are "
                             "bought.";
// Second paragraph of "Update database".
const char BookingUpdateClash[] = "Stopping two operators selling the same seats is the job of the database "
                                  "administration software.";
const char BookingIssue[] = "An output operation connected to a printer.";
// BookingConnector and BookingConnectorJoined are shared by both Connector A hotspots, at (213,
// 228) and (373, 28), so either circle gives the same pair of paragraphs.
const char BookingConnector[] = "Connectors join points of the diagram; the dotted line is there only for clarity.";
const char BookingConnectorJoined[] = "All connectors labelled \"A\" are joined, which saves interconnecting lines.";
const char BookingDatabase[]
    = "The database is drawn as a hard disk holding the database file and its management system; the kind of "
      "database is chosen later.";
// Shared by both Display hotspots: one beside the input step, the other beside the confirmation.
const char BookingDisplay[] = "The operator's view: the seating plan of the cinema with a booking form for the "
                              "customer's name and card details.";
// Text for the document figure at the right end of the issue step.
const char BookingPrint[] = "Printing the tickets, drawn as a document symbol, completes the transaction.";

// File media.
const char DiskFiles[]
    = "Disk gives random access at low or occasional hit rates and serial files at high hit rates: every kind of file "
      "transaction, random, indexed sequential or sequential.";
// DiskFiles with DiskRisk explains the hard disk, and TapeSerial with TapeRecovery explains the
// tape. These are the only two hotspots on the file management page.
const char DiskRisk[] = "It is the dearer medium and is backed up to tape regularly; after a head crash the data may "
                        "be costly or impossible to recover.";
const char TapeSerial[] = "Tape is a serial medium, read and written from start to end; markers locate a section, from "
                          "which a record is searched for.";
const char TapeRecovery[] = "It is cheap and easier to recover when damaged. Updating onto a new reel leaves the old "
                            "reel as a backup.";

// Software.
const char SoftwarePrograms[] = "The programs that control the computer's operations, used together with the "
                                "hardware.";
// Second paragraph of the root "Software." box. The software texts then go down the tree row by
// row.
const char SoftwareFirmware[] = "Firmware is software embedded in a chip, such as the program of a calculator or the "
                                "BIOS.";
const char SystemHousekeeping[]
    = "The programs that do the computer's housekeeping: input and output between the peripherals, and the "
      "management of many users.";
// Second paragraph of "Operating System.".
const char SystemComplexity[] = "The most complex software of all; it runs in the background, unseen by the user.";
// "Applications Software." has only this one paragraph.
const char ApplicationTasks[] = "Programs loaded for particular tasks of the user.";
const char FileManagerTasks[] = "Closely linked to the operating system: copying, moving and deleting files.";
const char FileManagerViews[] = "Graphical file managers list the files in their directories and folders.";
const char UtilityTasks[] = "Programs that help to manage the computer, on demand or in the background.";
const char UtilityExamples[] = "Examples are anti-virus, disk backup, debugging and maintenance software.";
const char PackagesFirst[] = "The most familiar group, and so configurable that it is the first choice before "
                             "bespoke software.";
const char PackagesSuites[] = "Office suites for word processing, spreadsheets and databases are widely used, and "
                              "customised with their own macro language.";
// "Bespoke Software." pairs BespokeMeaning with BespokeLastResort.
const char BespokeMeaning[]
    = "Software specially commissioned to the customer's own requirements; the term is borrowed "
      "from tailoring.";
const char BespokeLastResort[]
    = "Every other option is explored first: it is costly and slow to write, with a long debugging period. Sometimes "
      "there is no choice, as for a space programme.";
// Texts for the "Training." and "Customer Services." boxes on the fourth row of the software
// picture.
const char TrainingInHouse[] = "In-house training software for the operations particular to the organisation.";
const char TrainingInduction[] = "Induction software pays where staff turnover is high, as in retail; it can be "
                                 "delivered over the internet.";
const char ServicePackages[] = "Bespoke or heavily customised packages, as seen in customer-service departments.";
const char ServiceScreens[] = "They are linked to the company database, and the screens change with the telephone "
                              "conversation between the customer and the operator.";
// Word processor, Database and Spreadsheet form the bottom row. Only Spreadsheet has a second
// paragraph.
const char WordProcessing[] = "Software for text documents with embedded graphics; a widely used word processor is a "
                              "standard tool of industry.";
const char DatabaseRelated[]
    = "Related information kept in one file to keep duplication to a minimum; the relational database is the "
      "standard on which bespoke packages are built.";
const char SpreadsheetUse[] = "The most popular commercial package for calculations and for graphics drawn from "
                              "numbers.";
// Second paragraph of "Spreadsheet.".
const char SpreadsheetSharing[] = "Compatible standard packages let organisations and their departments share "
                                  "information, and that compatibility made standards of them worldwide.";

} // namespace developmenttexts
