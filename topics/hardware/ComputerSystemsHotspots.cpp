/*
 * Maps each Computer Systems sub-topic to a table of pressable rectangles, each row holding a
 * caption and two explanation texts from ComputerSystemsHotspotTexts.
 * ComputerSystems::Picture1_MouseDown calls computerSystemsHotspots with the current sub-topic
 * number and NetworkType, then hands the rows and the press position to PressOnHotspots. Sub-topic
 * numbers follow the order of ComputerSystems::rows(): 0 hardware, 1 operating system, 2 local
 * area networks, 3 wide area network, 4 telephone system. The local-area-network picture has three
 * tables, chosen by NetworkType, which nextNetwork steps through 0, 1, 2 and back to 0.
 */
#include "topics/hardware/ComputerSystemsHotspots.h"

#include "topics/hardware/ComputerSystemsHotspotTexts.h"

// In the texts' namespace, so that the rows name their paragraphs plainly.
namespace systemtexts {

// Rectangles as passed: left, top, width, height (top and height before the scale).

constexpr HotspotRow HardwareConfigurationHotspots[] = {
    { 280, 15, 156, 50, "External Memory (Hard Disk)", DiskSizes, DiskTracks },
    { 300, 85, 115, 100, "Central Processing Unit (CPU)", ProcessorMovesData, ProcessorNeedsSystem },
    { 100, 110, 115, 50, "Input Devices", InputWays, InputConverted },
    { 500, 110, 115, 50, "Output Devices", OutputToPeople, OutputToMachines },
    { 300, 205, 122, 35, "Cache Memory", CacheFast, CacheIntermediate },
    { 300, 260, 121, 50, "Main Memory (RAM)", MainMemoryWords, MainMemoryCells },
};

// Five layers stacked from application programs down to hardware. Each is 50 high, with tops at
// 40, 100, 158, 217 and 280, so each ends before the next begins (40+50=90 < 100).
constexpr HotspotRow OperatingSystemHotspots[] = {
    { 240, 40, 232, 50, "Application Programs.", ApplicationsKinds, ApplicationsRequests },
    { 260, 100, 190, 50, "Utilities.", UtilitiesKinds, UtilitiesBackground },
    { 282, 158, 141, 50, "Operating System.", SystemSchedules, SystemChoice },
    { 252, 217, 196, 50, "Basic Input Output System.", BiosOrKernel, BiosBooting },
    { 270, 280, 161, 50, "Computer Hardware.", HardwarePhysical, HardwareErrors },
};

// Star layout: the server row first, then the top row of workstations (2, 3, 4 at top 10), then
// the bottom row (1 and 5 at top 190).
constexpr HotspotRow StarNetworkHotspots[] = {
    { 295, 160, 120, 100, "Central Server", StarServer, StarCableRuns },
    { 35, 10, 120, 100, "Work Station 2.", StarStation, NetworkCables },
    { 295, 10, 120, 100, "Work Station 3.", StarStation, NetworkCables },
    { 555, 10, 120, 100, "Work Station 4.", StarStation, NetworkCables },
    { 35, 190, 120, 100, "Work Station 1.", StarStation, NetworkCables },
    { 555, 190, 120, 100, "Work Station 5.", StarStation, NetworkCables },
};

// Bus layout, with eight rows, the most of the three network tables: the server and three
// workstations at top 10, then three workstations and the printer server at top 190.
constexpr HotspotRow BusNetworkHotspots[] = {
    { 55, 10, 120, 100, "File Server.", BusServer, BusLabels },
    { 220, 10, 120, 100, "Work Station 1.", BusStation, BusStationWork },
    { 385, 10, 120, 100, "Work Station 2.", BusStation, BusStationWork },
    { 550, 10, 120, 100, "Work Station 3.", BusStation, BusStationWork },
    { 15, 190, 120, 100, "Work Station 4.", BusStation, BusStationWork },
    { 155, 190, 120, 100, "Work Station 5.", BusStation, BusStationWork },
    { 570, 190, 120, 100, "Work Station 6.", BusStation, BusStationWork },
    { 295, 190, 120, 100, "Printer Server.", PrintServerJobs, PrintServerPaper },
};

// Ring layout: six workstations listed clockwise from the top left, with tops 35, 15, 35 along the
// upper side and 179, 195, 179 along the lower.
constexpr HotspotRow RingNetworkHotspots[] = {
    { 60, 35, 120, 100, "Work Station 1.", RingProcessing, RingTokens },
    { 295, 15, 120, 100, "Work Station 2.", RingProcessing, RingTokens },
    { 535, 35, 120, 100, "Work Station 3.", RingProcessing, RingTokens },
    { 535, 179, 120, 100, "Work Station 4.", RingProcessing, RingTokens },
    { 295, 195, 120, 100, "Work Station 5.", RingProcessing, RingTokens },
    { 60, 179, 120, 100, "Work Station 6.", RingProcessing, RingTokens },
};

// Three cities' local networks, each 180 by 120.
constexpr HotspotRow WideAreaNetworkHotspots[] = {
    { 31, 33, 180, 120, "Local Area Network London", LocalNetworkReach, WideNetworkLinks },
    { 493, 69, 180, 120, "Local Area Network Tokyo", LocalNetworkReach, WideNetworkLinks },
    { 243, 187, 180, 120, "Local Area Network New York", LocalNetworkReach, WideNetworkLinks },
};

// Telephone system, with 21 rows. Captions repeat for each drawn instance, so every exchange, home
// and business has its own rectangle while sharing one pair of texts.
constexpr HotspotRow TelephoneSystemHotspots[] = {
    { 129, 77, 45, 41, "Shared Telephone Exchange", SharedExchange, "" },
    { 549, 237, 45, 41, "Shared Telephone Exchange", SharedExchange, "" },
    { 41, 81, 35, 25, "Local Exchange", LocalExchangeHubs, LocalExchangeDigital },
    { 78, 23, 35, 25, "Local Exchange", LocalExchangeHubs, LocalExchangeDigital },
    { 194, 35, 35, 25, "Local Exchange", LocalExchangeHubs, LocalExchangeDigital },
    { 461, 241, 35, 25, "Local Exchange", LocalExchangeHubs, LocalExchangeDigital },
    { 498, 183, 35, 25, "Local Exchange", LocalExchangeHubs, LocalExchangeDigital },
    { 614, 195, 35, 25, "Local Exchange", LocalExchangeHubs, LocalExchangeDigital },
    { 243, 126, 184, 124, "Telephone Cable/Fibre Optic Network.", BackboneNetwork, OtherOperators },
    { 19, 17, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 139, 37, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 251, 7, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 42, 138, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 159, 147, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 439, 177, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 559, 197, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 671, 167, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 462, 298, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 579, 307, 30, 22, "Domestic Connection.", HomeLoop, HomeLastLink },
    { 233, 82, 42, 36, "Business Connection.", BusinessLinks, BusinessCost },
    { 653, 242, 42, 36, "Business Connection.", BusinessLinks, BusinessCost },
};

} // namespace systemtexts

// Returns a view of one static table, so the span stays valid after the call; each constexpr array
// converts to std::span, which takes its length from the array's extent. Example: subTopic 2 with
// networkType 1 gives the eight bus rows.
std::span<const HotspotRow> computerSystemsHotspots(int subTopic, int16_t networkType)
{
    using namespace systemtexts;
    switch (subTopic) {
    case 0:
        return HardwareConfigurationHotspots;
    case 1:
        return OperatingSystemHotspots;
    case 2:
        // Network types follow the NetworkType cycle: 0 star, 1 bus, 2 ring.
        if (networkType == 0)
            return StarNetworkHotspots;
        if (networkType == 1)
            return BusNetworkHotspots;
        if (networkType == 2)
            return RingNetworkHotspots;
        // Any other network type gets an empty span, with no rows.
        return {};
    case 3:
        return WideAreaNetworkHotspots;
    case 4:
        return TelephoneSystemHotspots;
    // Sub-topic numbers outside 0 to 4 also get an empty span.
    default:
        return {};
    }
}
