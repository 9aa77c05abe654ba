// Profile parameter tabs: a specialist (Tab_s_) and a maintenance (Tab_m_)
// tree of the three blocks' parameters.
#include "menus/MenuRecords.h"
#include "variables/ObjectIds.h"

// Each menuItem entry names an object by id with no qualification, and the builder adds the items
// in array order. An id of another menu, such as ID_Tab_s_ident_opunit, makes that item a nested
// menu. This constexpr array has no extern declaration, so it is local to this file.
constexpr MenuEntry kItems_Tab_s_ident[] = {
    menuItem(ID_Tab_s_ident_opunit),
    menuItem(ID_Tab_s_ident_device),
};

// Designated initializers must follow MenuRecord's member order, or compilation fails. Fields left
// out keep their defaults: accessPosition is ACCESS_FIRST, labelVariable is 0, and help and the
// three action lists are null. So the access call comes first, then the label, and no help or
// action list is set. MenuRecords.h makes an extern declaration for each group-6 menu. That
// declaration gives this constexpr object the external linkage MenuBuilders.cpp needs to take its
// address.
constexpr MenuRecord kMenu_Tab_s_ident = {
    .id = ID_Tab_s_ident,
    .name = "Tab_s_ident",
    .access = DD_ACCESS_OFFLINE,
    .label = "Identification  "
             "|de|Identifikation  "
             "|fr|Identification  "
             "|it|Identificazione  "
             "|es|Identificación",
    .entries = menuEntries(kItems_Tab_s_ident),
};

// Three items, all editable in the specialist tree. The maintenance copy,
// kItems_Tab_m_ident_opunit, differs only in making the tag description read-only.
constexpr MenuEntry kItems_Tab_s_ident_opunit[] = {
    menuItem(ID_phys_tag_desc),
    menuItem(ID_phys_descriptor),
    menuItem(ID_phys_message),
};

// The adjacent literals join at compile time into one label. The untagged first text comes first,
// and each further language follows its |xx| tag.
constexpr MenuRecord kMenu_Tab_s_ident_opunit = {
    .id = ID_Tab_s_ident_opunit,
    .name = "Tab_s_ident_opunit",
    .access = DD_ACCESS_OFFLINE,
    .label = "Operation Unit  "
             "|de|Betriebseinheit  "
             "|fr|Unité de commande  "
             "|it|Unità operativa  "
             "|es|Unidad operativa",
    .entries = menuEntries(kItems_Tab_s_ident_opunit),
};

// Mirrors kItems_Tab_s_ident but points to the Tab_m_ submenus, so the maintenance tree's own
// read-only choices apply below it.
constexpr MenuEntry kItems_Tab_m_ident[] = {
    menuItem(ID_Tab_m_ident_opunit),
    menuItem(ID_Tab_m_ident_device),
};

// Spells out the same label texts as kMenu_Tab_s_ident. Each record holds its own literal, so a
// wording change has to be made in both.
constexpr MenuRecord kMenu_Tab_m_ident = {
    .id = ID_Tab_m_ident,
    .name = "Tab_m_ident",
    .access = DD_ACCESS_OFFLINE,
    .label = "Identification  "
             "|de|Identifikation  "
             "|fr|Identification  "
             "|it|Identificazione  "
             "|es|Identificación",
    .entries = menuEntries(kItems_Tab_m_ident),
};

// kReadOnly puts one qualification, DD_QUALIFICATION_READ_ONLY, on the tag description. The
// builder sets it with true, while the descriptor and message stay editable.
constexpr MenuEntry kItems_Tab_m_ident_opunit[] = {
    menuItem(ID_phys_tag_desc, kReadOnly),
    menuItem(ID_phys_descriptor),
    menuItem(ID_phys_message),
};

// Same labels as the specialist operation unit menu; only the item table differs.
constexpr MenuRecord kMenu_Tab_m_ident_opunit = {
    .id = ID_Tab_m_ident_opunit,
    .name = "Tab_m_ident_opunit",
    .access = DD_ACCESS_OFFLINE,
    .label = "Operation Unit  "
             "|de|Betriebseinheit  "
             "|fr|Unité de commande  "
             "|it|Unità operativa  "
             "|es|Unidad operativa",
    .entries = menuEntries(kItems_Tab_m_ident_opunit),
};

// Nine device items. In the specialist tree only the serial number is read-only.
constexpr MenuEntry kItems_Tab_s_ident_device[] = {
    menuItem(ID_phys_device_man_id),
    menuItem(ID_phys_device_id),
    menuItem(ID_phys_device_ser_num, kReadOnly),
    menuItem(ID_phys_software_rev),
    menuItem(ID_phys_hardware_rev),
    menuItem(ID_phys_blk_profile_rev),
    menuItem(ID_phys_st_rev),
    menuItem(ID_phys_ident_number),
    menuItem(ID_phys_install_date),
};

// The same label texts appear in kMenu_Tab_m_ident_device.
constexpr MenuRecord kMenu_Tab_s_ident_device = {
    .id = ID_Tab_s_ident_device,
    .name = "Tab_s_ident_device",
    .access = DD_ACCESS_OFFLINE,
    .label = "Device  "
             "|de|Gerät  "
             "|fr|Appareil  "
             "|it|Dispositivo  "
             "|es|Aparato",
    .entries = menuEntries(kItems_Tab_s_ident_device),
};

// The same nine items in the same order as the specialist list. Here the serial number is
// editable, while the ident number and install date are read-only.
constexpr MenuEntry kItems_Tab_m_ident_device[] = {
    menuItem(ID_phys_device_man_id),
    menuItem(ID_phys_device_id),
    menuItem(ID_phys_device_ser_num),
    menuItem(ID_phys_software_rev),
    menuItem(ID_phys_hardware_rev),
    menuItem(ID_phys_blk_profile_rev),
    menuItem(ID_phys_st_rev),
    menuItem(ID_phys_ident_number, kReadOnly),
    menuItem(ID_phys_install_date, kReadOnly),
};

// Same labels as kMenu_Tab_s_ident_device.
constexpr MenuRecord kMenu_Tab_m_ident_device = {
    .id = ID_Tab_m_ident_device,
    .name = "Tab_m_ident_device",
    .access = DD_ACCESS_OFFLINE,
    .label = "Device  "
             "|de|Gerät  "
             "|fr|Appareil  "
             "|it|Dispositivo  "
             "|es|Aparato",
    .entries = menuEntries(kItems_Tab_m_ident_device),
};

// Twelve entries: six function block variables, then six submenus (batch, PV range, output scale,
// limits, fail safe, interface), nested in that order. menuEntries takes the array by reference,
// so the stored count follows its length with nothing kept by hand.
constexpr MenuEntry kItems_Tab_s_func1[] = {
    menuItem(ID_func1_AI_st_rev),
    menuItem(ID_func1_AI_channel),
    menuItem(ID_func1_AI_out_value),
    menuItem(ID_func1_AI_out_unit),
    menuItem(ID_func1_AI_out_unit_text),
    menuItem(ID_func1_AI_pv_ftime),
    menuItem(ID_Tab_s_func1_batch),
    menuItem(ID_Tab_s_func1_pv_range),
    menuItem(ID_Tab_s_func1_outscale),
    menuItem(ID_Tab_s_func1_limits),
    menuItem(ID_Tab_s_func1_FSafe),
    menuItem(ID_Tab_s_func1_interface),
};

// Has no |de| text, unlike most labels in this file.
constexpr MenuRecord kMenu_Tab_s_func1 = {
    .id = ID_Tab_s_func1,
    .name = "Tab_s_func1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Function Block 1 - Analog Input  "
             "|fr|Bloc fonctionnel 1 - Entrée analogique  "
             "|it|Blocco funzionale 1 - Ingresso analogico  "
             "|es|Bloque de función 1 - Entrada analógica",
    .entries = menuEntries(kItems_Tab_s_func1),
};

// Eleven entries. The output value of kItems_Tab_s_func1 has no counterpart here, and channel,
// unit, unit text and filter time are read-only. The batch and interface submenus are the
// specialist ones, shared by both trees. Range, scale, limits and fail safe use Tab_m_ copies.
constexpr MenuEntry kItems_Tab_m_func1[] = {
    menuItem(ID_func1_AI_st_rev),
    menuItem(ID_func1_AI_channel, kReadOnly),
    menuItem(ID_func1_AI_out_unit, kReadOnly),
    menuItem(ID_func1_AI_out_unit_text, kReadOnly),
    menuItem(ID_func1_AI_pv_ftime, kReadOnly),
    menuItem(ID_Tab_s_func1_batch),
    menuItem(ID_Tab_m_func1_pv_range),
    menuItem(ID_Tab_m_func1_outscale),
    menuItem(ID_Tab_m_func1_limits),
    menuItem(ID_Tab_m_func1_FSafe),
    menuItem(ID_Tab_s_func1_interface),
};

// Uses the output texts rather than the function block title of kMenu_Tab_s_func1, the same words
// as kMenu_Tab_m_output, which holds it.
constexpr MenuRecord kMenu_Tab_m_func1 = {
    .id = ID_Tab_m_func1,
    .name = "Tab_m_func1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Tab_m_func1),
};

// All four batch items stay editable. This submenu is reached from kItems_Tab_s_func1 and
// kItems_Tab_m_func1, so the maintenance tree edits them too.
constexpr MenuEntry kItems_Tab_s_func1_batch[] = {
    menuItem(ID_func1_AI_batch_id),
    menuItem(ID_func1_AI_batch_unit),
    menuItem(ID_func1_AI_batch_operation),
    menuItem(ID_func1_AI_batch_phase),
};

// Every further record also takes the defaults for access position, help and action lists.
constexpr MenuRecord kMenu_Tab_s_func1_batch = {
    .id = ID_Tab_s_func1_batch,
    .name = "Tab_s_func1_batch",
    .access = DD_ACCESS_OFFLINE,
    .label = "Batch Information  "
             "|de|Batch-Information  "
             "|fr|Information Batch  "
             "|it|Informazione batch  "
             "|es|Información batch",
    .entries = menuEntries(kItems_Tab_s_func1_batch),
};

// Lower before upper range value. kItems_Tab_m_func1_pv_range shows the same pair read-only.
constexpr MenuEntry kItems_Tab_s_func1_pv_range[] = {
    menuItem(ID_func1_AI_pv_lower_range_value),
    menuItem(ID_func1_AI_pv_upper_range_value),
};

// Same label texts as kMenu_Tab_m_func1_pv_range.
constexpr MenuRecord kMenu_Tab_s_func1_pv_range = {
    .id = ID_Tab_s_func1_pv_range,
    .name = "Tab_s_func1_pv_range",
    .access = DD_ACCESS_OFFLINE,
    .label = "Process Value Scale  "
             "|de|Meßwertskalierung  "
             "|fr|Fenêtre de mesure  "
             "|it|Scala di valori di misura  "
             "|es|Escala v. medidos",
    .entries = menuEntries(kItems_Tab_s_func1_pv_range),
};

// The output scale pair, lower before upper, both editable.
constexpr MenuEntry kItems_Tab_s_func1_outscale[] = {
    menuItem(ID_func1_AI_out_lower_range_value),
    menuItem(ID_func1_AI_out_upper_range_value),
};

// Same labels as kMenu_Tab_m_func1_outscale.
constexpr MenuRecord kMenu_Tab_s_func1_outscale = {
    .id = ID_Tab_s_func1_outscale,
    .name = "Tab_s_func1_outscale",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output scale  "
             "|de|Ausgangsskalierung  "
             "|fr|Echelle des valeurs de sortie  "
             "|it|Scala di valori di uscita  "
             "|es|Escala de salida",
    .entries = menuEntries(kItems_Tab_s_func1_outscale),
};

// Fail safe type before fail safe value, both editable.
constexpr MenuEntry kItems_Tab_s_func1_FSafe[] = {
    menuItem(ID_func1_AI_FSafeType),
    menuItem(ID_func1_AI_FSafeValue),
};

// Same labels as kMenu_Tab_m_func1_FSafe.
constexpr MenuRecord kMenu_Tab_s_func1_FSafe = {
    .id = ID_Tab_s_func1_FSafe,
    .name = "Tab_s_func1_FSafe",
    .access = DD_ACCESS_OFFLINE,
    .label = "Fail Safe Mode  "
             "|de|Ausfallverhalten  "
             "|fr|Comportement en cas de panne  "
             "|it|Comportamento in caso di guasto  "
             "|es|Comportamiento en caso de fallo",
    .entries = menuEntries(kItems_Tab_s_func1_FSafe),
};

// The PV range pair read-only for the maintenance tree.
constexpr MenuEntry kItems_Tab_m_func1_pv_range[] = {
    menuItem(ID_func1_AI_pv_lower_range_value, kReadOnly),
    menuItem(ID_func1_AI_pv_upper_range_value, kReadOnly),
};

// Reached from kItems_Tab_m_func1 in place of the specialist range menu.
constexpr MenuRecord kMenu_Tab_m_func1_pv_range = {
    .id = ID_Tab_m_func1_pv_range,
    .name = "Tab_m_func1_pv_range",
    .access = DD_ACCESS_OFFLINE,
    .label = "Process Value Scale  "
             "|de|Meßwertskalierung  "
             "|fr|Fenêtre de mesure  "
             "|it|Scala di valori di misura  "
             "|es|Escala v. medidos",
    .entries = menuEntries(kItems_Tab_m_func1_pv_range),
};

// The output scale pair, both read-only.
constexpr MenuEntry kItems_Tab_m_func1_outscale[] = {
    menuItem(ID_func1_AI_out_lower_range_value, kReadOnly),
    menuItem(ID_func1_AI_out_upper_range_value, kReadOnly),
};

// Reached only through kItems_Tab_m_func1 among the shown tables.
constexpr MenuRecord kMenu_Tab_m_func1_outscale = {
    .id = ID_Tab_m_func1_outscale,
    .name = "Tab_m_func1_outscale",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output scale  "
             "|de|Ausgangsskalierung  "
             "|fr|Echelle des valeurs de sortie  "
             "|it|Scala di valori di uscita  "
             "|es|Escala de salida",
    .entries = menuEntries(kItems_Tab_m_func1_outscale),
};

// Fail safe type and value, both read-only.
constexpr MenuEntry kItems_Tab_m_func1_FSafe[] = {
    menuItem(ID_func1_AI_FSafeType, kReadOnly),
    menuItem(ID_func1_AI_FSafeValue, kReadOnly),
};

// The maintenance counterpart of kMenu_Tab_s_func1_FSafe.
constexpr MenuRecord kMenu_Tab_m_func1_FSafe = {
    .id = ID_Tab_m_func1_FSafe,
    .name = "Tab_m_func1_FSafe",
    .access = DD_ACCESS_OFFLINE,
    .label = "Fail Safe Mode  "
             "|de|Ausfallverhalten  "
             "|fr|Comportement en cas de panne  "
             "|it|Comportamento in caso di guasto  "
             "|es|Comportamiento en caso de fallo",
    .entries = menuEntries(kItems_Tab_m_func1_FSafe),
};

// The four limits from low-low to high-high, then the alarm hysteresis, all editable.
constexpr MenuEntry kItems_Tab_s_func1_limits[] = {
    menuItem(ID_func1_AI_lo_lo_lim),
    menuItem(ID_func1_AI_lo_lim),
    menuItem(ID_func1_AI_hi_lim),
    menuItem(ID_func1_AI_hi_hi_lim),
    menuItem(ID_func1_AI_alarm_hys),
};

// Same labels as kMenu_Tab_m_func1_limits.
constexpr MenuRecord kMenu_Tab_s_func1_limits = {
    .id = ID_Tab_s_func1_limits,
    .name = "Tab_s_func1_limits",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output Limits  "
             "|de|Ausgangsgrenzwerte  "
             "|fr|Valeurs de sortie limites  "
             "|it|Limiti di uscita  "
             "|es|Límites de salida",
    .entries = menuEntries(kItems_Tab_s_func1_limits),
};

// The same five limit items in the same order, each read-only.
constexpr MenuEntry kItems_Tab_m_func1_limits[] = {
    menuItem(ID_func1_AI_lo_lo_lim, kReadOnly),
    menuItem(ID_func1_AI_lo_lim, kReadOnly),
    menuItem(ID_func1_AI_hi_lim, kReadOnly),
    menuItem(ID_func1_AI_hi_hi_lim, kReadOnly),
    menuItem(ID_func1_AI_alarm_hys, kReadOnly),
};

// Reached from kItems_Tab_m_func1.
constexpr MenuRecord kMenu_Tab_m_func1_limits = {
    .id = ID_Tab_m_func1_limits,
    .name = "Tab_m_func1_limits",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output Limits  "
             "|de|Ausgangsgrenzwerte  "
             "|fr|Valeurs de sortie limites  "
             "|it|Limiti di uscita  "
             "|es|Límites de salida",
    .entries = menuEntries(kItems_Tab_m_func1_limits),
};

// One item, the output decimal point. This submenu is shared by both function block menus.
constexpr MenuEntry kItems_Tab_s_func1_interface[] = {
    menuItem(ID_func1_AI_out_decimal_point),
};

// Same label texts as kMenu_Tab_s_interface, which sits at the top of the interface tree.
constexpr MenuRecord kMenu_Tab_s_func1_interface = {
    .id = ID_Tab_s_func1_interface,
    .name = "Tab_s_func1_interface",
    .access = DD_ACCESS_OFFLINE,
    .label = "Human Interface  "
             "|de|Anzeige- und Bedienoberfläche  "
             "|fr|Interface de contrôle-commande  "
             "|it|Superficie di controllo e di comando  "
             "|es|Interface de manejo y visualización",
    .entries = menuEntries(kItems_Tab_s_func1_interface),
};

// Sensor low and high limits together with the level unit. It has no Tab_m_ counterpart in this
// file.
constexpr MenuEntry kItems_Tab_s_trans1_input_measrange[] = {
    menuItem(ID_trans1_sensor_low_limit),
    menuItem(ID_trans1_sensor_high_limit),
    menuItem(ID_trans1_level_unit),
};

// Same label texts as kMenu_Tab_s_trans1_input_meassurelimit, though its items differ.
constexpr MenuRecord kMenu_Tab_s_trans1_input_measrange = {
    .id = ID_Tab_s_trans1_input_measrange,
    .name = "Tab_s_trans1_input_measrange",
    .access = DD_ACCESS_OFFLINE,
    .label = "Measuring Limits  "
             "|de|Meßgrenzen  "
             "|fr|Etendue de mesure  "
             "|it|Limiti di misura  "
             "|es|Límites de medida",
    .entries = menuEntries(kItems_Tab_s_trans1_input_measrange),
};

// The single temperature unit item, the same as in kItems_Tab_s_trans1_temperature.
constexpr MenuEntry kItems_Tab_s_trans1_control_parameter[] = {
    menuItem(ID_trans1_temperature_unit),
};

// Its French, Italian and Spanish texts are abbreviated with periods.
constexpr MenuRecord kMenu_Tab_s_trans1_control_parameter = {
    .id = ID_Tab_s_trans1_control_parameter,
    .name = "Tab_s_trans1_control_parameter",
    .access = DD_ACCESS_OFFLINE,
    .label = "Operation Parameter  "
             "|de|Betriebsparameter  "
             "|fr|Parametr.Base  "
             "|it|Param.operativo  "
             "|es|Parám.operativos",
    .entries = menuEntries(kItems_Tab_s_trans1_control_parameter),
};

// Five entries: revision and calibration type, then the measuring limit, measuring range and
// temperature submenus.
constexpr MenuEntry kItems_Tab_s_trans1[] = {
    menuItem(ID_trans1_st_rev),
    menuItem(ID_trans1_calibration_type),
    menuItem(ID_Tab_s_trans1_input_meassurelimit),
    menuItem(ID_Tab_s_trans1_input_meassurerange),
    menuItem(ID_Tab_s_trans1_temperature),
};

// After the untagged text it gives only French and Italian, with no German or Spanish.
constexpr MenuRecord kMenu_Tab_s_trans1 = {
    .id = ID_Tab_s_trans1,
    .name = "Tab_s_trans1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Transducer Block 1  "
             "|fr|Bloc transmetteur 1  "
             "|it|Blocco trasduttore 1",
    .entries = menuEntries(kItems_Tab_s_trans1),
};

// The same five entries, with the calibration type read-only and Tab_m_ submenus in place of the
// specialist ones.
constexpr MenuEntry kItems_Tab_m_trans1[] = {
    menuItem(ID_trans1_st_rev),
    menuItem(ID_trans1_calibration_type, kReadOnly),
    menuItem(ID_Tab_m_trans1_input_meassurelimit),
    menuItem(ID_Tab_m_trans1_input_meassurerange),
    menuItem(ID_Tab_m_trans1_temperature),
};

// Same labels as kMenu_Tab_s_trans1.
constexpr MenuRecord kMenu_Tab_m_trans1 = {
    .id = ID_Tab_m_trans1,
    .name = "Tab_m_trans1",
    .access = DD_ACCESS_OFFLINE,
    .label = "Transducer Block 1  "
             "|fr|Bloc transmetteur 1  "
             "|it|Blocco trasduttore 1",
    .entries = menuEntries(kItems_Tab_m_trans1),
};

// Sensor unit and offset before the low and high limits, all editable.
constexpr MenuEntry kItems_Tab_s_trans1_input_meassurelimit[] = {
    menuItem(ID_trans1_sensor_unit),
    menuItem(ID_trans1_sensor_offset),
    menuItem(ID_trans1_sensor_low_limit),
    menuItem(ID_trans1_sensor_high_limit),
};

// Same label texts as kMenu_Tab_s_trans1_input_measrange and the maintenance copy.
constexpr MenuRecord kMenu_Tab_s_trans1_input_meassurelimit = {
    .id = ID_Tab_s_trans1_input_meassurelimit,
    .name = "Tab_s_trans1_input_meassurelimit",
    .access = DD_ACCESS_OFFLINE,
    .label = "Measuring Limits  "
             "|de|Meßgrenzen  "
             "|fr|Etendue de mesure  "
             "|it|Limiti di misura  "
             "|es|Límites de medida",
    .entries = menuEntries(kItems_Tab_s_trans1_input_meassurelimit),
};

// The same four sensor items in the same order, all read-only.
constexpr MenuEntry kItems_Tab_m_trans1_input_meassurelimit[] = {
    menuItem(ID_trans1_sensor_unit, kReadOnly),
    menuItem(ID_trans1_sensor_offset, kReadOnly),
    menuItem(ID_trans1_sensor_low_limit, kReadOnly),
    menuItem(ID_trans1_sensor_high_limit, kReadOnly),
};

// Reached from kItems_Tab_m_trans1.
constexpr MenuRecord kMenu_Tab_m_trans1_input_meassurelimit = {
    .id = ID_Tab_m_trans1_input_meassurelimit,
    .name = "Tab_m_trans1_input_meassurelimit",
    .access = DD_ACCESS_OFFLINE,
    .label = "Measuring Limits  "
             "|de|Meßgrenzen  "
             "|fr|Etendue de mesure  "
             "|it|Limiti di misura  "
             "|es|Límites de medida",
    .entries = menuEntries(kItems_Tab_m_trans1_input_meassurelimit),
};

// Even in the specialist tree, the level low and high values are read-only. Unit and offset stay
// editable.
constexpr MenuEntry kItems_Tab_s_trans1_input_meassurerange[] = {
    menuItem(ID_trans1_level_unit),
    menuItem(ID_trans1_level_offset),
    menuItem(ID_trans1_level_lo, kReadOnly),
    menuItem(ID_trans1_level_hi, kReadOnly),
};

// Same labels as kMenu_Tab_m_trans1_input_meassurerange.
constexpr MenuRecord kMenu_Tab_s_trans1_input_meassurerange = {
    .id = ID_Tab_s_trans1_input_meassurerange,
    .name = "Tab_s_trans1_input_meassurerange",
    .access = DD_ACCESS_OFFLINE,
    .label = "Measuring Range  "
             "|de|Meßbereich  "
             "|fr|Etendue de mesure  "
             "|it|Campo di misura  "
             "|es|Zona de medida",
    .entries = menuEntries(kItems_Tab_s_trans1_input_meassurerange),
};

// All four level items read-only.
constexpr MenuEntry kItems_Tab_m_trans1_input_meassurerange[] = {
    menuItem(ID_trans1_level_unit, kReadOnly),
    menuItem(ID_trans1_level_offset, kReadOnly),
    menuItem(ID_trans1_level_lo, kReadOnly),
    menuItem(ID_trans1_level_hi, kReadOnly),
};

// Reached from kItems_Tab_m_trans1.
constexpr MenuRecord kMenu_Tab_m_trans1_input_meassurerange = {
    .id = ID_Tab_m_trans1_input_meassurerange,
    .name = "Tab_m_trans1_input_meassurerange",
    .access = DD_ACCESS_OFFLINE,
    .label = "Measuring Range  "
             "|de|Meßbereich  "
             "|fr|Etendue de mesure  "
             "|it|Campo di misura  "
             "|es|Zona de medida",
    .entries = menuEntries(kItems_Tab_m_trans1_input_meassurerange),
};

// Linearisation type, unit, diameter and volume are editable. The three table counts (minimum,
// maximum, actual) are read-only.
constexpr MenuEntry kItems_Tab_s_input_table[] = {
    menuItem(ID_trans1_lin_type),
    menuItem(ID_trans1_primary_value_unit),
    menuItem(ID_trans1_lin_diameter),
    menuItem(ID_trans1_lin_volume),
    menuItem(ID_trans1_tab_min_number, kReadOnly),
    menuItem(ID_trans1_tab_max_number, kReadOnly),
    menuItem(ID_trans1_tab_actual_number, kReadOnly),
};

// Same labels as kMenu_Tab_m_input_table.
constexpr MenuRecord kMenu_Tab_s_input_table = {
    .id = ID_Tab_s_input_table,
    .name = "Tab_s_input_table",
    .access = DD_ACCESS_OFFLINE,
    .label = "Characterization  "
             "|de|Kennlinie  "
             "|fr|Caractéristique  "
             "|it|Curva caratteristica  "
             "|es|Característica",
    .entries = menuEntries(kItems_Tab_s_input_table),
};

// The same seven items in the same order, every one read-only.
constexpr MenuEntry kItems_Tab_m_input_table[] = {
    menuItem(ID_trans1_lin_type, kReadOnly),
    menuItem(ID_trans1_primary_value_unit, kReadOnly),
    menuItem(ID_trans1_lin_diameter, kReadOnly),
    menuItem(ID_trans1_lin_volume, kReadOnly),
    menuItem(ID_trans1_tab_min_number, kReadOnly),
    menuItem(ID_trans1_tab_max_number, kReadOnly),
    menuItem(ID_trans1_tab_actual_number, kReadOnly),
};

// Maintenance counterpart of kMenu_Tab_s_input_table.
constexpr MenuRecord kMenu_Tab_m_input_table = {
    .id = ID_Tab_m_input_table,
    .name = "Tab_m_input_table",
    .access = DD_ACCESS_OFFLINE,
    .label = "Characterization  "
             "|de|Kennlinie  "
             "|fr|Caractéristique  "
             "|it|Curva caratteristica  "
             "|es|Característica",
    .entries = menuEntries(kItems_Tab_m_input_table),
};

// The temperature unit, editable.
constexpr MenuEntry kItems_Tab_s_trans1_temperature[] = {
    menuItem(ID_trans1_temperature_unit),
};

// The Italian text ends in three spaces rather than two before the next tag.
constexpr MenuRecord kMenu_Tab_s_trans1_temperature = {
    .id = ID_Tab_s_trans1_temperature,
    .name = "Tab_s_trans1_temperature",
    .access = DD_ACCESS_OFFLINE,
    .label = "Sensor Temperature  "
             "|de|Sensortemperatur  "
             "|fr|Température du capteur  "
             "|it|Temperatura trasduttore   "
             "|es|Temperatura del sensor",
    .entries = menuEntries(kItems_Tab_s_trans1_temperature),
};

// The temperature unit, read-only.
constexpr MenuEntry kItems_Tab_m_trans1_temperature[] = {
    menuItem(ID_trans1_temperature_unit, kReadOnly),
};

// Reached from kItems_Tab_m_trans1.
constexpr MenuRecord kMenu_Tab_m_trans1_temperature = {
    .id = ID_Tab_m_trans1_temperature,
    .name = "Tab_m_trans1_temperature",
    .access = DD_ACCESS_OFFLINE,
    .label = "Sensor Temperature  "
             "|de|Sensortemperatur  "
             "|fr|Température du capteur  "
             "|it|Temperatura trasduttore   "
             "|es|Temperatura del sensor",
    .entries = menuEntries(kItems_Tab_m_trans1_temperature),
};

// The linearisation table's points: the number of coordinates used, then for
// each of the 31 points its input (x) before its output (y) value, whatever
// the number used.
constexpr MenuEntry kItems_Tab_s_input_table_coordinate[] = {
    menuItem(ID_trans1_tab_coordinate_number_loc),
    menuItem(ID_trans1_tab_x_value_0),
    menuItem(ID_trans1_tab_y_value_0),
    menuItem(ID_trans1_tab_x_value_1),
    menuItem(ID_trans1_tab_y_value_1),
    menuItem(ID_trans1_tab_x_value_2),
    menuItem(ID_trans1_tab_y_value_2),
    menuItem(ID_trans1_tab_x_value_3),
    menuItem(ID_trans1_tab_y_value_3),
    menuItem(ID_trans1_tab_x_value_4),
    menuItem(ID_trans1_tab_y_value_4),
    menuItem(ID_trans1_tab_x_value_5),
    menuItem(ID_trans1_tab_y_value_5),
    menuItem(ID_trans1_tab_x_value_6),
    menuItem(ID_trans1_tab_y_value_6),
    menuItem(ID_trans1_tab_x_value_7),
    menuItem(ID_trans1_tab_y_value_7),
    menuItem(ID_trans1_tab_x_value_8),
    menuItem(ID_trans1_tab_y_value_8),
    menuItem(ID_trans1_tab_x_value_9),
    menuItem(ID_trans1_tab_y_value_9),
    menuItem(ID_trans1_tab_x_value_10),
    menuItem(ID_trans1_tab_y_value_10),
    menuItem(ID_trans1_tab_x_value_11),
    menuItem(ID_trans1_tab_y_value_11),
    menuItem(ID_trans1_tab_x_value_12),
    menuItem(ID_trans1_tab_y_value_12),
    menuItem(ID_trans1_tab_x_value_13),
    menuItem(ID_trans1_tab_y_value_13),
    menuItem(ID_trans1_tab_x_value_14),
    menuItem(ID_trans1_tab_y_value_14),
    menuItem(ID_trans1_tab_x_value_15),
    menuItem(ID_trans1_tab_y_value_15),
    menuItem(ID_trans1_tab_x_value_16),
    menuItem(ID_trans1_tab_y_value_16),
    menuItem(ID_trans1_tab_x_value_17),
    menuItem(ID_trans1_tab_y_value_17),
    menuItem(ID_trans1_tab_x_value_18),
    menuItem(ID_trans1_tab_y_value_18),
    menuItem(ID_trans1_tab_x_value_19),
    menuItem(ID_trans1_tab_y_value_19),
    menuItem(ID_trans1_tab_x_value_20),
    menuItem(ID_trans1_tab_y_value_20),
    menuItem(ID_trans1_tab_x_value_21),
    menuItem(ID_trans1_tab_y_value_21),
    menuItem(ID_trans1_tab_x_value_22),
    menuItem(ID_trans1_tab_y_value_22),
    menuItem(ID_trans1_tab_x_value_23),
    menuItem(ID_trans1_tab_y_value_23),
    menuItem(ID_trans1_tab_x_value_24),
    menuItem(ID_trans1_tab_y_value_24),
    menuItem(ID_trans1_tab_x_value_25),
    menuItem(ID_trans1_tab_y_value_25),
    menuItem(ID_trans1_tab_x_value_26),
    menuItem(ID_trans1_tab_y_value_26),
    menuItem(ID_trans1_tab_x_value_27),
    menuItem(ID_trans1_tab_y_value_27),
    menuItem(ID_trans1_tab_x_value_28),
    menuItem(ID_trans1_tab_y_value_28),
    menuItem(ID_trans1_tab_x_value_29),
    menuItem(ID_trans1_tab_y_value_29),
    menuItem(ID_trans1_tab_x_value_30),
    menuItem(ID_trans1_tab_y_value_30),
};

// Its table has 63 entries: 1 count item plus 31 points times 2 values, all editable. menuEntries
// stores the count as uint16_t, after its static_assert has allowed up to 65535 entries. The label
// has no Spanish text.
constexpr MenuRecord kMenu_Tab_s_input_table_coordinate = {
    .id = ID_Tab_s_input_table_coordinate,
    .name = "Tab_s_input_table_coordinate",
    .access = DD_ACCESS_OFFLINE,
    .label = "Coordinates  "
             "|de|Stützstellen  "
             "|fr|Valeurs coordonnées  "
             "|it|Coordinate",
    .entries = menuEntries(kItems_Tab_s_input_table_coordinate),
};

// Root of the specialist tree: identification, input, output, interface and certificates. Each is
// a menu id, so each item opens a nested menu.
constexpr MenuEntry kItems_Tab_s_PA_Profil[] = {
    menuItem(ID_Tab_s_ident),
    menuItem(ID_Tab_s_input),
    menuItem(ID_Tab_s_output),
    menuItem(ID_Tab_s_interface),
    menuItem(ID_Tab_s_certificates),
};

// Same labels as kMenu_Tab_m_PA_Profil.
constexpr MenuRecord kMenu_Tab_s_PA_Profil = {
    .id = ID_Tab_s_PA_Profil,
    .name = "Tab_s_PA_Profil",
    .access = DD_ACCESS_OFFLINE,
    .label = "Level Meter  "
             "|de|Füllstandmeßeinrichtung  "
             "|fr|Dispositif de mesure du niveau  "
             "|it|Misuratore di livello  "
             "|es|Medidor de nivel",
    .entries = menuEntries(kItems_Tab_s_PA_Profil),
};

// Root of the maintenance tree. It uses the specialist interface menu, so the interface and
// calibration items are the same in both trees.
constexpr MenuEntry kItems_Tab_m_PA_Profil[] = {
    menuItem(ID_Tab_m_ident),
    menuItem(ID_Tab_m_input),
    menuItem(ID_Tab_m_output),
    menuItem(ID_Tab_s_interface),
    menuItem(ID_Tab_m_certificates),
};

// The maintenance counterpart of kMenu_Tab_s_PA_Profil.
constexpr MenuRecord kMenu_Tab_m_PA_Profil = {
    .id = ID_Tab_m_PA_Profil,
    .name = "Tab_m_PA_Profil",
    .access = DD_ACCESS_OFFLINE,
    .label = "Level Meter  "
             "|de|Füllstandmeßeinrichtung  "
             "|fr|Dispositif de mesure du niveau  "
             "|it|Misuratore di livello  "
             "|es|Medidor de nivel",
    .entries = menuEntries(kItems_Tab_m_PA_Profil),
};

// One submenu, transducer block 1.
constexpr MenuEntry kItems_Tab_s_input[] = {
    menuItem(ID_Tab_s_trans1),
};

// Same labels as kMenu_Tab_m_input.
constexpr MenuRecord kMenu_Tab_s_input = {
    .id = ID_Tab_s_input,
    .name = "Tab_s_input",
    .access = DD_ACCESS_OFFLINE,
    .label = "Input  "
             "|de|Eingang  "
             "|fr|Entrée  "
             "|it|Ingresso  "
             "|es|Entrada",
    .entries = menuEntries(kItems_Tab_s_input),
};

// One submenu, the maintenance transducer block menu.
constexpr MenuEntry kItems_Tab_m_input[] = {
    menuItem(ID_Tab_m_trans1),
};

// Reached from kItems_Tab_m_PA_Profil.
constexpr MenuRecord kMenu_Tab_m_input = {
    .id = ID_Tab_m_input,
    .name = "Tab_m_input",
    .access = DD_ACCESS_OFFLINE,
    .label = "Input  "
             "|de|Eingang  "
             "|fr|Entrée  "
             "|it|Ingresso  "
             "|es|Entrada",
    .entries = menuEntries(kItems_Tab_m_input),
};

// One submenu, the specialist function block menu.
constexpr MenuEntry kItems_Tab_s_output[] = {
    menuItem(ID_Tab_s_func1),
};

// Same label texts as kMenu_Tab_m_output and kMenu_Tab_m_func1.
constexpr MenuRecord kMenu_Tab_s_output = {
    .id = ID_Tab_s_output,
    .name = "Tab_s_output",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Tab_s_output),
};

// One submenu, the maintenance function block menu.
constexpr MenuEntry kItems_Tab_m_output[] = {
    menuItem(ID_Tab_m_func1),
};

// Reached from kItems_Tab_m_PA_Profil.
constexpr MenuRecord kMenu_Tab_m_output = {
    .id = ID_Tab_m_output,
    .name = "Tab_m_output",
    .access = DD_ACCESS_OFFLINE,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Tab_m_output),
};

// Has no .entries, so the default MenuEntries (null list, count 0) applies. The menu gets its
// access and label but no items, as do the two construction records below.
constexpr MenuRecord kMenu_Tab_s_opconds = {
    .id = ID_Tab_s_opconds,
    .name = "Tab_s_opconds",
    .access = DD_ACCESS_OFFLINE,
    .label = "Operating Conditions  "
             "|de|Einsatzbedingungen  "
             "|fr|Conditions de service  "
             "|it|Condizioni di esercizio  "
             "|es|Condiciones de servicio",
};

// Label only, with no entries.
constexpr MenuRecord kMenu_Tab_s_const = {
    .id = ID_Tab_s_const,
    .name = "Tab_s_const",
    .access = DD_ACCESS_OFFLINE,
    .label = "Mechanical Construction  "
             "|de|Konstruktiver Aufbau  "
             "|fr|Construction  "
             "|it|Esecuzione  "
             "|es|Construcción",
};

// Same label as kMenu_Tab_s_const, also with no entries.
constexpr MenuRecord kMenu_Tab_m_const = {
    .id = ID_Tab_m_const,
    .name = "Tab_m_const",
    .access = DD_ACCESS_OFFLINE,
    .label = "Mechanical Construction  "
             "|de|Konstruktiver Aufbau  "
             "|fr|Construction  "
             "|it|Esecuzione  "
             "|es|Construcción",
};

// One submenu, the sensor calibration set.
constexpr MenuEntry kItems_Tab_s_interface[] = {
    menuItem(ID_Tab_s_interface_set),
};

// Shared by both tree roots.
constexpr MenuRecord kMenu_Tab_s_interface = {
    .id = ID_Tab_s_interface,
    .name = "Tab_s_interface",
    .access = DD_ACCESS_OFFLINE,
    .label = "Human Interface  "
             "|de|Anzeige- und Bedienoberfläche  "
             "|fr|Interface de contrôle-commande  "
             "|it|Superficie di controllo e di comando  "
             "|es|Interface de manejo y visualización",
    .entries = menuEntries(kItems_Tab_s_interface),
};

// Both calibration points are read-only. Since the maintenance root shares this menu, they are
// read-only in both trees.
constexpr MenuEntry kItems_Tab_s_interface_set[] = {
    menuItem(ID_trans1_cal_point_lo, kReadOnly),
    menuItem(ID_trans1_cal_point_hi, kReadOnly),
};

// Reached only through kItems_Tab_s_interface among the shown tables.
constexpr MenuRecord kMenu_Tab_s_interface_set = {
    .id = ID_Tab_s_interface_set,
    .name = "Tab_s_interface_set",
    .access = DD_ACCESS_OFFLINE,
    .label = "Sensor Calibration  "
             "|de|Sensorabgleich  "
             "|fr|Calibrage capteur  "
             "|it|Taratura sensore  "
             "|es|Calibración del sensor",
    .entries = menuEntries(kItems_Tab_s_interface_set),
};

// The device certification item, read-only.
constexpr MenuEntry kItems_Tab_s_certificates[] = {
    menuItem(ID_phys_device_certification, kReadOnly),
};

// Same labels as kMenu_Tab_m_certificates.
constexpr MenuRecord kMenu_Tab_s_certificates = {
    .id = ID_Tab_s_certificates,
    .name = "Tab_s_certificates",
    .access = DD_ACCESS_OFFLINE,
    .label = "Certificates and Approvals  "
             "|de|Zertifikate und Zulassungen  "
             "|fr|Certificats et homologations  "
             "|it|Certificati e omologazioni  "
             "|es|Certificados y homologaciones",
    .entries = menuEntries(kItems_Tab_s_certificates),
};

// Points at kItems_Tab_s_certificates rather than a table of its own. Both trees therefore show
// the same read-only certification item, and a change to that array changes both menus.
constexpr MenuRecord kMenu_Tab_m_certificates = {
    .id = ID_Tab_m_certificates,
    .name = "Tab_m_certificates",
    .access = DD_ACCESS_OFFLINE,
    .label = "Certificates and Approvals  "
             "|de|Zertifikate und Zulassungen  "
             "|fr|Certificats et homologations  "
             "|it|Certificati e omologazioni  "
             "|es|Certificados y homologaciones",
    .entries = menuEntries(kItems_Tab_s_certificates),
};
