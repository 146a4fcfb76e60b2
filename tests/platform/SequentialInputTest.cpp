/*
 * Tests how sequential-file input splits bytes into items. Commas and CR, LF or CRLF end an item,
 * and spaces around unquoted items are trimmed. Quotes keep commas inside an item and drop text
 * after the closing quote. Bytes are read as Latin-1, and reading stops after the requested count
 * or at the end of the data.
 */
#include "platform/SequentialInput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(SequentialInput, ItemsEndAtCommasAndLineEnds)
{
    const struct {
        const char* text;
        int count;
        QStringList items;
    } cases[] = {
        { "a,b\r\nc\n", 10, { "a", "b", "c" } },
        { "\"x, y\",z\r\n", 10, { "x, y", "z" } },
        { "  spaced  , next\n", 10, { "spaced", "next" } },
        { "\"quoted\" trailing,after\n", 10, { "quoted", "after" } },
        { "one\n\nthree\n", 10, { "one", "", "three" } },
        { "a\rb\n", 10, { "a", "b" } },
        { "no line end", 10, { "no line end" } },
        { "a,b,c,d", 2, { "a", "b" } },
        { "", 5, {} },
        { "\"open quote runs, to the end", 5, { "open quote runs, to the end" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::readSequentialItems(QByteArray(c.text), c.count), c.items) << c.text;
}

TEST(SequentialInput, BytesAreLatin1)
{
    const QStringList items = vb::readSequentialItems(QByteArray("y = ax\xb2\r\n"), 1);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0], QString::fromUtf8("y = ax²"));
    EXPECT_EQ(items[0].at(6).unicode(), 0x00B2);
}

TEST(SequentialInput, MissingFileGivesNoItems)
{
    QTemporaryDir dir;
    // The list is filled beforehand to show that a missing file clears it as well as returning
    // false.
    QStringList items { "stale" };
    EXPECT_FALSE(vb::readSequentialFile(dir.filePath("none.txt"), 3, items));
    EXPECT_TRUE(items.isEmpty());
}

} // namespace

} // namespace TEST_FILE
