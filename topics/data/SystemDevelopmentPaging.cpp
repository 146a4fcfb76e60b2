#include "topics/data/SystemDevelopmentPaging.h"

int16_t nextDevelopmentPage(int subTopic, int16_t page)
{
    switch (subTopic) {
    case 1:
        return page < 1 ? 1 : 0;
    case 2:
        return page >= 3 ? 0 : int16_t(page + 1);
    case 4:
        return page >= 2 ? 0 : int16_t(page + 1);
    default:
        return page;
    }
}
