// Operating-matrix tabs V0, V2, V3, standard views and linearisation menus.
// A group tab lists the positions of its row in column order, each as the
// matrix variable or as the member of profil_par that names it; a hidden,
// read-only head before them holds the variables that the shown units and
// formats depend on.
#include "menus/MenuRecords.h"
#include "variables/ObjectIds.h"

// Offline version of the V0 tab. It has the same entries in the same order as kItems_Tab_s_QN_v0,
// except that V0H1 and V0H2 carry kReadOnly here. The first seven entries form the head, so the
// position digit is the entry index minus seven: index 7 is V0H0 and index 9 is V0H2. Add new
// positions after the head, in column order, so this mapping holds.
constexpr MenuEntry kItems_Tab_s_QN_v0_offline[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_trans1_lin_type, kHiddenReadOnly),
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V0H0"),
    menuItem(ID_trans1_emtpy_calibration_V0H1, kReadOnly),
    menuItem(ID_trans1_full_calibration_V0H2, kReadOnly),
    menuItem(ID_trans1_display_format_V0H3),
    menuItem(ID_trans1_damping_V0H4),
    menuMember(ID_profil_par, "std_V0H5"),
    menuMember(ID_profil_par, "std_V0H6"),
    menuItem(ID_trans1_fail_safe_V0H7),
    menuMember(ID_profil_par, "std_V0H8"),
    menuMember(ID_profil_par, "std_V0H9"),
};

// Because accessPosition is ACCESS_AFTER_LABEL, run calls putAccess right after the label is set.
// The two adjacent literals form one label string, the English text followed by the |de| part.
// This string is passed to putLabel after an empty label has been put first.
constexpr MenuRecord kMenu_Tab_s_QN_v0_offline = {
    .id = ID_Tab_s_QN_v0_offline,
    .name = "Tab_s_QN_v0_offline",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "V0   Calibration  "
             "|de|V0   Grundabgleich",
    .entries = menuEntries(kItems_Tab_s_QN_v0_offline),
};

// Online V0 list, the same as the offline one except that V0H1 and V0H2 have no kReadOnly. Both
// calibration points are therefore writable on this tab. Keep the two lists in step when a
// position is added or moved.
constexpr MenuEntry kItems_Tab_s_QN_v0[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_trans1_lin_type, kHiddenReadOnly),
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V0H0"),
    menuItem(ID_trans1_emtpy_calibration_V0H1),
    menuItem(ID_trans1_full_calibration_V0H2),
    menuItem(ID_trans1_display_format_V0H3),
    menuItem(ID_trans1_damping_V0H4),
    menuMember(ID_profil_par, "std_V0H5"),
    menuMember(ID_profil_par, "std_V0H6"),
    menuItem(ID_trans1_fail_safe_V0H7),
    menuMember(ID_profil_par, "std_V0H8"),
    menuMember(ID_profil_par, "std_V0H9"),
};

// This is the only V0 record here with DD_ACCESS_ONLINE. Like the offline tab, it writes access
// right after the label.
constexpr MenuRecord kMenu_Tab_s_QN_v0 = {
    .id = ID_Tab_s_QN_v0,
    .name = "Tab_s_QN_v0",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "V0   Calibration  "
             "|de|V0   Grundabgleich",
    .entries = menuEntries(kItems_Tab_s_QN_v0),
};

// Items named std_ and a position without a collection are the placeholder
// variables that stand for positions shown elsewhere.  The display format
// stands twice: in the hidden head and at its position V0H3.
constexpr MenuEntry kItems_Tab_m_QN_v0[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_trans1_lin_type, kHiddenReadOnly),
    menuItem(ID_trans1_display_format_V0H3, kHiddenReadOnly),
    menuItem(ID_std_V0H0),
    menuItem(ID_std_V0H1),
    menuItem(ID_std_V0H2),
    menuItem(ID_trans1_display_format_V0H3, kReadOnly),
    menuItem(ID_trans1_damping_V0H4, kReadOnly),
    menuMember(ID_profil_par, "std_V0H5", kReadOnly),
    menuMember(ID_profil_par, "std_V0H6", kReadOnly),
    menuItem(ID_trans1_fail_safe_V0H7, kReadOnly),
    menuItem(ID_std_V0H8),
    menuItem(ID_std_V0H9),
};

// No accessPosition is given, so the field takes its default value. putAccess runs only if that
// value equals ACCESS_FIRST, ACCESS_AFTER_LABEL or ACCESS_AFTER_ITEMS. In this maintenance list
// the positions V0H3 to V0H7 are read-only. V0H0 to V0H2, V0H8 and V0H9 come from placeholder
// variables.
constexpr MenuRecord kMenu_Tab_m_QN_v0 = {
    .id = ID_Tab_m_QN_v0,
    .name = "Tab_m_QN_v0",
    .access = DD_ACCESS_OFFLINE,
    .label = "V0   Calibration  "
             "|de|V0   Grundabgleich",
    .entries = menuEntries(kItems_Tab_m_QN_v0),
};

// Offline V2 tab. Its six-entry head drops lin_type but keeps calibration type, unit and the four
// profil_par members, so V2H0 sits at index 6 and index 9 is V2H3. V2H1 to V2H3 are read-only
// offline. The list ends with the offline linearisation submenu, whose table points are all
// read-only.
constexpr MenuEntry kItems_Tab_s_QN_v2_offline[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V2H0"),
    menuMember(ID_profil_par, "std_V2H1", kReadOnly),
    menuMember(ID_profil_par, "std_V2H2", kReadOnly),
    menuMember(ID_profil_par, "std_V2H3", kReadOnly),
    menuMember(ID_profil_par, "std_V2H4"),
    menuMember(ID_profil_par, "std_V2H5"),
    menuItem(ID_ZPLinearisationMenuOffline),
};

// No accessPosition is set, so this record does not ask for the after-label placement used by the
// V0 tabs.
constexpr MenuRecord kMenu_Tab_s_QN_v2_offline = {
    .id = ID_Tab_s_QN_v2_offline,
    .name = "Tab_s_QN_v2_offline",
    .access = DD_ACCESS_OFFLINE,
    .label = "V2   Linearization  "
             "|de|V2   Linearisierung",
    .entries = menuEntries(kItems_Tab_s_QN_v2_offline),
};

// Online V2 list: V2H1 to V2H3 are writable. The last entry is a menu ID that the builder resolves
// through m_definitions like any variable, so the whole linearisation table appears as one entry
// of this tab.
constexpr MenuEntry kItems_Tab_s_QN_v2_online[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V2H0"),
    menuMember(ID_profil_par, "std_V2H1"),
    menuMember(ID_profil_par, "std_V2H2"),
    menuMember(ID_profil_par, "std_V2H3"),
    menuMember(ID_profil_par, "std_V2H4"),
    menuMember(ID_profil_par, "std_V2H5"),
    menuItem(ID_ZPLinearisationMenu),
};

constexpr MenuRecord kMenu_Tab_s_QN_v2_online = {
    .id = ID_Tab_s_QN_v2_online,
    .name = "Tab_s_QN_v2_online",
    .access = DD_ACCESS_OFFLINE,
    .label = "V2   Linearization  "
             "|de|V2   Linearisierung",
    .entries = menuEntries(kItems_Tab_s_QN_v2_online),
};

// Maintenance V2 has a hidden head of only the calibration type. V2H1 to V2H3 are placeholder
// variables rather than profil_par members, V2H0, V2H4 and V2H5 are read-only members, and there
// is no linearisation submenu.
constexpr MenuEntry kItems_Tab_m_QN_v2[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V2H0", kReadOnly),
    menuItem(ID_std_V2H1),
    menuItem(ID_std_V2H2),
    menuItem(ID_std_V2H3),
    menuMember(ID_profil_par, "std_V2H4", kReadOnly),
    menuMember(ID_profil_par, "std_V2H5", kReadOnly),
};

constexpr MenuRecord kMenu_Tab_m_QN_v2 = {
    .id = ID_Tab_m_QN_v2,
    .name = "Tab_m_QN_v2",
    .access = DD_ACCESS_OFFLINE,
    .label = "V2   Linearization  "
             "|de|V2   Linearisierung",
    .entries = menuEntries(kItems_Tab_m_QN_v2),
};

// The V3 head is a single entry, the unit, so index n holds V3H(n-1); for example, V3H3 is at
// index 4. Apart from the head, only V3H3 carries kReadOnly on this offline list.
constexpr MenuEntry kItems_Tab_s_QN_v3_offline[] = {
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H0"),
    menuItem(ID_trans1_dry_calibration_unit_V3H1),
    menuItem(ID_trans1_density_factor_V3H2),
    menuMember(ID_profil_par, "std_V3H3", kReadOnly),
    menuMember(ID_profil_par, "std_V3H4"),
    menuMember(ID_profil_par, "std_V3H5"),
    menuMember(ID_profil_par, "std_V3H6"),
    menuMember(ID_profil_par, "std_V3H7"),
};

// ACCESS_AFTER_ITEMS makes run call putAccess only after addEntries has filled the item list, not
// after the label as in the V0 tabs.
constexpr MenuRecord kMenu_Tab_s_QN_v3_offline = {
    .id = ID_Tab_s_QN_v3_offline,
    .name = "Tab_s_QN_v3_offline",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "V3   Extended Calibration  "
             "|de|V3   Erweiterter Abgleich",
    .entries = menuEntries(kItems_Tab_s_QN_v3_offline),
};

// Online V3 list: the same order as offline, but no entry is marked kReadOnly, so V3H3 is writable
// here.
constexpr MenuEntry kItems_Tab_s_QN_v3[] = {
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H0"),
    menuItem(ID_trans1_dry_calibration_unit_V3H1),
    menuItem(ID_trans1_density_factor_V3H2),
    menuMember(ID_profil_par, "std_V3H3"),
    menuMember(ID_profil_par, "std_V3H4"),
    menuMember(ID_profil_par, "std_V3H5"),
    menuMember(ID_profil_par, "std_V3H6"),
    menuMember(ID_profil_par, "std_V3H7"),
};

constexpr MenuRecord kMenu_Tab_s_QN_v3 = {
    .id = ID_Tab_s_QN_v3,
    .name = "Tab_s_QN_v3",
    .access = DD_ACCESS_OFFLINE,
    .label = "V3   Extended Calibration  "
             "|de|V3   Erweiterter Abgleich",
    .entries = menuEntries(kItems_Tab_s_QN_v3),
};

// Maintenance V3 has no hidden head, so index n is V3Hn. Every position is read-only except V3H6
// at index 6, which is the placeholder variable std_V3H6.
constexpr MenuEntry kItems_Tab_m_QN_v3[] = {
    menuMember(ID_profil_par, "std_V3H0", kReadOnly),
    menuItem(ID_trans1_dry_calibration_unit_V3H1, kReadOnly),
    menuItem(ID_trans1_density_factor_V3H2, kReadOnly),
    menuMember(ID_profil_par, "std_V3H3", kReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kReadOnly),
    menuMember(ID_profil_par, "std_V3H5", kReadOnly),
    menuItem(ID_std_V3H6),
    menuMember(ID_profil_par, "std_V3H7", kReadOnly),
};

constexpr MenuRecord kMenu_Tab_m_QN_v3 = {
    .id = ID_Tab_m_QN_v3,
    .name = "Tab_m_QN_v3",
    .access = DD_ACCESS_OFFLINE,
    .label = "V3   Extended Calibration  "
             "|de|V3   Erweiterter Abgleich",
    .entries = menuEntries(kItems_Tab_m_QN_v3),
};

// Offline standard view, with one tab per group in the order V0, V2, V3, V6, V7, V9, VA. Each
// entry is a menu ID added as an item through m_definitions. The V6 to VA tabs are defined in
// MatrixTabsV6V7V9VA.cpp.
constexpr MenuEntry kItems_Tab_s_QN_Std_Matrix_offline[] = {
    menuItem(ID_Tab_s_QN_v0_offline),
    menuItem(ID_Tab_s_QN_v2_offline),
    menuItem(ID_Tab_s_QN_v3_offline),
    menuItem(ID_Tab_s_QN_v6_offline),
    menuItem(ID_Tab_s_QN_v7_offline),
    menuItem(ID_Tab_s_QN_v9_offline),
    menuItem(ID_Tab_s_QN_vA_offline),
};

constexpr MenuRecord kMenu_Tab_s_QN_Std_Matrix_offline = {
    .id = ID_Tab_s_QN_Std_Matrix_offline,
    .name = "Tab_s_QN_Std_Matrix_offline",
    .access = DD_ACCESS_OFFLINE,
    .label = "Standard View (manufacturer specific table)  "
             "|de|Standard Ansicht (herstellerspezifische Tabelle)",
    .entries = menuEntries(kItems_Tab_s_QN_Std_Matrix_offline),
};

// Online standard view: the unsuffixed tabs, except for V2, which uses its _online tab.
constexpr MenuEntry kItems_Tab_s_QN_Std_Matrix_online[] = {
    menuItem(ID_Tab_s_QN_v0),
    menuItem(ID_Tab_s_QN_v2_online),
    menuItem(ID_Tab_s_QN_v3),
    menuItem(ID_Tab_s_QN_v6),
    menuItem(ID_Tab_s_QN_v7),
    menuItem(ID_Tab_s_QN_v9),
    menuItem(ID_Tab_s_QN_vA),
};

constexpr MenuRecord kMenu_Tab_s_QN_Std_Matrix_online = {
    .id = ID_Tab_s_QN_Std_Matrix_online,
    .name = "Tab_s_QN_Std_Matrix_online",
    .access = DD_ACCESS_OFFLINE,
    .label = "Standard View (manufacturer specific table)  "
             "|de|Standard Ansicht (herstellerspezifische Tabelle)",
    .entries = menuEntries(kItems_Tab_s_QN_Std_Matrix_online),
};

// Maintenance view, made of the m tabs. V7 has no m tab, so it uses Tab_s_QN_v7, where every V7
// position is writable.
constexpr MenuEntry kItems_Tab_m_QN_Std_Matrix[] = {
    menuItem(ID_Tab_m_QN_v0),
    menuItem(ID_Tab_m_QN_v2),
    menuItem(ID_Tab_m_QN_v3),
    menuItem(ID_Tab_m_QN_v6),
    menuItem(ID_Tab_s_QN_v7),
    menuItem(ID_Tab_m_QN_v9),
    menuItem(ID_Tab_m_QN_vA),
};

constexpr MenuRecord kMenu_Tab_m_QN_Std_Matrix = {
    .id = ID_Tab_m_QN_Std_Matrix,
    .name = "Tab_m_QN_Std_Matrix",
    .access = DD_ACCESS_OFFLINE,
    .label = "Standard View (manufacturer specific table)  "
             "|de|Standard Ansicht (herstellerspezifische Tabelle)",
    .entries = menuEntries(kItems_Tab_m_QN_Std_Matrix),
};

// Eleven table points, each as a level entry followed by its volume entry, then the read and write
// table entries. A new point needs both entries here and in the offline list, in the same order.
constexpr MenuEntry kItems_ZPLinearisationMenu[] = {
    menuItem(ID_lin_table_1_sem_level),
    menuItem(ID_lin_table_1_sem_volume),
    menuItem(ID_lin_table_2_sem_level),
    menuItem(ID_lin_table_2_sem_volume),
    menuItem(ID_lin_table_3_sem_level),
    menuItem(ID_lin_table_3_sem_volume),
    menuItem(ID_lin_table_4_sem_level),
    menuItem(ID_lin_table_4_sem_volume),
    menuItem(ID_lin_table_5_sem_level),
    menuItem(ID_lin_table_5_sem_volume),
    menuItem(ID_lin_table_6_sem_level),
    menuItem(ID_lin_table_6_sem_volume),
    menuItem(ID_lin_table_7_sem_level),
    menuItem(ID_lin_table_7_sem_volume),
    menuItem(ID_lin_table_8_sem_level),
    menuItem(ID_lin_table_8_sem_volume),
    menuItem(ID_lin_table_9_sem_level),
    menuItem(ID_lin_table_9_sem_volume),
    menuItem(ID_lin_table_10_sem_level),
    menuItem(ID_lin_table_10_sem_volume),
    menuItem(ID_lin_table_11_sem_level),
    menuItem(ID_lin_table_11_sem_volume),
    menuItem(ID_read_linearization_table),
    menuItem(ID_write_linearization_table),
};

// The online table writes access after its label.
constexpr MenuRecord kMenu_ZPLinearisationMenu = {
    .id = ID_ZPLinearisationMenu,
    .name = "ZPLinearisationMenu",
    .access = DD_ACCESS_ONLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Linearisation table"
             "|de|Linearisierungstabelle",
    .entries = menuEntries(kItems_ZPLinearisationMenu),
};

// The offline table has the same 22 level and volume entries, all kReadOnly, and no read or write
// entries.
constexpr MenuEntry kItems_ZPLinearisationMenuOffline[] = {
    menuItem(ID_lin_table_1_sem_level, kReadOnly),
    menuItem(ID_lin_table_1_sem_volume, kReadOnly),
    menuItem(ID_lin_table_2_sem_level, kReadOnly),
    menuItem(ID_lin_table_2_sem_volume, kReadOnly),
    menuItem(ID_lin_table_3_sem_level, kReadOnly),
    menuItem(ID_lin_table_3_sem_volume, kReadOnly),
    menuItem(ID_lin_table_4_sem_level, kReadOnly),
    menuItem(ID_lin_table_4_sem_volume, kReadOnly),
    menuItem(ID_lin_table_5_sem_level, kReadOnly),
    menuItem(ID_lin_table_5_sem_volume, kReadOnly),
    menuItem(ID_lin_table_6_sem_level, kReadOnly),
    menuItem(ID_lin_table_6_sem_volume, kReadOnly),
    menuItem(ID_lin_table_7_sem_level, kReadOnly),
    menuItem(ID_lin_table_7_sem_volume, kReadOnly),
    menuItem(ID_lin_table_8_sem_level, kReadOnly),
    menuItem(ID_lin_table_8_sem_volume, kReadOnly),
    menuItem(ID_lin_table_9_sem_level, kReadOnly),
    menuItem(ID_lin_table_9_sem_volume, kReadOnly),
    menuItem(ID_lin_table_10_sem_level, kReadOnly),
    menuItem(ID_lin_table_10_sem_volume, kReadOnly),
    menuItem(ID_lin_table_11_sem_level, kReadOnly),
    menuItem(ID_lin_table_11_sem_volume, kReadOnly),
};

constexpr MenuRecord kMenu_ZPLinearisationMenuOffline = {
    .id = ID_ZPLinearisationMenuOffline,
    .name = "ZPLinearisationMenuOffline",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_LABEL,
    .label = "Linearisation table"
             "|de|Linearisierungstabelle",
    .entries = menuEntries(kItems_ZPLinearisationMenuOffline),
};
