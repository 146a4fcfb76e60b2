#include "platform/script/ScriptValue.h"

#include "platform/script/ScriptError.h"
#include "platform/vbrt.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace vb {

ScriptValue ScriptValue::fromNumber(double value)
{
    ScriptValue v;
    v.kind_ = Kind::Number;
    v.number_ = value;
    return v;
}

ScriptValue ScriptValue::fromBoolean(bool value)
{
    ScriptValue v;
    v.kind_ = Kind::Boolean;
    v.number_ = value ? -1 : 0;
    return v;
}

ScriptValue ScriptValue::fromText(const QString& value)
{
    if (value.size() > scriptMaxTextLength)
        raise(ScriptErrorNumber::OutOfMemory);
    ScriptValue v;
    v.kind_ = Kind::Text;
    v.text_ = value;
    return v;
}

ScriptValue ScriptValue::fromDate(double serial)
{
    ScriptValue v;
    v.kind_ = Kind::Date;
    v.number_ = serial;
    return v;
}

ScriptValue ScriptValue::fromArray(std::shared_ptr<ScriptArray> array)
{
    ScriptValue v;
    v.kind_ = Kind::Array;
    v.array_ = std::move(array);
    return v;
}

double ScriptValue::toNumber() const
{
    switch (kind_) {
    case Kind::Text: {
        double value = 0;
        if (!parseWholeNumber(text_, value))
            raise(ScriptErrorNumber::TypeMismatch);
        return value;
    }
    case Kind::Array:
        raise(ScriptErrorNumber::TypeMismatch);
    default:
        return number_;
    }
}

bool ScriptValue::toBoolean() const
{
    if (kind_ == Kind::Text) {
        const QString t = text_.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toNumber() != 0;
}

QString ScriptValue::toText() const
{
    switch (kind_) {
    case Kind::Empty:
        return QString();
    case Kind::Boolean:
        return number_ != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Number:
        return CStr(number_);
    case Kind::Text:
        return text_;
    case Kind::Date:
        return scriptDateText(number_);
    case Kind::Array:
        break;
    }
    raise(ScriptErrorNumber::TypeMismatch);
}

QString ScriptValue::toPlainNumberText() const
{
    switch (kind_) {
    case Kind::Empty:
        return QStringLiteral(" 0");
    case Kind::Boolean:
        return toText();
    case Kind::Number:
        return Str(number_);
    case Kind::Text:
        return Str(toNumber());
    default:
        raise(ScriptErrorNumber::TypeMismatch);
    }
}

ScriptValue ScriptValue::deepCopy() const
{
    if (kind_ != Kind::Array)
        return *this;
    return fromArray(std::make_shared<ScriptArray>(*array_));
}

qint64 ScriptArray::countElements(const std::vector<int>& upperBounds)
{
    qint64 count = 1;
    for (int upper : upperBounds) {
        if (upper < 0)
            raise(ScriptErrorNumber::SubscriptOutOfRange);
        count *= qint64(upper) + 1;
        if (count > scriptMaxArrayElements)
            raise(ScriptErrorNumber::OutOfMemory);
    }
    return count;
}

void ScriptArray::reserveBudget(qint64 count)
{
    if (*live_ + count > scriptMaxLiveArrayElements)
        raise(ScriptErrorNumber::OutOfMemory);
    *live_ += count;
}

ScriptArray::ScriptArray(std::vector<int> upperBounds, std::shared_ptr<qint64> liveElements)
    : upper_(std::move(upperBounds))
    , live_(std::move(liveElements))
{
    const qint64 count = countElements(upper_);
    reserveBudget(count);
    items_.resize(size_t(count));
}

ScriptArray::ScriptArray(const ScriptArray& other)
    : upper_(other.upper_)
    , live_(other.live_)
{
    reserveBudget(other.size());
    items_.reserve(other.items_.size());
    for (const auto& item : other.items_)
        items_.push_back(item.deepCopy());
}

ScriptArray::~ScriptArray()
{
    *live_ -= size();
}

ScriptValue& ScriptArray::at(const std::vector<int>& indexes)
{
    if (indexes.size() != upper_.size())
        raise(ScriptErrorNumber::SubscriptOutOfRange);
    qint64 offset = 0;
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] < 0 || indexes[i] > upper_[i])
            raise(ScriptErrorNumber::SubscriptOutOfRange);
        offset = offset * (qint64(upper_[i]) + 1) + indexes[i];
    }
    return items_[size_t(offset)];
}

ScriptValue& ScriptArray::at(int index)
{
    if (upper_.size() != 1 || index < 0 || index > upper_[0])
        raise(ScriptErrorNumber::SubscriptOutOfRange);
    return items_[size_t(index)];
}

QString scriptDateText(double serial)
{
    static const QDate epoch(1899, 12, 30);
    const double days = std::floor(serial);
    const double fraction = serial - days;
    const QDate date = epoch.addDays(qint64(days));
    const QTime time = QTime(0, 0).addSecs(int(std::lround(fraction * 86400.0)) % 86400);
    if (fraction == 0)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    if (days == 0)
        return time.toString(QStringLiteral("HH:mm:ss"));
    return date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace vb
