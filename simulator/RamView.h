#pragma once
// The memory view: 22 rows of address and content around the effective
// address, the effective address's row in light cyan.

// Draws on Shared.CurrentPicture. A failing statement is skipped and the
// view completes.
void DrawRamView();
