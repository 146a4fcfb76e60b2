#pragma once
// The BASIC programming window: the program pane, where the student types a
// program or builds it with the statement and function buttons, the run pane
// that receives its output, a list of sample programs, and "RUN", which
// translates and runs the program in the window's own script engine.
//
// A run keeps the tutor responsive: "RUN" becomes "STOP" (Esc as well), and
// everything that would start another run or change the panes waits until the
// program has ended. Closing the window (or the tutor) during a run stops the
// program first and closes once it has unwound.
//
// The window makes itself CurrentForm but offers no topic toolbar. Closing it
// discards the script engine with the program's variables; ClipText and the
// program loaded last live on.

#include "common/TopicWindow.h"
#include "editors/EditorWindow.h"
#include "platform/Controls.h"

#include "editors/ProgramPane.h"
#include "editors/RunOutputFeed.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QToolBar>
#include <memory>

class ProgramRunner;

class Programming : public EditorWindow<TopicWindow> {
public:
    Programming();
    ~Programming() override;
    static Programming& instance() { return vb::Windows::get<Programming>(); }

    // No sub-topics and no toolbar mask of its own.
    int TopicSlot() const override { return 0; }
    void Proc_1() override;
    void results() override { }
    bool isToolWindow() const override { return true; }
    bool hasTheoryButton() const override { return false; }

    // Controls (reaching one loads the window).
    ProgramPane& Program() { return *loaded(Program_); }
    ProgramPane& RunProg() { return *loaded(RunProg_); }
    ProgramPane& ConvertProg() { return *loaded(ConvertProg_); }
    vb::Label& Label1() { return *loaded(Label1_); }
    // The hidden label (index 0) through which a finished program line
    // arrives; a new caption runs InputLabel_Change at once.
    vb::ControlArray<vb::Label>* InputLabel() override { return &loaded(InputLabel_); }
    vb::CommandButton& RunButton() { return *loaded(RunButton_); }
    vb::Panel3D* SSPanel1() override { return loaded(SSPanel1_).data(); }
    vb::Panel3D& SSPanel2() { return *loaded(SSPanel2_); }
    QComboBox& Combo1() { return *loaded(Combo1_); }
    QToolBar& Toolbar1() { return *loaded(Toolbar1_); }
    vb::ControlArray<vb::CommandButton>& StateMents() { return loaded(StateMents_); }
    vb::ControlArray<vb::CommandButton>& Functions() { return loaded(Functions_); }

    void Combo1_Click();
    void StateMents_Click(int16_t Index);
    void Functions_Click(int16_t Index);
    void InputLabel_Change(int index) override;
    // 1 Open, 2 Save As, 3 Print Program, 4 Print Run, 5 Cut, 6 Copy,
    // 7 Paste, 8 Program, 9 Notes.
    void Toolbar1_ButtonClick(int Button);
    // "RUN" translates and runs the program; during a run ("STOP") it asks
    // the program to stop.
    void RunButton_Click();

    // The file and printer commands (toolbar 1 to 4) and the offer to save.
    void OpenProgram();
    void SaveProgramAs();
    void PrintProgram();
    void PrintRun();
    // Offers to save a changed program; Cancel becomes -1 when the program
    // is to be kept (Cancel, or a Yes whose save did not happen).
    void ConfirmSave(int& Cancel);

    void InsertProgramText(const QString& Text);
    void CutSelection();
    void CopySelection();
    void PasteClipText();
    void ShowPanes();
    void ShowProgrammingNotes();

    bool isRunning() const;
    // The runner that holds the window's script engine while it is loaded.
    ProgramRunner& runner();
    // The window's script engine is the runner's.
    vb::ScriptControl& ScriptControl1();

    // The window's own variables.
    int16_t StatementIndex = 0;
    QString ClipText;
    QString LoadedText;

protected:
    void createEditorControls(QWidget* form) override;
    void editorControlsDestroyed() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void OpenTextInput(const QString& keyword, const QString& example);
    void showNotesPage();
    void setRunning(bool running);
    void runProgram();
    void keepResponsive();
    void answerEvents();
    void outputPrinted(const QString& printed);
    void stopIfAsked(); // raises the stop inside a printing statement once STOP was asked for
    void showOutputSlice();
    void flushOutput();
    QString askInput(const QString& prompt, const QString& title, const QString& defaultText);
    void closeAfterRun();
    void setCaptionQuietly(vb::Label& label, const QString& caption);

    QPointer<QToolBar> Toolbar1_;
    QPointer<QComboBox> Combo1_;
    QPointer<ProgramPane> Program_, RunProg_, ConvertProg_;
    QPointer<vb::Label> Label1_;
    vb::ControlArray<vb::Label> InputLabel_;
    QPointer<vb::CommandButton> RunButton_;
    QPointer<vb::Panel3D> SSPanel1_, SSPanel2_;
    vb::ControlArray<vb::CommandButton> StateMents_, Functions_;

    class CloseGuard;
    class EscapeStops;
    std::unique_ptr<CloseGuard> closeGuard_;
    std::unique_ptr<ProgramRunner> runner_;
    RunOutputFeed runOutput_;
    QElapsedTimer sinceEvents_;
    bool running_ = false;
    bool stopClicked_ = false; // during this run
    bool closeAfterRun_ = false;
    bool closeTutorAfterRun_ = false;
};
