#pragma once
// A value of the script language: Empty, a Boolean, a number, a text, a date
// or a fixed array. Numbers are doubles; True is -1 and False 0 in arithmetic.

#include "platform/script/ScriptBudget.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace vb {

class ScriptArray;

// A text payload, counted against the budget that was current when it was
// made; copies of a value share it.
struct ScriptText {
    QString text;
    std::shared_ptr<ScriptBudget> budget;
    qint64 bytes = 0;
    ScriptText(const QString& t)
        : text(t)
    {
    }
    ~ScriptText()
    {
        if (budget)
            budget->give(bytes);
    }
    ScriptText(const ScriptText&) = delete;
    ScriptText& operator=(const ScriptText&) = delete;
};

// Caps that keep a runaway program from exhausting memory (error 7).
constexpr qsizetype scriptMaxTextLength = 1'000'000;
constexpr qint64 scriptMaxArrayElements = 1'000'000;
constexpr qint64 scriptMaxLiveArrayElements = 2'000'000;

class ScriptValue {
public:
    enum class Kind : uint8_t { Empty, Boolean, Number, Text, Date, Array };

    ScriptValue() = default;
    static ScriptValue fromNumber(double value);
    static ScriptValue fromBoolean(bool value);
    static ScriptValue fromText(const QString& value);
    static ScriptValue fromDate(double serial); // days since 30 Dec 1899, time as the fraction
    static ScriptValue fromArray(std::shared_ptr<ScriptArray> array);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isDate() const { return kind_ == Kind::Date; }
    bool isArray() const { return kind_ == Kind::Array; }
    // Number, Boolean, Date or Empty: takes part in arithmetic without conversion.
    bool isNumeric() const { return kind_ != Kind::Text && kind_ != Kind::Array; }

    // Raw payloads (no conversion).
    double number() const { return number_; }
    const QString& text() const { return text_ ? text_->text : emptyText(); }
    ScriptArray* array() const { return array_.get(); }

    // The language's conversions; Type mismatch (13) where it has none.
    double toNumber() const;
    // A text read as a number (false when it is not one), its reading charged
    // as other text work: a long text of digits costs in proportion.
    bool textAsNumber(double& value) const;
    bool toBoolean() const;
    QString toText() const; // the general text conversion: "0.25", "True", "" for Empty

    // The plain number text the editors show: " .25", "-3", "True"; Empty is " 0";
    // a numeric text converts; anything else is a Type mismatch.
    QString toPlainNumberText() const;

    // A copy that owns its own elements (arrays are copied when assigned).
    ScriptValue deepCopy() const;

private:
    static const QString& emptyText();

    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::shared_ptr<const ScriptText> text_;
    std::shared_ptr<ScriptArray> array_;
};

// A fixed array with lower bounds 0. Its elements are counted against the
// budget of the engine that made it; copying one reports its work.
class ScriptArray {
public:
    ScriptArray(std::vector<int> upperBounds, std::shared_ptr<ScriptBudget> budget);
    ScriptArray(const ScriptArray& other);
    ~ScriptArray();
    ScriptArray& operator=(const ScriptArray&) = delete;

    const std::vector<int>& upperBounds() const { return upper_; }
    qint64 size() const { return qint64(items_.size()); }
    ScriptValue& at(const std::vector<int>& indexes); // Subscript out of range (9)
    ScriptValue& at(int index);

private:
    static qint64 countElements(const std::vector<int>& upperBounds);
    void reserveBudget(qint64 count);
    void releaseBudget(qint64 count);

    std::vector<int> upper_;
    std::vector<ScriptValue> items_;
    std::shared_ptr<ScriptBudget> budget_;
};

// Date serial numbers: days since 30 December 1899.
QString scriptDateText(double serial);

} // namespace vb
