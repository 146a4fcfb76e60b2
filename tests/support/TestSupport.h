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

// Records every message box shown while it lives and answers `answer`.
class MessageRecorder {
public:
    explicit MessageRecorder(int answer = vb::vbOK);
    ~MessageRecorder();
    const std::vector<RecordedMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }
    void setAnswer(int answer) { answer_ = answer; }

private:
    std::vector<RecordedMessage> messages_;
    int answer_;
};

// Resets the shared state, the windows and the injectable services, so each
// test starts as a freshly started process would (before the main window).
void resetProgramState();

// A fixture doing resetProgramState() before and after each test.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }
};

// Folder for files a person may want to look at (inside the build folder).
QString testOutputDir();
