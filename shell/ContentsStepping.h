#pragma once
// Stepping back and forward through the contents from the main window's
// "<" and "Search   >" menus.

void SearchBack_Click();
void SearchForward_Click();
