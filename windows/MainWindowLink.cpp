#include "windows/MainWindowLink.h"

namespace {
MainWindowLink* g_link = nullptr;
}

void setMainWindowLink(MainWindowLink* link)
{
    g_link = link;
}

MainWindowLink* mainWindowLink()
{
    return g_link;
}
