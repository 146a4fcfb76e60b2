#include "editors/Programming.h"

#include "editors/FormLayout.h"

#include "common/SharedState.h"
#include "editors/InputTextForm.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramFileCommands.h"
#include "editors/ProgramInputBox.h"
#include "editors/ProgramPrinting.h"
#include "editors/ProgramRun.h"
#include "editors/ProgramSamples.h"
#include "editors/ProgrammingButtons.h"
#include "editors/ProgrammingIcons.h"
#include "editors/ProgrammingNotes.h"
#include "frame/TopicFrame.h"
#include "platform/Runtime.h"
#include "platform/script/ScriptError.h"
#include "windows/MainWindowLink.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

namespace {

using formlayout::place;
using formlayout::px;

// Client size in twips; the window's frame around it comes to 14235 by 10665.
constexpr int ProgrammingFormWidth = 14115;
constexpr int ProgrammingFormHeight = 10155;

constexpr const char* ToolTips[]
    = { "Open", "Save As", "Print Program", "Print Run", "Cut", "Copy", "Paste", "Program", "Notes" };

const QString DesignProgramText = QStringLiteral("Programming Pane.\r\n");
const QString DesignRunText = QStringLiteral("Run Pane.\r\n");

// The sample texts: a program equal to one of them is no loss.
QStringList sampleCodes()
{
    QStringList samples;
    for (int k = 1; k <= ProgramSampleCount; ++k)
        samples.append(ProgramSample(k));
    return samples;
}

// A label shows a doubled ampersand of the example texts as one; ours does
// not, so the text it is given has single ones.
QString shownAmpersands(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return shown;
}

} // namespace

// Holds back the tutor's closing while a program runs: the program is asked to
// stop, and the tutor closes once the run has unwound.
class Programming::CloseGuard : public QObject {
public:
    explicit CloseGuard(Programming& owner)
        : owner_(owner)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && owner_.isRunning()) {
            event->ignore();
            owner_.closeTutorAfterRun_ = true;
            tutor_ = qobject_cast<QWidget*>(watched);
            owner_.RunButton_Click();
            return true;
        }
        if (event->type() == QEvent::Close && asking_) {
            // The window manager repeats its request while the question is
            // open (Qt lets a close through during a close): the answer to
            // the open question decides.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Close && owner_.isLoaded() && !granted_ && !tutorClosing(watched)) {
            // Quitting the tutor closes this window too: a changed program is
            // offered for saving first, and Cancel keeps the tutor open.
            bool mayClose = true;
            asking_ = true;
            vb::guardEvent([&] {
                mayClose = ProgramFileCommands::QueryUnload(
                    owner_.Program().Text(), owner_.LoadedText, sampleCodes(), owner_.form());
            });
            asking_ = false;
            if (!mayClose) {
                event->ignore();
                return true;
            }
            // The tutor now ends. Qt may hand this same close to the guard
            // again (seen after Alt+F4: the tutor's filters changed while the
            // question was open), and the unload it leads to is queued:
            // neither asks a second time.
            granted_ = true;
        }
        return QObject::eventFilter(watched, event);
    }

public:
    QPointer<QWidget> tutor_;

private:
    // Once the tutor's close is granted, a close asked again before it has
    // unloaded, or after, is the same close: not asked about twice.
    static bool tutorClosing(QObject* watched)
    {
        const vb::Window* tutor = vb::Windows::withFrame(qobject_cast<QWidget*>(watched));
        return !tutor || tutor->unloadPending();
    }

    bool asking_ = false;
    bool granted_ = false;

private:
    Programming& owner_;
};

// Esc during a run asks the program to stop, as STOP does.
class Programming::EscapeStops : public QObject {
public:
    EscapeStops(Programming& owner, QObject* parent)
        : QObject(parent)
        , owner_(owner)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && owner_.isRunning()
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            vb::guardEvent([this] { owner_.RunButton_Click(); });
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Programming& owner_;
};

Programming::Programming()
    : EditorWindow(QStringLiteral("Programming"), ProgrammingFormWidth, ProgrammingFormHeight)
{
}

Programming::~Programming() = default;

void Programming::createEditorControls(QWidget* form)
{
    Toolbar1_ = new QToolBar(form);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setIconSize(QSize(16, 16));
    place(Toolbar1_, 0, 0, ProgrammingFormWidth, 420);
    for (int button = 1; button <= 9; ++button) {
        const QString tip = QString::fromLatin1(ToolTips[button - 1]);
        QAction* action = Toolbar1_->addAction(programmingToolbarIcon(button), tip);
        action->setObjectName(QStringLiteral("Toolbar1Button%1").arg(button));
        action->setToolTip(tip);
        QObject::connect(action, &QAction::triggered, form,
            [this, button] { vb::guardEvent([this, button] { Toolbar1_ButtonClick(button); }); });
    }

    Combo1_ = new QComboBox(form);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setFont(QFont(QStringLiteral("Arial"), 9));
    place(Combo1_, 5280, 0, 4335, 360);

    const QFont buttonFont(QStringLiteral("Arial"), 8, QFont::Bold);
    StateMents_.clear();
    for (const StatementButtonSpec& spec : statementButtons()) {
        auto* button = new vb::CommandButton(form);
        const int16_t index = int16_t(spec.index);
        button->setObjectName(QStringLiteral("StateMents%1").arg(index));
        button->setCaption(QString::fromLatin1(spec.caption));
        button->setToolTip(QString::fromLatin1(spec.toolTip));
        button->setFont(buttonFont);
        button->setFocusPolicy(Qt::NoFocus);
        place(button, spec.left, spec.top, spec.width, ProgramButtonHeight);
        button->Click = [this, index] { vb::guardEvent([this, index] { StateMents_Click(index); }); };
        StateMents_.add(index, button);
    }
    Functions_.clear();
    for (const FunctionButtonSpec& spec : functionButtons()) {
        auto* button = new vb::CommandButton(form);
        const int16_t index = int16_t(spec.index);
        button->setObjectName(QStringLiteral("Functions%1").arg(index));
        button->setCaption(QString::fromLatin1(spec.caption));
        button->setToolTip(QString::fromLatin1(spec.toolTip));
        button->setFont(buttonFont);
        button->setFocusPolicy(Qt::NoFocus);
        place(button, spec.left, spec.top, spec.width, ProgramButtonHeight);
        button->Click = [this, index] { vb::guardEvent([this, index] { Functions_Click(index); }); };
        Functions_.add(index, button);
    }

    const QFont paneFont(QStringLiteral("Arial"), 9);
    Program_ = new ProgramPane(form);
    Program_->setObjectName(QStringLiteral("Program"));
    Program_->setFont(paneFont);
    Program_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Program_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Program_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(Program_, 1560, 480, 10695, 5295);
    Program_->keepLongRowsShaped();

    RunProg_ = new ProgramPane(form);
    RunProg_->setObjectName(QStringLiteral("RunProg"));
    RunProg_->keepLongRowsShaped();
    RunProg_->setFont(paneFont);
    RunProg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(RunProg_, 1560, 5880, 10695, 4125);

    ConvertProg_ = new ProgramPane(form);
    ConvertProg_->setObjectName(QStringLiteral("ConvertProg"));
    place(ConvertProg_, 1560, 5160, 10635, 405);
    ConvertProg_->hide();

    Label1_ = new vb::Label(form);
    Label1_->setObjectName(QStringLiteral("Label1"));
    QFont notesFont(QStringLiteral("Arial"));
    notesFont.setPointSizeF(11.25);
    Label1_->setFont(notesFont);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setMargin(8);
    Label1_->setAutoFillBackground(true);
    QPalette white = Label1_->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label1_->setPalette(white);
    Label1_->setCaption(QStringLiteral("Notes."));
    place(Label1_, 1560, 480, 10695, 9615);

    auto* entryLabel = new vb::Label(form);
    entryLabel->setObjectName(QStringLiteral("InputLabel"));
    place(entryLabel, 2280, 5040, 2295, 375);
    entryLabel->hide();
    entryLabel->Change = [this] { vb::guardEvent([this] { InputLabel_Change(0); }); };
    InputLabel_.clear();
    InputLabel_.add(0, entryLabel);

    RunButton_ = new vb::CommandButton(form);
    RunButton_->setObjectName(QStringLiteral("RunButton"));
    RunButton_->setCaption(QStringLiteral("RUN"));
    RunButton_->setToolTip(QStringLiteral("Executes the program."));
    RunButton_->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    RunButton_->setFocusPolicy(Qt::NoFocus);
    place(RunButton_, 120, 6240, 1305, 525);
    RunButton_->Click = [this] { vb::guardEvent([this] { RunButton_Click(); }); };

    SSPanel1_ = new vb::Panel3D(form);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    place(SSPanel1_, 120, 6840, 1335, 3255);
    SSPanel1_->setCaption(QStringLiteral("Apply the powerful features of the script language to your project."));
    SSPanel2_ = new vb::Panel3D(form);
    SSPanel2_->setObjectName(QStringLiteral("SSPanel2"));
    place(SSPanel2_, 12360, 7680, 1695, 2415);
    SSPanel2_->setCaption(QStringLiteral("BASIC Programming."));
    for (vb::Panel3D* panel : { SSPanel1_.data(), SSPanel2_.data() }) {
        panel->captionLabel()->setWordWrap(true);
        panel->captionLabel()->setAlignment(Qt::AlignCenter);
        panel->captionLabel()->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    }

    runner_ = std::make_unique<ProgramRunner>();
    runner_->setProgressHandler([this] { keepResponsive(); });
    runner_->setInputBoxHandler([this](const QString& prompt, const QString& title, const QString& defaultText) {
        return askInput(prompt, title, defaultText);
    });

    // Esc typed anywhere in the window during a run works as STOP.
    auto* escape = new EscapeStops(*this, form);
    for (QWidget* w : { form, static_cast<QWidget*>(Program_.data()), static_cast<QWidget*>(RunProg_.data()) })
        w->installEventFilter(escape);

    setCaption(QStringLiteral("BASIC Programming."));
}

void Programming::editorControlsDestroyed()
{
    StateMents_.clear();
    Functions_.clear();
    InputLabel_.clear();
    closeGuard_.reset();
    OutputObject().setSinks({}, {});
    runOutput_.clear();
    // Never while it runs: closing waits for the run to unwind.
    runner_.reset();
}

void Programming::Form_Load()
{
    fitFrame();
    ShowPanes();
    vb::skip([this] { ShowProgrammingNotes(); });
    Combo1().clear();
    Combo1().addItems(ProgramSampleList());
    Combo1().setCurrentIndex(0);
    QObject::connect(
        Combo1_, qOverload<int>(&QComboBox::activated), form(), [this] { vb::guardEvent([this] { Combo1_Click(); }); });
    Program().setTextValue(DesignProgramText);
    RunProg().setTextValue(DesignRunText);
    // Output gathers between the moments the window shows it: a program
    // printing fast costs one append per redraw, not one per value.
    OutputObject().setSinks([this](const QString& appended) { outputPrinted(appended); },
        [this] {
            runOutput_.clear();
            if (RunProg_)
                RunProg_->clear();
        });

    QWidget* tutor = form()->window();
    if (tutor && tutor != form()) {
        closeGuard_ = std::make_unique<CloseGuard>(*this);
        tutor->installEventFilter(closeGuard_.get());
    }
}

void Programming::Form_Activate()
{
    EditorWindow::Form_Activate();
    if (MainWindowLink* main = mainWindowLink()) {
        vb::skip([&] {
            // Centred; a main window smaller than the window shows its top left corner.
            setTop(std::max(0, (main->mainHeight() - Height()) / 2));
            setLeft(std::max(0, (main->mainWidth() - Width()) / 2));
        });
    }
}

void Programming::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)unloadMode;
    if (running_) {
        // The engine must not go while the program runs: stop it, close later.
        cancel = 1;
        closeAfterRun_ = true;
        RunButton_Click();
        return;
    }
    if (!ProgramFileCommands::QueryUnload(Program().Text(), LoadedText, sampleCodes(), form())) {
        cancel = 1;
        return;
    }
    vb::skip(HideToolbarButtons);
}

void Programming::Proc_1()
{
    Show();
    ZOrder();
}

void Programming::Combo1_Click()
{
    if (running_)
        return;
    const int k = Combo1().currentIndex();
    if (k <= 0)
        return;
    ShowPanes();
    int cancel = 0;
    ConfirmSave(cancel);
    if (cancel != 0)
        return; // the student keeps the program
    Program().setTextValue(ProgramSample(k));
}

void Programming::ConfirmSave(int& Cancel)
{
    if (!ProgramFileCommands::ConfirmSave(Program().Text(), sampleCodes(), form()))
        Cancel = -1;
}

void Programming::OpenProgram()
{
    ShowPanes();
    const std::optional<QString> program
        = ProgramFileCommands::OpenProgram(Program().Text(), LoadedText, sampleCodes(), form());
    if (!program)
        return;
    Program().setTextValue(*program);
    // As the pane reads it back: a file with bare LF or CR line breaks is
    // unchanged until the student edits it.
    LoadedText = Program().Text();
}

void Programming::SaveProgramAs()
{
    ProgramFileCommands::SaveProgram(Program().Text(), form());
}

void Programming::PrintProgram()
{
    ProgramPrinting::PrintPane(0, Caption(), Program().Text(), RunProg().Text());
}

void Programming::PrintRun()
{
    ProgramPrinting::PrintPane(-1, Caption(), Program().Text(), RunProg().Text());
}

void Programming::StateMents_Click(int16_t Index)
{
    const StatementButtonSpec* spec = statementButton(Index);
    if (running_ || !spec)
        return;
    StatementIndex = Index;
    // The label's change inserts: emptied first, the same text inserts again.
    setCaptionQuietly((*InputLabel())(0), QString());
    if (spec->skeleton)
        (*InputLabel())(0).setCaption(QString::fromLatin1(spec->keyword));
    else
        OpenTextInput(QString::fromLatin1(spec->keyword), QString::fromLatin1(spec->example));
}

void Programming::OpenTextInput(const QString& keyword, const QString& example)
{
    InputTextForm& entry = InputTextForm::instance();
    vb::skip([&] { entry.Show(); });
    vb::skip([&] { entry.InputValue().setTextValue(QString()); });
    vb::skip([&] { entry.InputValue().setFocus(); });
    vb::skip([&] { entry.Input_Value_Box().setCaption(keyword); });
    vb::skip([&] { entry.Message().setCaption(QStringLiteral("EXAMPLE : ") + shownAmpersands(example)); });
    vb::skip([&] {
        entry.InputValue().setTextValue(keyword + QStringLiteral(" "));
        entry.InputValue().setCursorPosition(int(entry.InputValue().Text().size()));
    });
    vb::skip([&] { entry.Label1().setCaption(entryNote()); });
}

void Programming::InputLabel_Change(int index)
{
    // A line arriving during a run is dropped: the panes stay as the run left them.
    if (running_ || index != 0)
        return;
    const QString caption = (*InputLabel())(0).Caption();
    if (caption.isEmpty())
        return; // emptied, not entered
    const QString line = caption.trimmed();
    const StatementButtonSpec* spec = statementButton(StatementIndex);
    if (spec && spec->skeleton)
        InsertProgramText(QString::fromLatin1(spec->skeleton));
    else if (appendsBlock(StatementIndex))
        Program().append(appendedBlock(StatementIndex, line));
    else if (!line.isEmpty())
        Program().insertLineAt(Program().SelStart(), line); // a statement never runs into its neighbours
}

void Programming::Functions_Click(int16_t Index)
{
    if (const FunctionButtonSpec* spec = functionButton(Index))
        InsertProgramText(QString::fromLatin1(spec->inserted));
}

void Programming::InsertProgramText(const QString& Text)
{
    if (running_ || Text.isEmpty())
        return;
    Program().insertAt(Program().SelStart(), Text);
}

void Programming::CutSelection()
{
    if (running_)
        return;
    ClipText = Program().SelText();
    QGuiApplication::clipboard()->setText(ClipText);
    Program().removeSelection();
}

void Programming::CopySelection()
{
    ClipText = Program().SelText();
    QGuiApplication::clipboard()->setText(ClipText);
}

void Programming::PasteClipText()
{
    InsertProgramText(ClipText);
}

void Programming::ShowPanes()
{
    Label1().hide();
    Program().show();
    RunProg().show();
}

void Programming::showNotesPage()
{
    Label1().show();
    Label1().raise();
    Program().hide();
    RunProg().hide();
}

void Programming::ShowProgrammingNotes()
{
    vb::skip([this] { Shared.CurrentForm = this; });
    const QStringList notes = programmingNotes();
    vb::skip([&] {
        Shared.TheoryText1 = notes.value(0);
        Shared.TheoryText2 = notes.value(1);
        Shared.TheoryText3 = notes.value(2);
        Shared.TheoryText4 = notes.value(3);
    });
    vb::skip([this] { Label1().setCaption(programmingNotesPage()); });
}

void Programming::Toolbar1_ButtonClick(int Button)
{
    if (running_)
        return;
    switch (Button) {
    case 1:
        OpenProgram();
        break;
    case 2:
        SaveProgramAs();
        break;
    case 3:
        PrintProgram();
        break;
    case 4:
        PrintRun();
        break;
    case 5:
        CutSelection();
        break;
    case 6:
        CopySelection();
        break;
    case 7:
        PasteClipText();
        break;
    case 8:
        ShowPanes();
        break;
    case 9:
        showNotesPage();
        break;
    default:
        break;
    }
}

bool Programming::isRunning() const
{
    return running_;
}

ProgramRunner& Programming::runner()
{
    form();
    return *runner_;
}

vb::ScriptControl& Programming::ScriptControl1()
{
    return runner().engine();
}

void Programming::RunButton_Click()
{
    if (running_) {
        stopClicked_ = true;
        runner_->requestStop();
        cancelProgramInput();
        return;
    }
    stopClicked_ = false;
    runProgram();
}

void Programming::runProgram()
{
    const QString text = Program().Text();
    setRunning(true);
    const std::optional<ProgramErrorReport> report = runner_->run(text);
    flushOutput();
    // Whatever happened meanwhile, the controls are only touched while they exist.
    if (isLoaded()) {
        // The translation of a long program takes the pane a while: the
        // window answers meanwhile, and STOP leaves the rest out.
        ConvertProg().setTextInSlices(
            runner_->convertedProgram(), RunOutputFeed::sliceRows, RunOutputFeed::sliceCharacters, [this] {
                answerEvents();
                return !stopClicked_ && isLoaded();
            });
    }
    if (isLoaded())
        setRunning(false);
    running_ = false;
    // A program stopped because its window or the tutor is closing needs no report.
    if (report && !closeAfterRun_ && !closeTutorAfterRun_)
        vb::MsgBox(report->text, vb::vbOKOnly, report->title);
    closeAfterRun();
}

void Programming::outputPrinted(const QString& printed)
{
    // A program that prints faster than the pane takes it waits for the pane,
    // and the window answers between the slices. A long text goes in a
    // slice's worth at a time (never between CR and LF), so that what waits
    // stays small and its memory is used again.
    const QStringView text(printed);
    runOutput_.beginStatement();
    qsizetype from = 0;
    while (from < text.size()) {
        stopIfAsked();
        qsizetype count = std::min(RunOutputFeed::sliceCharacters, text.size() - from);
        if (text.at(from + count - 1) == QLatin1Char('\r') && from + count < text.size()
            && text.at(from + count) == QLatin1Char('\n'))
            ++count;
        runOutput_.add(text.mid(from, count));
        from += count;
        while (runOutput_.backlogged()) {
            answerEvents();
            stopIfAsked();
        }
    }
}

void Programming::stopIfAsked()
{
    // STOP ends the run inside the printing statement, on its row: what the
    // statement printed and the pane does not show yet is dropped rather than
    // fed to the pane first. What finished statements printed is shown.
    if (runner_ && runner_->stopRequested()) {
        runOutput_.dropUnfinishedStatement();
        throw vb::ScriptException(vb::ScriptErrorNumber::StoppedByUser);
    }
}

void Programming::showOutputSlice()
{
    const QString slice = runOutput_.takeSlice();
    if (!slice.isEmpty() && RunProg_)
        RunProg_->append(slice);
}

void Programming::flushOutput()
{
    while (!runOutput_.isEmpty())
        showOutputSlice();
}

void Programming::keepResponsive()
{
    // Often enough for STOP to answer at once, seldom enough to cost the run little.
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < 15)
        return;
    answerEvents();
}

void Programming::answerEvents()
{
    showOutputSlice();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceEvents_.start();
}

QString Programming::askInput(const QString& prompt, const QString& title, const QString& defaultText)
{
    flushOutput();
    const ProgramInputAnswer answer = askProgramInput(prompt, title, defaultText);
    if (answer.stop && runner_)
        runner_->requestStop();
    return answer.text;
}

void Programming::setRunning(bool running)
{
    running_ = running;
    RunButton().setCaption(running ? QStringLiteral("STOP") : QStringLiteral("RUN"));
    Combo1().setEnabled(!running);
    Toolbar1().setEnabled(!running);
    for (int i : StateMents().indexes())
        StateMents()(i).setEnabled(!running);
    for (int i : Functions().indexes())
        Functions()(i).setEnabled(!running);
    Program().setReadOnlyRepaintingCaretRow(running);
    RunProg().setReadOnlyRepaintingCaretRow(running);
    // What a run prints is no typing of the student's to undo: a step for
    // every row grew a list of hundreds of thousands, and moving it as it
    // grew held the window for a fifth of a second.
    RunProg().document()->setUndoRedoEnabled(!running);
}

void Programming::closeAfterRun()
{
    if (closeTutorAfterRun_) {
        closeTutorAfterRun_ = false;
        closeAfterRun_ = false;
        if (closeGuard_ && closeGuard_->tutor_) {
            // Closed from the event loop, once this handler has returned.
            QPointer<QWidget> tutor = closeGuard_->tutor_;
            QTimer::singleShot(0, tutor, [tutor] {
                if (tutor)
                    tutor->close();
            });
        }
        return;
    }
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        // From the event loop: the button whose click ran the program goes with the window.
        if (isLoaded())
            QTimer::singleShot(0, form(), [this] { Unload(); });
    }
}

void Programming::setCaptionQuietly(vb::Label& label, const QString& caption)
{
    label.QLabel::setText(caption);
}
