/*
 * Builds and routes the controls that the keypad editors share. The keypad's controls live in an
 * ExpressionKeypad member that is given the public Edit state, and each of its accessors calls
 * form() first so the window is loaded before a control is handed out. Toolbar actions, prompt
 * buttons and value labels pass their events through vb::guardEvent to the virtual handlers that
 * the derived editors define. openValueEntry records this window and the target label in Shared
 * before it opens the input form.
 */
#include "editors/KeypadEditorWindow.h"

#include "editors/FormLayout.h"

#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"
#include "windows/Theory.h"

#include <QAction>
#include <QToolBar>

KeypadEditorWindow::KeypadEditorWindow(
    const QString& name, int clientWidth, int clientHeight, const KeypadVariant& keypad, KeypadHooks hooks)
    : EditorWindow(name, clientWidth, clientHeight)
    , keypad_(keypad, Edit, std::move(hooks))
{
}

KeypadEditorWindow::~KeypadEditorWindow() = default;

vb::TextBox& KeypadEditorWindow::TextInputBox()
{
    // Loads the window first so that the keypad's controls exist before one is returned; the other
    // accessors below and Digits_Click do the same.
    form();
    return keypad_.TextInputBox();
}

vb::Label& KeypadEditorWindow::Label6()
{
    form();
    return keypad_.Label6();
}

vb::ControlArray<vb::CommandButton>& KeypadEditorWindow::Digits()
{
    form();
    return keypad_.Digits();
}

vb::CommandButton& KeypadEditorWindow::MoveTo()
{
    form();
    return keypad_.MoveTo();
}

void KeypadEditorWindow::Digits_Click(int16_t Index)
{
    form();
    keypad_.Digits_Click(Index);
}

void KeypadEditorWindow::Proc_1()
{
    Show();
    ZOrder();
}

void KeypadEditorWindow::createToolbar(QWidget* form, int widthTwips, std::initializer_list<const char*> tips)
{
    Toolbar1_ = new QToolBar(form);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    // The bar spans the given width and is 420 twips high, converted to pixels.
    Toolbar1_->setGeometry(0, 0, vb::twipsToPixels(widthTwips), vb::twipsToPixels(420));
    // Numbers start at 1 and follow the order of the tips, so the third tip's action calls
    // Toolbar1_ButtonClick(3).
    int button = 1;
    for (const char* tip : tips) {
        QAction* action = Toolbar1_->addAction(QString::fromLatin1(tip));
        action->setToolTip(QString::fromLatin1(tip));
        QObject::connect(action, &QAction::triggered, form,
            [this, button] { vb::guardEvent([this, button] { Toolbar1_ButtonClick(button); }); });
        ++button;
    }
}

KeypadEditorWindow::Prompt KeypadEditorWindow::addPrompt(
    QWidget* panel, int16_t Index, const QRect& buttonPlace, const QRect& labelPlace)
{
    auto* button = new vb::CommandButton(panel);
    button->setObjectName(QStringLiteral("SelectButton%1").arg(Index));
    place(button, buttonPlace.x(), buttonPlace.y(), buttonPlace.width(), buttonPlace.height());
    button->Click = [this, Index] { vb::guardEvent([this, Index] { SelectButton_Click(Index); }); };
    // The button and the label are stored under the same Index, so SelectButton()(i) and
    // InputLabel()(i) make up one prompt.
    SelectButton_.add(Index, button);

    auto* label = new vb::Label(panel);
    label->setObjectName(QStringLiteral("InputLabel%1").arg(Index));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    place(label, labelPlace.x(), labelPlace.y(), labelPlace.width(), labelPlace.height());
    label->Change = [this, Index] { vb::guardEvent([this, Index] { InputLabel_Change(Index); }); };
    InputLabel_.add(Index, label);
    return { *button, *label };
}

void KeypadEditorWindow::createConstantsPanel(QWidget* form, const QRect& where, int lineTop, int lineHeight)
{
    SSPanel2_ = new vb::Panel3D(form);
    SSPanel2_->setObjectName(QStringLiteral("SSPanel2"));
    place(SSPanel2_, where.x(), where.y(), where.width(), where.height());
    const char* lines[] = { "Constants", "pi = 3.142 : r = 57.30" };
    for (int16_t i = 0; i < 2; ++i) {
        auto* label = new vb::Label(SSPanel2_);
        label->setObjectName(QStringLiteral("Label5_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setCaption(QString::fromLatin1(lines[i]));
        // Each line is inset 60 twips from both sides; with lineTop 100 and lineHeight 240, the
        // second line sits at 340.
        place(label, 60, lineTop + lineHeight * i, where.width() - 120, lineHeight);
        Label5_.add(i, label);
    }
}

void KeypadEditorWindow::editorControlsDestroyed()
{
    // Clears every control array this class holds, starting with the keypad's.
    keypad_.destroyed();
    SelectButton_.clear();
    InputLabel_.clear();
    Label5_.clear();
}

void KeypadEditorWindow::openValueEntry(int16_t Index, const char* kind)
{
    Shared.CurrentForm = this;
    // SuppressInput is true only while OpenInputForm runs, and it is reset after it.
    Shared.SuppressInput = true;
    Shared.InputTarget = &(*InputLabel())(Index);
    // Each step runs under vb::skip, so a failing hide does not stop the steps after it.
    vb::skip([] { CalcForm::instance().Hide(); });
    vb::skip([] { Plotform::instance().Hide(); });
    vb::skip([] {
        if (Theory::instance().isLoaded() && Theory::instance().Visible())
            Theory::instance().ZOrder();
    });
    // A set sub-topic keeps the InputType already in Shared; only at sub-topic 0 does kind replace
    // it.
    if (Shared.SubTopic(TopicSlot()) == 0)
        Shared.InputType = QString::fromLatin1(kind);
    OpenInputForm(Shared.InputType, Index);
    Shared.SuppressInput = false;
}

void KeypadEditorWindow::place(QWidget* w, int left, int top, int width, int height)
{
    formlayout::place(w, left, top, width, height);
}

void KeypadEditorWindow::setBackground(QWidget& w, const QColor& colour)
{
    formlayout::setBackground(w, colour);
}
