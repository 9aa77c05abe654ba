// The device description's device-wide variables: the local linearisation
// table, the operating-matrix placeholders and the local auxiliary
// variables.
#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

// Points of the local linearisation table: writable only while the
// transducer block's linearisation type is "Manual" (240).
constexpr DDCondition kManualLinearisation = {{{{ddEq(ID_trans1_lin_type, 240)}, 1}}, 1, false};

// A point's level or volume: the points differ only in their labels.
constexpr DDVariableRecord linearisationPoint(const char* label) {
    // Every level and volume point of the table comes from this one builder, so all 22 share one
    // type, class, order and default of 0.0, and all point at the same kManualLinearisation
    // condition through writableWhen with CHOSEN handling; a change here alters every point at
    // once.
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = DD_MASK_LOCAL,
        .handling = DDHandling::CHOSEN,
        .writableWhen = &kManualLinearisation,
        .order = DD_ORDER_HANDLING_AFTER_CLASS,
        .label = label,
        .defaultValue = ddDouble(0.0),
    };
}

// The eleven level points, labelled "Input x" and numbered 01 to 11 with two digits. The adjacent
// literals join into one label, with the English text first and the German after the "|de|"
// marker.
constexpr DDVariableRecord kVariable_lin_table_1_sem_level = linearisationPoint("01 Input x" "|de|01 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_2_sem_level = linearisationPoint("02 Input x" "|de|02 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_3_sem_level = linearisationPoint("03 Input x" "|de|03 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_4_sem_level = linearisationPoint("04 Input x" "|de|04 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_5_sem_level = linearisationPoint("05 Input x" "|de|05 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_6_sem_level = linearisationPoint("06 Input x" "|de|06 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_7_sem_level = linearisationPoint("07 Input x" "|de|07 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_8_sem_level = linearisationPoint("08 Input x" "|de|08 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_9_sem_level = linearisationPoint("09 Input x" "|de|09 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_10_sem_level = linearisationPoint("10 Input x" "|de|10 Eingabe x");
constexpr DDVariableRecord kVariable_lin_table_11_sem_level = linearisationPoint("11 Input x" "|de|11 Eingabe x");
// The eleven volume points, labelled "Input y". Volume point n and level point n carry the same
// number and together make point n of the table.
constexpr DDVariableRecord kVariable_lin_table_1_sem_volume = linearisationPoint("01 Input y" "|de|01 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_2_sem_volume = linearisationPoint("02 Input y" "|de|02 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_3_sem_volume = linearisationPoint("03 Input y" "|de|03 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_4_sem_volume = linearisationPoint("04 Input y" "|de|04 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_5_sem_volume = linearisationPoint("05 Input y" "|de|05 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_6_sem_volume = linearisationPoint("06 Input y" "|de|06 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_7_sem_volume = linearisationPoint("07 Input y" "|de|07 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_8_sem_volume = linearisationPoint("08 Input y" "|de|08 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_9_sem_volume = linearisationPoint("09 Input y" "|de|09 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_10_sem_volume = linearisationPoint("10 Input y" "|de|10 Eingabe y");
constexpr DDVariableRecord kVariable_lin_table_11_sem_volume = linearisationPoint("11 Input y" "|de|11 Eingabe y");

// Placeholders of operating-matrix positions whose function another menu
// holds: one enumerator 0 that names that menu.
constexpr DDEnumEntry kSeeDisplay[] = {
    {0, "see Menu View: Display  "
        "|de|s. Menü Ansicht: Meßwertanzeige"},
};

// One enumerator 0, shared by V0H1, V0H2 and V6H1, so editing this text changes all three
// placeholders.
constexpr DDEnumEntry kSeeCalibration[] = {
    {0, "see Menu Device: Calibrating Procedures  "
        "|de|s. Menü Gerät: Abgleichprozeduren"},
};

// Shared by V2H1, V2H2 and V2H3.
constexpr DDEnumEntry kSeeLinearisation[] = {
    {0, "see Menu Device: Linearization  "
        "|de|s. Menü Gerät: Linearisierung"},
};

// Shared by the two maximum placeholders, V7H2 and V7H4.
constexpr DDEnumEntry kSeePointers[] = {
    {0, "see Menu View: Min/Max Pointer  "
        "|de|s. Menü Ansicht: Schleppzeiger"},
};

// Used only by V9H5.
constexpr DDEnumEntry kSeeReset[] = {
    {0, "see Menu Device: Reset  "
        "|de|s. Menü Gerät: Rücksetzen"},
};

// Shared by V9H6 and V9H7.
constexpr DDEnumEntry kSeeSimulation[] = {
    {0, "see Menu Device: Simulation  "
        "|de|s. Menü Gerät: Simulation"},
};

// Used only by V9H9.
constexpr DDEnumEntry kSeeWriteLocking[] = {
    {0, "see Menu Device: Write Locking  "
        "|de|s. Menü Gerät: Schreibverriegelung"},
};

// A read-only local placeholder. Its maxIndex and default are both 0, the value of the single
// kSeeDisplay enumerator, so the one value it can show is the menu text. kSeeDisplay also serves
// V0H8, V0H9, V3H6, V6H2, V6H3, V6H6 and V7H3, eight placeholders in all.
constexpr DDVariableRecord kVariable_std_V0H0 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V0H0   Measured value  "
             "|de|V0H0   Meßwert",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// Same shape as V0H0, but pointing at the calibration menu; V0H2 and V6H1 point at the same
// enumerator array.
constexpr DDVariableRecord kVariable_std_V0H1 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V0H1   Empty Calibration  "
             "|de|V0H1   Abgleich leer",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeCalibration,
    .entryCount = ddCount(kSeeCalibration),
};

// Differs from V0H1 only in its label.
constexpr DDVariableRecord kVariable_std_V0H2 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V0H2   Full Calibration  "
             "|de|V0H2   Abgleich voll",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeCalibration,
    .entryCount = ddCount(kSeeCalibration),
};

// A display placeholder, the same as V0H0 apart from its label.
constexpr DDVariableRecord kVariable_std_V0H8 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V0H8   Corrected pressure  "
             "|de|V0H8   Lagekorrigierter Druck",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// A display placeholder; its German text writes "Messwert Fuellstand" without umlauts, unlike most
// labels here.
constexpr DDVariableRecord kVariable_std_V0H9 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V0H9   Measured level  "
             "|de|V0H9   Messwert Fuellstand",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// The first of three linearisation placeholders; V2H2 and V2H3 follow with the same enumerator
// array and differ only in their labels.
constexpr DDVariableRecord kVariable_std_V2H1 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V2H1   Line No.  "
             "|de|V2H1   Zeilen-Nr.",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeLinearisation,
    .entryCount = ddCount(kSeeLinearisation),
};

// Names the level input that the lin_table_n_sem_level points above hold.
constexpr DDVariableRecord kVariable_std_V2H2 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V2H2   Input Level  "
             "|de|V2H2   Eingabe Füllstand",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeLinearisation,
    .entryCount = ddCount(kSeeLinearisation),
};

// Names the volume input that the lin_table_n_sem_volume points above hold.
constexpr DDVariableRecord kVariable_std_V2H3 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V2H3   Input Volume  "
             "|de|V2H3   Eingabe Volumen",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeLinearisation,
    .entryCount = ddCount(kSeeLinearisation),
};

// A display placeholder with its own label only.
constexpr DDVariableRecord kVariable_std_V3H6 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V3H6   Sensor pressure  "
             "|de|V3H6   Sensor Druck (P)",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// Sends the user to the calibration menu rather than the display menu, even though its label
// speaks of a unit.
constexpr DDVariableRecord kVariable_std_V6H1 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V6H1   Set Unit to Bus  "
             "|de|V6H1   Setze Einheit",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeCalibration,
    .entryCount = ddCount(kSeeCalibration),
};

// The first of three display placeholders in row V6 (H2, H3, H6).
constexpr DDVariableRecord kVariable_std_V6H2 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V6H2   Output Value  "
             "|de|V6H2   Ausgangswert",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// Shares kSeeDisplay with V6H2 and V6H6.
constexpr DDVariableRecord kVariable_std_V6H3 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V6H3   Output Status  "
             "|de|V6H3   Ausgangsstatus",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// The English label says "Display Value" while the German label says "Eingelesener Wert"; only the
// label strings differ from the other display placeholders.
constexpr DDVariableRecord kVariable_std_V6H6 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V6H6   Display Value  "
             "|de|V6H6   Eingelesener Wert",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// Unlike most placeholders it carries a help, kMaxSensorValueHelp, which per DeviceTexts the
// transducer block's maximum sensor value shares, so a change to that text shows in both places.
constexpr DDVariableRecord kVariable_std_V7H2 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V7H2   Max. pressure  "
             "|de|V7H2   Max. Druck",
    .help = kMaxSensorValueHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeePointers,
    .entryCount = ddCount(kSeePointers),
};

// A display placeholder with no help, unlike its neighbours V7H2 and V7H4.
constexpr DDVariableRecord kVariable_std_V7H3 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V7H3   Temperatur  "
             "|de|V7H3   Temperatur",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeDisplay,
    .entryCount = ddCount(kSeeDisplay),
};

// Carries kMaxTemperatureHelp, which it shares with the transducer block's maximum temperature
// variable.
constexpr DDVariableRecord kVariable_std_V7H4 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V7H4   Max. Temperatur  "
             "|de|V7H4   Max. Temperatur",
    .help = kMaxTemperatureHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeePointers,
    .entryCount = ddCount(kSeePointers),
};

// The only user of kSeeReset.
constexpr DDVariableRecord kVariable_std_V9H5 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V9H5   Reset Device  "
             "|de|V9H5   Gerät rücksetzen",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeReset,
    .entryCount = ddCount(kSeeReset),
};

// Shares kSeeSimulation with V9H7.
constexpr DDVariableRecord kVariable_std_V9H6 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V9H6   Simulation  "
             "|de|V9H6   Simulation",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeSimulation,
    .entryCount = ddCount(kSeeSimulation),
};

// Differs from V9H6 only in its label.
constexpr DDVariableRecord kVariable_std_V9H7 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V9H7   Simulation Value  "
             "|de|V9H7   Simulationswert",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeSimulation,
    .entryCount = ddCount(kSeeSimulation),
};

// Takes its help from kWriteLockingHelp, the same text that the BACKUP and DIAGNOSTIC write-lock
// copies below use.
constexpr DDVariableRecord kVariable_std_V9H9 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = "V9H9   Security Locking  "
             "|de|V9H9   Verriegelung",
    .help = kWriteLockingHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSeeWriteLocking,
    .entryCount = ddCount(kSeeWriteLocking),
};

// One enumerator 0 whose text is a single space.
constexpr DDEnumEntry kNoUnit[] = {
    {0, " "},
};

// A local enumerated variable with the single kNoUnit value as both maxIndex and default. Unlike
// the placeholders above, it sets no handling field.
constexpr DDVariableRecord kVariable_VAR_NO_UNIT = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .label = "no unit",
    .help = "dummy variable",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kNoUnit,
    .entryCount = ddCount(kNoUnit),
};

// Fixed units of the dry calibration: each read sets the value to the one
// enumerator.
constexpr DDEnumEntry kPerCentUnits[] = {
    {1342, "%",
           "Percent  "
           "|de|Prozent  "
           "|fr|Pourcent  "
           "|it|Percento  "
           "|es|Por ciento"},
};

// The method run by the per-cent unit's post-read list; per the comment above, it sets the value
// to the one enumerator.
constexpr DDAction kPerCentUnitRead[] = {{ID_meth_local_dry_calibration_per_cent_unit}};
// Runs the action after every read (DD_POST_READ), not after writes.
constexpr DDActionList kPerCentUnitActions[] = {{DD_POST_READ, kPerCentUnitRead, ddCount(kPerCentUnitRead)}};

// Its class is CONTAINED, not LOCAL. The default 1342 equals the sole enumerator, so the value
// matches the list before any read happens. Size 2 is needed because 1342 does not fit in one byte
// (its maximum is 255).
constexpr DDVariableRecord kVariable_local_dry_calibration_per_cent_unit = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .label = "local_dry_calibration_per_cent_unit",
    .maxIndex = 0,
    .defaultValue = ddInt(1342),
    .entries = kPerCentUnits,
    .entryCount = ddCount(kPerCentUnits),
    .actions = kPerCentUnitActions,
    .actionListCount = ddCount(kPerCentUnitActions),
};

// The single per-meter unit, 1010 "m", with its text sections after the symbol.
constexpr DDEnumEntry kPerMeterUnits[] = {
    {1010, "m",
           "Meter; SI  "
           "|fr|Mètre ; SI  "
           "|it|Metri; SI  "
           "|es|Metros; SI"},
};

// The method that the per-meter unit's post-read list calls.
constexpr DDAction kPerMeterRead[] = {{ID_meth_local_dry_calibration_per_meter}};
// Like kPerCentUnitActions, it fires only after a read.
constexpr DDActionList kPerMeterActions[] = {{DD_POST_READ, kPerMeterRead, ddCount(kPerMeterRead)}};

// Built the same way as the per-cent record: a two-byte enumerated value (1010 exceeds 255) whose
// default matches its only enumerator and whose reads trigger kPerMeterActions.
constexpr DDVariableRecord kVariable_local_dry_calibration_per_meter = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .label = "local_dry_calibration_per_meter",
    .maxIndex = 0,
    .defaultValue = ddInt(1010),
    .entries = kPerMeterUnits,
    .entryCount = ddCount(kPerMeterUnits),
    .actions = kPerMeterActions,
    .actionListCount = ddCount(kPerMeterActions),
};

// Abort flag of the download list.
constexpr DDVariableRecord kVariable_local_abort = {
    .type = DD_TYPE_INTEGER,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .order = DD_ORDER_CLASS_BEFORE_LABEL,
    .label = "ABORT",
    .defaultValue = ddInt(0),
};

// The write lock carried across an upload, and the device's write lock
// as last read.
constexpr DDVariableRecord kVariable_phys_write_locking_BACKUP = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ_WRITE,
    .label = kWriteLockingLabel,
    .help = kWriteLockingHelp,
    .defaultValue = ddInt(0),
};

// Identical to the BACKUP record except for its class, DIAGNOSTIC instead of LOCAL; both start at
// 0 and share the write-lock label and help.
constexpr DDVariableRecord kVariable_phys_write_locking_DIAGNOSTIC = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_DIAGNOSTIC,
    .handling = DDHandling::READ_WRITE,
    .label = kWriteLockingLabel,
    .help = kWriteLockingHelp,
    .defaultValue = ddInt(0),
};

// Online flag: 0 until the first read of a tag.
constexpr DDEnumEntry kOnlineStates[] = {
    {0, "offline"},
    {1, "online"},
};

// Has no label or help. It starts at 0 ("offline"). The tag records of the physical and the
// function block run a post-read action that, per their comment, marks the device online, which
// moves this flag to 1.
constexpr DDVariableRecord kVariable_is_online = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kOnlineStates,
    .entryCount = ddCount(kOnlineStates),
};
