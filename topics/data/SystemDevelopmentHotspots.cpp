/*
 * Maps each System Development picture to the rectangles a press can hit and the paragraphs each
 * rectangle explains. Five constexpr tables, one for each page that has hotspots, sit in
 * developmenttexts beside the texts they point to. systemDevelopmentHotspots picks a table by
 * sub-topic and page and returns it as a span over the static array.
 */
#include "topics/data/SystemDevelopmentHotspots.h"

#include "topics/data/SystemDevelopmentHotspotTexts.h"

// In the texts' namespace, so that the rows name their paragraphs plainly.
namespace developmenttexts {

// Rectangles as passed: left, top, width, height (top and height before the scale).

constexpr HotspotRow StagesHotspots[] = {
    { 285, 11, 133, 33, "Original Concept.", ConceptSource, ConceptBrief },
    { 282, 55, 137, 33, "Preliminary Study.", StudyNeed, StudyFeasibility },
    { 293, 99, 115, 33, "Investigation.", InvestigationScope, InvestigationBrief },
    { 290, 144, 122, 33, "System Design.", DesignScope, DesignTools },
    { 264, 190, 175, 33, "Software Development.", DevelopmentCode, DevelopmentModules },
    { 278, 236, 150, 33, "Application Testing.", TestingMethods, TestingParallel },
    { 288, 279, 124, 33, "Implementation.", ImplementationSignOff, ImplementationPeople },
    { 100, 56, 40, 249, "Monitoring and Review.", MonitoringFeedback, MonitoringManager },
};

// One row for each symbol on the symbols page, in the same column order as FlowchartSymbols in the
// drawing. For example, the computer process box is drawn at (70, 125), 60 by 25, and is hit by
// the rectangle 70..126 across and 125..148 down.
constexpr HotspotRow FlowchartSymbolHotspots[] = {
    { 72, 18, 52, 21, "start or end", TerminalSymbol, "" },
    { 68, 70, 45, 24, "input or output", InputOutputSymbol, "" },
    { 70, 125, 56, 23, "computer process", ComputerProcessSymbol, "" },
    { 69, 181, 62, 23, "manual process", ManualProcessSymbol, "" },
    { 76, 235, 47, 31, "decision", DecisionKinds, DecisionCascade },
    { 271, 22, 21, 14, "connector", ConnectorSymbol, "" },
    { 248, 72, 61, 39, "document", DocumentSymbol, "" },
    { 252, 151, 56, 24, "complex process", ComplexProcessSymbol, "" },
    { 267, 211, 24, 24, "sort process", SortSymbol, "" },
    { 253, 270, 58, 20, "manual input", ManualInputSymbol, ManualInputCost },
    { 425, 19, 62, 31, "communication link", CommunicationSymbol, "" },
    { 430, 81, 36, 36, "magnetic disk", DiskSymbol, "" },
    { 432, 153, 37, 27, "magnetic tape", TapeSymbol, TapeBackup },
    { 426, 213, 55, 33, "on line storage", OnlineStorageSymbol, "" },
    { 595, 39, 50, 40, "visual display", DisplaySymbol, "" },
    { 600, 119, 35, 24, "off page connector", OffPageSymbol, "" },
    { 608, 199, 24, 18, "off line storage", OfflineStorageSymbol, "" },
};

// Connector A and Display each appear twice, once for each drawn copy, with the same texts. The
// connector circles drawn at (220, 235) and (380, 35) are hit through the 14 by 12 rectangles at
// (213, 228) and (373, 28).
constexpr HotspotRow BookingExampleHotspots[] = {
    { 97, 14, 49, 20, "Start", BookingStart, "" },
    { 70, 60, 87, 50, "Input seats and performance?", BookingInput, BookingInputShown },
    { 63, 140, 116, 50, "Access database", BookingAccess, "" },
    { 86, 212, 58, 40, "Accept Booking", BookingAccept, BookingDecision },
    { 95, 283, 48, 22, "End", BookingEnd, "" },
    { 442, 10, 116, 48, "Process Credit Card Payment", BookingPayment, BookingPaymentAssumed },
    { 453, 82, 95, 43, "Confirm Booking", BookingConfirm, "" },
    { 448, 139, 112, 50, "Update database", BookingUpdate, BookingUpdateClash },
    { 454, 209, 86, 52, "Issue tickets", BookingIssue, "" },
    { 213, 228, 14, 12, "Connector A", BookingConnector, BookingConnectorJoined },
    { 373, 28, 14, 12, "Connector A", BookingConnector, BookingConnectorJoined },
    { 291, 143, 61, 51, "Database", BookingDatabase, "" },
    { 252, 64, 52, 45, "Display", BookingDisplay, "" },
    { 632, 84, 52, 45, "Display", BookingDisplay, "" },
    { 624, 209, 69, 41, "Print tickets", BookingPrint, "" },
};

// Only the disk and the tape respond on the file management page.
constexpr HotspotRow FileMediaHotspots[] = {
    { 133, 73, 130, 61, "Hard Disk Drive.", DiskFiles, DiskRisk },
    { 162, 180, 68, 82, "Magnetic Tape.", TapeSerial, TapeRecovery },
};

// The software tree, listed from the root down to the bottom row.
constexpr HotspotRow SoftwareHotspots[] = {
    { 301, 12, 113, 35, "Software.", SoftwarePrograms, SoftwareFirmware },
    { 98, 59, 115, 50, "Operating System.", SystemHousekeeping, SystemComplexity },
    { 470, 61, 113, 50, "Applications Software.", ApplicationTasks, "" },
    { 31, 140, 113, 50, "File Management.", FileManagerTasks, FileManagerViews },
    { 169, 140, 117, 50, "Utility Software.", UtilityTasks, UtilityExamples },
    { 373, 141, 109, 50, "Commercial Packages.", PackagesFirst, PackagesSuites },
    { 571, 141, 111, 50, "Bespoke Software.", BespokeMeaning, BespokeLastResort },
    { 429, 214, 114, 35, "Training.", TrainingInHouse, TrainingInduction },
    { 557, 218, 146, 35, "Customer Services.", ServicePackages, ServiceScreens },
    { 223, 280, 126, 35, "Word processor.", WordProcessing, "" },
    { 362, 281, 112, 35, "Database.", DatabaseRelated, "" },
    { 484, 282, 112, 35, "Spreadsheet.", SpreadsheetUse, SpreadsheetSharing },
};

} // namespace developmenttexts

std::span<const HotspotRow> systemDevelopmentHotspots(int subTopic, int16_t page)
{
    using namespace developmenttexts;
    // Sub-topics 2 and 4, the processing strategies and the hardware, have no hotspots on any page
    // and fall through to default.
    switch (subTopic) {
    case 0:
        // A plain array converts to a span over its static storage, so the returned span stays
        // valid after the call.
        return StagesHotspots;
    case 1:
        // The flowcharts have one table per page: page 0 is the symbols and page 1 is the booking
        // example. A page above 1 gets no table.
        if (page == 0)
            return FlowchartSymbolHotspots;
        if (page == 1)
            return BookingExampleHotspots;
        return {};
    case 3:
        return FileMediaHotspots;
    case 5:
        return SoftwareHotspots;
    default:
        return {};
    }
}
