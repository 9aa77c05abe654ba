// Diagnosis and alarm pages: the alarm window of the analog-input block and
// the device status window with their pages, and their online twins.  A twin
// whose items equal its base's uses the base's item table.
#include "menus/MenuRecords.h"
#include "variables/ObjectIds.h"

// The help of the alarm overview pages, which names their three columns.
constexpr char kAlarmOverviewHelp[] =
    "Column 1: limit, column 2: state, column 3: alarm value  "
    "|de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert  "
    "|fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
    "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  "
    "|es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma";

// Items of the block's output page: the identity, revision and mode variables, then
// simulation_enabled marked kReadOnly. Page_diagnosis_func1_online uses this same table. The
// function-block page lists the first nine without the last.
constexpr MenuEntry kItems_Page_diagnosis_func1[] = {
    menuItem(ID_func1_AI_blk_object),
    menuItem(ID_func1_AI_blk_parent_class),
    menuItem(ID_func1_AI_blk_class),
    menuItem(ID_func1_AI_blk_dd_reference),
    menuItem(ID_func1_AI_blk_dd_rev),
    menuItem(ID_func1_AI_blk_profile),
    menuItem(ID_func1_AI_blk_profile_rev),
    menuItem(ID_func1_AI_st_rev),
    menuItem(ID_func1_AI_actual_mode),
    menuItem(ID_func1_AI_simulation_enabled, kReadOnly),
};

// Each label is one text: the English part first, then each language's part after its "|de|",
// "|fr|", "|it|" or "|es|" marker, with two spaces ending every part but the last.
constexpr MenuRecord kMenu_Page_diagnosis_func1 = {
    .id = ID_Page_diagnosis_func1,
    .name = "Page_diagnosis_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Page_diagnosis_func1),
};

// The six pages of the alarm window: overview and summary first, then the four limit pages from
// highest to lowest. Both the S and the M window list this table.
constexpr MenuEntry kItems_OnlineWindow_S_alarm_func1[] = {
    menuItem(ID_Page_alarm_overview_func1),
    menuItem(ID_Page_alarm_sum_func1),
    menuItem(ID_Page_alarm_hi_hi_alm_func1),
    menuItem(ID_Page_alarm_hi_alm_func1),
    menuItem(ID_Page_alarm_lo_alm_func1),
    menuItem(ID_Page_alarm_lo_lo_alm_func1),
};

// Points at the pages without the _online suffix; OnlineWindow_S_alarm_func1_online lists the same
// pages in the same order under their _online identifiers.
constexpr MenuRecord kMenu_OnlineWindow_S_alarm_func1 = {
    .id = ID_OnlineWindow_S_alarm_func1,
    .name = "OnlineWindow_S_alarm_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_OnlineWindow_S_alarm_func1),
};

// Shares the S window's item table and label and differs only in id and name, so a change to
// kItems_OnlineWindow_S_alarm_func1 changes both windows.
constexpr MenuRecord kMenu_OnlineWindow_M_alarm_func1 = {
    .id = ID_OnlineWindow_M_alarm_func1,
    .name = "OnlineWindow_M_alarm_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_OnlineWindow_S_alarm_func1),
};

// Twelve entries in three groups of four, matching the three columns that kAlarmOverviewHelp
// names: the limits read-only, then the states, then the values. The states and values are
// menuMember entries of ID_func1_blank, each naming a member as text.
constexpr MenuEntry kItems_Page_alarm_overview_func1[] = {
    menuItem(ID_func1_AI_hi_hi_lim, kReadOnly),
    menuItem(ID_func1_AI_hi_lim, kReadOnly),
    menuItem(ID_func1_AI_lo_lim, kReadOnly),
    menuItem(ID_func1_AI_lo_lo_lim, kReadOnly),
    menuMember(ID_func1_blank, "hi_hi_alm_state"),
    menuMember(ID_func1_blank, "hi_alm_state"),
    menuMember(ID_func1_blank, "lo_alm_state"),
    menuMember(ID_func1_blank, "lo_lo_alm_state"),
    menuMember(ID_func1_blank, "hi_hi_alm_value"),
    menuMember(ID_func1_blank, "hi_alm_value"),
    menuMember(ID_func1_blank, "lo_alm_value"),
    menuMember(ID_func1_blank, "lo_lo_alm_value"),
};

// Only this record and its online twin set help, both to kAlarmOverviewHelp; every other record
// leaves help at its default.
constexpr MenuRecord kMenu_Page_alarm_overview_func1 = {
    .id = ID_Page_alarm_overview_func1,
    .name = "Page_alarm_overview_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Overview  "
             "|de|Übersicht  "
             "|fr|Synopsis  "
             "|it|Panoramica  "
             "|es|Sinopsis",
    .help = kAlarmOverviewHelp,
    .entries = menuEntries(kItems_Page_alarm_overview_func1),
};

// Every limit page lists, in this order, the alarm's unacknowledged, state and subcode variables,
// its limit read-only, and its alarm value; the hi, lo and lo_lo tables follow the same order.
constexpr MenuEntry kItems_Page_alarm_hi_hi_alm_func1[] = {
    menuItem(ID_func1_AI_hi_hi_alm_unacknowledged),
    menuItem(ID_func1_AI_hi_hi_alm_state),
    menuItem(ID_func1_AI_hi_hi_alm_subcode),
    menuItem(ID_func1_AI_hi_hi_lim, kReadOnly),
    menuItem(ID_func1_AI_hi_hi_alm_value),
};

// The hi_hi page carries the alarm label; its _online twin reuses this item table and label.
constexpr MenuRecord kMenu_Page_alarm_hi_hi_alm_func1 = {
    .id = ID_Page_alarm_hi_hi_alm_func1,
    .name = "Page_alarm_hi_hi_alm_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Upper Limit Alarm  "
             "|de|Alarmgrenze Oben  "
             "|fr|Limite d'alarme supérieure  "
             "|it|Limite allarme superiore  "
             "|es|Límite superior de alarma",
    .entries = menuEntries(kItems_Page_alarm_hi_hi_alm_func1),
};

// The same five-entry layout as hi_hi, with the hi variables and the hi limit read-only.
constexpr MenuEntry kItems_Page_alarm_hi_alm_func1[] = {
    menuItem(ID_func1_AI_hi_alm_unacknowledged),
    menuItem(ID_func1_AI_hi_alm_state),
    menuItem(ID_func1_AI_hi_alm_subcode),
    menuItem(ID_func1_AI_hi_lim, kReadOnly),
    menuItem(ID_func1_AI_hi_alm_value),
};

// The hi page is labelled as a warning and the hi_hi page as an alarm; the lo and lo_lo pages
// split the same way.
constexpr MenuRecord kMenu_Page_alarm_hi_alm_func1 = {
    .id = ID_Page_alarm_hi_alm_func1,
    .name = "Page_alarm_hi_alm_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Upper Limit Warning  "
             "|de|Warngrenze Oben  "
             "|fr|Limite d'avertissement supérieure  "
             "|it|Limite di avviso superiore  "
             "|es|Límite superior de advertencia",
    .entries = menuEntries(kItems_Page_alarm_hi_alm_func1),
};

// The same five-entry layout, with the lo variables and the lo limit read-only.
constexpr MenuEntry kItems_Page_alarm_lo_alm_func1[] = {
    menuItem(ID_func1_AI_lo_alm_unacknowledged),
    menuItem(ID_func1_AI_lo_alm_state),
    menuItem(ID_func1_AI_lo_alm_subcode),
    menuItem(ID_func1_AI_lo_lim, kReadOnly),
    menuItem(ID_func1_AI_lo_alm_value),
};

// The lower warning page; Page_alarm_lo_alm_func1_online has the same label and items.
constexpr MenuRecord kMenu_Page_alarm_lo_alm_func1 = {
    .id = ID_Page_alarm_lo_alm_func1,
    .name = "Page_alarm_lo_alm_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Lower Limit Warning  "
             "|de|Warngrenze Unten  "
             "|fr|Limite d'avertissement inférieure  "
             "|it|Limite di avviso inferiore  "
             "|es|Límite inferior de advertencia",
    .entries = menuEntries(kItems_Page_alarm_lo_alm_func1),
};

// The same five-entry layout, with the lo_lo variables and the lo_lo limit read-only.
constexpr MenuEntry kItems_Page_alarm_lo_lo_alm_func1[] = {
    menuItem(ID_func1_AI_lo_lo_alm_unacknowledged),
    menuItem(ID_func1_AI_lo_lo_alm_state),
    menuItem(ID_func1_AI_lo_lo_alm_subcode),
    menuItem(ID_func1_AI_lo_lo_lim, kReadOnly),
    menuItem(ID_func1_AI_lo_lo_alm_value),
};

// The lower alarm page; Page_alarm_lo_lo_alm_func1_online has the same label and items.
constexpr MenuRecord kMenu_Page_alarm_lo_lo_alm_func1 = {
    .id = ID_Page_alarm_lo_lo_alm_func1,
    .name = "Page_alarm_lo_lo_alm_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Lower Limit Alarm  "
             "|de|Alarmgrenze Unten  "
             "|fr|Limite d'alarme inférieure  "
             "|it|Limite allarme inferiore  "
             "|es|Límite inferior de alarma",
    .entries = menuEntries(kItems_Page_alarm_lo_lo_alm_func1),
};

// The four alarm summary variables for the current, unacknowledged, unreported and disabled
// states, none of them marked read-only.
constexpr MenuEntry kItems_Page_alarm_sum_func1[] = {
    menuItem(ID_func1_AI_current_state_alarm_sum),
    menuItem(ID_func1_AI_unacknowledged_state_alarm_sum),
    menuItem(ID_func1_AI_unreported_state_alarm_sum),
    menuItem(ID_func1_AI_disabled_state_alarm_sum),
};

// The summary page; Page_alarm_sum_func1_online shares this table and label.
constexpr MenuRecord kMenu_Page_alarm_sum_func1 = {
    .id = ID_Page_alarm_sum_func1,
    .name = "Page_alarm_sum_func1",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Alarm Summary  "
             "|de|Summenalarm  "
             "|fr|Alarme groupée  "
             "|it|Allarme cumulativo  "
             "|es|Alarma agrupada",
    .entries = menuEntries(kItems_Page_alarm_sum_func1),
};

// The offline device status window: the general, physical-block, transducer-block and
// function-block pages. The online twin's fourth entry is the output page instead, which adds
// simulation_enabled.
constexpr MenuEntry kItems_OnlineWindow_diagnosis[] = {
    menuItem(ID_Page_diagnosis_general),
    menuItem(ID_Page_diagnosis_phys_block),
    menuItem(ID_Page_diagnosis_trans_block),
    menuItem(ID_Page_diagnosis_func_block),
};

// DD_ACCESS_OFFLINE with no accessPosition, so that member keeps its default. The four offline
// pages this window lists leave it unset too.
constexpr MenuRecord kMenu_OnlineWindow_diagnosis = {
    .id = ID_OnlineWindow_diagnosis,
    .name = "OnlineWindow_diagnosis",
    .access = DD_ACCESS_OFFLINE,
    .label = "Device Status  "
             "|de|Gerätezustand  "
             "|fr|Etat de l'appareil  "
             "|it|Stato del dispositivo  "
             "|es|Estado del aparato",
    .entries = menuEntries(kItems_OnlineWindow_diagnosis),
};

// The general device page, with the tag description and the install date read-only.
// Page_diagnosis_general_online uses this same table.
constexpr MenuEntry kItems_Page_diagnosis_general[] = {
    menuItem(ID_phys_tag_desc, kReadOnly),
    menuItem(ID_phys_device_man_id),
    menuItem(ID_phys_device_id),
    menuItem(ID_phys_device_ser_num),
    menuItem(ID_phys_software_rev),
    menuItem(ID_phys_hardware_rev),
    menuItem(ID_phys_install_date, kReadOnly),
    menuItem(ID_phys_diagnosis),
    menuItem(ID_phys_matrix_error_code),
    menuItem(ID_phys_matrix_last_error_code, kReadOnly),
};

// The offline general page, listed only by OnlineWindow_diagnosis.
constexpr MenuRecord kMenu_Page_diagnosis_general = {
    .id = ID_Page_diagnosis_general,
    .name = "Page_diagnosis_general",
    .access = DD_ACCESS_OFFLINE,
    .label = "General  "
             "|de|Allgemein  "
             "|fr|Général  "
             "|it|Generale  "
             "|es|General",
    .entries = menuEntries(kItems_Page_diagnosis_general),
};

// The physical block's object, class, description reference, profile, revision and mode variables:
// the same nine-entry layout as the transducer and function-block pages.
constexpr MenuEntry kItems_Page_diagnosis_phys_block[] = {
    menuItem(ID_phys_blk_object),
    menuItem(ID_phys_blk_parent_class),
    menuItem(ID_phys_blk_class),
    menuItem(ID_phys_blk_dd_reference),
    menuItem(ID_phys_blk_dd_rev),
    menuItem(ID_phys_blk_profile),
    menuItem(ID_phys_blk_profile_rev),
    menuItem(ID_phys_st_rev),
    menuItem(ID_phys_actual_mode),
};

// The German part repeats the English text "Physical Block".
constexpr MenuRecord kMenu_Page_diagnosis_phys_block = {
    .id = ID_Page_diagnosis_phys_block,
    .name = "Page_diagnosis_phys_block",
    .access = DD_ACCESS_OFFLINE,
    .label = "Physical Block  "
             "|de|Physical Block  "
             "|fr|Bloc physique  "
             "|it|Blocco fisico  "
             "|es|Bloque físico",
    .entries = menuEntries(kItems_Page_diagnosis_phys_block),
};

// The same nine-entry layout for transducer block 1; its online twin shares this table.
constexpr MenuEntry kItems_Page_diagnosis_trans_block[] = {
    menuItem(ID_trans1_blk_object),
    menuItem(ID_trans1_blk_parent_class),
    menuItem(ID_trans1_blk_class),
    menuItem(ID_trans1_blk_dd_reference),
    menuItem(ID_trans1_blk_dd_rev),
    menuItem(ID_trans1_blk_profile),
    menuItem(ID_trans1_blk_profile_rev),
    menuItem(ID_trans1_st_rev),
    menuItem(ID_trans1_actual_mode),
};

// This label has only English, French and Italian parts, with no "|de|" or "|es|" part; its online
// twin has the same three.
constexpr MenuRecord kMenu_Page_diagnosis_trans_block = {
    .id = ID_Page_diagnosis_trans_block,
    .name = "Page_diagnosis_trans_block",
    .access = DD_ACCESS_OFFLINE,
    .label = "Transducer Block 1  "
             "|fr|Bloc transmetteur 1  "
             "|it|Blocco trasduttore 1",
    .entries = menuEntries(kItems_Page_diagnosis_trans_block),
};

// The same nine variables as the first nine of kItems_Page_diagnosis_func1, without
// simulation_enabled.
constexpr MenuEntry kItems_Page_diagnosis_func_block[] = {
    menuItem(ID_func1_AI_blk_object),
    menuItem(ID_func1_AI_blk_parent_class),
    menuItem(ID_func1_AI_blk_class),
    menuItem(ID_func1_AI_blk_dd_reference),
    menuItem(ID_func1_AI_blk_dd_rev),
    menuItem(ID_func1_AI_blk_profile),
    menuItem(ID_func1_AI_blk_profile_rev),
    menuItem(ID_func1_AI_st_rev),
    menuItem(ID_func1_AI_actual_mode),
};

// The offline function-block page, listed only by the offline diagnosis window. The online window
// shows the output page in its place.
constexpr MenuRecord kMenu_Page_diagnosis_func_block = {
    .id = ID_Page_diagnosis_func_block,
    .name = "Page_diagnosis_func_block",
    .access = DD_ACCESS_OFFLINE,
    .label = "Function Block  "
             "|de|Function Block  "
             "|fr|Bloc fonctionnel  "
             "|it|Blocco funzionale  "
             "|es|Bloque de función",
    .entries = menuEntries(kItems_Page_diagnosis_func_block),
};

// The online twin of the overview page: the same items, label, help, access and accessPosition,
// with only id and name differing.
constexpr MenuRecord kMenu_Page_alarm_overview_func1_online = {
    .id = ID_Page_alarm_overview_func1_online,
    .name = "Page_alarm_overview_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Overview  "
             "|de|Übersicht  "
             "|fr|Synopsis  "
             "|it|Panoramica  "
             "|es|Sinopsis",
    .help = kAlarmOverviewHelp,
    .entries = menuEntries(kItems_Page_alarm_overview_func1),
};

// The online twin of the summary page, built from the same table and label.
constexpr MenuRecord kMenu_Page_alarm_sum_func1_online = {
    .id = ID_Page_alarm_sum_func1_online,
    .name = "Page_alarm_sum_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Alarm Summary  "
             "|de|Summenalarm  "
             "|fr|Alarme groupée  "
             "|it|Allarme cumulativo  "
             "|es|Alarma agrupada",
    .entries = menuEntries(kItems_Page_alarm_sum_func1),
};

// The online twin of the hi_hi page. Only its id and name differ from
// kMenu_Page_alarm_hi_hi_alm_func1.
constexpr MenuRecord kMenu_Page_alarm_hi_hi_alm_func1_online = {
    .id = ID_Page_alarm_hi_hi_alm_func1_online,
    .name = "Page_alarm_hi_hi_alm_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Upper Limit Alarm  "
             "|de|Alarmgrenze Oben  "
             "|fr|Limite d'alarme supérieure  "
             "|it|Limite allarme superiore  "
             "|es|Límite superior de alarma",
    .entries = menuEntries(kItems_Page_alarm_hi_hi_alm_func1),
};

// The online twin of the hi page. Only its id and name differ from kMenu_Page_alarm_hi_alm_func1.
constexpr MenuRecord kMenu_Page_alarm_hi_alm_func1_online = {
    .id = ID_Page_alarm_hi_alm_func1_online,
    .name = "Page_alarm_hi_alm_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Upper Limit Warning  "
             "|de|Warngrenze Oben  "
             "|fr|Limite d'avertissement supérieure  "
             "|it|Limite di avviso superiore  "
             "|es|Límite superior de advertencia",
    .entries = menuEntries(kItems_Page_alarm_hi_alm_func1),
};

// The online twin of the lo page. Only its id and name differ from kMenu_Page_alarm_lo_alm_func1.
constexpr MenuRecord kMenu_Page_alarm_lo_alm_func1_online = {
    .id = ID_Page_alarm_lo_alm_func1_online,
    .name = "Page_alarm_lo_alm_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Lower Limit Warning  "
             "|de|Warngrenze Unten  "
             "|fr|Limite d'avertissement inférieure  "
             "|it|Limite di avviso inferiore  "
             "|es|Límite inferior de advertencia",
    .entries = menuEntries(kItems_Page_alarm_lo_alm_func1),
};

// The online twin of the lo_lo page. Only its id and name differ from
// kMenu_Page_alarm_lo_lo_alm_func1.
constexpr MenuRecord kMenu_Page_alarm_lo_lo_alm_func1_online = {
    .id = ID_Page_alarm_lo_lo_alm_func1_online,
    .name = "Page_alarm_lo_lo_alm_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Lower Limit Alarm  "
             "|de|Alarmgrenze Unten  "
             "|fr|Limite d'alarme inférieure  "
             "|it|Limite allarme inferiore  "
             "|es|Límite inferior de alarma",
    .entries = menuEntries(kItems_Page_alarm_lo_lo_alm_func1),
};

// The same order as kItems_OnlineWindow_S_alarm_func1, but every entry names the _online page.
// That is why this window cannot share the base table.
constexpr MenuEntry kItems_OnlineWindow_S_alarm_func1_online[] = {
    menuItem(ID_Page_alarm_overview_func1_online),
    menuItem(ID_Page_alarm_sum_func1_online),
    menuItem(ID_Page_alarm_hi_hi_alm_func1_online),
    menuItem(ID_Page_alarm_hi_alm_func1_online),
    menuItem(ID_Page_alarm_lo_alm_func1_online),
    menuItem(ID_Page_alarm_lo_lo_alm_func1_online),
};

// Apart from its item table, this record matches kMenu_OnlineWindow_S_alarm_func1 in access,
// accessPosition and label.
constexpr MenuRecord kMenu_OnlineWindow_S_alarm_func1_online = {
    .id = ID_OnlineWindow_S_alarm_func1_online,
    .name = "OnlineWindow_S_alarm_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_OnlineWindow_S_alarm_func1_online),
};

// Unlike its offline base, this twin is DD_ACCESS_ONLINE with ACCESS_AFTER_ITEMS. The physical and
// transducer twins and the online status window do the same, while the online output page uses
// ACCESS_AFTER_LABEL.
constexpr MenuRecord kMenu_Page_diagnosis_general_online = {
    .id = ID_Page_diagnosis_general_online,
    .name = "Page_diagnosis_general_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "General  "
             "|de|Allgemein  "
             "|fr|Général  "
             "|it|Generale  "
             "|es|General",
    .entries = menuEntries(kItems_Page_diagnosis_general),
};

// The online physical-block page, sharing the offline item table.
constexpr MenuRecord kMenu_Page_diagnosis_phys_block_online = {
    .id = ID_Page_diagnosis_phys_block_online,
    .name = "Page_diagnosis_phys_block_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Physical Block  "
             "|de|Physical Block  "
             "|fr|Bloc physique  "
             "|it|Blocco fisico  "
             "|es|Bloque físico",
    .entries = menuEntries(kItems_Page_diagnosis_phys_block),
};

// The online transducer-block page, sharing the offline item table and the three-language label.
constexpr MenuRecord kMenu_Page_diagnosis_trans_block_online = {
    .id = ID_Page_diagnosis_trans_block_online,
    .name = "Page_diagnosis_trans_block_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Transducer Block 1  "
             "|fr|Bloc transmetteur 1  "
             "|it|Blocco trasduttore 1",
    .entries = menuEntries(kItems_Page_diagnosis_trans_block),
};

// The online output page, which the online status window lists in place of the function-block
// page. It keeps ACCESS_AFTER_LABEL like the page it twins.
constexpr MenuRecord kMenu_Page_diagnosis_func1_online = {
    .id = ID_Page_diagnosis_func1_online,
    .name = "Page_diagnosis_func1_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Output  "
             "|de|Ausgang  "
             "|fr|Sortie  "
             "|it|Uscita  "
             "|es|Salida",
    .entries = menuEntries(kItems_Page_diagnosis_func1),
};

// The same positions as kItems_OnlineWindow_diagnosis, but each entry names an _online page, and
// the fourth is the output page rather than the function-block page.
constexpr MenuEntry kItems_OnlineWindow_diagnosis_online[] = {
    menuItem(ID_Page_diagnosis_general_online),
    menuItem(ID_Page_diagnosis_phys_block_online),
    menuItem(ID_Page_diagnosis_trans_block_online),
    menuItem(ID_Page_diagnosis_func1_online),
};

// The online status window, reached through its own item table, so none of its pages are the
// offline records.
constexpr MenuRecord kMenu_OnlineWindow_diagnosis_online = {
    .id = ID_OnlineWindow_diagnosis_online,
    .name = "OnlineWindow_diagnosis_online",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "Device Status  "
             "|de|Gerätezustand  "
             "|fr|Etat de l'appareil  "
             "|it|Stato del dispositivo  "
             "|es|Estado del aparato",
    .entries = menuEntries(kItems_OnlineWindow_diagnosis_online),
};
