// The Algebra 1 window's five drawings: the worked examples it shares with
// the other algebra 1 window, on this window's values and panel.
#include "topics/algebra/Algebra1Drawings.h"

#include "common/AreaFormulaTransformation.h"
#include "common/LikeTermsSums.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/algebra/Algebra1.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

namespace {

void drawAlgebra1Sum(Algebra1& window, LikeTermsSum sum)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    drawLikeTermsSum(sum, window.Algebra1A, window.Algebra1B, [&] { useValueVersion(window); });
}

} // namespace

void DrawFormulaTransformation(Algebra1& window)
{
    // Setting a caption loads a window that is not loaded, without showing it.
    vb::skip([&] { CalcForm::instance().setCaption(window.Caption()); });
    vb::skip([&] { Theory::instance().setCaption(window.Caption()); });
    vb::skip([&] { window.setCalcboxHeight(300); });
    drawAreaFormulaTransformation(
        window.Algebra1A, window.Algebra1B, CancelStrokes::None, [&] { useValueVersion(window); });
}

void DrawAlgebraAddition(Algebra1& window)
{
    drawAlgebra1Sum(window, LikeTermsSum::Addition);
}

void DrawAlgebraSubtraction(Algebra1& window)
{
    drawAlgebra1Sum(window, LikeTermsSum::Subtraction);
}

void DrawAlgebraAdditionSubtraction(Algebra1& window)
{
    drawAlgebra1Sum(window, LikeTermsSum::AdditionSubtraction);
}

void DrawAlgebraSubtractionAddition(Algebra1& window)
{
    drawAlgebra1Sum(window, LikeTermsSum::SubtractionAddition);
}
