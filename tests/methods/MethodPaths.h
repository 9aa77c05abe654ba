// One path through each method body built here (the one with the most
// calls): the host values that lead there and the answers to its prompts.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "ddlib/ddlib.h"
#include "variables/ObjectIds.h"

namespace methtest {

struct Row {
    long id;
    std::vector<std::pair<const char*, CDDCommonVariant>> values;  // host values, copied to the device
    std::vector<const char*> answers;
    int result;
    std::vector<CDDNamedVariant> parameters = {};  // the method object's named parameters
};

// A row shows as its method's identifier in test names and messages.
inline void PrintTo(const Row& row, std::ostream* os) { *os << "method " << row.id; }

// One path of each method: the one with the most calls.
inline const std::vector<Row>& rows() {
    static const std::vector<Row> kRows = {
        {ID_method_phys_factory_reset_params, {}, {}, 0},
        {ID_method_phys_factory_reset_warm, {}, {}, 0},
        {ID_method_phys_factory_reset_address, {}, {}, 0},
        {ID_method_phys_factory_reset_device_specific, {}, {"5"}, 0},
        {ID_GetNumericSoftwareRevision, {{"phys_software_rev_001", 50}, {"phys_software_rev_003", 51}}, {}, 0},
        {ID_set_unit_to_bus_offline_post_edit, {{"trans1_calibration_type", 1}}, {}, 0},
        {ID_set_unit_to_bus_online_post_edit, {}, {}, 0},
        {ID_method_check_func1_AI_alarm_hys, {{"func1_AI_hi_hi_lim", 100.0}, {"func1_AI_alarm_hys", 100.0}}, {}, 0},
        {ID_method_set_status_limit_1,
         {{"func1_AI_simulate_status_quality", 32}, {"func1_AI_target_mode", 16}, {"func1_AI_out_status_quality", 48}},
         {},
         0},
        {ID_method_preset_alarm, {}, {}, 0},
        {ID_pre_read_download_variables, {}, {}, 0},
        {ID_meth_abort, {}, {}, 0},
        {ID_pre_write_upload_variables, {}, {}, 0},
        {ID_post_write_upload_variables, {}, {}, 0},
        {ID_set_online_flag, {}, {}, 0},
        {ID_std_NodeAddress, {}, {}, 0},
        {ID_std_LoadinDevice, {}, {}, 0},
        {ID_std_LoadinPC, {}, {}, 0},
        {ID_std_Funktionsleiste, {}, {}, 0},
        {ID_std_Statuszeile, {}, {}, 0},
        {ID_std_Update, {}, {}, 0},
        {ID_meth_set_unit_to_bus, {}, {"1"}, -2},  // ends through its own abort
        {ID_meth_post_edit_trans1_calibration_type, {{"is_online", 0}, {"trans1_calibration_type", 0}}, {}, 0},
        // Both calibration entries end through abortMethod.
        {ID_meth_emtpy_calibration_V0H1, {{"trans1_calibration_type", 1}}, {"2.5"}, -2},
        {ID_meth_full_calibration_V0H2, {{"trans1_calibration_type", 0}}, {"7.5"}, -2},
        {ID_meth_local_dry_calibration_per_cent_unit, {}, {}, 0},
        {ID_meth_local_dry_calibration_per_meter, {}, {}, 0},
        {ID_reset_temperatur_pointer, {}, {"2", "1"}, 0},
        {ID_reset_pressure_pointer, {}, {"2", "1"}, 0},
        {ID_method_start_table_transfer, {}, {}, 0},
        {ID_method_end_table_transfer,
         {{"trans1_tab_entry", 3}, {"trans1_tab_coordinate_number_loc", 3}, {"trans1_tab_status", 7}},
         {},
         0},
        {ID_method_set_tab_entry,
         {{"trans1_tab_entry", 4}},
         {},
         0,
         {CDDNamedVariant("p", CDDCommonVariant(static_cast<int>(ID_trans1_tab_entry)))}},
        {ID_method_get_actual_number, {{"trans1_tab_actual_number", 7}}, {}, 0},
        {ID_method_set_tab_entry_0, {}, {}, 0},
        {ID_method_set_tab_entry_30, {}, {}, 0},
        {ID_method_set_qn, {{"phys_factory_reset", 2506}}, {}, 0},
        {ID_read_linearization_table, {}, {}, 0},
        {ID_read_linearization_table_offline, {}, {}, 0},
        {ID_write_linearization_table, {}, {}, 0},
        {ID_method_set, {}, {}, 0},
    };
    return kRows;
}

}  // namespace methtest
