#pragma once
class QApplication;
// Starts the tutor (fonts, then the main window, whose load does the rest of
// the start-up) and runs the event loop. Returns the process exit code; a
// second copy stops after its message with code 0.
int runTutor(QApplication& app);
