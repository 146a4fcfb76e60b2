#include "editors/InputTextForm.h"

#include "editors/Programming.h"
#include "platform/Runtime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kKeyCount = 51;
// Pixels: the example and the note wrap within this width.
constexpr int NoteWidth = 520;
constexpr int kDeleteKey = 18;

// Caption of keypad key `index` (0 to 50).
QString keyCaption(int index)
{
    if (index >= 0 && index <= 9)
        return QString::number(index);
    if (index >= 10 && index <= 15)
        return QString(QChar(u'A' + (index - 10)));
    if (index >= 19 && index <= 38)
        return QString(QChar(u'G' + (index - 19)));
    switch (index) {
    case 16:
        return QStringLiteral(".");
    case 17:
        return QStringLiteral("-");
    case kDeleteKey:
        return QStringLiteral("Delete");
    case 39:
        return QStringLiteral(",");
    case 40:
        return QStringLiteral("Space");
    case 41:
        return QStringLiteral(">");
    case 42:
        return QStringLiteral("<");
    case 43:
        return QStringLiteral("(");
    case 44:
        return QStringLiteral("=");
    case 45:
        return QStringLiteral("+");
    case 46:
        return QStringLiteral("&&"); // shows a single ampersand
    case 47:
        return QStringLiteral("*");
    case 48:
        return QStringLiteral("/");
    case 49:
        return QStringLiteral("\"");
    case 50:
        return QStringLiteral(")");
    default:
        return {};
    }
}

// Where the keys sit on the keypad, row by row.
const int kKeyRows[4][13] = {
    { 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 16, 17, kDeleteKey },
    { 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25 },
    { 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38 },
    { 39, 40, 41, 42, 43, 50, 44, 45, 46, 47, 48, 49, -1 },
};

} // namespace

QString InputTextForm::keyText(int index)
{
    switch (index) {
    case kDeleteKey:
        return {};
    case 39:
        return QStringLiteral(", ");
    case 40:
        return QStringLiteral(" ");
    case 44:
        return QStringLiteral(" = ");
    case 45:
        return QStringLiteral(" + ");
    case 46:
        return QStringLiteral(" && ");
    case 47:
        return QStringLiteral(" * ");
    case 48:
        return QStringLiteral(" / ");
    default:
        return keyCaption(index);
    }
}

void InputTextForm::createControls(QWidget* form)
{
    form->setWindowFlags(Qt::Dialog);
    auto* layout = new QVBoxLayout(form);
    // The example and the note are written after the window is shown: the
    // window takes the size its controls then need, so that the wrapped note
    // is read whole, not cut at top and bottom. The two wrap at the keypad's
    // width, which keeps the window within the smallest screen.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Input_Value_Box_ = new vb::Frame3D(form);
    Input_Value_Box_->setObjectName(QStringLiteral("Input_Value_Box"));
    auto* box = new QVBoxLayout(Input_Value_Box_);
    Message_ = new vb::Label(Input_Value_Box_);
    Message_->setObjectName(QStringLiteral("Message"));
    Label1_ = new vb::Label(Input_Value_Box_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    for (vb::Label* note : { Message_.data(), Label1_.data() }) {
        note->setWordWrap(true);
        note->setFixedWidth(NoteWidth);
        // As high as the lines of its text: the window grows with it.
        note->Change = [note] {
            const QRect lines = note->fontMetrics().boundingRect(QRect(0, 0, note->contentsRect().width(), 10000),
                int(note->alignment()) | Qt::TextWordWrap, note->text());
            note->setMinimumHeight(lines.height() + note->height() - note->contentsRect().height());
        };
    }
    InputValue_ = new vb::TextBox(Input_Value_Box_);
    InputValue_->setObjectName(QStringLiteral("InputValue"));
    InputValue_->setMinimumWidth(420);
    box->addWidget(Message_);
    box->addWidget(Label1_);
    box->addWidget(InputValue_);
    layout->addWidget(Input_Value_Box_);

    auto* keypad = new QGridLayout;
    keypad->setSpacing(2);
    Digits_.clear();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 13; ++col) {
            const int index = kKeyRows[row][col];
            if (index < 0)
                continue;
            auto* key = new vb::CommandButton(form);
            key->setObjectName(QStringLiteral("Digits_%1").arg(index));
            key->setFocusPolicy(Qt::NoFocus);
            // Narrow keys: the keypad, and so the window, fits the smallest screen.
            key->setFixedWidth(index == kDeleteKey || index == 40 ? 56 : 34);
            key->Click = [this, index] { Digits_Click(int16_t(index)); };
            keypad->addWidget(key, row, col);
            Digits_.add(index, key);
        }
    layout->addLayout(keypad);

    auto* bottom = new QHBoxLayout;
    Check1_ = new vb::CheckBox(form);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setText(QStringLiteral("Lower Case"));
    OK_ = new vb::CommandButton(form);
    OK_->setObjectName(QStringLiteral("OK"));
    OK_->setCaption(QStringLiteral("OK"));
    OK_->setAutoDefault(false);
    OK_->Click = [this] { OK_Click(); };
    Cancel_ = new vb::CommandButton(form);
    Cancel_->setObjectName(QStringLiteral("Cancel"));
    Cancel_->setCaption(QStringLiteral("Cancel"));
    Cancel_->setAutoDefault(false);
    Cancel_->Click = [this] { Cancel_Click(); };
    bottom->addWidget(Check1_);
    bottom->addStretch();
    bottom->addWidget(OK_);
    bottom->addWidget(Cancel_);
    layout->addLayout(bottom);
    setCaption(QStringLiteral("Program line entry."));
}

void InputTextForm::controlsDestroyed()
{
    Digits_.clear();
    Input_Value_Box_ = nullptr;
    Message_ = Label1_ = nullptr;
    InputValue_ = nullptr;
    Check1_ = nullptr;
    OK_ = Cancel_ = nullptr;
}

void InputTextForm::Form_Load()
{
    InputValue().setTextValue(QString());
    for (int i = 0; i < kKeyCount; ++i)
        Digits()(i).setCaption(keyCaption(i));
}

void InputTextForm::Form_Activate()
{
    ZOrder();
}

void InputTextForm::Form_Deactivate()
{
    // A message box of ours taking the focus is not another window.
    if (vb::messageBoxOpen())
        return;
    Unload();
}

void InputTextForm::Digits_Click(int16_t Index)
{
    // Each step is skipped on error and the next one goes on.
    QString key;
    vb::skip([&] { key = keyText(Index); });
    if (Index == kDeleteKey)
        vb::skip([&] {
            QString text = InputValue().Text();
            if (!text.isEmpty()) {
                text.chop(1);
                InputValue().setTextValue(text);
            }
        });
    vb::skip([&] {
        if (Check1().Value() == 1)
            key = key.toLower();
    });
    vb::skip([&] { key.replace(QStringLiteral("&&"), QStringLiteral("&")); });
    vb::skip([&] { InputValue().setTextValue(InputValue().Text() + key); });
}

void InputTextForm::OK_Click()
{
    vb::skip([this] { AcceptText(); });
}

void InputTextForm::AcceptText()
{
    vb::skip([this] {
        const QString line = InputValue().Text();
        if (!line.isEmpty()) {
            vb::setHourglass(true);
            // The programming window builds the statement inside this write.
            (*Programming::instance().InputLabel())(0).setCaption(line);
        }
    });
    vb::skip(vb::setHourglass, false);
    vb::skip([this] { Unload(); });
}

void InputTextForm::Cancel_Click()
{
    vb::skip(vb::setHourglass, false);
    vb::skip([this] { Unload(); });
}
