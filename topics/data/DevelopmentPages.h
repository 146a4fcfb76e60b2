#pragma once
// The pages of the System Development window, each a straight procedure over
// rows of parts, drawn on the current picture at offset 0 and the window's
// scale. The paged ones draw the window's PageNumber and caption the page
// button with the page it shows next.

class SystemDevelopment;

// Click-over pages: they set the picture's tool tip.
void DrawSystemStages();
void DrawSystemFlowchart(SystemDevelopment& window);
void DrawFileManagement();
void DrawComputerSoftware();

// Pages without parts to press: the tool tip stays as the set-up left it.
void DrawProcessingStrategy(SystemDevelopment& window);
void DrawComputerHardware(SystemDevelopment& window);
