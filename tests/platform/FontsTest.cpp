/*
 * Checks that once installFontSubstitutes has run, Verdana and Arial map to DejaVu Sans and
 * Liberation Sans, both in Qt's substitution table and in the face fonts really resolve to.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <gtest/gtest.h>

namespace TEST_FILE {

TEST(FontsTest, OldFontNamesResolveToInstalledStandIns)
{
    vb::installFontSubstitutes();
    EXPECT_EQ(QFont::substitute(QStringLiteral("Verdana")).toLower(), QStringLiteral("dejavu sans"));
    EXPECT_EQ(QFont::substitute(QStringLiteral("Arial")).toLower(), QStringLiteral("liberation sans"));
}

TEST(FontsTest, TextAskedInVerdanaOrArialIsDrawnInTheStandIn)
{
    vb::installFontSubstitutes();
    // QFontInfo names the face the font system chose, not the family that was asked for.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Verdana"))).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

} // namespace TEST_FILE
