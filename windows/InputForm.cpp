#include "windows/InputForm.h"

#include "common/SharedState.h"
#include "platform/Runtime.h"
#include "windows/EntryFormat.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QTimer>
#include <cmath>

namespace {

constexpr int DeleteKey = 18;
// The value captions reach to the value boxes (at 1200) and take two lines,
// so that they show whole.
constexpr int CaptionWidth = 825;
constexpr int CaptionHeight = 405;
constexpr int MinusKey = 17;
// The most characters the value box takes from the student.
constexpr int MaxEntryLength = 15;

const QString ExponentKind = QStringLiteral("Exponent No.");
const QString HelpHint = QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu.");

// Captions of Digits(0) to Digits(38).
QString keyCaption(int index)
{
    if (index <= 9)
        return QString::number(index);
    if (index <= 15)
        return QString(QChar('A' + index - 10));
    if (index == 16)
        return QStringLiteral(".");
    if (index == MinusKey)
        return QStringLiteral("-");
    if (index == DeleteKey)
        return QStringLiteral("Delete");
    return QString(QChar('G' + index - 19));
}

// Key positions in twips inside the frame: three rows of keys 360 apart.
QRect keyRect(int index)
{
    auto at = [](int left, int top, int width = 255) { return QRect(left, top, width, 255); };
    if (index <= 9)
        return at(120 + 360 * index, 720);
    if (index <= 17)
        return at(120 + 360 * (index - 10), 1080);
    if (index == DeleteKey)
        return at(3000, 1080, 615);
    if (index <= 23)
        return at(3720 + 360 * (index - 19), 1080);
    return at(120 + 360 * (index - 24), 1440);
}

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(
        vb::twipsToPixels(left), vb::twipsToPixels(top), vb::twipsToPixels(width), vb::twipsToPixels(height));
}

// Corrections made on acceptance for a value of 0.
struct ZeroCorrection {
    QString kind;
    QString message;
};

const std::array<ZeroCorrection, 6>& zeroCorrections()
{
    static const std::array<ZeroCorrection, 6> rows = { {
        { QStringLiteral("Resistance."),
            QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm.") },
        { QStringLiteral("Voltage."),
            QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.") },
        { QStringLiteral("Positive Voltage."),
            QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.") },
        { QStringLiteral("Inductance."),
            QStringLiteral("Zero inductance is a short-circuit and has been adjusted to 1H.") },
        { QStringLiteral("Capacitance."),
            QStringLiteral("Zero capacitance is an open-circuit and has been adjusted to 1") + QChar(0xB5)
                + QStringLiteral("F.") },
        { QStringLiteral("Frequency."),
            QStringLiteral("Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.") },
    } };
    return rows;
}

struct BusyScope {
    explicit BusyScope(int& depth)
        : depth_(depth)
    {
        ++depth_;
    }
    ~BusyScope() { --depth_; }
    int& depth_;
};

} // namespace

InputForm::InputForm()
    : SingleWindow(QStringLiteral("InputForm"))
{
    // The caption is set with the controls: setting it here would load the
    // window wherever it is first mentioned, even to ask whether it is loaded.
}

void InputForm::createControls(QWidget* form)
{
    setCaption(QStringLiteral("Parameters."));
    // A dialog of fixed size: no maximise button, nothing to resize.
    form->setWindowFlags(
        form->windowFlags() | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form->setFixedSize(vb::twipsToPixels(5730), vb::twipsToPixels(3495));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    form->setFont(font);
    QFont boldFont(QStringLiteral("Arial"));
    boldFont.setPointSizeF(9);
    boldFont.setBold(true);

    Input_Value_Box_ = new vb::Frame3D(form);
    place(Input_Value_Box_, 120, 0, 5535, 3375);
    QWidget* box = Input_Value_Box_;

    Message_ = new vb::Label(box);
    place(Message_, 480, 240, 2295, 375);
    Heading_ = new vb::Label(box);
    place(Heading_, 2880, 360, 1935, 255);
    Heading_->Change = [this] { Heading_Change(); };

    for (int i = 0; i <= 38; ++i) {
        auto* b = new vb::CommandButton(box);
        const QRect r = keyRect(i);
        place(b, r.x(), r.y(), r.width(), r.height());
        b->setFocusPolicy(Qt::NoFocus); // the text box keeps the keyboard
        b->Click = [this, i] { Digits_Click(int16_t(i)); };
        Digits_.add(i, b);
    }

    Label1_ = new vb::Label(box);
    Label1_->setCaption(QStringLiteral("Actual Value"));
    // The two captions are wider than their labels: they wrap onto two lines.
    Label1_->setWordWrap(true);
    place(Label1_, 360, 1800, CaptionWidth, CaptionHeight);
    InputValue_ = new vb::TextBox(box);
    InputValue_->setFont(boldFont);
    place(InputValue_, 1200, 1800, 1935, 375);
    // Keys and pastes alike: what the kind's keys would not type as it
    // stands is refused, and the box takes at most MaxEntryLength characters.
    InputValue_->KeyFilter = [this](int code) { return typedKeyCode(kind(), code); };
    InputValue_->setMaxInputLength(MaxEntryLength);
    InputValue_->KeyPress = [this](int& code) {
        int16_t charCode = int16_t(code);
        InputValue_KeyPress(charCode);
        code = charCode;
    };
    // The student's edits re-format once the box holds them: a typed key is
    // inserted after its key handler ran, and a paste or the Delete key
    // bypasses that handler. Writes by the program do not count as edits.
    QObject::connect(InputValue_, &QLineEdit::textEdited, InputValue_, [this] {
        if (!writingBox_)
            vb::guardEvent([this] { formatFromBox(); });
    });
    Label2_ = new vb::Label(box);
    Label2_->setCaption(QStringLiteral("Formatted Value"));
    Label2_->setWordWrap(true);
    place(Label2_, 360, 2280, CaptionWidth, CaptionHeight);
    OutputValue_ = new vb::Label(box);
    OutputValue_->setFont(boldFont);
    place(OutputValue_, 1200, 2280, 1935, 375);

    for (int i = 1; i <= 3; ++i) {
        auto* b = new vb::CommandButton(box);
        place(b, 3240, 1800 + 480 * (i - 1), 2175, 375);
        b->setFocusPolicy(Qt::NoFocus);
        b->Click = [this, i] { MultOption_Click(int16_t(i)); };
        MultOption_.add(i, b);
    }
    Cancel_ = new vb::CommandButton(box);
    Cancel_->setCaption(QStringLiteral("Cancel"));
    place(Cancel_, 240, 2760, 855, 375);
    Cancel_->Click = [this] { Cancel_Click(); };
    OK_ = new vb::CommandButton(box);
    OK_->setCaption(QStringLiteral("OK"));
    place(OK_, 1200, 2760, 1935, 375);
    OK_->Click = [this] { OK_Click(); };
}

void InputForm::controlsDestroyed()
{
    Digits_.clear();
    MultOption_.clear();
}

const InputKind* InputForm::kind()
{
    return findInputKind(Heading().Caption());
}

void InputForm::Form_Load()
{
    TypedText.clear();
    writeBox(QString());
    OutputValue().setCaption(QString());
    SetMultipliersEnabled(false);
    ++Shared.WindowCount;
    for (int i = 0; i <= 38; ++i)
        Digits()(i).setCaption(keyCaption(i));
    for (int i = 10; i <= 15; ++i)
        Digits()(i).setEnabled(false);
    for (int i = DeleteKey; i <= 38; ++i)
        Digits()(i).setEnabled(false);
}

void InputForm::Heading_Change()
{
    for (int i = 1; i <= 3; ++i)
        MultOption()(i).setVisible(true);
    if (const InputKind* k = kind()) {
        switch (k->row) {
        case MultiplierRow::ClearAndHide:
            for (int i = 1; i <= 3; ++i)
                MultOption()(i).setCaption(QString());
            for (int i = 1; i <= 3; ++i)
                MultOption()(i).setVisible(false);
            break;
        case MultiplierRow::Hide:
            for (int i = 1; i <= 3; ++i)
                MultOption()(i).setVisible(false);
            break;
        case MultiplierRow::Two:
            MultOption()(1).setCaption(k->captions[0]);
            MultOption()(2).setCaption(k->captions[1]);
            MultOption()(3).setVisible(false);
            break;
        case MultiplierRow::Three:
            for (int i = 1; i <= 3; ++i)
                MultOption()(i).setCaption(k->captions[size_t(i - 1)]);
            break;
        }
    }
    // The opener shows the window before it writes the kind, and the platform
    // may report the activation before or after that write (or, offscreen, not
    // at all): set the keypad for the kind here too. The set-up only switches
    // keys on or off, so running it again on activation changes nothing.
    setUpKeypad();
}

void InputForm::Form_Activate()
{
    vb::skip([this] { ZOrder(); });
    setUpKeypad();
}

void InputForm::setUpKeypad()
{
    const InputKind* k = kind();
    if (k && !k->hint.isEmpty())
        Message().setCaption(k->hint);
    auto setKeys = [this](int from, int to, bool enabled) {
        for (int i = from; i <= to; ++i)
            Digits()(i).setEnabled(enabled);
    };
    switch (k ? k->keypad : KeypadRule::None) {
    case KeypadRule::None:
        break;
    case KeypadRule::EnableE:
        setKeys(14, 14, true);
        break;
    case KeypadRule::NoPoint:
        setKeys(16, 16, false);
        break;
    case KeypadRule::NoPointNoMinus:
        setKeys(16, 17, false);
        break;
    case KeypadRule::MixedBinary:
        setKeys(2, 9, false);
        setKeys(17, 17, false);
        break;
    case KeypadRule::Binary:
        setKeys(2, 9, false);
        setKeys(16, 17, false);
        break;
    case KeypadRule::Octal:
        setKeys(8, 9, false);
        setKeys(17, 17, false);
        break;
    case KeypadRule::HexWithPoint:
        setKeys(10, 15, true);
        setKeys(17, 17, false);
        break;
    case KeypadRule::Hex:
        setKeys(10, 15, true);
        setKeys(16, 17, false);
        break;
    case KeypadRule::NoMinus:
        setKeys(17, 17, false);
        break;
    case KeypadRule::AlphaNumeric:
        setKeys(0, 38, true);
        break;
    }
}

void InputForm::Form_Deactivate()
{
    // Our own message boxes and the redraw inside acceptance do not count, nor
    // does the student switching to another program.
    if (busy_ > 0 || vb::messageBoxOpen())
        return;
    QWidget* active = QApplication::activeWindow();
    if (!active || active == frame() || qobject_cast<QMessageBox*>(active))
        return;
    Shared.SuppressInput = true;
    // Destroying the window while Qt is still delivering its deactivation is
    // unsafe; it goes as soon as that delivery is over.
    QTimer::singleShot(0, form(), [this] {
        if (busy_ == 0)
            Unload();
    });
}

void InputForm::Form_Unload(int& cancel)
{
    (void)cancel;
    --Shared.WindowCount;
}

void InputForm::SetMultipliersEnabled(bool Enable)
{
    MultOption()(3).setEnabled(Enable);
    MultOption()(2).setEnabled(Enable);
    MultOption()(1).setEnabled(Enable);
    if (Enable)
        InputValue().setFocus();
}

void InputForm::writeBox(const QString& text)
{
    writingBox_ = true;
    vb::skip([&] { InputValue().setTextValue(text); });
    writingBox_ = false;
}

void InputForm::focusBoxIfMultipliersEnabled()
{
    if (MultOption()(1).isEnabled())
        InputValue().setFocus();
}

namespace {
// A number beyond a Double is no value a window holds (its range check says
// what it keeps): the formatted line shows nothing rather than "Infinity".
void showEntryFormattedValue(vb::Label& line, double value, const QString& formatted)
{
    const bool noNumber = !std::isfinite(value) && formatted == vb::CStr(value);
    line.setCaption(noNumber ? QString() : formatted);
}
} // namespace

void InputForm::formatFromBox()
{
    const QString text = InputValue().Text();
    double value = vb::Val(text);
    const InputKind* k = kind();
    const EntryFormat format = k ? k->format : EntryFormat::None;
    if (format == EntryFormat::Angle || format == EntryFormat::PositiveAngle) {
        if (value > 360)
            value = 360;
        if (format == EntryFormat::Angle && value < -360)
            value = -360;
    }
    EntryValue = value;
    vb::skip([&] {
        QString out = FormattedValue;
        // A text that is no kind still shows the number that will be read.
        if (!k || !formatEntry(format, value, text, out))
            out = vb::CStr(value);
        FormattedValue = out;
    });
    TypedValue = EntryValue;
    showEntryFormattedValue(OutputValue(), EntryValue, FormattedValue);
}

void InputForm::InputValue_KeyPress(int16_t& CharCode)
{
    const int16_t typed = CharCode;
    if (CharCode == 13) {
        // The window is gone afterwards: the text box must not act on the key.
        CharCode = 0;
        AcceptValue();
        return;
    }
    bool passed = true;
    vb::skip([this] { SetMultipliersEnabled(true); });
    if (CharCode != 8) {
        CharCode = int16_t(typedKeyCode(kind(), CharCode));
        passed = CharCode != 0;
    }
    if (passed) {
        if (typed == 8)
            TypedText.chop(1);
        else
            TypedText += QChar(char16_t(uint16_t(typed)));
    }
    // The value as the box stands; the box's insertion of a passed key that
    // follows formats again through its change handler.
    vb::skip([this] { formatFromBox(); });
    vb::skip([this] { focusBoxIfMultipliersEnabled(); });
}

void InputForm::Digits_Click(int16_t Index)
{
    if (Index < 0 || Index > 38)
        return;
    if (Index != DeleteKey)
        vb::skip([this] { SetMultipliersEnabled(true); });
    vb::skip([this] { Digits()(DeleteKey).setEnabled(true); });
    QString text = InputValue().Text();
    if (Index == DeleteKey) {
        text.chop(1);
    } else if (Index == MinusKey && Heading().Caption() != ExponentKind) {
        const double negated = 0.0 - vb::Val(text);
        text = vb::Str(negated);
    } else {
        text += Digits()(Index).Caption();
    }
    // A key that would take the box past its length is refused, as a typed one is.
    if (text.size() > MaxEntryLength && text.size() > InputValue().Text().size())
        return;
    writeBox(text);
    vb::skip([this] { formatFromBox(); });
    if (text.isEmpty()) {
        OutputValue().setCaption(QString());
        Digits()(DeleteKey).setEnabled(false);
    }
    vb::skip([this] { focusBoxIfMultipliersEnabled(); });
}

void InputForm::MultOption_Click(int16_t Index)
{
    const InputKind* k = kind();
    const bool scales = k && k->factor2 != 0 && Index >= 1 && Index <= 3;
    const double factor = Index == 1 ? 1.0 : Index == 2 ? (k ? k->factor2 : 0) : (k ? k->factor3 : 0);
    if (scales && factor != 0) {
        if (k->scalesValueInEffect && Index != 1)
            EntryValue *= factor;
        else
            EntryValue = TypedValue * factor;
        vb::skip([&] {
            QString out = FormattedValue;
            if (formatEntry(k->format, EntryValue, InputValue().Text(), out))
                FormattedValue = out;
        });
        writeBox(vb::CStr(EntryValue));
    }
    showEntryFormattedValue(OutputValue(), EntryValue, FormattedValue);
}

void InputForm::OK_Click()
{
    AcceptValue();
}

void InputForm::Cancel_Click()
{
    Shared.SuppressInput = true;
    vb::setHourglass(false);
    Unload();
}

void InputForm::AcceptValue()
{
    BusyScope busy(busy_);
    if (InputValue().Text().isEmpty()) {
        vb::setHourglass(false);
        Unload();
        return;
    }
    vb::setHourglass(true);
    const QString kindText = Heading().Caption();
    const InputKind* k = findInputKind(kindText);

    for (const ZeroCorrection& row : zeroCorrections()) {
        if (row.kind != kindText || vb::Val(InputValue().Text()) != 0)
            continue;
        vb::skip([&] {
            vb::MsgBox(row.message + Shared.ParaBreak + HelpHint, vb::vbOKOnly, QStringLiteral("Input changed."));
        });
        if (!isLoaded())
            return;
        writeBox(QStringLiteral("1"));
        vb::skip([&] {
            QString out = FormattedValue;
            if (formatEntry(k->format, 1.0, QStringLiteral("1"), out))
                FormattedValue = out;
        });
    }
    if (kindText == QStringLiteral("Capacitance.")) {
        // The student keys microfarads; the topic windows read farads.
        // A number beyond a Double stays as typed: its farads would read
        // "Infinity", a text whose number is 0, and the window would take 0.
        double microfarads = 0;
        if (vb::parseWholeNumber(InputValue().Text(), microfarads) && std::isfinite(microfarads))
            writeBox(vb::CStr(microfarads * 1e-6));
    }
    if (k && (k->format == EntryFormat::Angle || k->format == EntryFormat::PositiveAngle)) {
        if (vb::Val(InputValue().Text()) > 360)
            writeBox(QStringLiteral("360"));
        if (k->format == EntryFormat::Angle && vb::Val(InputValue().Text()) < -360)
            writeBox(QStringLiteral("-360"));
    }

    // The caption write runs the topic window's change handler, which reads the
    // box while this window is still loaded. A caption that already reads the
    // same still hands the value on: the label text may round it.
    if (vb::Label* target = Shared.InputTarget.data()) {
        vb::skip([&] {
            if (target->Caption() == FormattedValue) {
                if (target->Change)
                    target->Change();
            } else {
                target->setCaption(FormattedValue);
            }
        });
    }
    vb::setHourglass(false);
    Unload();
}
