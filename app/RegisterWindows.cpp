/*
 * Makes each window of the tutor known to the registry by name, and hands TopicTemplate the means
 * to open the equation and algebra editors. Topic windows go through registerTopicWindow, which
 * reads each name from the class. Editors go through the local window helper, which pairs a
 * literal name with a factory. Each factory returns the instance held by vb::Windows::get<T>.
 * Nothing here opens a window. Only the two openers set on TopicTemplate show an editor, and only
 * when a topic calls them.
 */
#include "app/RegisterWindows.h"

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/Programming.h"
#include "editors/StatsEditor.h"
#include "frame/TopicTemplate.h"
#include "simulator/Instr_1.h"
#include "simulator/Instructions.h"
#include "topics/algebra/Algebra1.h"
#include "topics/algebra/Algebra2.h"
#include "topics/algebra/AlgebraRules.h"
#include "topics/algebra/Laws.h"
#include "topics/algebra/LinearEquations.h"
#include "topics/algebra/MathematicalRules.h"
#include "topics/algebra/Simplifying.h"
#include "topics/business/Accounts.h"
#include "topics/business/BreakEven.h"
#include "topics/business/PersonalFinance.h"
#include "topics/business/RatioAnalysis.h"
#include "topics/business/SupplyDemand.h"
#include "topics/business/WorkforcePerformance.h"
#include "topics/data/DataFiles.h"
#include "topics/data/DataHandling.h"
#include "topics/data/DataStructures.h"
#include "topics/data/SystemDevelopment.h"
#include "topics/graphs/CurvesAngleConversion.h"
#include "topics/graphs/Graphing.h"
#include "topics/graphs/SlopeTranslation.h"
#include "topics/graphs/Vectors.h"
#include "topics/hardware/ComputerHardware.h"
#include "topics/hardware/ComputerSystems.h"
#include "topics/number/NumberConversion.h"
#include "topics/number/NumberSystems.h"
#include "topics/number/NumberTypes.h"
#include "topics/number/PowersIndices.h"
#include "topics/number/Roots.h"
#include "topics/percent/Fractions.h"
#include "topics/percent/Percentages.h"
#include "topics/percent/Ratio.h"
#include "topics/programming/BinaryArithmetic.h"
#include "topics/programming/BinaryNumbers.h"
#include "topics/programming/ComputerProgramming.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/triangles/AnglesParallel.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleRatios.h"
#include "topics/unlisted/Algebra0.h"
#include "topics/unlisted/Algebra1Maths.h"
#include "topics/unlisted/CircleAngles.h"
#include "topics/unlisted/ComplexNumbers.h"
#include "topics/unlisted/CompoundMeasures.h"
#include "topics/unlisted/Geometry.h"
#include "topics/unlisted/RatioMaths.h"

namespace {

// Registers name with a lambda that calls vb::Windows::get<T>() only when the registry invokes it,
// so registration itself makes no window of T.
template <class T> void window(const char* name)
{
    // The name is read as Latin-1, so a name passed here must keep to that range to arrive
    // unchanged.
    vb::registerWindow(QString::fromLatin1(name), []() -> vb::Window& { return vb::Windows::get<T>(); });
}

} // namespace

void registerWindows()
{
    // The frame layer gets a plain callback rather than a link to the editor. Show followed by
    // ZOrder brings an editor that is already open back to the front, instead of leaving it behind
    // the topic that asked for it.
    TopicTemplate::setEquationEditorOpener([] {
        EquationEditor::instance().Show();
        EquationEditor::instance().ZOrder();
    });
    // Same pattern as the equation editor opener, for the algebra editor's single instance.
    TopicTemplate::setAlgebraEditorOpener([] {
        AlgebraEditor::instance().Show();
        AlgebraEditor::instance().ZOrder();
    });

    // Topic windows: one line each, name and slot read from the class.
    registerTopicWindow<NumberSystems>();
    registerTopicWindow<NumberTypes>();
    registerTopicWindow<NumberConversion>();
    registerTopicWindow<BinaryNumbers>();
    registerTopicWindow<BinaryArithmetic>();
    registerTopicWindow<Fractions>();
    registerTopicWindow<Percentages>();
    registerTopicWindow<Ratio>();
    registerTopicWindow<PowersIndices>();
    registerTopicWindow<Roots>();
    registerTopicWindow<Algebra1>();
    registerTopicWindow<Algebra2>();
    registerTopicWindow<Laws>();
    registerTopicWindow<MathematicalRules>();
    registerTopicWindow<LinearEquations>();
    registerTopicWindow<Simplifying>();
    registerTopicWindow<AlgebraRules>();
    registerTopicWindow<Graphing>();
    registerTopicWindow<CurvesAngleConversion>();
    registerTopicWindow<SlopeTranslation>();
    registerTopicWindow<Vectors>();
    registerTopicWindow<ComputerHardware>();
    registerTopicWindow<ComputerProgramming>();
    registerTopicWindow<TriangleRatios>();
    registerTopicWindow<AnglesParallel>();
    registerTopicWindow<TriangleAngles>();
    registerTopicWindow<DataAnalysis>();
    registerTopicWindow<DataStructures>();
    registerTopicWindow<DataFiles>();
    registerTopicWindow<Accounts>();
    registerTopicWindow<WorkforcePerformance>();
    registerTopicWindow<ComputerSystems>();
    registerTopicWindow<SystemDevelopment>();
    registerTopicWindow<DataHandling>();
    registerTopicWindow<RatioAnalysis>();
    registerTopicWindow<PersonalFinance>();

    // Topic windows no contents chapter or menu opens (shell/UnlistedTopicWindows.h).
    registerTopicWindow<ComplexNumbers>();
    // These are registered like the listed topics, so a request by name still finds them even
    // though nothing in the contents points to them.
    registerTopicWindow<CompoundMeasures>();
    registerTopicWindow<Geometry>();
    registerTopicWindow<CircleAngles>();
    registerTopicWindow<Instr_1>();
    registerTopicWindow<Instructions>();
    registerTopicWindow<Algebra1Maths>();
    registerTopicWindow<RatioMaths>();
    registerTopicWindow<Algebra0>();

    // Editors and charts, opened by name from the menus.
    window<EquationEditor>("EquationEditor");
    window<GraphEditor>("GraphEditor");
    // StatsEditor's own Name constant is used, so the registered name and the one the class uses
    // cannot drift apart.
    window<StatsEditor>(StatsEditor::Name);
    window<AlgebraEditor>("AlgebraEditor");
    window<Programming>("Programming");
    // The two business charts sit with the editors but take their names from their classes through
    // registerTopicWindow, like the topics above.
    registerTopicWindow<SupplyDemand>();
    registerTopicWindow<BreakEven>();
}
