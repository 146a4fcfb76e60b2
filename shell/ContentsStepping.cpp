#include "shell/ContentsStepping.h"

void SearchBack_Click() {}
void SearchForward_Click() {}
