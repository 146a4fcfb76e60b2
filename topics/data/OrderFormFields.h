#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <span>

// The five fields of the product order form: what each shows, how long it
// may grow, where it stands and which key codes it lets through.
struct CodeRange {
    int16_t first, last; // inclusive
};

struct OrderFormField {
    const char* label; // printed right-aligned beside the field
    const char* labelSecond; // a second label line, or empty
    const char* sample; // printed under the field
    int16_t maxLength;
    int16_t top; // in the picture's scale units
    std::span<const CodeRange> allowed;
    const char* message; // shown when a key is refused; "\n" breaks the line
};

std::span<const OrderFormField> orderFormFields();

// Backspace and the key that moves on without an echo.
constexpr int16_t KeyBackspace = 8;
constexpr int16_t KeyEnter = 13;

// Whether field `index` lets the key code through while typing.
bool orderKeyAllowed(int index, int16_t keyCode);

// The delivery date field: what leaving any field reports about it.
enum class DeliveryDateCheck { Accepted, TooSoon, NotADate };

DeliveryDateCheck checkDeliveryDate(const QString& text, const QDate& today);

// The message for a check, empty when the date is accepted.
QString deliveryDateMessage(DeliveryDateCheck check);

// The date the form offers first: three days of order processing ahead.
QDate firstDeliveryDate(const QDate& today);
