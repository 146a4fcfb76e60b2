#include "editors/ProgramInputBox.h"

#include "common/SharedState.h"
#include "platform/ResetHooks.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ProgramInputResponder g_responder;
QPointer<QDialog> g_open;

const vb::ResetRegistration kResponderReset("program input responder", [] { g_responder = nullptr; });

constexpr int StopResult = 2;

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
    auto* layout = new QVBoxLayout(&dialog);
    auto* question = new QLabel(prompt, &dialog);
    question->setWordWrap(true);
    question->setTextFormat(Qt::PlainText);
    auto* line = new QLineEdit(defaultText, &dialog);
    line->setMinimumWidth(320);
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

    g_open = &dialog;
    const int result = dialog.exec();
    g_open = nullptr;
    if (result == QDialog::Accepted)
        return { line->text(), false };
    return { QString(), result == StopResult };
}
