// The registration of value-dependent relations: for every variable and for
// the collection profil_par, the relations whose content depends on that
// item's current value, made once while the objects are defined.
#include <iterator>
#include <memory>

#include "core/AttributeCalculation.h"
#include "variables/ObjectIds.h"

namespace {

// The eight unit relations that choose their unit from current values,
// each under the item through which it reads them: the simulation value's
// unit reads the simulation and calibration modes by their own
// definitions; the matrix positions' units read the calibration and
// operation modes through members of profil_par, and stand under
// profil_par alone.
constexpr std::int16_t kSimulationUnit[] = {ID_TB_SIMULATION_MODE_UNIT};
constexpr std::int16_t kMatrixUnits[] = {
    ID_UNIT_RELATION_V0H0,         ID_UNIT_RELATION_V0H5_H6, ID_UNIT_RELATION_V0H9_V2H2H4,
    ID_UNIT_RELATION_V0H1_level_lohi, ID_UNIT_RELATION_A3_2,    ID_UNIT_RELATION_V0H2_V3H3,
    ID_UNIT_RELATION_others,
};

struct DDDependentSet {
    std::int16_t item;
    const std::int16_t* relations;
    std::uint8_t count;
};

// Registered first, in this order.
constexpr DDDependentSet kDependentSets[] = {
    {ID_trans1_calibration_type, kSimulationUnit, std::size(kSimulationUnit)},
    {ID_trans1_simulation_mode_V9H6, kSimulationUnit, std::size(kSimulationUnit)},
    {ID_profil_par, kMatrixUnits, std::size(kMatrixUnits)},
};

// A run of identifiers, ascending from first to last (first alone when
// last is 0).
struct DDIdRun {
    std::int16_t first;
    std::int16_t last = 0;
};

// Every other variable, once, with an empty set, in this order: not that
// of the identifiers; it ends with the identity placeholders and is_online.
constexpr DDIdRun kIndependentItems[] = {
    {787, 789}, {794, 799}, {801}, {802}, {804, 810}, {117, 118}, {120}, {119}, {139}, {121}, {122}, {124},
    {127}, {125}, {126}, {80}, {68, 76}, {81}, {715}, {78}, {77}, {79}, {365}, {366}, {43, 49}, {54}, {59},
    {55}, {28, 35}, {66}, {67}, {42}, {50, 53}, {56, 58}, {60, 65}, {123}, {146, 157}, {211}, {258}, {222},
    {255}, {214}, {251}, {246}, {241}, {236}, {254}, {249}, {244}, {239}, {228}, {227}, {195, 197},
    {200, 203}, {235}, {238}, {240}, {243}, {245}, {248}, {250}, {253}, {215, 217}, {223}, {224}, {209},
    {256}, {257}, {210}, {229}, {259}, {206}, {218, 221}, {226}, {225}, {233}, {234}, {199}, {231}, {194},
    {212}, {213}, {232}, {237}, {242}, {247}, {252}, {278}, {279}, {281}, {471}, {476}, {364}, {363}, {341},
    {368}, {312, 340}, {342, 352}, {355, 362}, {367}, {369, 378}, {469}, {470}, {472, 475}, {477}, {478},
    {480, 485}, {516, 578}, {143}, {145}, {803}, {800}, {829}, {811}, {823}, {826}, {859}, {860},
    {748, 769}, {1}, {3}, {4}, {6}, {7}, {9, 13}, {15}, {16}, {865},
};

// One item: a new set with the relations' definitions, handed to the
// registry, which keeps a copy, and deleted again.
void registerItem(IObjectRegistry& registry, CDDDefinition** definitions, int item,
                  const std::int16_t* relations, int count) {
    auto set = std::make_unique<CDDDefinitionSet>();
    for (int i = 0; i < count; ++i) set->Insert(*definitions[relations[i]]);
    registry.putDependentRelations(definitions[item], set.get());
    set.reset();
}

}  // namespace

// One registry serves all the registrations.
void CAttributeCalculation::registerDependentRelations() {
    IObjectRegistry& registry = this->registry();
    for (const DDDependentSet& set : kDependentSets)
        registerItem(registry, m_definitions, set.item, set.relations, set.count);
    for (const DDIdRun& run : kIndependentItems) {
        const int last = run.last ? run.last : run.first;
        for (int item = run.first; item <= last; ++item) registerItem(registry, m_definitions, item, nullptr, 0);
    }
}
