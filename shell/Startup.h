#pragma once
class QApplication;
// Starts the tutor (fonts, style, topic windows, main window) and runs the
// event loop. Returns the process exit code.
int runTutor(QApplication& app);
