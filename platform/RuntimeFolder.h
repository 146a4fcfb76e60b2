#pragma once
// The user's runtime folder, found without asking Qt: Qt warns on the console
// when the session has none (and looks there itself as the application starts).

#include <QString>

namespace vb {

// XDG_RUNTIME_DIR when the session names one; else a folder of the user's own
// under the temporary folder, made owner-only. Empty when that folder is not
// safe to use (someone else's, or a link).
QString runtimeFolder();

// Before the application object exists: a session without a runtime folder is
// given the private one, so that Qt's start-up finds it instead of warning.
void provideRuntimeFolder();

} // namespace vb
