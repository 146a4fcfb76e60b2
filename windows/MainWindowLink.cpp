/*
 * Keeps the installed main-window link in one file-level pointer, which a registered reset hook
 * sets back to nullptr.
 */
#include "windows/MainWindowLink.h"

#include "platform/ResetHooks.h"

namespace {
MainWindowLink* g_link = nullptr;
const vb::ResetRegistration kLinkReset("main-window link", [] { g_link = nullptr; });
}

void setMainWindowLink(MainWindowLink* link)
{
    g_link = link;
}

MainWindowLink* mainWindowLink()
{
    return g_link;
}
