/*
 * Implements the checks of WindowChecks.h, each returning a gtest assertion result whose failure
 * text names the offending label, message or control. Small helpers collect the texts a window
 * shows (picture text operations, control-array captions, panels, messages) and build the texts a
 * held value may be shown as: the value entry's formatting, the Capacitance read-back, and the
 * window's own set-up formatting. Prompts with no kind of their own fall back to the shared
 * `Shared.InputType`. `stillAnswers` prints a probe on the picture and calls `results()`, so it
 * changes what the picture holds. It also needs the value entry closed first.
 */
#include "tests/app/robustness/WindowChecks.h"

#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/RangeCheck.h"
#include "frame/TopicForm.h"
#include "frame/TopicTemplate.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "windows/EntryFormat.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"

#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// Compared whole against a message's title, so a range message shown under any other title fails
// `rangeMessagesTitled`.
const QString RangeTitle = QStringLiteral("Input range limited.");
// Range messages are found by this prefix alone, whatever value follows it. `rangeMessagesTitled`
// and `countRangeMessages` both rely on it.
const QString RangeMessageStart = QStringLiteral("Your input value is out of range");
// `stillAnswers` looks for exactly this text after a redraw; finding it means the picture was not
// cleared.
const QString Probe = QStringLiteral("robustness probe");

// Adds only the picture's text operations; lines and other drawing are not read. A window without
// this picture adds nothing.
void addPictureTexts(vb::PictureBox* picture, QStringList& texts)
{
    if (!picture)
        return;
    for (const vb::PictureOp& op : picture->ops(vb::PictureOp::Kind::Text))
        texts << op.text;
}

// Skips indices the control array does not contain, so a sparse array adds only the captions it
// has, in index order.
template <class Array> void addCaptions(Array* controls, int count, QStringList& texts)
{
    if (!controls)
        return;
    for (int i = 0; i < count; ++i)
        if (controls->contains(i))
            texts << controls->get(i)->Caption();
}

// For these formats a label shows the entered text, not a number, so `labelsShowHeldValues` does
// not compare them with the held value.
bool formatsText(EntryFormat format)
{
    return format == EntryFormat::Text || format == EntryFormat::Hex || format == EntryFormat::HexPadded;
}

// Every text that stands for `held` in a label of a prompt of this kind.
QStringList textsOf(double held, const QString& kindName)
{
    // A value the kind's formatter cannot write (a capacitance beyond a Single
    // in picofarads) has no text of that kind; the others still count.
    QStringList texts;
    vb::skip([&] { texts << formatForInputKind(kindName, held); });
    if (const InputKind* kind = findInputKind(kindName)) {
        // The entry takes capacitance in microfarads.
        const double entered = kind->format == EntryFormat::Capacitance ? held * 1e6 : held;
        QString out;
        // Only a successful formatting adds a text; a failed one leaves the list as it was.
        if (formatEntry(kind->format, entered, vb::CStr(entered), out))
            texts << out;
        // The Single held, read back at its own seven digits, then scaled: what
        // the student typed for a value the Single only approximates (1E+42).
        if (kind->format == EntryFormat::Capacitance) {
            // Narrowing to float and going through its text keeps only the Single's digits before
            // scaling. The result is what the student typed, not the double the field holds.
            const double typed = vb::Val(vb::CStr(float(held))) * 1e6;
            QString typedOut;
            if (formatEntry(kind->format, typed, vb::CStr(typed), typedOut))
                texts << typedOut;
        }
    }
    return texts;
}

// The kinds whose value is kept, and labelled, as the digits typed.
bool keptAsText(EntryFormat format)
{
    // Adds binary, mixed binary and octal to the text formats: labels of all these are checked
    // digit by digit in `labelsOfTheirKinds`.
    return formatsText(format) || format == EntryFormat::Binary || format == EntryFormat::MixedBinary
        || format == EntryFormat::Octal;
}

// A label's digits: a hexadecimal label ends in its "h", an octal one in its "o".
QString digitsOf(EntryFormat format, const QString& label)
{
    const bool hex = format == EntryFormat::Hex || format == EntryFormat::HexPadded;
    const QChar suffix = hex ? QLatin1Char('h') : format == EntryFormat::Octal ? QLatin1Char('o') : QChar();
    // "1Fh" of a Hex kind gives "1F" and "17o" of an Octal kind gives "17". A label without its
    // suffix, or of any other format, comes back unchanged.
    return !suffix.isNull() && label.endsWith(suffix) ? label.chopped(1) : label;
}

bool offeredPrompt(TopicTemplate& window, int index)
{
    auto* buttons = window.SelectButton();
    // `isHidden` reflects only an explicit hide, so a button still counts as offered while its
    // form is not shown.
    return buttons && buttons->contains(index) && !buttons->get(index)->isHidden();
}

// The text the window's own set-up writes for the prompt's value.
QString setUpText(const PromptSpec& prompt)
{
    QString out;
    vb::skip([&] {
        // A Custom format with no formatter leaves the text empty. Such a text can never equal a
        // label, because empty labels fail earlier.
        if (prompt.format == LabelFormat::Custom) {
            if (prompt.formatter)
                out = prompt.formatter();
        } else {
            // The held value is narrowed to a Single before formatting. Rounded passes `vb::True`
            // to `FormatNumber`.
            FormatNumber(
                float(prompt.field.value()), out, prompt.format == LabelFormat::Rounded ? vb::True : vb::False);
        }
    });
    return out;
}

// A control a window places partly outside its parent or its client area on
// purpose, and why.
struct ControlAllowedOutside {
    const char* window;
    const char* control;
    const char* reason;
};

const std::vector<ControlAllowedOutside>& controlsAllowedOutside()
{
    // Built once on first use. A control is matched by its window's name and its object name, both
    // exactly.
    static const std::vector<ControlAllowedOutside> list {
        { "TriangleAngles", "Picture2",
            "the dragged object stands where the student dropped it, also across the picture's edge" },
    };
    return list;
}

bool allowedOutside(const QString& window, const QWidget& control)
{
    for (const ControlAllowedOutside& allowed : controlsAllowedOutside())
        if (window == QLatin1String(allowed.window) && control.objectName() == QLatin1String(allowed.control))
            return true;
    return false;
}

// The controls of our platform layer, not the widgets Qt builds inside them.
bool isControl(const QWidget& widget)
{
    // Qt's own widgets inside a control, such as a scroll bar, are not checked against the
    // window's bounds; only the classes of the `vb::` layer are.
    return QByteArray(widget.metaObject()->className()).startsWith("vb::");
}

std::string describe(const QWidget& control)
{
    // A control without an object name is described by its class name.
    const QString name = control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                                        : control.objectName();
    return name.toStdString();
}

std::string describe(const QRect& rect)
{
    // Writes, for example, "(10, 20) 100x50".
    return QStringLiteral("(%1, %2) %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

} // namespace

bool readsAsBrokenNumber(const QString& text)
{
    static const QRegularExpression word(
        QStringLiteral("(^|[^a-z])(inf|nan)($|[^a-z])"), QRegularExpression::CaseInsensitiveOption);
    // "Infinity" only as a number text writes it: prose such as "peaks at
    // infinity." is a window's own wording.
    static const QRegularExpression infinity(QStringLiteral("(^|[^A-Za-z])Infinity($|[^a-z])"));
    // "1.#" catches the C runtime's "1.#INF" and "1.#QNAN". The word pattern matches "NaN", "INF"
    // or "-nan" but not "info" or "financial". "Infinity" is matched case-sensitively, and only
    // when no lowercase letter follows it.
    return text.contains(QStringLiteral("1.#")) || word.match(text).hasMatch() || infinity.match(text).hasMatch();
}

QStringList brokenNumberTexts(TopicWindow& window, const std::vector<RecordedMessage>& messages)
{
    QStringList texts;
    addPictureTexts(window.Picture1(), texts);
    addPictureTexts(window.Calcbox(), texts);
    addCaptions(window.InputLabel(), TopicForm::PromptCount, texts);
    addCaptions(window.SelectButton(), TopicForm::PromptCount, texts);
    addCaptions(window.Trigger(), TopicForm::TriggerCount, texts);
    if (vb::Panel3D* panel = window.SSPanel1())
        texts << panel->Caption();
    if (vb::Panel3D* panel = window.Panel3D1())
        texts << panel->Caption();
    texts << window.Caption();
    for (const RecordedMessage& message : messages)
        texts << message.title << message.text;
    // Each collected text is tested whole; an empty result means the window shows no broken
    // number.
    QStringList broken;
    for (const QString& text : texts)
        if (readsAsBrokenNumber(text))
            broken << text;
    return broken;
}

::testing::AssertionResult labelsShowHeldValues(TopicTemplate& window)
{
    const SubTopicSpec* subTopic = window.currentSubTopic();
    // A window with no current sub-topic has no labels to check and passes.
    if (!subTopic)
        return ::testing::AssertionSuccess();
    for (int i = 0; i < int(subTopic->prompts.size()) && i < TopicForm::PromptCount; ++i) {
        const PromptSpec& prompt = subTopic->prompts[size_t(i)];
        if (!prompt.field.isSet())
            continue;
        const QString label = (*window.InputLabel())(i).Caption();
        // A prompt with an empty kind uses the shared input type, as the value entry does.
        const QString kindName = prompt.kind.isEmpty() ? Shared.InputType : prompt.kind();
        const double held = prompt.field.value();
        // An empty label fails even for text kinds, which are skipped only below.
        if (label.isEmpty())
            return ::testing::AssertionFailure() << "value label " << i << " is empty; the field holds " << held;
        const InputKind* kind = findInputKind(kindName);
        if (kind && formatsText(kind->format))
            continue; // the label shows the entered text, not a number
        // The label must equal one of these exactly. Duplicates are removed so the failure message
        // lists each form once.
        QStringList texts = textsOf(held, kindName) << setUpText(prompt) << window.drawnValueText(i);
        texts.removeDuplicates();
        // Returns at the first mismatching label, so later labels of the sub-topic are not
        // reported.
        if (!texts.contains(label))
            return ::testing::AssertionFailure()
                << "value label " << i << " reads \"" << label.toStdString() << "\" but the field holds "
                << vb::CStr(held).toStdString() << " (shown as \""
                << texts.join(QStringLiteral("\" or \"")).toStdString() << "\")";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult labelsOfTheirKinds(TopicTemplate& window)
{
    const SubTopicSpec* subTopic = window.currentSubTopic();
    if (!subTopic)
        return ::testing::AssertionSuccess();
    for (int i = 0; i < int(subTopic->prompts.size()) && i < TopicForm::PromptCount; ++i) {
        const PromptSpec& prompt = subTopic->prompts[size_t(i)];
        const InputKind* kind = findInputKind(prompt.kind.isEmpty() ? Shared.InputType : prompt.kind());
        // Kinds that cannot be found and prompts without a shown select button are not checked.
        if (!kind || !offeredPrompt(window, i))
            continue;
        const QString label = (*window.InputLabel())(i).Caption();
        if (keptAsText(kind->format)) {
            // Each non-blank character must be one of the kind's keys in either case. A Hex label
            // "1fh" passes when the keys hold 'F'.
            for (QChar c : digitsOf(kind->format, label))
                if (c != QLatin1Char(' ') && !kind->typedKeys.contains(c, Qt::CaseInsensitive))
                    return ::testing::AssertionFailure()
                        << "value label " << i << " of kind \"" << kind->name.toStdString() << "\" reads \""
                        << label.toStdString() << "\"";
        } else if (!kind->typedKeys.contains(QLatin1Char('-')) && prompt.field.isSet() && prompt.field.value() < 0) {
            // Only a set field holding a value below zero fails here; zero and unset fields pass.
            return ::testing::AssertionFailure() << "value label " << i << " of kind \"" << kind->name.toStdString()
                                                 << "\", whose keys type no minus, reads \"" << label.toStdString()
                                                 << "\" for " << vb::CStr(prompt.field.value()).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult controlsInsideWindow(TopicWindow& window)
{
    // A window that is not loaded has no controls to check and passes.
    if (!window.isLoaded())
        return ::testing::AssertionSuccess();
    QWidget* form = window.form();
    // The form's own rectangle, with origin (0, 0), serves as the client area.
    const QRect client = form->rect();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool failed = false;
    // `findChildren` is recursive, so controls inside panels and pictures are checked too.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // `isVisibleTo(form)` asks whether the control would be shown with the form, so the check
        // works on a form that is not on screen.
        if (!isControl(*control) || !control->isVisibleTo(form) || allowedOutside(window.name(), *control))
            continue;
        const QWidget* parent = control->parentWidget();
        const QRect inParent = control->geometry();
        // A control at (5, 5) in a panel at (100, 100) lies at (105, 105) in the window.
        const QRect inWindow(control->mapTo(form, QPoint(0, 0)), control->size());
        // `QRect::contains` counts touching edges as inside, so a control filling its parent
        // exactly passes.
        const bool insideParent = parent->rect().contains(inParent);
        if (insideParent && client.contains(inWindow))
            continue;
        // Every control outside adds its own line, so a single failure lists all of them.
        if (!failed)
            result = ::testing::AssertionFailure();
        failed = true;
        result << "\n  " << describe(*control) << " at " << describe(inParent) << " in " << describe(*parent) << ' '
               << describe(parent->rect()) << ", at " << describe(inWindow) << " in the client area "
               << describe(client);
    }
    return result;
}

::testing::AssertionResult rangeMessagesTitled(const std::vector<RecordedMessage>& messages)
{
    // Returns at the first mistitled range message. Messages without the prefix are ignored,
    // whatever their title.
    for (const RecordedMessage& message : messages)
        if (message.text.startsWith(RangeMessageStart) && message.title != RangeTitle)
            return ::testing::AssertionFailure() << "range message \"" << message.text.toStdString()
                                                 << "\" is titled \"" << message.title.toStdString() << '"';
    return ::testing::AssertionSuccess();
}

int countRangeMessages(const std::vector<RecordedMessage>& messages)
{
    // Counts by the prefix alone, whatever the title, so a mistitled range message still counts.
    return int(std::count_if(messages.begin(), messages.end(),
        [](const RecordedMessage& message) { return message.text.startsWith(RangeMessageStart); }));
}

::testing::AssertionResult stillAnswers(TopicWindow& window)
{
    // Checked in this order so the first cause found is the one reported.
    if (InputForm::instance().isLoaded())
        return ::testing::AssertionFailure() << "the value entry is still open";
    if (!window.isLoaded())
        return ::testing::AssertionFailure() << "the window is no longer loaded";
    vb::PictureBox* picture = window.Picture1();
    if (!picture)
        return ::testing::AssertionFailure() << "the window has no picture";
    // The probe is printed at the picture's origin, then `results()` must redraw the picture and
    // leave no probe text.
    picture->setCurrentX(0);
    picture->setCurrentY(0);
    picture->Print(Probe);
    window.results();
    for (const vb::PictureOp& op : picture->ops(vb::PictureOp::Kind::Text))
        if (op.text == Probe)
            return ::testing::AssertionFailure() << "a redraw did not clear the picture";
    // `results()` must leave this window as the shared current form.
    if (Shared.CurrentForm != &window)
        return ::testing::AssertionFailure() << "the window is no longer the current one after a redraw";
    return ::testing::AssertionSuccess();
}
