// Download and upload variable lists.  Their labels stand as the device
// description has them: the download list is labelled "Upload Menu" and the
// upload list "Download Menu".
#include "menus/MenuRecords.h"
#include "variables/ObjectIds.h"

// Tests on the calibration mode: every run that depends on it reads it
// anew.
constexpr MenuCondition kNotPressure = menuIf(ddNe(ID_trans1_calibration_type, 3));
// Type 0 is kCalibrationDry and type 2 kCalibrationPerCent in DeviceCodes.h; menuIfEither keeps a
// block for either, so a type of 1 (level) or 3 (pressure) drops the dry-calibration unit from
// both lists.
constexpr MenuCondition kDryCalibration =
    menuIfEither(ddEq(ID_trans1_calibration_type, 0), ddEq(ID_trans1_calibration_type, 2));

// download_variables ------------------------------------------------------------------

constexpr MenuEntry kDownloadRun2[] = {
    menuItem(ID_trans1_primary_value_unit),
    menuItem(ID_trans1_volume_unit_VAH3),
};

// Download run 4, the linearization diameter and volume, kept whenever the type is not 3.
constexpr MenuEntry kDownloadRun4[] = {
    menuItem(ID_trans1_lin_diameter),
    menuItem(ID_trans1_lin_volume),
};

// The only download run under kDryCalibration; for a type-1 device run 5 is followed directly by
// run 7.
constexpr MenuEntry kDownloadRun6[] = {
    menuItem(ID_trans1_dry_calibration_unit_V3H1),
};

// Kept apart from run 6 because its condition differs: type 0 keeps runs 6 and 7, type 1 only run
// 7, type 3 neither.
constexpr MenuEntry kDownloadRun7[] = {
    menuItem(ID_trans1_density_factor_V3H2),
    menuItem(ID_trans1_zero_offset_V3H3),
};

// Each block pairs a condition with one conditional run and leaves the third member empty; three
// of the four use kNotPressure.
constexpr MenuBlock kDownloadBlock2 = {kNotPressure, menuEntries(kDownloadRun2), {}};
constexpr MenuBlock kDownloadBlock4 = {kNotPressure, menuEntries(kDownloadRun4), {}};
constexpr MenuBlock kDownloadBlock6 = {kDryCalibration, menuEntries(kDownloadRun6), {}};
constexpr MenuBlock kDownloadBlock7 = {kNotPressure, menuEntries(kDownloadRun7), {}};

// Conditional runs sit between unconditional ones as menuBlock entries, so the list reads run 1,
// block 2, run 3, block 4, run 5, blocks 6 and 7, run 8. ID_trans1_calibration_type closes run 1,
// ahead of every block whose condition tests it.
constexpr MenuEntry kDownloadRuns[] = {
    // Run 1: the physical block and the calibration mode.
    menuItem(ID_phys_tag_desc),
    menuItem(ID_phys_device_id),
    menuItem(ID_phys_descriptor),
    menuItem(ID_phys_message),
    menuItem(ID_phys_device_man_id),
    menuItem(ID_phys_device_ser_num),
    menuItem(ID_phys_software_rev),
    menuItem(ID_phys_hardware_rev),
    menuItem(ID_phys_blk_profile_rev),
    menuItem(ID_phys_st_rev),
    menuItem(ID_phys_ident_number),
    menuItem(ID_phys_install_date),
    menuItem(ID_phys_write_locking),
    menuItem(ID_phys_device_certification),
    menuItem(ID_phys_matrix_error_code),
    menuItem(ID_phys_matrix_last_error_code),
    menuItem(ID_phys_bus_address),
    menuItem(ID_phys_matrix_device_software_nr),
    menuItem(ID_phys_pa_input_value),
    menuItem(ID_phys_pa_input_value_ui1),
    menuItem(ID_phys_pa_select_v0h0),
    menuItem(ID_phys_pa_profile_rev),
    menuItem(ID_phys_pa_select_second_cyc_val),
    menuItem(ID_trans1_calibration_type),
    menuBlock(kDownloadBlock2),
    // Run 3.
    menuItem(ID_trans1_level_unit),
    menuItem(ID_trans1_sensor_unit),
    menuItem(ID_trans1_st_rev),
    menuItem(ID_trans1_sensor_offset),
    menuItem(ID_trans1_sensor_low_limit),
    menuItem(ID_trans1_sensor_high_limit),
    menuItem(ID_trans1_level_offset),
    menuItem(ID_trans1_level_lo),
    menuItem(ID_trans1_level_hi),
    menuBlock(kDownloadBlock4),
    // Run 5.
    menuItem(ID_trans1_temperature_unit),
    menuItem(ID_trans1_cal_point_lo),
    menuItem(ID_trans1_cal_point_hi),
    menuItem(ID_trans1_full_calibration_V0H2),
    menuItem(ID_trans1_display_format_V0H3),
    menuItem(ID_trans1_damping_V0H4),
    menuItem(ID_trans1_fail_safe_V0H7),
    menuBlock(kDownloadBlock6),
    menuBlock(kDownloadBlock7),
    // Run 8: service data, simulation and the analog-input block.
    menuItem(ID_trans1_simulation_mode_V9H6),
    menuItem(ID_trans1_simulation_value_V9H7),
    menuItem(ID_trans1_full_density_VAH4),
    menuItem(ID_trans1_empty_pressure_VAH6),
    menuItem(ID_trans1_empty_density_VAH7),
    menuItem(ID_trans1_full_pressure_VAH8),
    menuItem(ID_func1_AI_st_rev),
    menuItem(ID_func1_AI_channel),
    menuItem(ID_func1_AI_pv_lower_range_value),
    menuItem(ID_func1_AI_pv_upper_range_value),
    menuItem(ID_func1_AI_out_unit),
    menuItem(ID_func1_AI_out_unit_text),
    menuItem(ID_func1_AI_out_decimal_point),
    menuItem(ID_func1_AI_out_lower_range_value),
    menuItem(ID_func1_AI_out_upper_range_value),
    menuItem(ID_func1_AI_pv_ftime),
    menuItem(ID_func1_AI_alarm_hys),
    menuItem(ID_func1_AI_hi_lim),
    menuItem(ID_func1_AI_lo_lim),
    menuItem(ID_func1_AI_hi_hi_lim),
    menuItem(ID_func1_AI_lo_lo_lim),
    menuItem(ID_func1_AI_FSafeType),
    menuItem(ID_func1_AI_FSafeValue),
    menuItem(ID_func1_AI_batch_id),
    menuItem(ID_func1_AI_batch_unit),
    menuItem(ID_func1_AI_batch_operation),
    menuItem(ID_func1_AI_batch_phase),
    menuItem(ID_trans1_primary_value_value),
    menuItem(ID_trans1_level),
};

// While a transfer is being aborted the list is empty.
constexpr MenuBlock kDownloadUnlessAborted = {menuIf(ddEq(ID_local_abort, 0)), menuEntries(kDownloadRuns), {}};

// The abort guard is the menu's only entry, so with ID_local_abort nonzero the download list has
// no items at all; the upload list has no such guard.
constexpr MenuEntry kItems_download_variables[] = {
    menuBlock(kDownloadUnlessAborted),
};

// One pre-read action, given &kNotPressure, the same condition object the non-pressure blocks use.
constexpr MenuAction kDownloadPreRead[] = {
    {ID_pre_read_download_variables, &kNotPressure},
};

// The count is written by hand and must match the array length; adding an action to
// kDownloadPreRead means raising it too.
constexpr MenuActionList kDownloadPreReadList = {kDownloadPreRead, 1};

// The download list has only pre-read actions; the write actions belong to the upload list.
constexpr MenuRecord kMenu_download_variables = {
    .id = ID_download_variables,
    .name = "download_variables",
    .access = DD_ACCESS_ONLINE,
    .label = "&Upload Menu  "
             "|de|&Uploadmenü  "
             "|fr|Menu &Upload  "
             "|it|Menu Cari&ca  "
             "|es|&Menú Cargar",
    .preReadActions = &kDownloadPreReadList,
    .entries = menuEntries(kItems_download_variables),
};

// upload_variables ----------------------------------------------------------------------

constexpr MenuEntry kUploadRun2[] = {
    menuItem(ID_trans1_lin_type),
    menuItem(ID_trans1_volume_unit_VAH3),
};

// Here the dry-calibration unit comes in run 4, while the download list places it in run 6; each
// list keeps its own order.
constexpr MenuEntry kUploadRun4[] = {
    menuItem(ID_trans1_dry_calibration_unit_V3H1),
};

// The same linearization pair as download run 4, placed here after the physical-block items of run
// 5.
constexpr MenuEntry kUploadRun6[] = {
    menuItem(ID_trans1_lin_diameter),
    menuItem(ID_trans1_lin_volume),
};

// Only the density factor: the zero offset V3H3 that download run 7 pairs with it is not in the
// upload list.
constexpr MenuEntry kUploadRun8[] = {
    menuItem(ID_trans1_density_factor_V3H2),
};

// The same pattern as the download blocks, but kDryCalibration guards block 4 here instead of
// block 6.
constexpr MenuBlock kUploadBlock2 = {kNotPressure, menuEntries(kUploadRun2), {}};
constexpr MenuBlock kUploadBlock4 = {kDryCalibration, menuEntries(kUploadRun4), {}};
constexpr MenuBlock kUploadBlock6 = {kNotPressure, menuEntries(kUploadRun6), {}};
constexpr MenuBlock kUploadBlock8 = {kNotPressure, menuEntries(kUploadRun8), {}};

// The calibration type again opens the list, before any block tests it. The upload list leaves out
// identity items such as the serial number, manufacturer id and revisions, and lists
// ID_trans1_lin_type where the download list has ID_trans1_primary_value_unit.
constexpr MenuEntry kItems_upload_variables[] = {
    // Run 1.
    menuItem(ID_trans1_calibration_type),
    menuBlock(kUploadBlock2),
    // Run 3.
    menuItem(ID_trans1_level_unit),
    menuItem(ID_trans1_sensor_unit),
    menuBlock(kUploadBlock4),
    // Run 5.
    menuItem(ID_trans1_temperature_unit),
    menuItem(ID_phys_tag_desc),
    menuItem(ID_phys_descriptor),
    menuItem(ID_phys_message),
    menuItem(ID_phys_ident_number),
    menuItem(ID_phys_install_date),
    menuItem(ID_phys_pa_select_v0h0),
    menuItem(ID_phys_pa_select_second_cyc_val),
    menuItem(ID_trans1_sensor_offset),
    menuBlock(kUploadBlock6),
    // Run 7.
    menuItem(ID_trans1_display_format_V0H3),
    menuItem(ID_trans1_damping_V0H4),
    menuItem(ID_trans1_fail_safe_V0H7),
    menuBlock(kUploadBlock8),
    // Run 9: the analog-input block.
    menuItem(ID_func1_AI_channel),
    menuItem(ID_func1_AI_out_unit),
    menuItem(ID_func1_AI_out_unit_text),
    menuItem(ID_func1_AI_pv_upper_range_value),
    menuItem(ID_func1_AI_pv_lower_range_value),
    menuItem(ID_func1_AI_out_upper_range_value),
    menuItem(ID_func1_AI_out_lower_range_value),
    menuItem(ID_func1_AI_pv_ftime),
    menuItem(ID_func1_AI_alarm_hys),
    menuItem(ID_func1_AI_hi_lim),
    menuItem(ID_func1_AI_lo_lim),
    menuItem(ID_func1_AI_hi_hi_lim),
    menuItem(ID_func1_AI_lo_lo_lim),
    menuItem(ID_func1_AI_FSafeType),
    menuItem(ID_func1_AI_FSafeValue),
    menuItem(ID_func1_AI_out_decimal_point),
    menuItem(ID_func1_AI_batch_id),
    menuItem(ID_func1_AI_batch_unit),
    menuItem(ID_func1_AI_batch_operation),
    menuItem(ID_func1_AI_batch_phase),
};

// These actions give only the method id and leave the condition member out, unlike
// kDownloadPreRead.
constexpr MenuAction kUploadPreWrite[] = {
    {ID_pre_write_upload_variables},
};

constexpr MenuAction kUploadPostWrite[] = {
    {ID_post_write_upload_variables},
};

// Hand-written counts of one, each matching the single action in its array.
constexpr MenuActionList kUploadPreWriteList = {kUploadPreWrite, 1};
constexpr MenuActionList kUploadPostWriteList = {kUploadPostWrite, 1};

// Wraps the list in pre-write and post-write actions and has no pre-read action.
constexpr MenuRecord kMenu_upload_variables = {
    .id = ID_upload_variables,
    .name = "upload_variables",
    .access = DD_ACCESS_ONLINE,
    .label = "&Download Menu  "
             "|de|&Downloadmenü  "
             "|fr|Menu &Download  "
             "|it|Menu Scar&ica  "
             "|es|&Menú Descargar",
    .preWriteActions = &kUploadPreWriteList,
    .postWriteActions = &kUploadPostWriteList,
    .entries = menuEntries(kItems_upload_variables),
};
