/*
 * Holds one constant table per Data Handling picture and maps a sub-topic and page to the table to
 * use. Each row is a clickable rectangle with its label and the two paragraphs shown for it.
 * Sub-topics 0 to 4 get one table whatever the page. Sub-topic 5 picks one of four tables by page.
 * Every other sub-topic or page gets an empty span, so the caller finds no hotspots there. The
 * tables are constexpr arrays at namespace scope, so the returned spans refer to static storage
 * and stay valid for the whole run. In the first table the Desktop row spans x 175 to 525 and y 50
 * to 250, and the Company manual row (x 200 to 275, y 60 to 135) lies wholly inside it; being
 * later, it is what stays shown there.
 */
#include "topics/data/DataHandlingHotspots.h"

#include "topics/data/DataHandlingHotspotTexts.h"

// In the texts' namespace, so that the rows name their paragraphs plainly.
namespace handlingtexts {

// Rectangles as passed: left, top, width, height (top and height before the
// scale). Where rows overlap, the later one is what stays shown.

constexpr HotspotRow ManualOfficeHotspots[] = {
    { 175, 50, 350, 200, "Desktop", DeskPlace, DeskComputer },
    { 200, 60, 75, 75, "Company manual", ManualProcedures, ManualProgram },
    { 300, 155, 60, 60, "Notepad", NotepadSubtotals, NotepadMemory },
    { 35, 100, 75, 75, "In tray", InTrayReceipts, InTrayTerminal },
    { 575, 60, 75, 75, "Filing cabinet", CabinetPaper, CabinetDisk },
    { 575, 160, 75, 75, "Out tray", OutTrayReport, OutTrayPrinter },
    { 400, 140, 45, 55, "Calculator", CalculatorSubtotals, CalculatorLogic },
};

// The three mainframe rows each step 25 right and 20 down from the one before and share label and
// paragraphs, so together they act as one stepped region; where they overlap, the later row wins,
// which changes nothing because the rows match.
constexpr HotspotRow InstallationHotspots[] = {
    { 300, 70, 75, 90, "Mainframe Computer", MainframePower, MainframeProcessors },
    { 325, 90, 75, 90, "Mainframe Computer", MainframePower, MainframeProcessors },
    { 350, 110, 75, 90, "Mainframe Computer", MainframePower, MainframeProcessors },
    { 40, 20, 120, 120, "Work Station 'Operator 1.'", WorkstationEntry, WorkstationCapture },
    { 40, 180, 120, 120, "Work Station 'Operator 2.'", WorkstationEntry, WorkstationCapture },
    { 545, 20, 120, 120, "Work Station 'Operator 3.'", WorkstationEntry, WorkstationCapture },
    { 545, 180, 120, 120, "Desktop PC 'Administrator'", AdministratorBatches, AdministratorValidation },
    { 200, 280, 120, 30, "Printer 1.", PrinterKinds, PrinterUses },
    { 382, 280, 120, 30, "Printer 2.", PrinterKinds, PrinterUses },
    { 200, 200, 110, 20, "Modem", ModemLink, ModemUses },
    { 193, 18, 100, 40, "Hard Disk", DiskPlatters, DiskMainframe },
    { 450, 15, 70, 77, "Tape Backing Store", TapeCheap, TapeReel },
};

// The two rows share a layout of three boxes at x 100, 282 and 500, with tops 50 and 190; both
// middle boxes are labelled PROCESSING but carry different paragraphs, so a hit is told apart by
// its rectangle, not by its label.
constexpr HotspotRow InformationHotspots[] = {
    { 100, 50, 100, 60, "INPUT", InputCollect, InputValidate },
    { 282, 50, 120, 60, "PROCESSING", ProcessingProgram, ProcessingCentral },
    { 500, 50, 100, 60, "OUTPUT", OutputForms, OutputNext },
    { 100, 190, 100, 60, "DATA", SurgeryRecord, SurgeryStored },
    { 282, 190, 120, 60, "PROCESSING", SurgeryCharts, SurgeryDelays },
    { 500, 190, 100, 60, "INFORMATION", InformationPayment, InformationReliable },
};

// The last three rows are 12 high, one line each, stacked 20 apart from top 260; the echo-back row
// passes an empty string as its second paragraph, as four of the validation rows do.
constexpr HotspotRow DataEntryHotspots[] = {
    { 85, 50, 205, 134, "Manual Input Workstation", KeyboardEntry, KeyboardChecks },
    { 84, 198, 201, 264, "Automated Bar Code Reader", BarcodeAllocated, BarcodeUnreadable },
    { 432, 123, 175, 67, "Mainframe Computer", StoreLinks, StorePrices },
    { 380, 260, 205, 12, "Visually double checking.", VisualCheck, VisualReadBack },
    { 380, 280, 180, 12, "Second operator input.", SecondOperator, SpellingCheck },
    { 380, 300, 250, 12, "Echo back before confirmation.", EchoPassword, "" },
};

// Rows stand 20 apart from top 40, one per line of the form's list; the sixth row's top, for
// example, is 40 + 5 × 20 = 140.
constexpr HotspotRow ValidationMethodHotspots[] = {
    { 480, 40, 181, 12, "Number of characters.", CharacterCount, "" },
    { 480, 60, 171, 12, "Format of characters.", CharacterFormat, "" },
    { 480, 80, 178, 12, "Range of data values.", ValueRange, "" },
    { 480, 100, 218, 12, "Consistency of information.", Consistency, "" },
    { 480, 120, 176, 12, "Size or length of data.", FileSize, FileCheckNumbers },
    // The form's list calls it "Date or number format.".
    { 480, 140, 98, 12, "Date format.", DateReadings, DateVerified },
};

// The three batch job rows share their texts and differ only in place and size.
constexpr HotspotRow BatchHotspots[] = {
    { 138, 75, 75, 86, "Mainframe Computer", BatchRun, BatchOvernight },
    { 275, 100, 54, 60, "Batch Job 1.", BatchExams, BatchPlanned },
    { 374, 100, 45, 50, "Batch Job 2.", BatchExams, BatchPlanned },
    { 476, 100, 61, 70, "Batch Job 3.", BatchExams, BatchPlanned },
};

// Users 1 to 4 stand in one column at x 400, 50 apart from top 40, so their 44-high boxes leave a
// gap of 6 between them.
constexpr HotspotRow InteractiveHotspots[] = {
    { 219, 89, 75, 86, "Central Interactive Processing", InteractiveShared, InteractivePolled },
    { 400, 40, 55, 44, "User 1.", InteractiveSlower, InteractiveBank },
    { 400, 90, 55, 44, "User 2.", InteractiveSlower, InteractiveBank },
    { 400, 140, 55, 44, "User 3.", InteractiveSlower, InteractiveBank },
    { 400, 190, 55, 44, "User 4.", InteractiveSlower, InteractiveBank },
};

// The user labels run clockwise round the centre box, so Users 4 to 6 appear along the bottom in
// the reverse of their row order.
constexpr HotspotRow RealTimeHotspots[] = {
    { 310, 115, 75, 86, "Central Real-time Processing", RealTimeInterrupts, RealTimeBraking },
    { 120, 50, 55, 44, "User 1.", RealTimeAlone, RealTimePriorities },
    { 320, 20, 55, 44, "User 2.", RealTimeAlone, RealTimePriorities },
    { 520, 50, 55, 44, "User 3.", RealTimeAlone, RealTimePriorities },
    { 120, 220, 55, 44, "User 6.", RealTimeAlone, RealTimePriorities },
    { 320, 250, 55, 44, "User 5.", RealTimeAlone, RealTimePriorities },
    { 520, 220, 55, 44, "User 4.", RealTimeAlone, RealTimePriorities },
};

// Users 1 to 4 and 5 to 7 are spaced 75 apart at top 120, with a step of 150 between User 4 and
// User 5; the central filing box sits below them at top 208.
constexpr HotspotRow DistributedHotspots[] = {
    { 65, 120, 55, 44, "User 1.", DistributedHistory, DistributedDepartments },
    { 140, 120, 55, 44, "User 2.", DistributedHistory, DistributedDepartments },
    { 215, 120, 55, 44, "User 3.", DistributedHistory, DistributedDepartments },
    { 290, 120, 55, 44, "User 4.", DistributedHistory, DistributedDepartments },
    { 440, 120, 55, 44, "User 5.", DistributedHistory, DistributedDepartments },
    { 515, 120, 55, 44, "User 6.", DistributedHistory, DistributedDepartments },
    { 590, 120, 55, 44, "User 7.", DistributedHistory, DistributedDepartments },
    { 336, 208, 117, 50, "Central filing system.", FilingDatabase, FilingCurrent },
};

} // namespace handlingtexts

// page is read only for sub-topic 5: (5, 2) gives the real-time table, while (5, 4), (6, 0) and
// (-1, 0) all give an empty span.
std::span<const HotspotRow> dataHandlingHotspots(int subTopic, int16_t page)
{
    using namespace handlingtexts;
    switch (subTopic) {
    case 0:
        return ManualOfficeHotspots;
    case 1:
        return InstallationHotspots;
    case 2:
        return InformationHotspots;
    case 3:
        return DataEntryHotspots;
    case 4:
        return ValidationMethodHotspots;
    case 5:
        // Pages 0 to 3 match the four processing methods in the order batch, interactive, real
        // time, distributed.
        switch (page) {
        case 0:
            return BatchHotspots;
        case 1:
            return InteractiveHotspots;
        case 2:
            return RealTimeHotspots;
        case 3:
            return DistributedHotspots;
        default:
            return {};
        }
    default:
        return {};
    }
}
