// Draws one picture holding every figure family and saves it as PNG in the
// build folder, for people to look at.
#include "common/ElectricalFigures.h"
#include "common/EquipmentFigures.h"
#include "common/FlowchartSymbols.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "tests/support/TestSupport.h"

#include <QDir>

namespace TEST_FILE {

// Uses the program test fixture instead of the figure fixture, so the picture is a PictureBox
// created here, drawn at its own size and written to a file.
class FigureGalleryTest : public ProgramTest { };

TEST_F(FigureGalleryTest, SavesAPictureOfEveryFamily)
{
    // The picture is sized 701 by 520 and given the same scale, and it is made Shared's current
    // picture before any figure draws into it.
    vb::PictureBox pic;
    pic.resize(701, 520);
    pic.setScale(0, 0, 701, 520);
    Shared.CurrentPicture = &pic;
    // A draw scale of 1 and an offset of 0 leave figure coordinates as given, so each family's
    // calls land in their own band of the picture.
    Shared.DrawScale = 1.0f;
    Shared.DrawOffsetX = 0;

    // The print calls take bold by reference and write a result back into it, so it is reset to 0
    // before each call that uses it.
    int16_t bold = 0;
    PrintMarkupText(10, 5, QStringLiteral("= Logsub(2)(8) and xsup(2)"), 0, 8, bold);
    bold = 0;
    PrintStackedFraction(10, 30, 10, QStringLiteral("f"), 1, -1, QStringLiteral("3ab"), QStringLiteral("4c"), bold);
    PrintSquareRoot(130, 30, 10, QStringLiteral("r"), 4, -1, QStringLiteral("144"), 0);
    bold = 0;
    PrintRootOfFraction(230, 30, 8, QStringLiteral("q"), 2, -1, QStringLiteral("9"), QStringLiteral("16"), bold);
    DrawSigmaSign(360, 35, 0);
    DrawCurlyBrace(380, 20, 15, 4, QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), 0);
    DrawRule(75, 1);
    DrawPolarLine(12, 480, 60, 50, 30, 4, -1);
    DrawHorizontalMeasure(540, 40, 50, 0, QStringLiteral("10cm"), -1, -1);
    DrawVerticalMeasure(680, 70, 20, 0, -1, QStringLiteral("5"), -1, -1);

    DrawDesktopPc(10, 90, QStringLiteral("PC"));
    DrawWorkstation(140, 90, QStringLiteral("WS"));
    DrawMainframe(280, 100);
    DrawMinicomputerFigure(370, 90);
    DrawHardDisk(620, 60, 1);
    DrawNetworkFigure(40, 200, 1, QStringLiteral("LAN"));
    DrawTapeUnit(270, 230);
    DrawModemIcon(370, 220);
    DrawPrinterIcon(490, 220);
    DrawBarcodeScanner(570, 240, QStringLiteral("Scanner"));

    DrawParallelogramSymbol(60, 360, 11, 1, QStringLiteral("Input"));
    DrawProcessSymbol(170, 360, 14, 1, QStringLiteral("Process"));
    DrawDocumentSymbol(310, 360);
    DrawJobToken(380, 380, 12, QStringLiteral("Job"));
    DrawReelFigure(450, 380, QStringLiteral("Master"), QStringLiteral("File"), QString());
    DrawLabelledBox(500, 350, QStringLiteral("Trans-"), QStringLiteral("action"), QStringLiteral("file"));
    // DrawShadowedLabelBox takes x by reference and may write a new left edge back, so it must be
    // given a variable.
    int16_t x = 660;
    DrawShadowedLabelBox(x, 350, 11, 1, -1, QStringLiteral("Label"), QString(), QString());

    DrawPhasor(30, 500, 1, 40, 40, QStringLiteral("R"), QStringLiteral("X"), 1);
    DrawBitCellZero(90, 470, 4);
    DrawBitCellOne(106, 470, 4);
    DrawBitBox(130, 470, 4, -1);
    DrawCapacitor(160, 480, QStringLiteral("1"), 0, 4.7e-6f, -1);
    DrawCapacitorAlt(240, 440, QStringLiteral("2"), 4, 2.2e-9f);
    QString suffix = QStringLiteral("1");
    DrawInductor(290, 480, suffix, 1, 0.01f);
    DrawResistor(390, 480, QStringLiteral("1"), 0, 4700);
    DrawResistorAlt(490, 440, QStringLiteral("2"), 4, 100);
    DrawSwitch(580, 480, -1);

    // The result of saveImage is checked so a failed write fails the test. The current picture is
    // then cleared so nothing keeps pointing at this local PictureBox once it is destroyed.
    const QString file = QDir(testOutputDir()).filePath(QStringLiteral("figure-gallery.png"));
    EXPECT_TRUE(pic.saveImage(file));
    Shared.CurrentPicture = nullptr;
}

} // namespace TEST_FILE
