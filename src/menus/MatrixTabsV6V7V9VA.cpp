// Operating-matrix tabs V6, V7, V9, VA, built as those of V0, V2 and V3.
// Group V7 has no maintenance tab.
#include "menus/MenuRecords.h"
#include "variables/ObjectIds.h"

// Offline V6 tab with no hidden head. Position V6H3 is split into two members, std_V6H3_2 listed
// before std_V6H3_1, so from index 4 on the index no longer equals the position digit; for
// example, std_V6H6 sits at index 7.
constexpr MenuEntry kItems_Tab_s_QN_v6_offline[] = {
    menuMember(ID_profil_par, "std_V6H0"),
    menuItem(ID_phys_pa_set_unit_to_bus_offline),
    menuMember(ID_profil_par, "std_V6H2"),
    menuMember(ID_profil_par, "std_V6H3_2"),
    menuMember(ID_profil_par, "std_V6H3_1"),
    menuItem(ID_phys_pa_select_second_cyc_val),
    menuItem(ID_phys_pa_select_v0h0),
    menuMember(ID_profil_par, "std_V6H6"),
    menuItem(ID_phys_pa_profile_rev),
};

// Access is written after the items, as in the other offline tabs of this file.
constexpr MenuRecord kMenu_Tab_s_QN_v6_offline = {
    .id = ID_Tab_s_QN_v6_offline,
    .name = "Tab_s_QN_v6_offline",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "V6   Profibus Parameter  "
             "|de|V6   Profibusparameter",
    .entries = menuEntries(kItems_Tab_s_QN_v6_offline),
};

// The online V6 list differs from the offline one only at index 1, where the _online unit-to-bus
// variable replaces the _offline one. Keep the two lists in step.
constexpr MenuEntry kItems_Tab_s_QN_v6[] = {
    menuMember(ID_profil_par, "std_V6H0"),
    menuItem(ID_phys_pa_set_unit_to_bus_online),
    menuMember(ID_profil_par, "std_V6H2"),
    menuMember(ID_profil_par, "std_V6H3_2"),
    menuMember(ID_profil_par, "std_V6H3_1"),
    menuItem(ID_phys_pa_select_second_cyc_val),
    menuItem(ID_phys_pa_select_v0h0),
    menuMember(ID_profil_par, "std_V6H6"),
    menuItem(ID_phys_pa_profile_rev),
};

constexpr MenuRecord kMenu_Tab_s_QN_v6 = {
    .id = ID_Tab_s_QN_v6,
    .name = "Tab_s_QN_v6",
    .access = DD_ACCESS_OFFLINE,
    .label = "V6   Profibus Parameter  "
             "|de|V6   Profibusparameter",
    .entries = menuEntries(kItems_Tab_s_QN_v6),
};

// Maintenance V6: placeholder variables stand for V6H1, V6H2 and V6H6, and a single std_V6H3
// placeholder replaces the two V6H3 members, which gives eight entries instead of nine. The two
// select variables are read-only, while profile_rev carries no qualification.
constexpr MenuEntry kItems_Tab_m_QN_v6[] = {
    menuMember(ID_profil_par, "std_V6H0", kReadOnly),
    menuItem(ID_std_V6H1),
    menuItem(ID_std_V6H2),
    menuItem(ID_std_V6H3),
    menuItem(ID_phys_pa_select_second_cyc_val, kReadOnly),
    menuItem(ID_phys_pa_select_v0h0, kReadOnly),
    menuItem(ID_std_V6H6),
    menuItem(ID_phys_pa_profile_rev),
};

constexpr MenuRecord kMenu_Tab_m_QN_v6 = {
    .id = ID_Tab_m_QN_v6,
    .name = "Tab_m_QN_v6",
    .access = DD_ACCESS_OFFLINE,
    .label = "V6   Profibus Parameter  "
             "|de|V6   Profibusparameter",
    .entries = menuEntries(kItems_Tab_m_QN_v6),
};

// Offline V7 tab with no head, so index n is V7Hn. V7H2 and V7H4 are read-only.
constexpr MenuEntry kItems_Tab_s_QN_v7_offline[] = {
    menuMember(ID_profil_par, "std_V7H0"),
    menuMember(ID_profil_par, "std_V7H1"),
    menuMember(ID_profil_par, "std_V7H2", kReadOnly),
    menuMember(ID_profil_par, "std_V7H3"),
    menuMember(ID_profil_par, "std_V7H4", kReadOnly),
};

constexpr MenuRecord kMenu_Tab_s_QN_v7_offline = {
    .id = ID_Tab_s_QN_v7_offline,
    .name = "Tab_s_QN_v7_offline",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "V7   Transmitter Info  "
             "|de|V7   Transmitter Info",
    .entries = menuEntries(kItems_Tab_s_QN_v7_offline),
};

// Online V7: no entry is read-only. The maintenance view also uses this tab.
constexpr MenuEntry kItems_Tab_s_QN_v7[] = {
    menuMember(ID_profil_par, "std_V7H0"),
    menuMember(ID_profil_par, "std_V7H1"),
    menuMember(ID_profil_par, "std_V7H2"),
    menuMember(ID_profil_par, "std_V7H3"),
    menuMember(ID_profil_par, "std_V7H4"),
};

constexpr MenuRecord kMenu_Tab_s_QN_v7 = {
    .id = ID_Tab_s_QN_v7,
    .name = "Tab_s_QN_v7",
    .access = DD_ACCESS_OFFLINE,
    .label = "V7   Transmitter Info  "
             "|de|V7   Transmitter Info",
    .entries = menuEntries(kItems_Tab_s_QN_v7),
};

// The V9 head holds five hidden entries, the unit and four profil_par members. Offline, the last
// error code and V9H5, V9H6, V9H7 and V9H9 are read-only. There is no V9H8 entry, so V9H9 follows
// V9H7.
constexpr MenuEntry kItems_Tab_s_QN_v9_offline[] = {
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kHiddenReadOnly),
    menuItem(ID_phys_matrix_error_code),
    menuItem(ID_phys_matrix_last_error_code, kReadOnly),
    menuItem(ID_phys_matrix_device_software_nr),
    menuItem(ID_phys_bus_address),
    menuMember(ID_profil_par, "std_V9H5", kReadOnly),
    menuMember(ID_profil_par, "std_V9H6", kReadOnly),
    menuMember(ID_profil_par, "std_V9H7", kReadOnly),
    menuMember(ID_profil_par, "std_V9H9", kReadOnly),
};

constexpr MenuRecord kMenu_Tab_s_QN_v9_offline = {
    .id = ID_Tab_s_QN_v9_offline,
    .name = "Tab_s_QN_v9_offline",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "V9   Service / Simulation  "
             "|de|V9   Service / Simulation",
    .entries = menuEntries(kItems_Tab_s_QN_v9_offline),
};

// Online V9: nothing beyond the hidden head is read-only.
constexpr MenuEntry kItems_Tab_s_QN_v9[] = {
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kHiddenReadOnly),
    menuItem(ID_phys_matrix_error_code),
    menuItem(ID_phys_matrix_last_error_code),
    menuItem(ID_phys_matrix_device_software_nr),
    menuItem(ID_phys_bus_address),
    menuMember(ID_profil_par, "std_V9H5"),
    menuMember(ID_profil_par, "std_V9H6"),
    menuMember(ID_profil_par, "std_V9H7"),
    menuMember(ID_profil_par, "std_V9H9"),
};

constexpr MenuRecord kMenu_Tab_s_QN_v9 = {
    .id = ID_Tab_s_QN_v9,
    .name = "Tab_s_QN_v9",
    .access = DD_ACCESS_OFFLINE,
    .label = "V9   Service / Simulation  "
             "|de|V9   Service / Simulation",
    .entries = menuEntries(kItems_Tab_s_QN_v9),
};

// Maintenance V9 keeps only the V3H1 and V3H4 members of the head. V9H5 to V9H9 are placeholder
// variables, and the last error code remains read-only.
constexpr MenuEntry kItems_Tab_m_QN_v9[] = {
    menuMember(ID_profil_par, "std_V3H1", kHiddenReadOnly),
    menuMember(ID_profil_par, "std_V3H4", kHiddenReadOnly),
    menuItem(ID_phys_matrix_error_code),
    menuItem(ID_phys_matrix_last_error_code, kReadOnly),
    menuItem(ID_phys_matrix_device_software_nr),
    menuItem(ID_phys_bus_address),
    menuItem(ID_std_V9H5),
    menuItem(ID_std_V9H6),
    menuItem(ID_std_V9H7),
    menuItem(ID_std_V9H9),
};

constexpr MenuRecord kMenu_Tab_m_QN_v9 = {
    .id = ID_Tab_m_QN_v9,
    .name = "Tab_m_QN_v9",
    .access = DD_ACCESS_OFFLINE,
    .label = "V9   Service / Simulation  "
             "|de|V9   Service / Simulation",
    .entries = menuEntries(kItems_Tab_m_QN_v9),
};

// VA has a two-entry head of calibration type and unit, and there is no VAH1 entry. VAH2 and VAH3
// are visible and writable here, while the V0, V2 and V9 s tabs carry them only in their hidden
// heads.
constexpr MenuEntry kItems_Tab_s_QN_vA_offline[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuItem(ID_trans1_primary_value_unit, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH0"),
    menuMember(ID_profil_par, "std_VAH2"),
    menuMember(ID_profil_par, "std_VAH3"),
    menuItem(ID_trans1_full_density_VAH4),
    menuMember(ID_profil_par, "std_VAH5"),
    menuItem(ID_trans1_empty_pressure_VAH6),
    menuItem(ID_trans1_empty_density_VAH7),
    menuItem(ID_trans1_full_pressure_VAH8),
};

constexpr MenuRecord kMenu_Tab_s_QN_vA_offline = {
    .id = ID_Tab_s_QN_vA_offline,
    .name = "Tab_s_QN_vA_offline",
    .access = DD_ACCESS_OFFLINE,
    .accessPosition = ACCESS_AFTER_ITEMS,
    .label = "VA   Communication  "
             "|de|VA   Kommunikation",
    .entries = menuEntries(kItems_Tab_s_QN_vA_offline),
};

// This record takes its entries from kItems_Tab_s_QN_vA_offline. The two VA s tabs therefore show
// one list with the same qualifications, and a change to that array affects both.
constexpr MenuRecord kMenu_Tab_s_QN_vA = {
    .id = ID_Tab_s_QN_vA,
    .name = "Tab_s_QN_vA",
    .access = DD_ACCESS_OFFLINE,
    .label = "VA   Communication  "
             "|de|VA   Kommunikation",
    .entries = menuEntries(kItems_Tab_s_QN_vA_offline),
};

// Maintenance VA: VAH0, VAH2 and VAH3 are read-only, and VAH4 to VAH8 stay writable. The hidden
// head holds only the calibration type.
constexpr MenuEntry kItems_Tab_m_QN_vA[] = {
    menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
    menuMember(ID_profil_par, "std_VAH0", kReadOnly),
    menuMember(ID_profil_par, "std_VAH2", kReadOnly),
    menuMember(ID_profil_par, "std_VAH3", kReadOnly),
    menuItem(ID_trans1_full_density_VAH4),
    menuMember(ID_profil_par, "std_VAH5"),
    menuItem(ID_trans1_empty_pressure_VAH6),
    menuItem(ID_trans1_empty_density_VAH7),
    menuItem(ID_trans1_full_pressure_VAH8),
};

constexpr MenuRecord kMenu_Tab_m_QN_vA = {
    .id = ID_Tab_m_QN_vA,
    .name = "Tab_m_QN_vA",
    .access = DD_ACCESS_OFFLINE,
    .label = "VA   Communication  "
             "|de|VA   Kommunikation",
    .entries = menuEntries(kItems_Tab_m_QN_vA),
};
