// The printer seam: positions in twips, fonts, pictures, and a PDF for tests.
#include "platform/Printer.h"
#include "platform/vbrt.h"
#include "tests/support/MessageCheck.h"
#include "tests/support/TestSupport.h"

#include <QFile>

namespace TEST_FILE {

namespace {

class PrinterTest : public ::testing::Test {
protected:
    // Every test writes its PDF into the test output folder instead of to a real printer, and the
    // path has to be set before any StartDoc.
    void SetUp() override { vb::Printer::setPdfOutput(testOutputDir() + QStringLiteral("/printer-test.pdf")); }
    void TearDown() override
    {
        // KillDoc ends any document a test left open, so the shared singleton starts the next test
        // closed; clearing the path afterwards stops later tests from writing this file.
        vb::Printer::instance().KillDoc();
        vb::Printer::setPdfOutput(QString());
    }
};

TEST_F(PrinterTest, RecordsTextAndPicturesInTwips)
{
    vb::Printer& p = vb::Printer::instance();
    // Removing the old PDF makes the exists check at the end prove that this run's EndDoc wrote
    // it.
    QFile::remove(vb::Printer::pdfOutput());
    ASSERT_TRUE(p.StartDoc());
    p.setFontName(QStringLiteral("Verdana"));
    p.setFontSize(12);
    p.setCurrentX(1000);
    p.setCurrentY(650);
    p.Print(QStringLiteral("Caption"));
    QImage image(10, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Without a size the picture's pixels are scaled to twips: its 10×20 pixels are recorded as
    // 150×300, so 15 twips per pixel.
    p.PaintPicture(image, 600, 1150);
    // With a size given, the rectangle is recorded exactly as passed.
    p.PaintPicture(image, 6500, 13000, 4200, 2568);
    p.EndDoc();

    ASSERT_EQ(p.items().size(), 3u);
    EXPECT_EQ(p.items()[0].text, QStringLiteral("Caption"));
    EXPECT_EQ(p.items()[0].rect.topLeft(), QPoint(1000, 650));
    EXPECT_EQ(p.items()[0].fontSize, 12.0f);
    EXPECT_EQ(p.items()[1].rect, QRect(600, 1150, 150, 300));
    EXPECT_EQ(p.items()[2].rect, QRect(6500, 13000, 4200, 2568));
    EXPECT_TRUE(QFile::exists(vb::Printer::pdfOutput()));
    EXPECT_FALSE(p.documentOpen());
}

TEST_F(PrinterTest, ANewPageStartsFromItsTopAndIsRecorded)
{
    vb::Printer& p = vb::Printer::instance();
    EXPECT_EQ(p.pageHeight(), 0);
    ASSERT_TRUE(p.StartDoc());
    // A4 portrait less the printer's margins.
    EXPECT_GT(p.pageHeight(), 14000);
    EXPECT_LT(p.pageHeight(), 16838);
    p.setCurrentX(1000);
    // This is near the foot of the page, whose usable height is checked above to lie between 14000
    // and 16838 twips.
    p.setCurrentY(15000);
    p.Print(QStringLiteral("last line"));
    // After NewPage both CurrentX and CurrentY are back at 0, so the next text lands at (0, 0) and
    // is numbered page 2.
    p.NewPage();
    EXPECT_EQ(p.CurrentY(), 0);
    p.Print(QStringLiteral("first line"));
    p.EndDoc();
    ASSERT_EQ(p.items().size(), 2u);
    EXPECT_EQ(p.items()[0].page, 1);
    EXPECT_EQ(p.items()[1].page, 2);
    EXPECT_EQ(p.items()[1].rect.topLeft(), QPoint(0, 0));

    // The next document starts on its first page again.
    ASSERT_TRUE(p.StartDoc());
    p.Print(QStringLiteral("again"));
    p.EndDoc();
    EXPECT_EQ(p.items()[0].page, 1);
}

TEST_F(PrinterTest, APrinterThatCannotStartIsAnError)
{
    // A folder that cannot exist makes the PDF painter fail to begin.
    vb::Printer::setPdfOutput(QStringLiteral("/nonexistent-folder/for/sure/out.pdf"));
    ExpectedMessage painterFailed(QStringLiteral("QPainter::begin(): Returned false"));
    // StartDoc reports that failure as a VbError and leaves no document open.
    EXPECT_THROW(vb::Printer::instance().StartDoc(), vb::VbError);
    EXPECT_FALSE(vb::Printer::instance().documentOpen());
}

} // namespace

} // namespace TEST_FILE
