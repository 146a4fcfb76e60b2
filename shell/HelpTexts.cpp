#include "shell/HelpTexts.h"

void InfoSubMenu_Click(int16_t Index) { (void)Index; }
void ShowAcknowledgement() {}
