#pragma once
// The pictures of the Data Handling window, each a straight procedure over
// rows of parts, drawn on the current picture at offset 0 and the window's
// scale. The paged ones draw the window's PageNumber and caption the page
// button with the page it shows next.

class DataHandling;

// Click-over pictures: they set the picture's tool tip.
void DrawManualDataHandling();
void DrawComputerDataHandling();
void DrawDataAndInformation();
// Starts the scanner's timer.
void DrawDataEntryVerification(DataHandling& window);
void DrawProcessingMethods(DataHandling& window);

// The order form: places the fields and the message line, then draws.
void DrawDataValidationForm(DataHandling& window);

// The backup pages keep the tool tip the set-up cleared.
void DrawBackupMethods(DataHandling& window);
