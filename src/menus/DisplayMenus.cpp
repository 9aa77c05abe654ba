// Display pages and windows of the measured values, and the host's standard
// observe list.
#include "menus/MenuRecords.h"
#include "variables/ObjectIds.h"

// The help of the output value displays.
constexpr char kOutputHelp[] =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output "
    "value may be specified by an operator.  "
    "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus wird der "
    "Ausgangswert vom Anwender definiert.  "
    "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, "
    "la valeur de sortie est définie   par l'utilisateur.  "
    "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni di "
    "smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, "
    "el valor de salida lo especifica el   operador. ";

// The host's standard observe list has no label: its one label call sets the
// empty text.
constexpr MenuEntry kItems_menu_Observe[] = {
    menuMember(ID_profil_par, "std_V0H0"),
    menuMember(ID_profil_par, "std_V0H9"),
    menuMember(ID_profil_par, "std_V3H6"),
    menuItem(ID_func1_AI_out_value),
};

// Three profil_par members are named by member string through menuMember and listed ahead of the
// AI output value. The record sets neither a label nor a help.
constexpr MenuRecord kMenu_menu_Observe = {
    .id = ID_menu_Observe,
    .name = "__menu_Observe",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .entries = menuEntries(kItems_menu_Observe),
};

// A one-item value display of the AI output that carries kOutputHelp. BarVal_out_display_func1
// shares that help.
constexpr MenuEntry kItems_Val_func1_out_display[] = {
    menuItem(ID_func1_AI_out_value),
};

constexpr MenuRecord kMenu_Val_func1_out_display = {
    .id = ID_Val_func1_out_display,
    .name = "Val_func1_out_display",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .help = kOutputHelp,
    .entries = menuEntries(kItems_Val_func1_out_display),
};

// The bar takes the value and its lower and upper range. All three are kReadOnly, so this display
// marks neither the output nor its range as writable.
constexpr MenuEntry kItems_BarVal_out_display_func1[] = {
    menuItem(ID_func1_AI_out_value, kReadOnly),
    menuItem(ID_func1_AI_out_lower_range_value, kReadOnly),
    menuItem(ID_func1_AI_out_upper_range_value, kReadOnly),
};

constexpr MenuRecord kMenu_BarVal_out_display_func1 = {
    .id = ID_BarVal_out_display_func1,
    .name = "BarVal_out_display_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output Value  "
             "|de|Ausgangswert  "
             "|fr|Valeur de sortie  "
             "|it|Valore di uscita  "
             "|es|Valor de salida",
    .help = kOutputHelp,
    .entries = menuEntries(kItems_BarVal_out_display_func1),
};

// The output page lists the bar first, then the output group, then the input group. The same bar
// record is also the first entry of Group_display_func1.
constexpr MenuEntry kItems_Page_display_func1[] = {
    menuItem(ID_BarVal_out_display_func1),
    menuItem(ID_Group_display_func1_out),
    menuItem(ID_Group_display_func1_in),
};

// Online access after the label, while the two groups this page lists are records with offline
// access.
constexpr MenuRecord kMenu_Page_display_func1 = {
    .id = ID_Page_display_func1,
    .name = "Page_display_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Page_display_func1),
};

// The bar plus the output's status quality and limit, both read-only.
constexpr MenuEntry kItems_Group_display_func1[] = {
    menuItem(ID_BarVal_out_display_func1),
    menuItem(ID_func1_AI_out_status_quality, kReadOnly),
    menuItem(ID_func1_AI_out_status_limit, kReadOnly),
};

constexpr MenuRecord kMenu_Group_display_func1 = {
    .id = ID_Group_display_func1,
    .name = "Group_display_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Group_display_func1),
};

// Actual mode, the two read-only status parts, and the alarm_sum member of ID_func1_short, reached
// by member name rather than by an id of its own.
constexpr MenuEntry kItems_Group_display_func1_out[] = {
    menuItem(ID_func1_AI_actual_mode),
    menuItem(ID_func1_AI_out_status_quality, kReadOnly),
    menuItem(ID_func1_AI_out_status_limit, kReadOnly),
    menuMember(ID_func1_short, "alarm_sum"),
};

constexpr MenuRecord kMenu_Group_display_func1_out = {
    .id = ID_Group_display_func1_out,
    .name = "Group_display_func1_out",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Group_display_func1_out),
};

// Channel and simulation-enabled switch, both read-only here, though Page_simulation_input_func1
// lists the same switch without a flag.
constexpr MenuEntry kItems_Group_display_func1_in[] = {
    menuItem(ID_func1_AI_channel, kReadOnly),
    menuItem(ID_func1_AI_simulation_enabled, kReadOnly),
};

constexpr MenuRecord kMenu_Group_display_func1_in = {
    .id = ID_Group_display_func1_in,
    .name = "Group_display_func1_in",
    .access = DD_ACCESS_OFFLINE,
    .label = "Input  "
             "|de|Eingang  "
             "|fr|Entrée  "
             "|it|Ingresso  "
             "|es|Entrada",
    .entries = menuEntries(kItems_Group_display_func1_in),
};

// Minimum and maximum temperature are read-only; ID_reset_temperatur_pointer is the only entry
// without a flag.
constexpr MenuEntry kItems_Page_sens_temp_pointer[] = {
    menuItem(ID_trans1_min_temperature, kReadOnly),
    menuItem(ID_trans1_max_temperature, kReadOnly),
    menuItem(ID_reset_temperatur_pointer),
};

constexpr MenuRecord kMenu_Page_sens_temp_pointer = {
    .id = ID_Page_sens_temp_pointer,
    .name = "Page_sens_temp_pointer",
    .access = DD_ACCESS_OFFLINE,
    .label = "Sensor Temperature Pointer  "
             "|de|Schleppzeiger Sensortemperatur  "
             "|fr|Indicateur de la pression du capteur  "
             "|it|Indicatore temperatura trasduttore",
    .entries = menuEntries(kItems_Page_sens_temp_pointer),
};

// Same shape as the temperature pointer page, with the sensor value's minimum and maximum and the
// pressure pointer reset.
constexpr MenuEntry kItems_Page_pressure_pointer[] = {
    menuItem(ID_trans1_min_sensor_value, kReadOnly),
    menuItem(ID_trans1_max_sensor_value, kReadOnly),
    menuItem(ID_reset_pressure_pointer),
};

constexpr MenuRecord kMenu_Page_pressure_pointer = {
    .id = ID_Page_pressure_pointer,
    .name = "Page_pressure_pointer",
    .access = DD_ACCESS_OFFLINE,
    .label = "Pressure Pointer  "
             "|de|Schleppzeiger Druck  "
             "|fr|Indicateur de pression  "
             "|it|Indicatore di pressione",
    .entries = menuEntries(kItems_Page_pressure_pointer),
};

// The display window lists three pages: the output page, the measured value page with its
// conditional blocks, and the secondary values page.
constexpr MenuEntry kItems_OnlineWindow_display[] = {
    menuItem(ID_Page_display_func1),
    menuItem(ID_Page_display_measure),
    menuItem(ID_Page_display_measure_2),
};

constexpr MenuRecord kMenu_OnlineWindow_display = {
    .id = ID_OnlineWindow_display,
    .name = "OnlineWindow_display",
    .access = DD_ACCESS_OFFLINE,
    .label = "Display  "
             "|de|Meßwertanzeige  "
             "|fr|Affichage des valeurs de mesure  "
             "|it|Visualizza valori di misura/processo  "
             "|es|Visualizar valores medidos",
    .entries = menuEntries(kItems_OnlineWindow_display),
};

// Page_display_measure: the bar and group of the value chosen for V0H0
// (the primary value or the PA input value), then the level as a bar (level
// calibration), as a value (dry calibrations) or not at all (pressure).
constexpr MenuEntry kPrimaryValueDisplay[] = {
    menuItem(ID_BarVal_pv_display),
    menuItem(ID_Group_display_primary),
};

// PA input pair for the else branch of kValueDisplayBlock. Its bar shows ID_phys_pa_input_value
// against the same AI pv range as BarVal_pv_display.
constexpr MenuEntry kPaInputValueDisplay[] = {
    menuItem(ID_BarVal_pa_input_display),
    menuItem(ID_Group_display_pa_input),
};

// The first list applies when ID_phys_pa_select_v0h0 equals 0, and the second applies for any
// other value; with 1, for example, the page shows the PA input bar and group. Bar and group
// always switch together as one choice.
constexpr MenuBlock kValueDisplayBlock = {menuIf(ddEq(ID_phys_pa_select_v0h0, 0)), menuEntries(kPrimaryValueDisplay),
                                          menuEntries(kPaInputValueDisplay)};

constexpr MenuEntry kLevelBar[] = {
    menuItem(ID_BarVal_level_display),
};

// Val_level shows the same std_V0H9 member as BarVal_level_display, without the calibration range.
constexpr MenuEntry kLevelValue[] = {
    menuItem(ID_Val_level),
};

// Inner test of the level choice. When the calibration type is not 3 it shows kLevelValue, and its
// empty else list shows nothing when the type is 3.
constexpr MenuBlock kLevelValueBlock = {menuIf(ddNe(ID_trans1_calibration_type, 3)), menuEntries(kLevelValue), {}};

// A MenuBlock branch takes a list of entries, so the inner block is wrapped in this one-entry list
// to serve as the else branch of the outer block.
constexpr MenuEntry kLevelElse[] = {
    menuBlock(kLevelValueBlock),
};

// Trace of the two blocks: type 1 gives the level bar. Type 3 fails the outer test, then fails the
// inner one and lands on the empty list. Any other value, such as 2, fails the outer test, passes
// the inner one and gives Val_level.
constexpr MenuBlock kLevelDisplayBlock = {menuIf(ddEq(ID_trans1_calibration_type, 1)), menuEntries(kLevelBar),
                                          menuEntries(kLevelElse)};

// Two of the four hidden entries, the calibration type and ID_phys_pa_select_v0h0, are the
// variables the two blocks test. std_V0H0 comes before the blocks, and the three values after them
// are listed whatever either block chooses.
constexpr MenuEntry kItems_Page_display_measure[] = {
    menuItem(ID_trans1_calibration_type, kHidden),
    menuItem(ID_trans1_lin_type, kHidden),
    menuItem(ID_trans1_display_format_V0H3, kHidden),
    menuItem(ID_phys_pa_select_v0h0, kHidden),
    menuMember(ID_profil_par, "std_V0H0"),
    menuBlock(kValueDisplayBlock),
    menuBlock(kLevelDisplayBlock),
    menuItem(ID_Val_secondary_2),
    menuItem(ID_Val_sensor_display),
    menuItem(ID_Val_temperature),
};

// Reached from OnlineWindow_display. It is the only record in this file whose entries include
// blocks.
constexpr MenuRecord kMenu_Page_display_measure = {
    .id = ID_Page_display_measure,
    .name = "Page_display_measure",
    .access = DD_ACCESS_OFFLINE,
    .label = "Measured Value  "
             "|de|Messwert  "
             "|fr|Valeur de mesure   "
             "|it|Valore di misura  "
             "|es|Valor medido",
    .entries = menuEntries(kItems_Page_display_measure),
};

// Two groups, one for each secondary value, each with a value, a status quality and a status
// limit.
constexpr MenuEntry kItems_Page_display_measure_2[] = {
    menuItem(ID_Group_display_secondary),
    menuItem(ID_Group_display_secondary_2),
};

constexpr MenuRecord kMenu_Page_display_measure_2 = {
    .id = ID_Page_display_measure_2,
    .name = "Page_display_measure_2",
    .access = DD_ACCESS_OFFLINE,
    .label = "Measured Value (Secondary Values)  "
             "|de|Meßwert (Sekundärvariablen)  "
             "|fr|Valeur de mesure (variables secondaires)  "
             "|it|Valori di misurazione (variabile secondaria)",
    .entries = menuEntries(kItems_Page_display_measure_2),
};

constexpr MenuRecord kMenu_Bar_out_display = {
    .id = ID_Bar_out_display,
    .name = "Bar_out_display",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output Value  "
             "|de|Ausgangswert  "
             "|fr|Valeur de sortie  "
             "|it|Valore di uscita  "
             "|es|Valor de salida",
};

// Bar of std_V0H0 between the AI pv lower and upper range values, both read-only.
// BarVal_pa_input_display uses the same range with a different value.
constexpr MenuEntry kItems_BarVal_pv_display[] = {
    menuMember(ID_profil_par, "std_V0H0"),
    menuItem(ID_func1_AI_pv_lower_range_value, kReadOnly),
    menuItem(ID_func1_AI_pv_upper_range_value, kReadOnly),
};

constexpr MenuRecord kMenu_BarVal_pv_display = {
    .id = ID_BarVal_pv_display,
    .name = "BarVal_pv_display",
    .access = DD_ACCESS_OFFLINE,
    .label = "V0H0   Measured value  "
             "|de|V0H0   Meßwert",
    .entries = menuEntries(kItems_BarVal_pv_display),
};

// Level bar of std_V0H9 between the empty and full calibration values, which are read-only here as
// they are on OnlineDialogLevelCalibration.
constexpr MenuEntry kItems_BarVal_level_display[] = {
    menuMember(ID_profil_par, "std_V0H9"),
    menuItem(ID_trans1_emtpy_calibration_V0H1, kReadOnly),
    menuItem(ID_trans1_full_calibration_V0H2, kReadOnly),
};

constexpr MenuRecord kMenu_BarVal_level_display = {
    .id = ID_BarVal_level_display,
    .name = "BarVal_level_display",
    .access = DD_ACCESS_OFFLINE,
    .label = "V0H9   Measured level  "
             "|de|V0H9   Messwert Fuellstand",
    .entries = menuEntries(kItems_BarVal_level_display),
};

// One profil_par member, std_V0H8, listed on Page_display_measure after the level choice and
// outside both blocks.
constexpr MenuEntry kItems_Val_secondary_2[] = {
    menuMember(ID_profil_par, "std_V0H8"),
};

constexpr MenuRecord kMenu_Val_secondary_2 = {
    .id = ID_Val_secondary_2,
    .name = "Val_secondary_2",
    .access = DD_ACCESS_OFFLINE,
    .label = "V0H8   Corrected pressure  "
             "|de|V0H8   Lagekorrigierter Druck",
    .entries = menuEntries(kItems_Val_secondary_2),
};

// The value form of the level, chosen by kLevelValueBlock.
constexpr MenuEntry kItems_Val_level[] = {
    menuMember(ID_profil_par, "std_V0H9"),
};

constexpr MenuRecord kMenu_Val_level = {
    .id = ID_Val_level,
    .name = "Val_level",
    .access = DD_ACCESS_OFFLINE,
    .label = "V0H9   Measured level  "
             "|de|V0H9   Messwert Fuellstand",
    .entries = menuEntries(kItems_Val_level),
};

// Shows ID_trans1_sensor_value, the variable that also sits on both sensor calibration pages.
constexpr MenuEntry kItems_Val_sensor_display[] = {
    menuItem(ID_trans1_sensor_value),
};

constexpr MenuRecord kMenu_Val_sensor_display = {
    .id = ID_Val_sensor_display,
    .name = "Val_sensor_display",
    .access = DD_ACCESS_OFFLINE,
    .label = "V3H6   Sensor pressure  "
             "|de|V3H6   Sensor Druck (P)",
    .entries = menuEntries(kItems_Val_sensor_display),
};

constexpr MenuEntry kItems_Val_temperature[] = {
    menuItem(ID_trans1_temperature),
};

// The trans1 temperature, the last entry of Page_display_measure.
constexpr MenuRecord kMenu_Val_temperature = {
    .id = ID_Val_temperature,
    .name = "Val_temperature",
    .access = DD_ACCESS_OFFLINE,
    .label = "V7H3   Temperatur  "
             "|de|V7H3   Temperatur",
    .entries = menuEntries(kItems_Val_temperature),
};

// Holds only the status quality and limit of the primary value. The value itself is shown by
// BarVal_pv_display, its partner in kPrimaryValueDisplay.
constexpr MenuEntry kItems_Group_display_primary[] = {
    menuItem(ID_trans1_primary_value_status_quality),
    menuItem(ID_trans1_primary_value_status_limit),
};

constexpr MenuRecord kMenu_Group_display_primary = {
    .id = ID_Group_display_primary,
    .name = "Group_display_primary",
    .access = DD_ACCESS_OFFLINE,
    .label = "V0H0   Measured value  "
             "|de|V0H0   Meßwert",
    .entries = menuEntries(kItems_Group_display_primary),
};

constexpr MenuEntry kItems_BarVal_pa_input_display[] = {
    menuItem(ID_phys_pa_input_value),
    menuItem(ID_func1_AI_pv_lower_range_value, kReadOnly),
    menuItem(ID_func1_AI_pv_upper_range_value, kReadOnly),
};

constexpr MenuRecord kMenu_BarVal_pa_input_display = {
    .id = ID_BarVal_pa_input_display,
    .name = "BarVal_pa_input_display",
    .access = DD_ACCESS_OFFLINE,
    .label = "V6H6   Display Value  "
             "|de|V6H6   Eingelesener Wert",
    .entries = menuEntries(kItems_BarVal_pa_input_display),
};

// The PA input value plus its ui1 and ui1_limit variables, all without flags, unlike the read-only
// range on the PA input bar.
constexpr MenuEntry kItems_Group_display_pa_input[] = {
    menuItem(ID_phys_pa_input_value),
    menuItem(ID_phys_pa_input_value_ui1),
    menuItem(ID_phys_pa_input_value_ui1_limit),
};

constexpr MenuRecord kMenu_Group_display_pa_input = {
    .id = ID_Group_display_pa_input,
    .name = "Group_display_pa_input",
    .access = DD_ACCESS_OFFLINE,
    .label = "V6H6   Display Value  "
             "|de|V6H6   Eingelesener Wert",
    .entries = menuEntries(kItems_Group_display_pa_input),
};

// First secondary value with its quality and limit; Group_display_secondary_2 repeats the layout
// for the second.
constexpr MenuEntry kItems_Group_display_secondary[] = {
    menuItem(ID_trans1_secondary_value_1_value),
    menuItem(ID_trans1_secondary_value_1_status_quality),
    menuItem(ID_trans1_secondary_value_1_status_limit),
};

constexpr MenuRecord kMenu_Group_display_secondary = {
    .id = ID_Group_display_secondary,
    .name = "Group_display_secondary",
    .access = DD_ACCESS_OFFLINE,
    .label = "Wert (Secondary Value 1)  "
             "|de|Wert (Sekundärvariable 1)  "
             "|fr|Valeur (variable secondaire 1)  "
             "|it|Valore (variabile secondaria 1)",
    .entries = menuEntries(kItems_Group_display_secondary),
};

constexpr MenuEntry kItems_Group_display_secondary_2[] = {
    menuItem(ID_trans1_secondary_value_2_value),
    menuItem(ID_trans1_secondary_value_2_status_quality),
    menuItem(ID_trans1_secondary_value_2_status_limit),
};

constexpr MenuRecord kMenu_Group_display_secondary_2 = {
    .id = ID_Group_display_secondary_2,
    .name = "Group_display_secondary_2",
    .access = DD_ACCESS_OFFLINE,
    .label = "Wert (Secondary Value 2)  "
             "|de|Wert (Sekundärvariable 2)  "
             "|fr|Valeur (variable secondaire 2)  "
             "|it|Valore (variabile secondaria 2)",
    .entries = menuEntries(kItems_Group_display_secondary_2),
};

// Window of the two min/max pointer pages, pressure first and then sensor temperature.
constexpr MenuEntry kItems_OnlineWindow_indicators[] = {
    menuItem(ID_Page_pressure_pointer),
    menuItem(ID_Page_sens_temp_pointer),
};

constexpr MenuRecord kMenu_OnlineWindow_indicators = {
    .id = ID_OnlineWindow_indicators,
    .name = "OnlineWindow_indicators",
    .access = DD_ACCESS_OFFLINE,
    .label = "Min/Max pointer  "
             "|de|Schleppzeiger  "
             "|fr|Aiguille entraînée  "
             "|it|Indicatore min/max  "
             "|es|Indicador de arrastre",
    .entries = menuEntries(kItems_OnlineWindow_indicators),
};

// The five leading entries, the primary value unit and four profil_par members, are hidden and
// read-only, so the page carries them without showing them. Four profil_par values and the matrix
// error code are visible.
constexpr MenuEntry kItems_Page_display_meas_value[] = {
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V0H0"),
    menuMember(ID_profil_par, "std_V0H8"),
    menuMember(ID_profil_par, "std_V3H6"),
    menuMember(ID_profil_par, "std_V7H3"),
    menuItem(ID_phys_matrix_error_code),
};

// Online access with no accessPosition set, as on Page_display_output, unlike the other online
// display records earlier in this file.
constexpr MenuRecord kMenu_Page_display_meas_value = {
    .id = ID_Page_display_meas_value,
    .name = "Page_display_meas_value",
    .access = DD_ACCESS_ONLINE,
    .label = "Measured Value  "
             "|de|Meßwert  "
             "|fr|Valeur de mesure  "
             "|it|Valore di misura  "
             "|es|Valor medido",
    .entries = menuEntries(kItems_Page_display_meas_value),
};

// Output value and both status parts without flags, whereas the bar and the output groups mark the
// status parts kReadOnly.
constexpr MenuEntry kItems_Page_display_output[] = {
    menuItem(ID_func1_AI_out_value),
    menuItem(ID_func1_AI_out_status_quality),
    menuItem(ID_func1_AI_out_status_limit),
};

constexpr MenuRecord kMenu_Page_display_output = {
    .id = ID_Page_display_output,
    .name = "Page_display_output",
    .access = DD_ACCESS_ONLINE,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Page_display_output),
};
