/*
 * Shows the modal input box that a running program asks through, or hands the prompt to a
 * responder set by tests, and then builds no dialog. askProgramInput sizes the prompt from the
 * screen area of the active window and lays out the prompt, the answer line and three buttons. It
 * records the running dialog in g_open, so cancelProgramInput can reject it while exec() waits. OK
 * gives the typed text; Cancel and Stop give an empty text, and Stop also sets the stop flag.
 */
#include "editors/ProgramInputBox.h"

#include "common/SharedState.h"
#include "platform/ResetHooks.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

ProgramInputResponder g_responder;
// Set only while exec() runs; the QPointer also turns null if the dialog is destroyed.
QPointer<QDialog> g_open;

const vb::ResetRegistration kResponderReset("program input responder", [] { g_responder = nullptr; });

// A result apart from Accepted (1) and Rejected (0), so Stop is told from Cancel and from closing
// the window.
constexpr int StopResult = 2;

// The old input box showed about this much of a prompt; more would only cost
// time to lay out.
constexpr qsizetype ShownPromptLength = 1024;
constexpr int LineMinimumWidth = 320;
constexpr int PromptMaximumWidth = 640;

QRect availableScreenArea()
{
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 by 768 area is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The prompt wraps at blanks, or anywhere in a run without one, and scrolls
// when it is taller than half the screen, so the line and the buttons below
// it always show.
QTextEdit* promptView(const QString& prompt, const QRect& area, QWidget* parent)
{
    auto* view = new QTextEdit(parent);
    view->setObjectName(QStringLiteral("Prompt"));
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->setAutoFillBackground(false);
    view->setPlainText(prompt.left(ShownPromptLength));
    const int margins = 2 * int(view->document()->documentMargin()) + 4;
    int natural = 0;
    for (const QString& line : view->toPlainText().split(QLatin1Char('\n')))
        natural = std::max(natural, view->fontMetrics().horizontalAdvance(line));
    // At most PromptMaximumWidth, leaving 60 pixels of the screen free, but never under 100: on a
    // 500-pixel screen, widest is 440.
    const int widest = std::max(100, std::min(PromptMaximumWidth, area.width() - 60));
    // A short prompt still gets LineMinimumWidth unless widest is smaller; a prompt 900 pixels
    // wide stops at widest.
    const int width = std::clamp(natural + margins, std::min(LineMinimumWidth, widest), widest);
    const QRect wrapped = view->fontMetrics().boundingRect(
        QRect(0, 0, width - margins, std::numeric_limits<int>::max() / 2), Qt::TextWrapAnywhere, view->toPlainText());
    const int height = wrapped.height() + margins;
    view->setFixedWidth(width);
    // At least a text row high, so even a low screen shows one row of the prompt.
    const int tallest = std::max(view->fontMetrics().height() + 4, area.height() / 2);
    view->setFixedHeight(std::min(height, tallest));
    return view;
}

} // namespace

void setProgramInputResponder(ProgramInputResponder responder)
{
    g_responder = std::move(responder);
}

bool programInputResponderSet()
{
    return bool(g_responder);
}

void cancelProgramInput()
{
    if (g_open)
        g_open->reject();
}

ProgramInputAnswer askProgramInput(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_responder)
        return g_responder(prompt);

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("ProgramInputBox"));
    dialog.setWindowTitle(title.isEmpty() ? Shared.ProductTitle : title);
    dialog.setModal(true);
    const QRect area = availableScreenArea();
    auto* layout = new QVBoxLayout(&dialog);
    QTextEdit* question = promptView(prompt, area, &dialog);
    auto* line = new QLineEdit(defaultText, &dialog);
    line->setMinimumWidth(std::min(LineMinimumWidth, question->width()));
    layout->addWidget(question);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    auto* stop = new QPushButton(QStringLiteral("Stop program"), &dialog);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(stop);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(stop, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(StopResult); });
    line->selectAll();
    line->setFocus();
    dialog.setMaximumSize(area.size());
    dialog.adjustSize();

    g_open = &dialog;
    const int result = dialog.exec();
    // Cleared before returning, so a later cancelProgramInput cannot reach this dialog, which ends
    // with the function.
    g_open = nullptr;
    if (result == QDialog::Accepted)
        return { line->text(), false };
    return { QString(), result == StopResult };
}
