// The order form's rules without a window: the keys each field lets
// through, its messages, and the delivery date check against a fixed today.
#include "topics/data/OrderFormFields.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Field numbers follow the order of the form's fields, so Name is field 0 and DeliveryDate field
// 4.
enum Field { Name, Address, Telephone, ProductCode, DeliveryDate };

// Every character of keys is tried on the field, all expected to give the same answer.
struct KeyCase {
    int field;
    const char* keys;
    bool allowed;
};

class OrderKeyTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(OrderKeyTest, EachFieldLetsThroughOnlyItsKeys)
{
    const KeyCase& c = GetParam();
    // Each character passes through unsigned char so that Latin-1 bytes above 127 arrive as key
    // codes 128 to 255 rather than as negative numbers.
    for (const char* key = c.keys; *key; ++key)
        EXPECT_EQ(orderKeyAllowed(c.field, int16_t(static_cast<unsigned char>(*key))), c.allowed)
            << "field " << c.field << " key " << int(static_cast<unsigned char>(*key));
}

// Backspace is allowed in every field, while tab and return are refused in the name.
INSTANTIATE_TEST_SUITE_P(Keys, OrderKeyTest,
    ::testing::Values(KeyCase { Name, "AZaz M\b", true }, KeyCase { Name, "07.,-'/@[`{\t\r", false },
        KeyCase { Address, "AZaz09 \b", true }, KeyCase { Address, ",.-/#", false },
        KeyCase { Telephone, "09 \b", true }, KeyCase { Telephone, "x+-()", false },
        KeyCase { ProductCode, "AZ09-\b", true }, KeyCase { ProductCode, "az /_", false },
        KeyCase { DeliveryDate, "09/\b", true }, KeyCase { DeliveryDate, "-. a:", false },
        // Latin-1 letters with accents are refused everywhere.
        KeyCase { Name, "\xe9\xc9\xdf", false }, KeyCase { Address, "\xe9", false }));

// Field numbers outside 0 to 4 are refused, and so is key code 0 in a real field.
TEST(OrderFormFieldsTest, KeysOutsideTheFieldsAreRefused)
{
    EXPECT_FALSE(orderKeyAllowed(-1, 'A'));
    EXPECT_FALSE(orderKeyAllowed(5, 'A'));
    EXPECT_FALSE(orderKeyAllowed(Name, 0));
}

// The expected rows follow the order orderFormFields returns, and the row index is used as the
// field number.
TEST(OrderFormFieldsTest, FieldsCarryTheirPlacesLengthsAndMessages)
{
    struct Expected {
        const char* label;
        const char* sample;
        int maxLength, top;
        const char* message;
    };
    const Expected expected[] = {
        { "NAME", "M Jones", 20, 56,
            "Your keyboard entry is invalid.\nNumeric or punctuation characters are not required in customer "
            "names." },
        { "ADDRESS", "25 Sycamore Drive", 25, 115, "Your keyboard input is invalid." },
        { "TELEPHONE No.", "0123456789", 12, 192, "Your key-press is invalid, only numeric characters are accepted." },
        { "PRODUCT CODE", "COMP-2469", 9, 256,
            "Your keyboard entry is not valid for a product code. Lower case characters are reserved." },
        { "1st AVAILABLE/", "dd/mm/yyyy", 10, 312,
            "Your keyboard entry is invalid.\nOnly numeric characters are allowed." },
    };
    const auto fields = orderFormFields();
    ASSERT_EQ(fields.size(), std::size(expected));
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_STREQ(fields[i].label, expected[i].label);
        EXPECT_STREQ(fields[i].sample, expected[i].sample);
        EXPECT_EQ(fields[i].maxLength, expected[i].maxLength) << i;
        EXPECT_EQ(fields[i].top, expected[i].top) << i;
        EXPECT_STREQ(fields[i].message, expected[i].message);
    }
    // Only the delivery date field has a second label line.
    EXPECT_STREQ(fields[DeliveryDate].labelSecond, "DELIVERY DATE");
}

struct DateCheckCase {
    const char* text;
    DeliveryDateCheck check;
};

class DeliveryDateTest : public ::testing::TestWithParam<DateCheckCase> { };

// Today is fixed at 18 November 2025, so 21 November, three days on, is the first date accepted.
TEST_P(DeliveryDateTest, AllowsThreeDaysOfOrderProcessing)
{
    const DateCheckCase& c = GetParam();
    EXPECT_EQ(checkDeliveryDate(QString::fromUtf8(c.text), QDate(2025, 11, 18)), c.check) << c.text;
}

// "11/21/2025" is expected to pass as well. "31/02/2025" has day and month in range one at a time
// but is not a real date, and the field's sample text is not a date either.
INSTANTIATE_TEST_SUITE_P(Dates, DeliveryDateTest,
    ::testing::Values(DateCheckCase { "21/11/2025", DeliveryDateCheck::Accepted },
        DateCheckCase { "11/21/2025", DeliveryDateCheck::Accepted },
        DateCheckCase { "01/01/2026", DeliveryDateCheck::Accepted },
        DateCheckCase { "20/11/2025", DeliveryDateCheck::TooSoon },
        DateCheckCase { "18/11/2025", DeliveryDateCheck::TooSoon },
        DateCheckCase { "01/01/2020", DeliveryDateCheck::TooSoon }, DateCheckCase { "", DeliveryDateCheck::NotADate },
        DateCheckCase { "31/02/2025", DeliveryDateCheck::NotADate },
        DateCheckCase { "dd/mm/yyyy", DeliveryDateCheck::NotADate }));

// The first date offered crosses the year: from 30 December 2025 it is 2 January 2026, and 1
// January, one day short, is too soon.
TEST(OrderFormFieldsTest, DateMessagesAndTheFirstDateOffered)
{
    EXPECT_EQ(deliveryDateMessage(DeliveryDateCheck::NotADate),
        QStringLiteral("Your date input is invalid please re-check."));
    EXPECT_EQ(deliveryDateMessage(DeliveryDateCheck::TooSoon),
        QStringLiteral("Your delivery date cannot be accepted, you should allow three days for order processing."));
    EXPECT_TRUE(deliveryDateMessage(DeliveryDateCheck::Accepted).isEmpty());
    EXPECT_EQ(firstDeliveryDate(QDate(2025, 11, 18)), QDate(2025, 11, 21));
    EXPECT_EQ(firstDeliveryDate(QDate(2025, 12, 30)), QDate(2026, 1, 2));
    // These two calls show that checkDeliveryDate and firstDeliveryDate agree on the same boundary
    // date.
    EXPECT_EQ(checkDeliveryDate(QStringLiteral("02/01/2026"), QDate(2025, 12, 30)), DeliveryDateCheck::Accepted);
    EXPECT_EQ(checkDeliveryDate(QStringLiteral("01/01/2026"), QDate(2025, 12, 30)), DeliveryDateCheck::TooSoon);
}

} // namespace

} // namespace TEST_FILE
