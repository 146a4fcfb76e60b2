// The four inequality statements, decided on the stored values.
#include "topics/algebra/InequalityVerdicts.h"

#include <QString>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

QString statements(float v1, float v2)
{
    QString out;
    for (const auto& s : inequalityStatements(v1, v2))
        out += QString::fromLatin1(s.op).trimmed() + (s.holds ? QStringLiteral("T ") : QStringLiteral("F "));
    return out.trimmed();
}

TEST(InequalityVerdictsTest, OneCaseForEachOrder)
{
    const struct {
        float v1, v2;
        const char* expected;
    } cases[] = {
        { 3, 7, "<T >F <=T >=F" },
        { 7, 3, ">T <F >=T <=F" },
        { 7, 7, ">F <F >=T <=T" },
        { -55, -63, ">T <F >=T <=F" }, // the printed example
        { -100, 0, "<T >F <=T >=F" },
        // Texts that read the same ("0.00") for values that differ.
        { 0.001f, 0.002f, "<T >F <=T >=F" },
        { 0, -0.0f, ">F <F >=T <=T" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(statements(c.v1, c.v2), QString::fromLatin1(c.expected)) << c.v1 << " " << c.v2;
}

} // namespace

} // namespace TEST_FILE
