/*
 * Holds the toolbar command handler, whose body takes the button index and returns.
 */
#include "common/ToolbarActions.h"

void ToolbarButtonAction(int16_t& Index) { (void)Index; }
