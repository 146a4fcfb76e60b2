/*
 * Gives the next page for the paged Data Handling sub-topics, processing methods (5, last page 3)
 * and backup methods (6, last page 2), through pageAfter; every other sub-topic keeps its page.
 */
#include "topics/data/DataHandlingPaging.h"

#include "topics/data/PageStep.h"

namespace {

constexpr int ProcessingMethodsTopic = 5;
constexpr int BackupMethodsTopic = 6;
constexpr int16_t LastProcessingPage = 3;
constexpr int16_t LastBackupPage = 2;

} // namespace

int16_t nextDataHandlingPage(int subTopic, int16_t page)
{
    switch (subTopic) {
    case ProcessingMethodsTopic:
        return pageAfter(page, LastProcessingPage);
    case BackupMethodsTopic:
        return pageAfter(page, LastBackupPage);
    default:
        return page;
    }
}
