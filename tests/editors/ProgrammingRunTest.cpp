#include "editors/Programming.h"

#include "editors/ProgramClass.h"
#include "editors/ProgramInputBox.h"
#include "editors/ProgramRun.h"
#include "editors/RunOutputFeed.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace TEST_FILE {

namespace {

const QString EndlessLoop = QStringLiteral("START\r\nDO UNTIL 1 = 2\r\nLOOP\r\nFINISH");

// Records the rectangles a widget is asked to repaint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QList<QRect>& rects)
        : rects_(rects)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects_ << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

private:
    QList<QRect>& rects_;
};

// What the screen shows of a pane's text, and the pane drawn afresh.
QImage paneOnScreen(const ProgramPane& pane)
{
    const QPoint at = pane.viewport()->mapToGlobal(QPoint(0, 0));
    return pane.screen()
        ->grabWindow(0, at.x(), at.y(), pane.viewport()->width(), pane.viewport()->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage paneDrawnAfresh(const ProgramPane& pane)
{
    return pane.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect secondRowOf(const ProgramPane& pane)
{
    const QRect onRow = pane.cursorRect(QTextCursor(pane.document()->findBlockByNumber(1)));
    return QRect(0, onRow.top(), pane.viewport()->width(), onRow.height());
}

class ProgrammingRunTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        setProgramInputResponder([this](const QString& prompt) {
            prompts << prompt;
            return answers.isEmpty() ? ProgramInputAnswer {} : answers.takeFirst();
        });
    }
    Programming& window()
    {
        Programming& w = Programming::instance();
        w.Show();
        return w;
    }
    void run(const QString& program)
    {
        window().Program().setTextValue(program);
        window().RunButton().click();
    }
    QString output() { return window().RunProg().Text(); }
    // Runs program with look() called at every look the window takes at its
    // events while the program runs.
    void runLooking(const QString& program, const std::function<void()>& look)
    {
        QTimer looks;
        looks.setInterval(0);
        QObject::connect(&looks, &QTimer::timeout, [&] {
            if (window().isRunning())
                look();
        });
        looks.start();
        run(program);
    }
    // Runs `whileRunning` once the program has run for a moment.
    void during(std::function<void()> whileRunning)
    {
        QTimer::singleShot(30, qApp, [this, whileRunning] {
            sawRunning = window().isRunning();
            whileRunning();
        });
    }

    MessageRecorder messages;
    QList<ProgramInputAnswer> answers;
    QStringList prompts;
    bool sawRunning = false;
};

TEST_F(ProgrammingRunTest, RunPrintsIntoTheRunPane)
{
    const struct {
        const char* program;
        const char* output;
    } cases[] = {
        { "START\r\nPRINT 2 + 3\r\nFINISH", "\r\n5" },
        { "START\r\nPRINT 1 = 1\r\nPRINT 1 / 4\r\nFINISH", "\r\nTrue\r\n0.25" },
        { "Sub Main()\r\nSHOW \"a\" & 1\r\nEnd Sub", "\r\na1" },
    };
    for (const auto& c : cases) {
        run(QString::fromLatin1(c.program));
        EXPECT_EQ(output(), QString::fromLatin1(c.output)) << c.program;
    }
    EXPECT_TRUE(messages.messages().empty());
    run(QStringLiteral("START\r\nPRINT 2 + 3\r\nFINISH"));
    EXPECT_EQ(window().ConvertProg().Text(), "Sub Main()\r\n SHOW 2  + 0 + 3\r\n End Sub\r\n");
}

TEST_F(ProgrammingRunTest, InputBoxAnswersReachTheProgram)
{
    answers << ProgramInputAnswer { QStringLiteral("15") };
    run(QStringLiteral("START\r\nINPUT Your age, AGE\r\nLET OLDER = AGE + 1\r\nPRINT OLDER\r\nFINISH"));
    EXPECT_EQ(prompts, QStringList { "Your age" });
    EXPECT_EQ(output(), "\r\n16");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ProgrammingRunTest, ErrorsAreReportedWithTheirRow)
{
    const struct {
        const char* program;
        const char* output;
        const char* where; // the end of the report
    } cases[] = {
        { "START\r\nINPUT,X\r\nFINISH", "", "\nIn Row 2" },
        { "START\r\nPRINT 1\r\nPRINT 1 / 0\r\nFINISH", "\r\n1", "\nIn Row 3" },
    };
    for (const auto& c : cases) {
        messages.clear();
        run(QString::fromLatin1(c.program));
        ASSERT_EQ(messages.messages().size(), 1u) << c.program;
        EXPECT_EQ(messages.messages()[0].title, "Error in program");
        EXPECT_TRUE(messages.messages()[0].text.endsWith(QString::fromLatin1(c.where)))
            << messages.messages()[0].text.toStdString();
        EXPECT_EQ(output(), QString::fromLatin1(c.output));
    }
    messages.clear();
    run(QStringLiteral("Sub Main()\r\nSHOW 1 / 0\r\nEnd Sub"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.contains("In Row 2, column ")) << messages.messages()[0].text.toStdString();
}

TEST_F(ProgrammingRunTest, StopEndsAnEndlessLoopAndTheWindowWaitsMeanwhile)
{
    struct {
        QString caption;
        bool samples = true, toolbar = true, statements = true, functions = true, editable = true;
    } seen;
    during([&] {
        Programming& w = window();
        seen = { w.RunButton().Caption(), w.Combo1().isEnabled(), w.Toolbar1().isEnabled(),
            w.StateMents()(9).isEnabled(), w.Functions()(0).isEnabled(), !w.Program().isReadOnly() };
        // Nothing that changes the panes works meanwhile.
        w.Functions_Click(0);
        w.RunButton().click();
    });
    run(EndlessLoop);
    EXPECT_TRUE(sawRunning);
    EXPECT_EQ(seen.caption, "STOP");
    EXPECT_FALSE(seen.samples || seen.toolbar || seen.statements || seen.functions || seen.editable);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Error in program");
    const QString report = messages.messages()[0].text;
    EXPECT_TRUE(
        report == "Program stopped by the student\nIn Row 2" || report == "Program stopped by the student\nIn Row 3")
        << report.toStdString(); // a row of the loop
    EXPECT_EQ(window().Program().Text(), EndlessLoop);

    Programming& w = window();
    EXPECT_EQ(w.RunButton().Caption(), "RUN");
    EXPECT_TRUE(w.Combo1().isEnabled() && w.Toolbar1().isEnabled() && w.StateMents()(9).isEnabled()
        && w.Functions()(0).isEnabled() && !w.Program().isReadOnly());
    messages.clear();
    run(QStringLiteral("START\r\nPRINT 7\r\nFINISH"));
    EXPECT_EQ(output(), "\r\n7");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ProgrammingRunTest, EscapeStopsTheRunToo)
{
    during([this] { QTest::keyClick(&window().Program(), Qt::Key_Escape); });
    run(EndlessLoop);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith("Program stopped by the student"));
}

TEST_F(ProgrammingRunTest, StopProgramInTheInputBoxEndsAProgramThatAsksForEver)
{
    answers << ProgramInputAnswer { QStringLiteral("1") } << ProgramInputAnswer { QStringLiteral("2") }
            << ProgramInputAnswer { QString(), true };
    run(QStringLiteral("START\r\nDO UNTIL 1 = 2\r\nINPUT Number, N\r\nPRINT N\r\nLOOP\r\nFINISH"));
    EXPECT_EQ(prompts.size(), 3);
    EXPECT_EQ(output(), "\r\n1\r\n2");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith("Program stopped by the student"));
}

TEST_F(ProgrammingRunTest, RunawayAndEndlessOutputEndOnTheirOwn)
{
    window().runner().setStepLimit(20000);
    run(EndlessLoop);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith("Program stopped: it ran too long"));

    messages.clear();
    window().runner().setStepLimit(ProgramRunner::runStepLimit);
    OutputObject().setOutputLimit(3000);
    run(QStringLiteral("START\r\nDO UNTIL 1 = 2\r\nPRINT 1\r\nLOOP\r\nFINISH"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(ProgramClass::outputLimitDescription()));
    EXPECT_LE(output().size(), 3000);
    EXPECT_TRUE(output().startsWith("\r\n1\r\n1"));
    OutputObject().setOutputLimit(ProgramClass::defaultOutputLimit);
}

// The ways a student's program once took the tutor down, as the student types
// them: each ends with its report (or normally) under the window's real
// budgets, and the window runs a plain program afterwards.
TEST_F(ProgrammingRunTest, HostileProgramsEndAndLeaveTheWindowWorking)
{
    const struct {
        const char* what;
        const char* program;
        bool stopMeanwhile;
        const char* report; // empty: the program ends normally
        const char* output;
    } cases[] = {
        { "texts filling memory",
            "START\r\nDIM A(10000)\r\nS = Space(999990)\r\nFOR I = 1 TO 10000\r\nA(I) = S & I\r\nNEXT\r\n"
            "PRINT \"done\"\r\nFINISH",
            false, "Out of memory\nIn Row 5", "" },
        { "an array copied for ever", "START\r\nDIM A(600000)\r\nDO UNTIL 1 = 2\r\nB = A\r\nLOOP\r\nFINISH", true,
            "Program stopped by the student\nIn Row ", "" },
        { "an array passed by value for ever",
            "START\r\nDIM A(600000)\r\nDO UNTIL 1 = 2\r\nCALL Take(A)\r\nLOOP\r\nFINISH\r\nSUB Take(ByVal X)\r\nEND "
            "SUB",
            true, "Program stopped by the student\nIn Row ", "" },
        { "a search of a long repetitive text",
            "START\r\nPRINT InStr(String(999999, \"a\"), \"b\" & String(499999, \"a\"))\r\nFINISH", false, "",
            "\r\n0" },
        { "an input box with a long prompt", "START\r\nX = InputBox(String(1000, \"=\"))\r\nPRINT X\r\nFINISH", false,
            "", "\r\n8" },
        { "a long counting loop", "START\r\nFOR I = 1 TO 26000000\r\nN = N + 1\r\nNEXT\r\nPRINT N\r\nFINISH", false, "",
            "\r\n26000000" },
    };
    for (const auto& c : cases) {
        messages.clear();
        answers = { ProgramInputAnswer { QStringLiteral("8") } };
        sawRunning = false;
        if (c.stopMeanwhile)
            during([this] { window().RunButton().click(); });
        run(QString::fromLatin1(c.program));
        if (c.stopMeanwhile) {
            EXPECT_TRUE(sawRunning) << c.what;
        }
        if (*c.report) {
            ASSERT_EQ(messages.messages().size(), 1u) << c.what;
            EXPECT_EQ(messages.messages()[0].title, "Error in program") << c.what;
            EXPECT_TRUE(messages.messages()[0].text.startsWith(QString::fromLatin1(c.report)))
                << c.what << ": " << messages.messages()[0].text.toStdString();
        } else {
            EXPECT_TRUE(messages.messages().empty()) << c.what << ": " << messages.messages()[0].text.toStdString();
        }
        EXPECT_EQ(output(), QString::fromLatin1(c.output)) << c.what;
        EXPECT_EQ(window().RunButton().Caption(), "RUN") << c.what;
        messages.clear();
        run(QStringLiteral("START\r\nPRINT 7\r\nFINISH"));
        EXPECT_EQ(output(), "\r\n7") << c.what;
        EXPECT_TRUE(messages.messages().empty()) << c.what;
    }
    EXPECT_EQ(prompts, QStringList { QString(1000, QLatin1Char('=')) });
}

// A printed row too long for the pane to lay out at once reaches it as rows
// of at most RunOutputFeed::longestRow characters, broken after a blank in
// the second half of a piece where there is one; every character printed is
// there, in order, and the pane still wraps its rows.
TEST_F(ProgrammingRunTest, ALongPrintedRowReachesThePaneWholeInPieces)
{
    const QString a2000(2000, QLatin1Char('a'));
    const QString b1500(1500, QLatin1Char('b'));
    QStringList longest(500, a2000);
    longest.last() = QString(1999, QLatin1Char('a')) + QLatin1Char('z');
    const struct {
        const char* expression;
        QStringList rows; // after the empty row every PRINT starts with
    } cases[] = {
        { "String(2000, \"a\")", { a2000 } },
        { "String(4500, \"a\")", { a2000, a2000, QString(500, QLatin1Char('a')) } },
        { "String(1500, \"a\") & \" \" & String(1500, \"b\")", { QString(1500, QLatin1Char('a')) + ' ', b1500 } },
        { "String(500, \"a\") & \" \" & String(3000, \"b\")",
            { QString(500, QLatin1Char('a')) + ' ' + QString(1499, QLatin1Char('b')),
                QString(1501, QLatin1Char('b')) } },
        { "String(999999, \"a\") & \"z\"", longest }, // the longest text a value holds
    };
    for (const auto& c : cases) {
        messages.clear();
        run(QStringLiteral("START\r\nPRINT %1\r\nFINISH").arg(QString::fromLatin1(c.expression)));
        EXPECT_TRUE(messages.messages().empty()) << c.expression;
        EXPECT_EQ(output(), QStringLiteral("\r\n") + c.rows.join(QStringLiteral("\r\n"))) << c.expression;
    }
    EXPECT_EQ(window().RunProg().lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(window().RunProg().horizontalScrollBar()->maximum(), 0);
}

// At RUN the pane turns read-only and hides its caret by repainting the
// caret's own row: a long row beside it is not drawn again (a pasted row of
// millions of characters took a quarter of a second to draw), and the screen
// shows the pane as it draws afresh, without the caret.
TEST_F(ProgrammingRunTest, RunRepaintsOnlyTheCaretRowOfTheProgramPane)
{
    ProgramPane& pane = window().Program();
    pane.setTextValue(QStringLiteral("START\r\nDO UNTIL 1 = 2 ' ") + QString(5000, QLatin1Char('x'))
        + QStringLiteral("\r\nLOOP\r\nFINISH"));
    QApplication::setActiveWindow(pane.window());
    pane.setFocus();
    pane.setTextCursor(QTextCursor(pane.document()));
    QApplication::processEvents();
    ASSERT_TRUE(pane.hasFocus());
    const QRect longRow = secondRowOf(pane);
    QList<QRect> repainted;
    PaintRecorder recorder(repainted);
    pane.viewport()->installEventFilter(&recorder);
    QList<QRect> whileRunning;
    bool readOnlyWhileRunning = false;
    QImage shownWhileRunning; // the screen
    QImage drawnWhileRunning; // the read-only pane drawn afresh: no caret
    during([&] {
        whileRunning = repainted;
        readOnlyWhileRunning = pane.isReadOnly();
        shownWhileRunning = paneOnScreen(pane);
        drawnWhileRunning = paneDrawnAfresh(pane);
        window().RunButton().click();
    });
    QTest::mouseClick(&window().RunButton(), Qt::LeftButton); // the button takes no focus
    pane.viewport()->removeEventFilter(&recorder);
    EXPECT_TRUE(sawRunning);
    EXPECT_TRUE(readOnlyWhileRunning);
    EXPECT_FALSE(shownWhileRunning.isNull());
    EXPECT_EQ(shownWhileRunning, drawnWhileRunning);
    EXPECT_FALSE(whileRunning.isEmpty());
    for (const QRect& r : whileRunning)
        EXPECT_FALSE(r.intersects(longRow)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_FALSE(pane.isReadOnly());
}

// Focus coming to the program pane and going shows and hides the caret by
// repainting its own row, as at RUN; the screen shows the pane as it draws.
TEST_F(ProgrammingRunTest, FocusRepaintsOnlyTheCaretRowOfTheProgramPane)
{
    ProgramPane& pane = window().Program();
    pane.setTextValue(
        QStringLiteral("START\r\nX = 1 ' ") + QString(5000, QLatin1Char('x')) + QStringLiteral("\r\nFINISH"));
    QApplication::setActiveWindow(pane.window());
    window().Combo1().setFocus();
    pane.setTextCursor(QTextCursor(pane.document()));
    QApplication::processEvents();
    const QRect longRow = secondRowOf(pane);
    const struct {
        const char* change;
        QWidget* focused;
    } changes[] = {
        { "focus comes", &pane },
        { "focus goes", &window().Combo1() },
    };
    for (const auto& c : changes) {
        QList<QRect> repainted;
        PaintRecorder recorder(repainted);
        pane.viewport()->installEventFilter(&recorder);
        c.focused->setFocus();
        QApplication::processEvents();
        pane.viewport()->removeEventFilter(&recorder);
        EXPECT_TRUE(c.focused->hasFocus()) << c.change;
        EXPECT_FALSE(repainted.isEmpty()) << c.change;
        for (const QRect& r : repainted)
            EXPECT_FALSE(r.intersects(longRow))
                << c.change << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_EQ(paneOnScreen(pane), paneDrawnAfresh(pane)) << c.change;
    }
}

// Rows printed faster than the pane takes them reach it a slice at a time,
// and the window looks at its events between the slices: a timer due at
// every look sees the pane grow by at most a slice each time. All of them
// arrive.
TEST_F(ProgrammingRunTest, ManyPrintedRowsReachThePaneInSlicesWithEventsBetween)
{
    QList<int> seen;
    runLooking(QStringLiteral("START\r\nPRINT String(20000, Chr(10))\r\nPRINT \"end\"\r\nFINISH"),
        [&] { seen << window().RunProg().blockCount(); });
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(output(), QStringLiteral("\r\n").repeated(20002) + QStringLiteral("end"));
    const int rows = window().RunProg().blockCount();
    ASSERT_EQ(rows, 20003);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](int n) { return n > 1 && n < rows; }))
        << "no look while the rows arrived";
    seen << rows;
    for (qsizetype i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i] - seen[i - 1], RunOutputFeed::sliceRows) << "between looks " << i - 1 << " and " << i;
}

// STOP clicked while one PRINT feeds the pane a million rows ends the run
// inside that statement, on its row: what was not yet shown is dropped, and
// nothing after it runs.
TEST_F(ProgrammingRunTest, StopDuringOneLongPrintEndsTheRunOnItsRow)
{
    Programming& w = window();
    int rowsAtStop = 0;
    runLooking(QStringLiteral("START\r\nPRINT String(999999, Chr(10))\r\nPRINT \"after\"\r\nFINISH"), [&] {
        if (rowsAtStop == 0 && w.RunProg().blockCount() > 1) {
            rowsAtStop = w.RunProg().blockCount();
            w.RunButton().click();
        }
    });
    ASSERT_GT(rowsAtStop, 0) << "no look while the rows arrived";
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Program stopped by the student\nIn Row 2");
    EXPECT_LE(w.RunProg().blockCount(), rowsAtStop + RunOutputFeed::sliceRows);
    EXPECT_FALSE(output().endsWith(QStringLiteral("after")));
    EXPECT_EQ(w.RunButton().Caption(), "RUN");
}

// A stop that comes while the pane takes a backlog of short rows ends the run
// inside the PRINT then printing: every row a finished PRINT printed is shown,
// only the unfinished one's is left out. The window looks at its events here
// only when its pane is behind (the run's own looks are left out), and the
// stop is asked for when the first slice reaches the pane: that is while
// PRINT 2049 waits, the rows up to 2048 printed.
TEST_F(ProgrammingRunTest, StopInsideAPrintShowsEveryRowPrintedBefore)
{
    Programming& w = window();
    w.runner().setProgressHandler({});
    QObject::connect(w.RunProg().document(), &QTextDocument::contentsChanged, [&w] {
        if (w.isRunning() && w.RunProg().document()->characterCount() > 1)
            w.runner().requestStop();
    });
    run(QStringLiteral("Dim i\r\nSTART\r\nFor i = 1 To 3000000\r\nPRINT i\r\nNext\r\nFINISH"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Program stopped by the student\nIn Row 4");
    QString printed;
    for (int i = 1; i <= RunOutputFeed::sliceRows; ++i)
        printed += QStringLiteral("\r\n%1").arg(i);
    EXPECT_EQ(output(), printed);
}

// The translation of a long program reaches its pane in slices, as one new
// text: nothing of it is kept to undo (a step per slice grew a list that held
// the window while it moved), and the pane's own undo still works afterwards.
TEST_F(ProgrammingRunTest, ALongTranslationArrivesWholeWithNothingToUndo)
{
    const int rows = 3 * int(RunOutputFeed::sliceRows);
    run(QStringLiteral("START\r\n") + QStringLiteral("X = X + 1\r\n").repeated(rows) + QStringLiteral("FINISH"));
    EXPECT_TRUE(messages.messages().empty());
    ProgramPane& pane = window().ConvertProg();
    const QString translated = pane.Text();
    EXPECT_EQ(translated.count(QStringLiteral("X = X + 1")), rows);
    EXPECT_TRUE(translated.endsWith(QStringLiteral("End Sub\r\n")));
    EXPECT_EQ(pane.document()->availableUndoSteps(), 0);
    ASSERT_TRUE(pane.document()->isUndoRedoEnabled());
    pane.append(QStringLiteral("more"));
    EXPECT_EQ(pane.document()->availableUndoSteps(), 1);
}

// A row of the translation longer than a slice reaches the pane whole, with
// its row end: a row that grew a piece at a time was laid out again, whole,
// at every piece, and a pasted row of millions of characters held the
// window a tenth of a second each time. The rows before it still come a
// slice at a time, with the window looking at its events between them.
TEST_F(ProgrammingRunTest, ALongTranslatedRowReachesItsPaneWhole)
{
    const QString longComment(3 * RunOutputFeed::sliceCharacters, QLatin1Char('x'));
    const QString shortRows = QStringLiteral("X = X + 1\r\n").repeated(3 * int(RunOutputFeed::sliceRows));
    QStringList seen;
    runLooking(QStringLiteral("START\r\n") + shortRows + QStringLiteral("Y = 2 ' ") + longComment
            + QStringLiteral("\r\nZ = 3\r\nFINISH"),
        [&] { seen << window().ConvertProg().Text(); });
    EXPECT_TRUE(messages.messages().empty());
    const QString translated = window().ConvertProg().Text();
    ASSERT_TRUE(translated.contains(QStringLiteral("Y = 2 ' ") + longComment + QStringLiteral("\r\n")));
    ASSERT_TRUE(translated.endsWith(QStringLiteral("End Sub\r\n")));
    int partial = 0;
    for (const QString& text : seen) {
        if (text.isEmpty() || text == translated)
            continue;
        ++partial;
        EXPECT_TRUE(translated.startsWith(text));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << "a row cut at " << text.size();
    }
    EXPECT_GT(partial, 0) << "no look while the translation arrived";
}

// What a run prints is kept as output, not as steps to undo, however many
// rows it has; what the student types in the pane afterwards undoes as ever.
TEST_F(ProgrammingRunTest, PrintedRowsLeaveNothingToUndoInTheRunPane)
{
    run(QStringLiteral("START\r\nFOR I = 1 TO 5000\r\nPRINT I\r\nNEXT\r\nFINISH"));
    EXPECT_TRUE(messages.messages().empty());
    ProgramPane& pane = window().RunProg();
    ASSERT_TRUE(pane.Text().endsWith(QStringLiteral("\r\n4999\r\n5000")));
    EXPECT_EQ(pane.document()->availableUndoSteps(), 0);
    pane.moveCursor(QTextCursor::End);
    QTest::keyClicks(&pane, QStringLiteral("ok"));
    EXPECT_TRUE(pane.Text().endsWith(QStringLiteral("5000ok")));
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(pane.Text().endsWith(QStringLiteral("\r\n5000")));
}

TEST_F(ProgrammingRunTest, ClosingDuringARunStopsItThenCloses)
{
    during([this] { window().Unload(); });
    run(EndlessLoop);
    EXPECT_TRUE(sawRunning);
    EXPECT_TRUE(messages.messages().empty()); // no report for a window going away
    QTRY_VERIFY(!Programming::instance().isLoaded());

    // Opened again, it runs with a fresh engine.
    run(QStringLiteral("START\r\nPRINT 3\r\nFINISH"));
    EXPECT_EQ(output(), "\r\n3");
}

TEST_F(ProgrammingRunTest, SamplesLoadIntoTheProgramPane)
{
    Programming& w = window();
    ASSERT_EQ(w.Combo1().count(), 14);
    EXPECT_EQ(w.Combo1().itemText(0), "Sample Code.");
    EXPECT_EQ(w.Combo1().itemText(2), "Blank.");
    EXPECT_EQ(w.Combo1().itemText(13), "Script Language.");
    w.Program().setTextValue(QStringLiteral("mine"));
    w.Combo1().setCurrentIndex(0);
    w.Combo1_Click();
    EXPECT_EQ(w.Program().Text(), "mine");
    w.Toolbar1_ButtonClick(9);
    w.Combo1().setCurrentIndex(2);
    w.Combo1_Click();
    EXPECT_EQ(
        w.Program().Text(), "START\r\n\r\n\r\nREM..........Your Program Code goes here\r\n\r\n\r\nFINISH\r\n \r\n");
    EXPECT_FALSE(w.Program().isHidden());
    EXPECT_TRUE(w.Label1().isHidden());
}

} // namespace

} // namespace TEST_FILE
