#pragma once
// What the algebra and graph editors share on top of the editor window: the
// expression keypad with its edit line, a toolbar of view buttons, and the
// value prompts and labels through which they take values as CurrentForm,
// and the panel of the two constants.
// Both have slot 119 and offer no topic toolbar and no theory.

#include "common/TopicWindow.h"
#include "editors/EditorWindow.h"
#include "editors/ExpressionKeypad.h"
#include "platform/PictureBox.h"

#include <QPointer>
#include <QRect>
#include <initializer_list>

class QToolBar;

class KeypadEditorWindow : public EditorWindow<TopicWindow> {
public:
    // Client width and height in twips.
    KeypadEditorWindow(
        const QString& name, int clientWidth, int clientHeight, const KeypadVariant& keypad, KeypadHooks hooks);
    ~KeypadEditorWindow() override;

    int TopicSlot() const override { return 119; }
    // Shows the window; it has no sub-topics to set up.
    void Proc_1() override;
    bool isToolWindow() const override { return true; }
    bool hasTheoryButton() const override { return false; }

    // Controls (reaching one loads the window).
    vb::PictureBox* Picture1() override { return loaded(Picture1_); }
    vb::Panel3D* Panel3D1() override { return loaded(Panel3D1_); }
    vb::Panel3D* SSPanel1() override { return loaded(SSPanel1_); }
    vb::ControlArray<vb::CommandButton>* SelectButton() override { return &loaded(SelectButton_); }
    vb::ControlArray<vb::Label>* InputLabel() override { return &loaded(InputLabel_); }
    vb::TextBox& TextInputBox();
    vb::Label& Label6();
    vb::ControlArray<vb::CommandButton>& Digits();
    vb::CommandButton& MoveTo();
    // "Constants" and the values of pi and r.
    vb::ControlArray<vb::Label>& Label5() { return loaded(Label5_); }

    void Digits_Click(int16_t Index);
    virtual void SelectButton_Click(int16_t Index) = 0;
    // Button numbers from 1, in the order of the toolbar's tips.
    virtual void Toolbar1_ButtonClick(int Button) = 0;

    EditLineState Edit;

protected:
    // Toolbar1 at the top of the form, one button per tip.
    void createToolbar(QWidget* form, int widthTwips, std::initializer_list<const char*> tips);
    // Prompt button Index and its value label on panel, at the places given
    // in twips; the window gives them their looks.
    struct Prompt {
        vb::CommandButton& button;
        vb::Label& label;
    };
    Prompt addPrompt(QWidget* panel, int16_t Index, const QRect& buttonPlace, const QRect& labelPlace);
    // The panel SSPanel2 at `place` (twips) with the two constants lines,
    // the first at lineTop and the second lineHeight below.
    void createConstantsPanel(QWidget* form, const QRect& place, int lineTop, int lineHeight);
    // Builds the keypad in the window's keypad panel.
    void createKeypad(QWidget* frame) { keypad_.create(frame); }
    // Windows that add controls of their own call this first.
    void editorControlsDestroyed() override;
    // The value entry for prompt Index, with this window current and the
    // prompt's label as the target: the calculations and chart windows are
    // hidden, and the notes brought to the front while they are shown.
    void openValueEntry(int16_t Index, const char* kind);

    // The forms' places are given in twips.
    static void place(QWidget* w, int left, int top, int width, int height);
    // The colour a label or box fills its background with.
    static void setBackground(QWidget& w, const QColor& colour);

    QPointer<vb::PictureBox> Picture1_;
    QPointer<vb::Panel3D> Panel3D1_, SSPanel1_, SSPanel2_;
    vb::ControlArray<vb::CommandButton> SelectButton_;
    vb::ControlArray<vb::Label> InputLabel_, Label5_;

private:
    ExpressionKeypad keypad_;
    QPointer<QToolBar> Toolbar1_;
};
