// The single-byte character set of program files, both ways.
#include "platform/Windows1252.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

struct CharacterCase {
    char32_t character;
    unsigned char byte;
};

// Plain ASCII, Latin-1 above 0xA0, the typographic block and its unused codes.
const CharacterCase kCharacters[] = {
    { U'A', 0x41 }, { U'"', 0x22 }, { U'\r', 0x0D }, { 0x00E9, 0xE9 }, // e acute
    { 0x00FF, 0xFF }, // y diaeresis
    { 0x00A0, 0xA0 }, // no-break space
    { 0x20AC, 0x80 }, // euro sign
    { 0x2019, 0x92 }, // right single quotation mark
    { 0x2014, 0x97 }, // em dash
    { 0x0178, 0x9F }, // Y diaeresis
    { 0x0081, 0x81 }, // unused code
    { 0x009D, 0x9D }, // unused code
};

TEST(Windows1252Test, EachCharacterHasItsByte)
{
    for (const CharacterCase& c : kCharacters) {
        SCOPED_TRACE(int(c.byte));
        const QString text = QString::fromUcs4(&c.character, 1);
        const vb::Windows1252Encoding encoded = vb::encodeWindows1252(text);
        EXPECT_FALSE(encoded.unwritable.has_value());
        EXPECT_EQ(encoded.bytes, QByteArray(1, char(c.byte)));
        EXPECT_EQ(vb::decodeWindows1252(QByteArray(1, char(c.byte))), text);
    }
}

TEST(Windows1252Test, EveryByteComesBackAsItWent)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = vb::decodeWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(vb::encodeWindows1252(text).bytes, all);
}

TEST(Windows1252Test, EncodingNamesTheFirstCharacterItCannotWrite)
{
    struct Case {
        QString text;
        char32_t unwritable;
    };
    const Case cases[] = {
        { QStringLiteral("PRINT \"a \u2192 b \u2260 c\""), 0x2192 }, // arrow before not-equal sign
        { QStringLiteral("REM ") + QString::fromUcs4(U"\U0001F600", 1), 0x1F600 }, // outside the 16-bit range
        { QStringLiteral("x = \u0100"), 0x0100 }, // just above Latin-1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const vb::Windows1252Encoding encoded = vb::encodeWindows1252(c.text);
        ASSERT_TRUE(encoded.unwritable.has_value());
        EXPECT_EQ(*encoded.unwritable, c.unwritable);
    }
}

} // namespace

} // namespace TEST_FILE
