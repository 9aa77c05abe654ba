// Refresh relations: the variables that the host reads again from the
// device after the value of another variable has changed.
#include <iterator>
#include <memory>

#include "core/AttributeCalculation.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace {

// The operation mode changes the linearisation table and the primary
// value's unit.
constexpr std::int16_t kLinTypeReread[] = {ID_trans1_tab_entry, ID_trans1_tab_x_value, ID_trans1_tab_y_value,
                                           ID_trans1_primary_value_unit};
// The calibration mode changes the pressure, level and volume units.
constexpr std::int16_t kCalibrationTypeReread[] = {ID_trans1_sensor_unit, ID_trans1_level_unit,
                                                   ID_trans1_volume_unit_VAH3};
// Setting the bus value's unit changes the analog-input block's scales
// (each lower value before its upper one) and its output unit.
constexpr std::int16_t kUnitToBusReread[] = {ID_func1_AI_pv_lower_range_value, ID_func1_AI_pv_upper_range_value,
                                             ID_func1_AI_out_lower_range_value, ID_func1_AI_out_upper_range_value,
                                             ID_func1_AI_out_unit};

constexpr DDRefreshRecord kRefreshRelations[] = {
    {ID_trans1_lin_type_refresh, ID_trans1_lin_type, kLinTypeReread, std::size(kLinTypeReread)},
    {ID_trans1_calibration_type_refresh, ID_trans1_calibration_type, kCalibrationTypeReread,
     std::size(kCalibrationTypeReread)},
    {ID_phys_pa_set_unit_to_bus_func1, ID_phys_pa_set_unit_to_bus, kUnitToBusReread, std::size(kUnitToBusReread)},
};

}  // namespace

// The reread set is built before the changed set.  Each set stays in an
// owner until the refresh object has taken it.
CDDObject* buildRefresh(CAttributeCalculation& calc, int, CDDObject* object, const DDRefreshRecord& record) {
    auto* refresh = static_cast<CDDRefresh*>(object);

    auto reread = std::make_unique<CDDVariableDefinitionSet>();
    refresh->setReread(reread.get());
    reread.release();
    for (int i = 0; i < record.rereadCount; ++i) refresh->getReread()->Insert(*calc.m_definitions[record.reread[i]]);

    auto changed = std::make_unique<CDDVariableDefinitionSet>();
    refresh->setChanged(changed.get());
    changed.release();
    refresh->getChanged()->Insert(*calc.m_definitions[record.changed]);

    refresh->putAttributesAvailable(true);
    return refresh;
}

std::span<const DDRefreshRecord> ddrel::refreshRecords() { return kRefreshRelations; }

DD_RELATION_BUILDER(trans1_lin_type_refresh, buildRefresh, kRefreshRelations)
DD_RELATION_BUILDER(trans1_calibration_type_refresh, buildRefresh, kRefreshRelations)
DD_RELATION_BUILDER(phys_pa_set_unit_to_bus_func1, buildRefresh, kRefreshRelations)
