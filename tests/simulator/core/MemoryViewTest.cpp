/*
 * Checks the rows memoryView builds around SimEffectiveAddress. The tests check which addresses
 * the first, last and current rows show, and that rows past the last cell have empty content and
 * never come before filled ones. They also check that a row's content is the cell's two digits
 * followed by h.
 */
#include "simulator/core/MemoryView.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

TEST(MemoryView, RowsAroundTheEffectiveAddress)
{
    const struct {
        int32_t address;
        const char* first;
        const char* last;
        int currentRow;
        const char* currentText;
        int rowsWithContent;
    } cases[] = {
        { 0, "0000", "0015", 0, "0000", 22 }, { 15, "0000", "0015", 15, "000F", 22 },
        { 16, "0006", "001B", 10, "0010", 22 }, { 10000, "2706", "271B", 10, "2710", 11 },
        { 65539, "FFF9", "000E", 10, "0003", 0 }, // addresses from 65536 up show their last four digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        Machine m;
        m.SimEffectiveAddress = c.address;
        const MemoryViewRows rows = memoryView(m);
        EXPECT_EQ(rows.front().address, QString::fromLatin1(c.first));
        EXPECT_EQ(rows.back().address, QString::fromLatin1(c.last));
        int withContent = 0;
        for (int k = 0; k < MemoryViewRowCount; ++k) {
            EXPECT_EQ(rows[size_t(k)].current, k == c.currentRow) << k;
            withContent += rows[size_t(k)].content.isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(rows[size_t(c.currentRow)].address, QString::fromLatin1(c.currentText));
        // Cells with content come first: no gap in the middle of the view.
        for (int k = 0; k < withContent; ++k)
            EXPECT_FALSE(rows[size_t(k)].content.isEmpty()) << k;
        EXPECT_EQ(withContent, c.rowsWithContent);
    }
}

TEST(MemoryView, ContentIsTheCellWithH)
{
    Machine m;
    m.SimEffectiveAddress = 15;
    const MemoryViewRows rows = memoryView(m);
    EXPECT_EQ(rows[16].address, QStringLiteral("0010"));
    EXPECT_EQ(rows[16].content, QStringLiteral("AAh"));
    EXPECT_EQ(rows[15].content, QStringLiteral("00h"));

    // "7" written to the last cell is padded to 07, and with the address at 10000 that cell sits
    // in row 10.
    m.writeCell(10000, QStringLiteral("7"));
    m.SimEffectiveAddress = 10000;
    EXPECT_EQ(memoryView(m)[10].content, QStringLiteral("07h"));
}

} // namespace TEST_FILE
