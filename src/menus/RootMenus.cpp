// Root, navigation and procedure menus, among them the standard menus that
// the host looks up by name.
#include "menus/MenuRecords.h"
#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"

constexpr MenuEntry kItems_Menu_Main_Specialist[] = {
    menuItem(ID_Menu_S_Device),
    menuItem(ID_Menu_S_View),
};

// Each label packs all five languages in one literal: the English text first, then each
// translation after a "|de|", "|fr|", "|it|" or "|es|" tag, with two trailing spaces closing every
// text but the last. The "&" sits at a different letter in each language.
constexpr MenuRecord kMenu_Menu_Main_Specialist = {
    .id = ID_Menu_Main_Specialist,
    .name = "Menu_Main_Specialist",
    .access = DD_ACCESS_OFFLINE,
    .label = "&Main Menu  "
             "|de|&Hauptmenü  "
             "|fr|Menu &principal  "
             "|it|Menu P&rincipale  "
             "|es|&Menú principal",
    .entries = menuEntries(kItems_Menu_Main_Specialist),
};

constexpr MenuEntry kItems_Menu_Main_Maintenance[] = {
    menuItem(ID_Menu_M_Device),
    menuItem(ID_Menu_M_View),
};

// Only id, name and entries differ from kMenu_Menu_Main_Specialist; the label is the same text, so
// both main menus show the same title in every language.
constexpr MenuRecord kMenu_Menu_Main_Maintenance = {
    .id = ID_Menu_Main_Maintenance,
    .name = "Menu_Main_Maintenance",
    .access = DD_ACCESS_OFFLINE,
    .label = "&Main Menu  "
             "|de|&Hauptmenü  "
             "|fr|Menu &principal  "
             "|it|Menu P&rincipale  "
             "|es|&Menú principal",
    .entries = menuEntries(kItems_Menu_Main_Maintenance),
};

// Ten entries in display order; ID_Menu_simulation and ID_Menu_S_Procedures are submenus defined
// in this file, so the Specialist device menu nests the simulation and procedure menus beneath it.
constexpr MenuEntry kItems_Menu_S_Device[] = {
    menuItem(ID_std_NodeAddress),
    menuItem(ID_std_LoadinDevice),
    menuItem(ID_std_LoadinPC),
    menuItem(ID_Menu_simulation),
    menuItem(ID_OnlineDialog_reset_qn),
    menuItem(ID_Tab_s_QN_v0),
    menuItem(ID_OnlineDialog_sensor_trim),
    menuItem(ID_Menu_S_Procedures),
    menuItem(ID_OnlineDialog_linearization),
    menuItem(ID_OnlineDialog_write_locking),
};

// Like every record before the DTM_ menus, it is marked DD_ACCESS_OFFLINE and sets no
// accessPosition.
constexpr MenuRecord kMenu_Menu_S_Device = {
    .id = ID_Menu_S_Device,
    .name = "Menu_S_Device",
    .access = DD_ACCESS_OFFLINE,
    .label = "&Device  "
             "|de|&Gerät  "
             "|fr|&Appareil  "
             "|it|&Dispositivo  "
             "|es|&Aparato",
    .entries = menuEntries(kItems_Menu_S_Device),
};

// The empty/full calibration is offered on every calibration type but
// pressure.
constexpr MenuEntry kLevelCalibration[] = {
    menuItem(ID_OnlineDialogLevelCalibration),
};

// The literal 3 equals kCalibrationPressure of DeviceCodes.h, and ddNe keeps the block for every
// other value: a calibration type of 0, 1 or 2 shows the level-calibration dialog, a type of 3
// hides it. The third member is left empty.
constexpr MenuBlock kLevelCalibrationBlock = {menuIf(ddNe(ID_trans1_calibration_type, 3)),
                                              menuEntries(kLevelCalibration), {}};

// Only the first entry is conditional; ID_meth_set_unit_to_bus stays listed whatever the
// calibration type.
constexpr MenuEntry kItems_Menu_S_Procedures[] = {
    menuBlock(kLevelCalibrationBlock),
    menuItem(ID_meth_set_unit_to_bus),
};

// The label carries only English and German texts, with no |fr|, |it| or |es| part.
constexpr MenuRecord kMenu_Menu_S_Procedures = {
    .id = ID_Menu_S_Procedures,
    .name = "Menu_S_Procedures",
    .access = DD_ACCESS_OFFLINE,
    .label = "Calibrating Procedures  "
             "|de|Abgleichprozeduren",
    .entries = menuEntries(kItems_Menu_S_Procedures),
};

// Unlike the Specialist procedure menu, this list names the level-calibration dialog directly
// instead of through kLevelCalibrationBlock, so here it stays listed when the calibration type is
// 3.
constexpr MenuEntry kItems_Menu_M_Procedures[] = {
    menuItem(ID_OnlineDialogLevelCalibration),
    menuItem(ID_meth_set_unit_to_bus),
};

constexpr MenuRecord kMenu_Menu_M_Procedures = {
    .id = ID_Menu_M_Procedures,
    .name = "Menu_M_Procedures",
    .access = DD_ACCESS_OFFLINE,
    .label = "Calibrating Procedures  "
             "|de|Abgleichprozeduren",
    .entries = menuEntries(kItems_Menu_M_Procedures),
};

// A reduced device menu: the two load items and the maintenance procedure menu, with no node
// address, simulation, trim, linearization or write-locking entries.
constexpr MenuEntry kItems_Menu_M_Device[] = {
    menuItem(ID_std_LoadinDevice),
    menuItem(ID_std_LoadinPC),
    menuItem(ID_Menu_M_Procedures),
};

constexpr MenuRecord kMenu_Menu_M_Device = {
    .id = ID_Menu_M_Device,
    .name = "Menu_M_Device",
    .access = DD_ACCESS_OFFLINE,
    .label = "&Device  "
             "|de|&Gerät  "
             "|fr|&Appareil  "
             "|it|&Dispositivo  "
             "|es|&Aparato",
    .entries = menuEntries(kItems_Menu_M_Device),
};

// kMenu_Menu_M_View points at this same array, so an edit here changes both view menus.
constexpr MenuEntry kItems_Menu_S_View[] = {
    menuItem(ID_OnlineWindow_display),
    menuItem(ID_OnlineWindow_S_alarm_func1),
    menuItem(ID_OnlineWindow_diagnosis),
    menuItem(ID_OnlineWindow_indicators),
    menuItem(ID_std_Funktionsleiste),
    menuItem(ID_std_Statuszeile),
    menuItem(ID_std_Update),
};

constexpr MenuRecord kMenu_Menu_S_View = {
    .id = ID_Menu_S_View,
    .name = "Menu_S_View",
    .access = DD_ACCESS_OFFLINE,
    .label = "View  "
             "|de|Ansicht  "
             "|fr|Affichage  "
             "|it|Visualizza  "
             "|es|Ver",
    .entries = menuEntries(kItems_Menu_S_View),
};

// Reuses kItems_Menu_S_View; id and name are all that tell it apart from kMenu_Menu_S_View.
constexpr MenuRecord kMenu_Menu_M_View = {
    .id = ID_Menu_M_View,
    .name = "Menu_M_View",
    .access = DD_ACCESS_OFFLINE,
    .label = "View  "
             "|de|Ansicht  "
             "|fr|Affichage  "
             "|it|Visualizza  "
             "|es|Ver",
    .entries = menuEntries(kItems_Menu_S_View),
};

// Reached only from the Specialist device menu; neither maintenance menu lists ID_Menu_simulation.
constexpr MenuEntry kItems_Menu_simulation[] = {
    menuItem(ID_OnlineDialog_simulation_func1),
    menuItem(ID_OnlineDialog_simulation_input_trans1),
};

constexpr MenuRecord kMenu_Menu_simulation = {
    .id = ID_Menu_simulation,
    .name = "Menu_simulation",
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation  "
             "|de|Simulation  "
             "|fr|Simulation  "
             "|it|Simulazione  "
             "|es|Simulación",
    .entries = menuEntries(kItems_Menu_simulation),
};

// The two table menus are labelled with the device's product designation, as
// the device reports it.
constexpr MenuEntry kItems_Table_Main_Specialist[] = {
    menuItem(ID_Tab_s_QN_Std_Matrix_online),
    menuItem(ID_Tab_s_PA_Profil),
};

// labelVariable takes the place of a label literal; ID_phys_device_id is also listed in run 1 of
// the download list.
constexpr MenuRecord kMenu_Table_Main_Specialist = {
    .id = ID_Table_Main_Specialist,
    .name = "Table_Main_Specialist",
    .access = DD_ACCESS_OFFLINE,
    .labelVariable = ID_phys_device_id,
    .entries = menuEntries(kItems_Table_Main_Specialist),
};

// Maintenance counterparts of the table items: the m_ matrix and PA profile tables instead of the
// s_ ones.
constexpr MenuEntry kItems_Table_Main_Maintenance[] = {
    menuItem(ID_Tab_m_QN_Std_Matrix),
    menuItem(ID_Tab_m_PA_Profil),
};

constexpr MenuRecord kMenu_Table_Main_Maintenance = {
    .id = ID_Table_Main_Maintenance,
    .name = "Table_Main_Maintenance",
    .access = DD_ACCESS_OFFLINE,
    .labelVariable = ID_phys_device_id,
    .entries = menuEntries(kItems_Table_Main_Maintenance),
};

// Differs from the online root only in its matrix table, the _offline variant; both roots list
// ID_Tab_s_PA_Profil.
constexpr MenuEntry kItems_DTM_offline_root_menu[] = {
    menuItem(ID_Tab_s_QN_Std_Matrix_offline),
    menuItem(ID_Tab_s_PA_Profil),
};

// Offline, with the access placed after the label; the label is one English text with no
// translations.
constexpr MenuRecord kMenu_DTM_offline_root_menu = {
    .id = ID_DTM_offline_root_menu,
    .name = "DTM_offline_root_menu",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Offline",
    .entries = menuEntries(kItems_DTM_offline_root_menu),
};

// The same two items as kItems_Table_Main_Specialist.
constexpr MenuEntry kItems_DTM_online_root_menu[] = {
    menuItem(ID_Tab_s_QN_Std_Matrix_online),
    menuItem(ID_Tab_s_PA_Profil),
};

// Online counterpart of the offline root, with the same ACCESS_AFTER_LABEL position and an
// untranslated label.
constexpr MenuRecord kMenu_DTM_online_root_menu = {
    .id = ID_DTM_online_root_menu,
    .name = "DTM_online_root_menu",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Online",
    .entries = menuEntries(kItems_DTM_online_root_menu),
};

constexpr MenuEntry kItems_DTM_Simulation_menu[] = {
    menuItem(ID_Page_simulation_input_func1_online),
    menuItem(ID_Page_simulation_output_func1_online),
    menuItem(ID_Page_simulation_input_trans1),
};

// From here to the end every DTM_ menu is online with ACCESS_AFTER_ITEMS; this label repeats the
// five texts of kMenu_Menu_simulation.
constexpr MenuRecord kMenu_DTM_Simulation_menu = {
    .id = ID_DTM_Simulation_menu,
    .name = "DTM_Simulation_menu",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Simulation  "
             "|de|Simulation  "
             "|fr|Simulation  "
             "|it|Simulazione  "
             "|es|Simulación",
    .entries = menuEntries(kItems_DTM_Simulation_menu),
};

constexpr MenuEntry kItems_DTM_Diagnosis_menu[] = {
    menuItem(ID_OnlineWindow_S_alarm_func1_online),
    menuItem(ID_OnlineWindow_diagnosis_online),
};

// Titled with the same "View" texts as the two view menus, though it holds only the online alarm
// and diagnosis windows.
constexpr MenuRecord kMenu_DTM_Diagnosis_menu = {
    .id = ID_DTM_Diagnosis_menu,
    .name = "DTM_Diagnosis_menu",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "View  "
             "|de|Ansicht  "
             "|fr|Affichage  "
             "|it|Visualizza  "
             "|es|Ver",
    .entries = menuEntries(kItems_DTM_Diagnosis_menu),
};

constexpr MenuEntry kItems_DTM_write_locking[] = {
    menuItem(ID_phys_write_locking),
    menuItem(ID_phys_hw_write_protection),
};

// Label and help come from named text constants instead of literals; only this menu and the reset
// menu carry a help text.
constexpr MenuRecord kMenu_DTM_write_locking = {
    .id = ID_DTM_write_locking,
    .name = "DTM_write_locking",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = kWriteLockingLabel,
    .help = kWriteLockingHelp,
    .entries = menuEntries(kItems_DTM_write_locking),
};

constexpr MenuEntry kItems_DTM_reset[] = {
    menuItem(ID_phys_factory_reset),
};

// Its single entry is the reset variable itself, phys_factory_reset.
constexpr MenuRecord kMenu_DTM_reset = {
    .id = ID_DTM_reset,
    .name = "DTM_reset",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Master Reset  "
             "|de|Rücksetzen  "
             "|fr|Remise à zéro  "
             "|it|Reset  "
             "|es|Reset maestro",
    .help = kResetHelp,
    .entries = menuEntries(kItems_DTM_reset),
};

constexpr MenuEntry kItems_DTM_Observe[] = {
    menuItem(ID_Page_display_meas_value),
    menuItem(ID_Page_display_output),
};

// The two display pages: measured value and output.
constexpr MenuRecord kMenu_DTM_Observe = {
    .id = ID_DTM_Observe,
    .name = "DTM_Observe",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Display  "
             "|de|Meßwertanzeige  "
             "|fr|Affichage des valeurs de mesure  "
             "|it|Visualizza valori di misura/processo  "
             "|es|Visualizar valores medidos",
    .entries = menuEntries(kItems_DTM_Observe),
};
