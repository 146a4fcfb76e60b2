#pragma once
// Every warning, critical or fatal message during a test fails that test: a
// fault that the program caught and only logged (an event handler's
// unexpected error, a Qt misuse warning) still shows. The few lines Qt prints
// about the test machine itself are listed in MessageCheck.cpp and pass.

#include <QString>

// Installs the message handler and the check after every test (test main).
void installMessageCheck();

// Messages recorded outside any test (after the last one); printed and
// cleared. True when there were none.
bool noMessagesLeft();

// A message a test provokes on purpose: while it lives, messages starting
// with its text are expected rather than failures, and the test fails when
// none came.
class ExpectedMessage {
public:
    explicit ExpectedMessage(QString start);
    ~ExpectedMessage();
    ExpectedMessage(const ExpectedMessage&) = delete;
    ExpectedMessage& operator=(const ExpectedMessage&) = delete;

private:
    QString start_;
};
