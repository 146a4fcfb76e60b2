/*
 * Holds the order form's five fields with their labels, lengths, positions and accepted key
 * ranges, and checks key presses and the delivery date against them. Callers take the layout from
 * orderFormFields and pass a field's index with each key code to orderKeyAllowed. They turn
 * checkDeliveryDate's verdict into text with deliveryDateMessage.
 */
#include "topics/data/OrderFormFields.h"

#include "platform/DateText.h"

namespace {

// Every field lets backspace through. KeyEnter is in no range, so orderKeyAllowed refuses it for
// any field.
constexpr CodeRange NameKeys[] = { { 'A', 'Z' }, { 'a', 'z' }, { ' ', ' ' }, { KeyBackspace, KeyBackspace } };
constexpr CodeRange AddressKeys[]
    = { { 'A', 'Z' }, { 'a', 'z' }, { '0', '9' }, { ' ', ' ' }, { KeyBackspace, KeyBackspace } };
constexpr CodeRange TelephoneKeys[] = { { '0', '9' }, { ' ', ' ' }, { KeyBackspace, KeyBackspace } };
constexpr CodeRange ProductCodeKeys[] = { { 'A', 'Z' }, { '0', '9' }, { '-', '-' }, { KeyBackspace, KeyBackspace } };
constexpr CodeRange DateKeys[] = { { '0', '9' }, { '/', '/' }, { KeyBackspace, KeyBackspace } };

// An entry's position is the index orderKeyAllowed takes: 0 is the name and 4 the delivery date.
constexpr OrderFormField OrderFields[] = {
    { "NAME", "", "M Jones", 20, 56, NameKeys,
        "Your keyboard entry is invalid.\nNumeric or punctuation characters are not required in customer names." },
    { "ADDRESS", "", "25 Sycamore Drive", 25, 115, AddressKeys, "Your keyboard input is invalid." },
    { "TELEPHONE No.", "", "0123456789", 12, 192, TelephoneKeys,
        "Your key-press is invalid, only numeric characters are accepted." },
    { "PRODUCT CODE", "", "COMP-2469", 9, 256, ProductCodeKeys,
        "Your keyboard entry is not valid for a product code. Lower case characters are reserved." },
    { "1st AVAILABLE/", "DELIVERY DATE", "dd/mm/yyyy", 10, 312, DateKeys,
        "Your keyboard entry is invalid.\nOnly numeric characters are allowed." },
};

// Orders need this many days of processing before delivery.
constexpr int ProcessingDays = 3;

} // namespace

std::span<const OrderFormField> orderFormFields()
{
    return OrderFields;
}

bool orderKeyAllowed(int index, int16_t keyCode)
{
    // An index outside the table refuses every key rather than reading past the array.
    if (index < 0 || index >= int(std::size(OrderFields)))
        return false;
    for (const CodeRange& range : OrderFields[index].allowed)
        if (keyCode >= range.first && keyCode <= range.last)
            return true;
    return false;
}

DeliveryDateCheck checkDeliveryDate(const QString& text, const QDate& today)
{
    const std::optional<QDate> date = vb::dateFromText(text);
    if (!date)
        return DeliveryDateCheck::NotADate;
    // Dates up to today + 2 are too soon. With today the 10th, the 12th is refused and the 13th,
    // the date firstDeliveryDate gives, is accepted.
    if (*date <= today.addDays(ProcessingDays - 1))
        return DeliveryDateCheck::TooSoon;
    return DeliveryDateCheck::Accepted;
}

QString deliveryDateMessage(DeliveryDateCheck check)
{
    switch (check) {
    case DeliveryDateCheck::NotADate:
        return QStringLiteral("Your date input is invalid please re-check.");
    case DeliveryDateCheck::TooSoon:
        return QStringLiteral(
            "Your delivery date cannot be accepted, you should allow three days for order processing.");
    case DeliveryDateCheck::Accepted:
        break;
    }
    return QString();
}

QDate firstDeliveryDate(const QDate& today)
{
    return today.addDays(ProcessingDays);
}
