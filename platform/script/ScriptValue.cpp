/*
 * Implements the language's value: a kind tag with a number, also used for booleans and date
 * serials, or a shared text or array payload, plus the coercions between kinds. Texts and arrays
 * made while an operation runs take bytes from that operation's budget. A text payload records the
 * budget and byte count, and an array holds its budget and gives back its bytes and element count
 * when destroyed. Building, copying and freeing large arrays and reading long texts report work in
 * steps, so the engine's stop and progress checks keep running inside them.
 */
#include "platform/script/ScriptValue.h"

#include "platform/script/ScriptError.h"
#include "platform/vbrt.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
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
    // True is stored as -1, so the bitwise operators see all bits set.
    v.number_ = value ? -1 : 0;
    return v;
}

const QString& ScriptValue::emptyText()
{
    static const QString empty;
    return empty;
}

ScriptValue ScriptValue::fromText(const QString& value)
{
    // Checked before any payload is made, so an oversized text takes nothing from the budget.
    if (value.size() > scriptMaxTextLength)
        raise(ScriptErrorNumber::OutOfMemory);
    ScriptValue v;
    v.kind_ = Kind::Text;
    // An empty text has no payload and is never charged to a budget.
    if (value.isEmpty())
        return v;
    auto payload = std::make_shared<ScriptText>(value);
    // take runs before the budget and bytes are stored in the payload, so a failed take leaves the
    // payload with neither.
    if (const auto* budget = ScriptBudget::current()) {
        const qint64 bytes = scriptTextBytes(value.size());
        (*budget)->take(bytes);
        payload->budget = *budget;
        payload->bytes = bytes;
        (*budget)->work(value.size() >> scriptTextWorkShift);
    }
    v.text_ = std::move(payload);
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
        if (!textAsNumber(value))
            raise(ScriptErrorNumber::TypeMismatch);
        return value;
    }
    case Kind::Array:
        raise(ScriptErrorNumber::TypeMismatch);
    default:
        // Empty, Boolean, Number and Date kinds give their stored number, so True gives -1.
        return number_;
    }
}

bool ScriptValue::textAsNumber(double& value) const
{
    // Reading a text as a number costs in proportion to its length: 6400 characters cost 100
    // units.
    chargeScriptWork(text().size() >> scriptTextWorkShift);
    return parseWholeNumber(text(), value);
}

bool ScriptValue::toBoolean() const
{
    if (kind_ == Kind::Text) {
        chargeScriptWork(text().size() >> scriptTextWorkShift);
        // "True" and "False" in any letter case, blanks around them allowed, convert directly. Any
        // other text must be numeric and is true when nonzero.
        const QString t = text().trimmed();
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
        return text();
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
        // The text is read as a number first, so a non-numeric text raises Type mismatch.
        return Str(toNumber());
    default:
        raise(ScriptErrorNumber::TypeMismatch);
    }
}

ScriptValue ScriptValue::deepCopy() const
{
    // Only arrays get new storage; every other kind comes back as the same value.
    if (kind_ != Kind::Array)
        return *this;
    // The ScriptArray copy constructor deep-copies each element in turn, so nested arrays are
    // copied to any depth and charged to the budget again.
    return fromArray(std::make_shared<ScriptArray>(*array_));
}

qint64 ScriptArray::countElements(const std::vector<int>& upperBounds)
{
    // Example: upper bounds {2, 3} give 3 * 4 = 12 elements, and no bounds at all give 1. The cap
    // is checked after each factor, so one huge dimension fails before the rest are multiplied in.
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

namespace {

constexpr qint64 elementBytes = qint64(sizeof(ScriptValue));
// Elements copied between two reports of the work.
constexpr size_t copyReportInterval = 4096;

} // namespace

void ScriptArray::reserveBudget(qint64 count)
{
    // The element cap is checked before take, and the live count rises only after take succeeds,
    // so either failure leaves both counts unchanged.
    if (budget_->liveArrayElements + count > scriptMaxLiveArrayElements)
        raise(ScriptErrorNumber::OutOfMemory);
    budget_->take(count * elementBytes);
    budget_->liveArrayElements += count;
}

void ScriptArray::releaseBudget(qint64 count)
{
    budget_->liveArrayElements -= count;
    // Gives back exactly what reserveBudget took for the same count.
    budget_->give(count * elementBytes);
}

ScriptArray::ScriptArray(std::vector<int> upperBounds, std::shared_ptr<ScriptBudget> budget)
    : upper_(std::move(upperBounds))
    , budget_(std::move(budget))
{
    const qint64 count = countElements(upper_);
    // Reserved before any element exists. If building them throws, for example Out of memory or a
    // stop from the meter, the catch gives the whole count back, because a destructor never runs
    // for a constructor that throws.
    reserveBudget(count);
    try {
        // Made in steps with the work reported between them: the memory of a
        // big array is slow to come the first time it is touched.
        items_.reserve(size_t(count));
        while (items_.size() < size_t(count)) {
            // Example: for 10000 elements the steps end at 4096, 8192 and 10000, charging 4096,
            // 4096 and 1808 units.
            const size_t next = std::min(items_.size() + copyReportInterval, size_t(count));
            chargeScriptWork(qint64(next - items_.size()));
            items_.resize(next);
        }
    } catch (...) {
        releaseBudget(count);
        throw;
    }
}

ScriptArray::ScriptArray(const ScriptArray& other)
    : upper_(other.upper_)
    , budget_(other.budget_)
{
    // The copy takes budget anew for its own elements, from the same budget as the source.
    const qint64 count = other.size();
    reserveBudget(count);
    try {
        // Reported as it goes, so that a stop or the progress handler need not
        // wait for the end of a long copy.
        items_.reserve(other.items_.size());
        for (size_t i = 0; i < other.items_.size(); ++i) {
            // 4096 units are charged before every 4096th element, and the remainder after the
            // loop. So 10000 elements cost 4096 + 4096 + 1808.
            if (i % copyReportInterval == copyReportInterval - 1)
                chargeScriptWork(qint64(copyReportInterval));
            items_.push_back(other.items_[i].deepCopy());
        }
        chargeScriptWork(qint64(other.items_.size() % copyReportInterval));
    } catch (...) {
        releaseBudget(count);
        throw;
    }
}

ScriptArray::~ScriptArray()
{
    const qint64 count = size();
    // Freed in steps with the work reported between them: an array of many
    // texts takes about as long to free as to fill.
    while (items_.size() > copyReportInterval) {
        // Each step destroys the last 4096 values. The final 4096 or fewer are cleared afterwards
        // without a report.
        items_.resize(items_.size() - copyReportInterval);
        chargeScriptFreeing(budget_, qint64(copyReportInterval));
    }
    items_.clear();
    // The count was taken before shrinking, because size() falls to 0 as the elements go.
    releaseBudget(count);
}

ScriptValue& ScriptArray::at(const std::vector<int>& indexes)
{
    if (indexes.size() != upper_.size())
        raise(ScriptErrorNumber::SubscriptOutOfRange);
    qint64 offset = 0;
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] < 0 || indexes[i] > upper_[i])
            raise(ScriptErrorNumber::SubscriptOutOfRange);
        // Row-major order, with the last index varying fastest. With upper bounds {2, 3}, index
        // (1, 2) is 1 * 4 + 2 = 6.
        offset = offset * (qint64(upper_[i]) + 1) + indexes[i];
    }
    return items_[size_t(offset)];
}

ScriptValue& ScriptArray::at(int index)
{
    // The single-index form works only on a one-dimensional array; any other rank raises Subscript
    // out of range.
    if (upper_.size() != 1 || index < 0 || index > upper_[0])
        raise(ScriptErrorNumber::SubscriptOutOfRange);
    return items_[size_t(index)];
}

QString scriptDateText(double serial)
{
    // Serial 0 is this date, so serial 1.5 is 31/12/1899 12:00:00.
    static const QDate epoch(1899, 12, 30);
    // floor keeps the fraction non-negative for negative serials: -0.25 is day -1 with fraction
    // 0.75, giving 29/12/1899 18:00:00.
    const double days = std::floor(serial);
    const double fraction = serial - days;
    const QDate date = epoch.addDays(qint64(days));
    // A fraction that rounds to a full 86400 seconds wraps to 00:00:00 without advancing the date.
    const QTime time = QTime(0, 0).addSecs(int(std::lround(fraction * 86400.0)) % 86400);
    // A whole serial prints only the date, even serial 0, which gives 30/12/1899. Day 0 with a
    // fraction prints only the time.
    if (fraction == 0)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    if (days == 0)
        return time.toString(QStringLiteral("HH:mm:ss"));
    return date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace vb
