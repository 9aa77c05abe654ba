// Dialogs and their pages: reset, write locking, sensor and level
// calibration, linearisation and simulation.
#include "menus/MenuRecords.h"
#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"

// The help of the reset dialogs and of the standard reset menu.
extern const char kResetHelp[] =
    "Commands the field device electronics to reset.  "
    "|de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
    "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  "
    "|it|Genera un reset della parte elettronica degli apparecchi di campo.  "
    "|es|Efectúa un reset de la electrónica del aparato de campo.";

// The reset dialog holds one entry, the Page_reset page below, so the dialog and its page show the
// same label and the shared kResetHelp text.
constexpr MenuEntry kItems_OnlineDialog_reset[] = {
    menuItem(ID_Page_reset),
};

// Each label is one string with the English text first and then one text per language, each after
// a |de|, |fr|, |it| or |es| marker. A changed text must keep that marker layout. This label is
// repeated word for word on Page_reset and OnlineDialog_reset_qn, so a change here must be copied
// to both.
constexpr MenuRecord kMenu_OnlineDialog_reset = {
    .id = ID_OnlineDialog_reset,
    .name = "OnlineDialog_reset",
    .access = DD_ACCESS_OFFLINE,
    .label = "Master Reset  "
             "|de|Rücksetzen  "
             "|fr|Remise à zéro  "
             "|it|Reset  "
             "|es|Reset maestro",
    .help = kResetHelp,
    .entries = menuEntries(kItems_OnlineDialog_reset),
};

// The page lists the diagnosis variable first and then four reset methods, one for each kind of
// factory reset its id names. No entry carries a flag, so none is hidden or marked read-only here.
constexpr MenuEntry kItems_Page_reset[] = {
    menuItem(ID_phys_diagnosis),
    menuItem(ID_method_phys_factory_reset_params),
    menuItem(ID_method_phys_factory_reset_warm),
    menuItem(ID_method_phys_factory_reset_address),
    menuItem(ID_method_phys_factory_reset_device_specific),
};

// The help is a pointer to kResetHelp, so a change to that text reaches this page and both reset
// dialogs at once.
constexpr MenuRecord kMenu_Page_reset = {
    .id = ID_Page_reset,
    .name = "Page_reset",
    .access = DD_ACCESS_OFFLINE,
    .label = "Master Reset  "
             "|de|Rücksetzen  "
             "|fr|Remise à zéro  "
             "|it|Reset  "
             "|es|Reset maestro",
    .help = kResetHelp,
    .entries = menuEntries(kItems_Page_reset),
};

// Both write-protection variables sit directly in the dialog with no page between them, unlike the
// reset and simulation dialogs, which wrap their items in pages.
constexpr MenuEntry kItems_OnlineDialog_write_locking[] = {
    menuItem(ID_phys_write_locking),
    menuItem(ID_phys_hw_write_protection),
};

// The label and help come from kWriteLockingLabel and kWriteLockingHelp in DeviceTexts.h rather
// than from inline strings, so they are edited there.
constexpr MenuRecord kMenu_OnlineDialog_write_locking = {
    .id = ID_OnlineDialog_write_locking,
    .name = "OnlineDialog_write_locking",
    .access = DD_ACCESS_OFFLINE,
    .label = kWriteLockingLabel,
    .help = kWriteLockingHelp,
    .entries = menuEntries(kItems_OnlineDialog_write_locking),
};

// The simulation dialog splits into an input page and an output page. Each page pairs one or two
// mode or enable variables with a group of the simulated or output values.
constexpr MenuEntry kItems_OnlineDialog_simulation_func1[] = {
    menuItem(ID_Page_simulation_input_func1),
    menuItem(ID_Page_simulation_output_func1),
};

// In this file only this record and the two _online pages at its end have online access. This one
// places the access after the label, and the two pages place it after their items.
constexpr MenuRecord kMenu_OnlineDialog_simulation_func1 = {
    .id = ID_OnlineDialog_simulation_func1,
    .name = "OnlineDialog_simulation_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_OnlineDialog_simulation_func1),
};

// The page shows the enable switch ahead of Group_simulate_input_func1, which holds the value and
// its two status parts.
constexpr MenuEntry kItems_Page_simulation_input_func1[] = {
    menuItem(ID_func1_AI_simulation_enabled),
    menuItem(ID_Group_simulate_input_func1),
};

constexpr MenuRecord kMenu_Page_simulation_input_func1 = {
    .id = ID_Page_simulation_input_func1,
    .name = "Page_simulation_input_func1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation (Measured Value)  "
             "|de|Simulation (Meßwert)  "
             "|fr|Simulation (Valeur de mesure)  "
             "|it|Simulazione (valore di misura)  "
             "|es|Simulación (valor medido)",
    .entries = menuEntries(kItems_Page_simulation_input_func1),
};

// Value, status quality and status limit are three separate variables. The same three are listed
// again, without this group, on Page_simulation_input_func1_online, so a change here does not
// reach that page.
constexpr MenuEntry kItems_Group_simulate_input_func1[] = {
    menuItem(ID_func1_AI_simulate_value),
    menuItem(ID_func1_AI_simulate_status_quality),
    menuItem(ID_func1_AI_simulate_status_limit),
};

constexpr MenuRecord kMenu_Group_simulate_input_func1 = {
    .id = ID_Group_simulate_input_func1,
    .name = "Group_simulate_input_func1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation Value  "
             "|de|Simulationswert  "
             "|fr|Valeur de simulation  "
             "|it|Valore di simulazione  "
             "|es|Valor de simulación",
    .entries = menuEntries(kItems_Group_simulate_input_func1),
};

// The two mode variables come before Group_simulate_output_func1. The same five variables appear
// again as a flat list on Page_simulation_output_func1_online.
constexpr MenuEntry kItems_Page_simulation_output_func1[] = {
    menuItem(ID_func1_AI_target_mode),
    menuItem(ID_func1_AI_actual_mode),
    menuItem(ID_Group_simulate_output_func1),
};

constexpr MenuRecord kMenu_Page_simulation_output_func1 = {
    .id = ID_Page_simulation_output_func1,
    .name = "Page_simulation_output_func1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation (Output)  "
             "|de|Simulation (Ausgang)  "
             "|fr|Simulation (Sortie)  "
             "|it|Simulazione (uscita)  "
             "|es|Simulación (salida)",
    .entries = menuEntries(kItems_Page_simulation_output_func1),
};

// Mirrors Group_simulate_input_func1 with the output's value, quality and limit in the same order.
constexpr MenuEntry kItems_Group_simulate_output_func1[] = {
    menuItem(ID_func1_AI_out_value),
    menuItem(ID_func1_AI_out_status_quality),
    menuItem(ID_func1_AI_out_status_limit),
};

constexpr MenuRecord kMenu_Group_simulate_output_func1 = {
    .id = ID_Group_simulate_output_func1,
    .name = "Group_simulate_output_func1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output Value  "
             "|de|Ausgangswert  "
             "|fr|Valeur de sortie  "
             "|it|Valore di uscita  "
             "|es|Valor de salida",
    .entries = menuEntries(kItems_Group_simulate_output_func1),
};

// Sensor calibration runs over two pages, the lower point and then the upper point, each with its
// own calibration variable.
constexpr MenuEntry kItems_OnlineDialog_sensor_trim[] = {
    menuItem(ID_Page_cal_point_lo),
    menuItem(ID_Page_cal_point_hi),
};

constexpr MenuRecord kMenu_OnlineDialog_sensor_trim = {
    .id = ID_OnlineDialog_sensor_trim,
    .name = "OnlineDialog_sensor_trim",
    .access = DD_ACCESS_OFFLINE,
    .label = "Sensor Calibration  "
             "|de|Sensorabgleich  "
             "|fr|Calibrage capteur  "
             "|it|Compensazione trasduttore  "
             "|es|Calibración del sensor",
    .entries = menuEntries(kItems_OnlineDialog_sensor_trim),
};

// Each calibration page pairs its point with ID_trans1_sensor_value, the same variable on both
// pages, so the sensor value is shown beside the point being set.
constexpr MenuEntry kItems_Page_cal_point_lo[] = {
    menuItem(ID_trans1_cal_point_lo),
    menuItem(ID_trans1_sensor_value),
};

constexpr MenuRecord kMenu_Page_cal_point_lo = {
    .id = ID_Page_cal_point_lo,
    .name = "Page_cal_point_lo",
    .access = DD_ACCESS_OFFLINE,
    .label = "Lower Sensor Calibration  "
             "|de|Unterer Abgleich  "
             "|fr|Calibrage inférieur  "
             "|it|Compensazione inferiore  "
             "|es|Calibración inferior",
    .entries = menuEntries(kItems_Page_cal_point_lo),
};

// Same layout as the lower page; only the calibration variable differs.
constexpr MenuEntry kItems_Page_cal_point_hi[] = {
    menuItem(ID_trans1_cal_point_hi),
    menuItem(ID_trans1_sensor_value),
};

constexpr MenuRecord kMenu_Page_cal_point_hi = {
    .id = ID_Page_cal_point_hi,
    .name = "Page_cal_point_hi",
    .access = DD_ACCESS_OFFLINE,
    .label = "Upper Sensor Calibration  "
             "|de|Oberer Abgleich  "
             "|fr|Calibrage supérieur  "
             "|it|Compensazione superiore  "
             "|es|Calibración superior",
    .entries = menuEntries(kItems_Page_cal_point_hi),
};

// This dialog wraps one page, and both carry the same label in English and German only.
constexpr MenuEntry kItems_OnlineDialog_simulation_input_trans1[] = {
    menuItem(ID_Page_simulation_input_trans1),
};

constexpr MenuRecord kMenu_OnlineDialog_simulation_input_trans1 = {
    .id = ID_OnlineDialog_simulation_input_trans1,
    .name = "OnlineDialog_simulation_input_trans1",
    .access = DD_ACCESS_OFFLINE,
    .label = "V9H6   Simulation  "
             "|de|V9H6   Simulation",
    .entries = menuEntries(kItems_OnlineDialog_simulation_input_trans1),
};

// The simulation mode and the simulation value of trans1 are the page's only entries.
constexpr MenuEntry kItems_Page_simulation_input_trans1[] = {
    menuItem(ID_trans1_simulation_mode_V9H6),
    menuItem(ID_trans1_simulation_value_V9H7),
};

constexpr MenuRecord kMenu_Page_simulation_input_trans1 = {
    .id = ID_Page_simulation_input_trans1,
    .name = "Page_simulation_input_trans1",
    .access = DD_ACCESS_OFFLINE,
    .label = "V9H6   Simulation  "
             "|de|V9H6   Simulation",
    .entries = menuEntries(kItems_Page_simulation_input_trans1),
};

// Unlike Page_reset, this dialog offers the ID_phys_factory_reset variable itself instead of the
// four reset methods. It lists that variable before the diagnosis and adds ID_method_set_qn.
constexpr MenuEntry kItems_OnlineDialog_reset_qn[] = {
    menuItem(ID_phys_factory_reset),
    menuItem(ID_phys_diagnosis),
    menuItem(ID_method_set_qn),
};

constexpr MenuRecord kMenu_OnlineDialog_reset_qn = {
    .id = ID_OnlineDialog_reset_qn,
    .name = "OnlineDialog_reset_qn",
    .access = DD_ACCESS_OFFLINE,
    .label = "Master Reset  "
             "|de|Rücksetzen  "
             "|fr|Remise à zéro  "
             "|it|Reset  "
             "|es|Reset maestro",
    .help = kResetHelp,
    .entries = menuEntries(kItems_OnlineDialog_reset_qn),
};

// Both calibration values are marked kReadOnly here, so on this dialog they can only be acted on
// through the two methods that follow, which carry the same suffixes.
constexpr MenuEntry kItems_OnlineDialogLevelCalibration[] = {
    menuItem(ID_trans1_emtpy_calibration_V0H1, kReadOnly),
    menuItem(ID_trans1_full_calibration_V0H2, kReadOnly),
    menuItem(ID_meth_emtpy_calibration_V0H1),
    menuItem(ID_meth_full_calibration_V0H2),
};

constexpr MenuRecord kMenu_OnlineDialogLevelCalibration = {
    .id = ID_OnlineDialogLevelCalibration,
    .name = "OnlineDialogLevelCalibration",
    .access = DD_ACCESS_OFFLINE,
    .label = "Empty/Full Calibrating  "
             "|de|Leer-/Vollabgleich",
    .entries = menuEntries(kItems_OnlineDialogLevelCalibration),
};

// The linearisation dialog opens Page_linearization_input, the variant of the two linearisation
// pages with the fewest read-only flags.
constexpr MenuEntry kItems_OnlineDialog_linearization[] = {
    menuItem(ID_Page_linearization_input),
};

constexpr MenuRecord kMenu_OnlineDialog_linearization = {
    .id = ID_OnlineDialog_linearization,
    .name = "OnlineDialog_linearization",
    .access = DD_ACCESS_OFFLINE,
    .label = "Linearization  "
             "|de|Linearisierung",
    .entries = menuEntries(kItems_OnlineDialog_linearization),
};

// Read-only variant: std_V2H0 and both table variables are kReadOnly. The calibration type is
// hidden and read-only, so it is part of the page without being shown.
constexpr MenuEntry kItems_Page_linearization_view[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_Group_linearization_status),
    menuMember(ID_profil_par, "std_V2H0", kReadOnly),
    menuMember(ID_profil_par, "std_V2H1"),
    menuItem(ID_trans1_lin_tab_level_V2H2, kReadOnly),
    menuItem(ID_trans1_lin_tab_volume_V2H3, kReadOnly),
    menuItem(ID_method_set),
};

constexpr MenuRecord kMenu_Page_linearization_view = {
    .id = ID_Page_linearization_view,
    .name = "Page_linearization_view",
    .access = DD_ACCESS_OFFLINE,
    .label = "Read Linearization  "
             "|de|Kennlinie lesen",
    .entries = menuEntries(kItems_Page_linearization_view),
};

// Same seven entries in the same order as Page_linearization_view, but only the hidden calibration
// type keeps a flag. The status group, the profil_par members and both tables therefore carry no
// read-only mark, and ID_method_set stays last.
constexpr MenuEntry kItems_Page_linearization_input[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_Group_linearization_status),
    menuMember(ID_profil_par, "std_V2H0"),
    menuMember(ID_profil_par, "std_V2H1"),
    menuItem(ID_trans1_lin_tab_level_V2H2),
    menuItem(ID_trans1_lin_tab_volume_V2H3),
    menuItem(ID_method_set),
};

constexpr MenuRecord kMenu_Page_linearization_input = {
    .id = ID_Page_linearization_input,
    .name = "Page_linearization_input",
    .access = DD_ACCESS_OFFLINE,
    .label = "Characterization  "
             "|de|Kennlinie  "
             "|fr|Caractéristique  "
             "|it|Curva caratteristica  "
             "|es|Característica",
    .entries = menuEntries(kItems_Page_linearization_input),
};

// Two status values, the table's actual number and the matrix error code, included by both
// linearisation pages.
constexpr MenuEntry kItems_Group_linearization_status[] = {
    menuItem(ID_trans1_tab_actual_number),
    menuItem(ID_phys_matrix_error_code),
};

constexpr MenuRecord kMenu_Group_linearization_status = {
    .id = ID_Group_linearization_status,
    .name = "Group_linearization_status",
    .access = DD_ACCESS_OFFLINE,
    .label = "Linearization Status  "
             "|de|Kennlinienstatus",
    .entries = menuEntries(kItems_Group_linearization_status),
};

// Online form of the input simulation page: the enable switch and the three simulate values in one
// flat list, without Group_simulate_input_func1.
constexpr MenuEntry kItems_Page_simulation_input_func1_online[] = {
    menuItem(ID_func1_AI_simulation_enabled),
    menuItem(ID_func1_AI_simulate_value),
    menuItem(ID_func1_AI_simulate_status_quality),
    menuItem(ID_func1_AI_simulate_status_limit),
};

constexpr MenuRecord kMenu_Page_simulation_input_func1_online = {
    .id = ID_Page_simulation_input_func1_online,
    .name = "Page_simulation_input_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Simulation (Measured Value)  "
             "|de|Simulation (Meßwert)  "
             "|fr|Simulation (Valeur de mesure)  "
             "|it|Simulazione (valore di misura)  "
             "|es|Simulación (valor medido)",
    .entries = menuEntries(kItems_Page_simulation_input_func1_online),
};

constexpr MenuEntry kItems_Page_simulation_output_func1_online[] = {
    menuItem(ID_func1_AI_target_mode),
    menuItem(ID_func1_AI_actual_mode),
    menuItem(ID_func1_AI_out_value),
    menuItem(ID_func1_AI_out_status_quality),
    menuItem(ID_func1_AI_out_status_limit),
};

// Output counterpart holding the two modes and the three output values as a flat list. The access
// is placed after the items, as on the input page.
constexpr MenuRecord kMenu_Page_simulation_output_func1_online = {
    .id = ID_Page_simulation_output_func1_online,
    .name = "Page_simulation_output_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Simulation (Output)  "
             "|de|Simulation (Ausgang)  "
             "|fr|Simulation (Sortie)  "
             "|it|Simulazione (uscita)  "
             "|es|Simulación (salida)",
    .entries = menuEntries(kItems_Page_simulation_output_func1_online),
};
