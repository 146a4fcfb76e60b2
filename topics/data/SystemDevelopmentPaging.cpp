/*
 * Steps the page of the paged sub-topics and leaves the wrap of the longer cycles to pageAfter,
 * which is given the last page number.
 */
#include "topics/data/SystemDevelopmentPaging.h"

#include "topics/data/PageStep.h"

int16_t nextDevelopmentPage(int subTopic, int16_t page)
{
    switch (subTopic) {
    case 1:
        // Any page from 1 up goes back to 0, and any page below 1 goes to 1.
        return page < 1 ? 1 : 0;
    case 2:
        return pageAfter(page, 3);
    case 4:
        return pageAfter(page, 2);
    default:
        return page;
    }
}
