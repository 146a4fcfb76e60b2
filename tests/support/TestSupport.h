#pragma once
// Shared test helpers: recorded message boxes, a fresh program state per test,
// and where to put files that people look at (PNG snapshots).

#include "platform/Runtime.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

struct RecordedMessage {
    QString text;
    int style = 0;
    QString title;
};

// Records every message box shown while it lives and answers `answer`. The
// innermost live recorder answers; with none, every box answers OK.
class MessageRecorder {
public:
    explicit MessageRecorder(int answer = vb::vbOK);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    const std::vector<RecordedMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }
    void setAnswer(int answer) { answer_ = answer; }
    // One box: recorded, answered.
    int record(const QString& text, int style, const QString& title);

private:
    std::vector<RecordedMessage> messages_;
    int answer_;
    MessageRecorder* outer_;
};

// The test run's surroundings, set by the test main: message boxes answered
// at once, the single-instance lock in a folder of the run's own.
void setUpTestRun();
void tearDownTestRun();

// Resets every registered process-wide hook and store (the windows, the shared
// state, the injectable services), so each test starts as a freshly started
// process would (before the main window); then restores the run's surroundings.
void resetProgramState();

// A fixture doing resetProgramState() before and after each test.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }
};

// Folder for files a person may want to look at (inside the build folder).
QString testOutputDir();
