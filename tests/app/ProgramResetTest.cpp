// The test reset against every hook the program registers: each is moved away
// from its start, and resetProgramState() must bring every one back. A hook
// whose registration line went missing (or a new hook without a case here)
// fails the name check.
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/EvaluationWatch.h"
#include "editors/GraphPlotWatch.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramFile.h"
#include "editors/ProgramInputBox.h"
#include "frame/RangeCheck.h"
#include "frame/TopicTemplate.h"
#include "platform/FileDialogs.h"
#include "platform/Printer.h"
#include "platform/ResetHooks.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"
#include "platform/Window.h"
#include "shell/BrelmarkTreeIndex.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"
#include "windows/MainWindowLink.h"

#include <QLockFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

namespace TEST_FILE {

namespace {

// Stands in as the main-window link for the "main-window link" case; every query answers zero or
// null and docking does nothing, so setting it changes only which link mainWindowLink() returns.
struct FakeMainWindow : MainWindowLink {
    int mainWidth() override { return 0; }
    int mainHeight() override { return 0; }
    QAction* toolbarButton(int) override { return nullptr; }
    QWidget* mainWidget() override { return nullptr; }
    void dockSponsorWindow() override { }
};

// One reset hook under test. Its name must equal the name the hook registers under
// vb::resetNames(). The change lambda moves the hook away from its start, and atStart reports
// whether it is back there. The reset test needs atStart true before the change, false after it,
// and true again after resetProgramState().
struct HookCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

class ProgramResetTest : public ProgramTest {
protected:
    std::vector<double> firstRandomNumbers() { return { vb::Rnd(), vb::Rnd(), vb::Rnd() }; }

    // These are fixture members because the lambdas in cases() capture this. The folder, MDI area,
    // fake main window and PDF path must outlive each change, since a hook set by a change keeps
    // pointing at them until the next reset.
    QTemporaryDir folder;
    QMdiArea area;
    FakeMainWindow main;
    bool openerCalled = false;
    // Filled once by the reset test before its first reset. It stays empty in the name check,
    // which never calls atStart.
    std::vector<double> startSequence;
    // Declared after folder, so folder is already built when this initializer asks it for a path.
    const QString pdf = folder.filePath(QStringLiteral("reset.pdf"));

    // Builds a fresh list on every call. Each lambda capturing this refers to the fixture of the
    // test that called it.
    std::vector<HookCase> cases()
    {
        return {
            { "windows", [] { InputForm::instance().Load(); }, [] { return !vb::Windows::exists<InputForm>(); } },
            { "message-box responder",
                [] { vb::setMessageBoxResponder([](const QString&, int, const QString&) { return int(vb::vbNo); }); },
                [] { return vb::MsgBox(QStringLiteral("?"), vb::vbYesNo) == vb::vbOK; } },
            { "clock", [] { vb::setClock([] { return -5.0; }); }, [] { return vb::secondsSinceMidnight() >= 0; } },
            { "date and time clock", [] { vb::setDateTimeClock([] { return QDateTime(QDate(1999, 1, 1), QTime()); }); },
                [] { return vb::Now().date().year() != 1999; } },
            { "file dialogs",
                [this] {
                    vb::setFileDialogStandIn([this](const vb::FileDialogRequest&) { return folder.path(); });
                    vb::chooseFileToOpen(nullptr, QStringLiteral("All|*"), QString());
                },
                [] { return vb::lastChosenFolder().isEmpty(); } },
            { "program-file write step",
                [this] {
                    // With a write step answering -1, the write in the change must return a
                    // non-empty result. atStart writes the same file again and takes an empty
                    // result as the start state, which needs the default step back.
                    ProgramFile::setWriteStep([](QIODevice&, const QByteArray&) { return qint64(-1); });
                    ProgramFile::write(folder.filePath(QStringLiteral("reset.QLM")), "x");
                },
                [this] { return ProgramFile::write(folder.filePath(QStringLiteral("reset.QLM")), "x").isEmpty(); } },
            { "random source", [] { vb::setRandomSource([] { return 0.5; }); },
                [this] { return firstRandomNumbers() == startSequence; } },
            { "hourglass", [] { vb::setHourglass(true); }, [] { return !vb::hourglassShown(); } },
            { "MDI area", [this] { vb::Window::setMdiArea(&area); }, [] { return vb::Window::mdiArea() == nullptr; } },
            { "registered windows",
                [] {
                    // The registered factory is never called; the case only looks up whether
                    // "Stray" is still registered.
                    vb::registerWindow(QStringLiteral("Stray"), []() -> vb::Window& { return InputForm::instance(); });
                },
                [] { return vb::registeredWindow(QStringLiteral("Stray")) == nullptr; } },
            { "printer",
                [this] {
                    vb::Printer::setPdfOutput(pdf);
                    vb::Printer::instance().StartDoc();
                    vb::Printer::setDialogStandIn([] { return false; });
                },
                [this] {
                    if (!vb::Printer::pdfOutput().isEmpty() || vb::Printer::instance().documentOpen())
                        return false;
                    // Without the stand-in, a PDF output starts without asking.
                    vb::Printer::setPdfOutput(pdf);
                    const bool started = vb::Printer::instance().StartDoc();
                    // Killing the probe document and clearing the output leave the printer closed
                    // and without output. A repeated atStart call, or the next case, therefore
                    // starts from the same place.
                    vb::Printer::instance().KillDoc();
                    vb::Printer::setPdfOutput({});
                    return started;
                } },
            { "single-instance lock",
                [this] {
                    vb::SingleInstance::setLockFolder(folder.path());
                    // Asking whether another copy runs makes the program use the lock path inside
                    // the temporary folder.
                    vb::SingleInstance::anotherCopyRunning();
                },
                [this] {
                    QLockFile lock(folder.filePath(QStringLiteral("brelmark-v10.lock")));
                    // tryLock(0) gives up at once, so it fails while the program still holds the
                    // lock on that file. atStart therefore needs the lock path moved out of the
                    // folder and the file free.
                    return !vb::SingleInstance::lockFilePath().startsWith(folder.path()) && lock.tryLock(0);
                } },
            { "shared state", [] { Shared.DrawOffsetX = 7; }, [] { return Shared.DrawOffsetX == 0; } },
            { "registered topic windows",
                [] {
                    // The factory would throw std::logic_error if called, so only the registration
                    // is tested, never the window itself.
                    registerTopicWindow(
                        QStringLiteral("Stray"), []() -> TopicWindow& { throw std::logic_error("never opened"); });
                },
                [] { return !registeredTopicWindows().contains(QStringLiteral("Stray")); } },
            { "main-window link", [this] { setMainWindowLink(&main); }, [] { return mainWindowLink() == nullptr; } },
            { "input-kind reader", [] { setInputKindReader([] { return QStringLiteral("Stray"); }); },
                [] { return currentInputKind() != QStringLiteral("Stray"); } },
            { "equation-editor opener",
                [this] { TopicTemplate::setEquationEditorOpener([this] { openerCalled = true; }); },
                [this] {
                    openerCalled = false;
                    TopicTemplate::showEquationEditor();
                    return !openerCalled;
                } },
            { "algebra-editor opener",
                [this] { TopicTemplate::setAlgebraEditorOpener([this] { openerCalled = true; }); },
                [this] {
                    openerCalled = false;
                    TopicTemplate::showAlgebraEditor();
                    return !openerCalled;
                } },
            { "program input responder",
                [] { setProgramInputResponder([](const QString&) { return ProgramInputAnswer {}; }); },
                [] { return !programInputResponderSet(); } },
            { "program output", [] { OutputObject().setOutputLimit(5); },
                [] {
                    // With the limit of 5 set by the change, showing the six characters of
                    // "123456" throws vb::VbError and atStart reads false. After a reset, the same
                    // text must show without throwing.
                    OutputObject().beginRun();
                    try {
                        OutputObject().Show(vb::ScriptValue::fromText(QStringLiteral("123456")));
                        return true;
                    } catch (const vb::VbError&) {
                        return false;
                    }
                } },
            { "evaluation watch", [] { EvaluationWatch::setClock([] { return qint64(1'000'000); }); },
                [] {
                    GraphPlotWatch watch; // the clock far past its budget
                    return watch.carryOn();
                } },
            { "graph plot watch", [] { GraphPlotWatch::setBudgetMs(0); },
                [] {
                    // A fresh watch must still carry on at the start. With a budget of 0 ms set by
                    // the change, it must not.
                    GraphPlotWatch watch;
                    return watch.carryOn();
                } },
            { "search-file folder", [this] { BrelmarkTreeIndex::setSearchFileFolder(folder.path()); },
                [this] { return !BrelmarkTreeIndex::searchFilePath().startsWith(folder.path()); } },
        };
    }
};

// Both lists are sorted, so order does not matter but missing and duplicate names do. A hook
// registered without a case, or a case without a hook, makes the vectors differ.
TEST_F(ProgramResetTest, EveryRegisteredHookHasACase)
{
    std::vector<std::string> registered;
    for (const char* name : vb::resetNames())
        registered.push_back(name);
    std::vector<std::string> covered;
    for (const HookCase& c : cases())
        covered.push_back(c.name);
    std::sort(registered.begin(), registered.end());
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(registered, covered);
}

TEST_F(ProgramResetTest, ResetBringsEveryHookBackToItsStart)
{
    // The first three numbers drawn before any reset become the reference. The random-source case
    // needs each reset to bring the source back so those same three numbers come again.
    startSequence = firstRandomNumbers();
    resetProgramState();
    // Every case begins right after a reset, so its first check does not depend on what earlier
    // cases changed. ASSERT stops the loop at a hook that is not at its start, while the EXPECTs
    // let the remaining cases run.
    for (const HookCase& c : cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.atStart()) << "before the change";
        c.change();
        // Checking that the change took guards against an atStart that would be true whatever the
        // state.
        EXPECT_FALSE(c.atStart()) << "the change took";
        resetProgramState();
        EXPECT_TRUE(c.atStart());
    }
}

} // namespace

} // namespace TEST_FILE
