#include "topics/data/DataHandlingPaging.h"

namespace {

constexpr int ProcessingMethodsTopic = 5;
constexpr int BackupMethodsTopic = 6;
constexpr int16_t LastProcessingPage = 3;
constexpr int16_t LastBackupPage = 2;

int16_t stepPage(int16_t page, int16_t last)
{
    return page >= last ? int16_t(0) : int16_t(page + 1);
}

} // namespace

int16_t nextDataHandlingPage(int subTopic, int16_t page)
{
    switch (subTopic) {
    case ProcessingMethodsTopic:
        return stepPage(page, LastProcessingPage);
    case BackupMethodsTopic:
        return stepPage(page, LastBackupPage);
    default:
        return page;
    }
}
