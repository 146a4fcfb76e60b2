// Cut, Copy and Paste of the algebra and graph editors' keypads, worked as a
// student works them: every key clicked through the X server, the edit line's
// text selected with Shift and the arrow keys or by a drag of the mouse. (A
// selection set by the program's own calls hides what a real click does.)
#include "editors/AlgebraEditor.h"
#include "editors/GraphEditor.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ClosedWindowKinds.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>

namespace TEST_FILE {

namespace {

constexpr int16_t Two = 2, Times = 47, SquareRoot = 42, CutKey = 52, PasteKey = 59, CopyKey = 60, EditTwo = 56;

class KeypadClipDesktopTest : public DesktopTest {
protected:
    void openEditor(int entry, vb::Window& editor)
    {
        MDIForm1& main = MDIForm1::instance();
        QMenu* editors = main.mainWindow()->findChild<QMenu*>(QStringLiteral("editor"));
        ASSERT_NE(editors, nullptr);
        clickMenu(editors->menuAction(), main.editor().get(entry));
        ASSERT_TRUE(waitFor([&] { return editor.isLoaded() && activeChild() == editor.frame(); }));
        settle();
    }
    // The workspace scrolled, as a student scrolls it, until the control is on show.
    static void scrollIntoView(QWidget& control)
    {
        QMdiArea* area = workspace();
        const QRect room = area->viewport()->rect();
        const QRect place(control.mapTo(area->viewport(), QPoint(0, 0)), control.size());
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        if (place.bottom() > room.bottom())
            down->setValue(down->value() + place.bottom() - room.bottom());
        if (place.right() > room.right())
            across->setValue(across->value() + place.right() - room.right());
        settle();
    }
    // A click on a control, in its middle, through the X server.
    void click(QWidget& control)
    {
        ASSERT_TRUE(control.isVisible()) << qPrintable(control.objectName());
        scrollIntoView(control);
        const QPoint at = control.mapToGlobal(control.rect().center());
        ASSERT_FALSE(windowAt(at).isEmpty()) << qPrintable(control.objectName()) << " is out of reach";
        ASSERT_TRUE(clickOnScreen(at));
    }
    // A keypad key clicked; `shows` is the edit line's text it leaves.
    void clickKey(KeypadEditorWindow& editor, int16_t key, const QString& shows)
    {
        click(editor.Digits()(key));
        ASSERT_TRUE(waitFor([&] { return editor.TextInputBox().Text() == shows; }))
            << key << ": " << qPrintable(editor.TextInputBox().Text()) << " for " << qPrintable(shows);
        settle();
    }
    // Where the caret stands before character `i` of the box, on the screen.
    static QPoint beforeCharacter(vb::TextBox& box, int i)
    {
        const int caret = box.cursorPosition();
        box.setCursorPosition(i);
        const QRect r = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        box.setCursorPosition(caret);
        return box.mapToGlobal(QPoint(r.center().x(), box.height() / 2));
    }
    // A drag over characters from..to of the edit line.
    void dragOver(vb::TextBox& box, int from, int to, const QString& selected)
    {
        ASSERT_TRUE(x().drag(beforeCharacter(box, from), beforeCharacter(box, to)));
        ASSERT_TRUE(waitFor([&] { return box.selectedText() == selected; }))
            << qPrintable(box.selectedText()) << " for " << qPrintable(selected);
        settle();
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(KeypadClipDesktopTest, AlgebraCutAndCopyTakeTheSelectionMadeWithKeysOrADrag)
{
    startUp();
    AlgebraEditor& editor = AlgebraEditor::instance();
    openEditor(closed_windows::AlgebraEditorEntry, editor);
    if (HasFatalFailure())
        return;
    if (!editor.Frame().isVisible()) { // the keypad in place of the notes: the toolbar's second button
        auto* bar = editor.form()->findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr);
        click(*bar->widgetForAction(bar->actions().at(1)));
        ASSERT_TRUE(waitFor([&] { return editor.Frame().isVisible(); }));
        settle();
    }
    click(editor.Command1()(4));
    ASSERT_TRUE(waitFor([&] { return editor.Label6().Caption() == "Edit Expression 5."; }));
    clickKey(editor, Two, "2");
    clickKey(editor, Times, "2 * ");
    clickKey(editor, SquareRoot, " 2 * Sqr(");
    if (HasFatalFailure())
        return;
    vb::TextBox& box = editor.TextInputBox();

    // Shift+Left four times from the end of the line.
    ASSERT_TRUE(clickOnScreen(beforeCharacter(box, 9) + QPoint(20, 0)));
    ASSERT_TRUE(waitFor([&] { return box.hasFocus() && box.cursorPosition() == 9; }));
    ASSERT_TRUE(x().keys(QStringLiteral("shift+Left shift+Left shift+Left shift+Left")));
    ASSERT_TRUE(waitFor([&] { return box.selectedText() == "Sqr("; })) << qPrintable(box.selectedText());
    settle();
    clickKey(editor, CutKey, " 2 * ");
    EXPECT_EQ(editor.Edit.ClipText, "Sqr(");
    EXPECT_EQ(editor.Edit.EditText, " 2 * ");
    EXPECT_EQ(clipboardText(), "Sqr(");
    clickKey(editor, PasteKey, " 2 * Sqr(");
    EXPECT_EQ(box.cursorPosition(), 9);

    // A drag over "2 * ", then Copy: the line stays; Paste at its end adds the copy.
    dragOver(box, 1, 5, QStringLiteral("2 * "));
    click(editor.Digits()(CopyKey));
    ASSERT_TRUE(waitFor([&] { return editor.Edit.ClipText == "2 * "; })) << qPrintable(editor.Edit.ClipText);
    settle();
    EXPECT_EQ(box.Text(), " 2 * Sqr(");
    EXPECT_EQ(clipboardText(), "Sqr(");
    ASSERT_TRUE(clickOnScreen(beforeCharacter(box, 9) + QPoint(20, 0)));
    ASSERT_TRUE(waitFor([&] { return box.cursorPosition() == 9 && !box.hasSelectedText(); }));
    clickKey(editor, PasteKey, " 2 * Sqr(2 * ");
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(KeypadClipDesktopTest, GraphCutTakesTheSelectionMadeByADragAndPastePutsItBackWhereItWas)
{
    startUp();
    GraphEditor& editor = GraphEditor::instance();
    openEditor(closed_windows::GraphEditorEntry, editor);
    if (HasFatalFailure())
        return;
    if (!editor.ExamplesShown) {
        click(editor.Examples());
        ASSERT_TRUE(waitFor([&] { return editor.ExamplesShown && editor.Digits()(EditTwo).isVisible(); }));
        settle();
    }
    click(editor.Digits()(EditTwo));
    ASSERT_TRUE(waitFor([&] { return editor.Label6().Caption() == "Equation No. 2."; }));
    settle();
    vb::TextBox& box = editor.TextInputBox();
    const QString line = box.Text();
    ASSERT_GE(line.size(), 10);
    // The line's last characters, then some from its middle: the caret stays
    // where the cut text was, and Paste puts it back there.
    const struct {
        int from, length;
    } pieces[] = { { int(line.size()) - 4, 4 }, { int(line.size()) / 2 - 2, 5 } };
    for (const auto& piece : pieces) {
        const QString taken = line.mid(piece.from, piece.length);
        SCOPED_TRACE(qPrintable(taken));
        dragOver(box, piece.from, piece.from + piece.length, taken);
        if (HasFatalFailure())
            return;
        QString cut = line;
        cut.remove(piece.from, piece.length);
        clickKey(editor, CutKey, cut);
        EXPECT_EQ(editor.Edit.ClipText, taken);
        EXPECT_EQ(clipboardText(), taken);
        EXPECT_EQ(box.cursorPosition(), piece.from);
        clickKey(editor, PasteKey, line);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(box.cursorPosition(), piece.from + piece.length);
    }
    EXPECT_TRUE(messages_.messages().empty());
}

} // namespace

} // namespace TEST_FILE
