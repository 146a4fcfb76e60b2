// A typed value stored into a window's field: each type holds what it can
// and refuses the rest with the overflow error, keeping its value. A value
// that is not finite (a text beyond the Double, such as "1e309", reads as
// infinity) is refused by every type, so no drawing works with it.
#include "frame/TopicTemplate.h"
#include "platform/vbrt.h"

#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Fields {
    float single = 1.5f;
    double dbl = 2.5;
    int16_t integer = 3;
    int32_t lng = 4;
};

TEST(FieldRefTest, StoresWhatTheFieldHoldsAndRefusesTheRest)
{
    const struct {
        const char* field;
        double value;
        bool stored;
        double held;
    } cases[] = {
        { "single", 2.25, true, 2.25 },
        { "single", 3.4e38, true, double(3.4e38f) },
        { "single", 4.9e-324, true, 0.0 },
        { "single", 1e39, false, 1.5 },
        { "single", -1e39, false, 1.5 },
        { "single", Inf, false, 1.5 },
        { "single", -Inf, false, 1.5 },
        { "single", NaN, false, 1.5 },
        { "double", 1e300, true, 1e300 },
        { "double", Inf, false, 2.5 },
        { "double", -Inf, false, 2.5 },
        { "double", NaN, false, 2.5 },
        { "integer", 2.5, true, 2 },
        { "integer", 32768, false, 3 },
        { "integer", Inf, false, 3 },
        { "integer", NaN, false, 3 },
        { "long", 3.5, true, 4 },
        { "long", 2147483648.0, false, 4 },
        { "long", -Inf, false, 4 },
        { "long", NaN, false, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        Fields f;
        const std::string name = c.field;
        const FieldRef field = name == "single" ? FieldRef(f.single)
            : name == "double"                  ? FieldRef(f.dbl)
            : name == "integer"                 ? FieldRef(f.integer)
                                                : FieldRef(f.lng);
        if (c.stored) {
            EXPECT_NO_THROW(field.store(c.value));
        } else {
            try {
                field.store(c.value);
                ADD_FAILURE() << "stored";
            } catch (const vb::VbError& error) {
                EXPECT_EQ(error.number(), vb::Overflow);
            }
        }
        EXPECT_EQ(field.value(), c.held);
    }
}

} // namespace

} // namespace TEST_FILE
