#pragma once
// The paragraphs that explain the parts of the Computer Systems pictures.
// A paragraph several parts share is one text here.

namespace systemtexts {

// Hardware configuration.
extern const char DiskSizes[], DiskTracks[];
extern const char ProcessorMovesData[], ProcessorNeedsSystem[];
extern const char InputWays[], InputConverted[];
extern const char OutputToPeople[], OutputToMachines[];
extern const char CacheFast[], CacheIntermediate[];
extern const char MainMemoryWords[], MainMemoryCells[];
// Operating system.
extern const char ApplicationsKinds[], ApplicationsRequests[];
extern const char UtilitiesKinds[], UtilitiesBackground[];
extern const char SystemSchedules[], SystemChoice[];
extern const char BiosOrKernel[], BiosBooting[];
extern const char HardwarePhysical[], HardwareErrors[];
// Local area networks.
extern const char StarServer[], StarCableRuns[];
extern const char StarStation[], NetworkCables[];
extern const char BusServer[], BusLabels[];
extern const char BusStation[], BusStationWork[];
extern const char PrintServerJobs[], PrintServerPaper[];
extern const char RingProcessing[], RingTokens[];
// Wide area network.
extern const char LocalNetworkReach[], WideNetworkLinks[];
// Telephone system.
extern const char SharedExchange[];
extern const char LocalExchangeHubs[], LocalExchangeDigital[];
extern const char BackboneNetwork[], OtherOperators[];
extern const char HomeLoop[], HomeLastLink[];
extern const char BusinessLinks[], BusinessCost[];

} // namespace systemtexts
