// The transducer block's parameters that stand for positions of the
// device's local operating matrix (row V, column H).  The input level and
// volume may be written only while the linearisation type admits them, the
// simulation value only while a simulation runs, and a simulation of level
// or volume is offered only when the device does not measure pressure.
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

namespace {

// A matrix value: a float with its constant format.
constexpr DDVariableRecord matrixValue(const char* label, DDValue defaultValue,
                                       DDHandling handling = DDHandling::NONE) {
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = DD_MASK_CONTAINED,
        .handling = handling,
        .label = label,
        .help = "",
        .defaultValue = defaultValue,
    };
}

// An input of the linearisation table in per cent, writable while the
// linearisation type admits it.
constexpr DDVariableRecord tableInput(const char* label, const DDCondition* writableWhen) {
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = DD_MASK_CONTAINED,
        .handling = DDHandling::CHOSEN,
        .writableWhen = writableWhen,
        .label = label,
        .help = "",
        .defaultValue = ddDouble(0.0),
        .unit = "%",
    };
}

constexpr DDEnumEntry kFailSafeChoices[] = {
    {0, "Min  "
        "|de|Min"},
    {1, "Max  "
        "|de|Max"},
    {2, "Hold  "
        "|de|Halten"},
};

constexpr DDEnumEntry kSimulationModes[] = {
    {0, "Off  "
        "|de|Aus"},
    {1, "Pressure  "
        "|de|Druck"},
    {2, "Level  "
        "|de|Füllstand"},
    {3, "Volume  "
        "|de|Volumen"},
};

// Level and volume are simulated only while the calibration type is not
// pressure (3); the test is made after the first two modes.
constexpr DDCondition kNotPressureCalibration[] = {{{{{ddNe(ID_trans1_calibration_type, 3)}, 1}}, 1, false}};
constexpr DDValueRun kSimulationModeRuns[] = {
    {kSimulationModes, 2},
    {kSimulationModes + 2, 2, 1},
};

// Writable input level: a table entered by hand (240).  Writable input
// volume: by hand, semi-automatic (241) or a lying cylinder (20).
constexpr DDCondition kManualTable = {{{{ddEq(ID_trans1_lin_type, 240)}, 1}}, 1, false};
constexpr DDCondition kVolumeInput = {
    {{{ddEq(ID_trans1_lin_type, 240), ddEq(ID_trans1_lin_type, 241), ddEq(ID_trans1_lin_type, 20)}, 3}}, 1, false};
constexpr DDCondition kSimulating = {{{{ddNe(ID_trans1_simulation_mode_V9H6, 0)}, 1}}, 1, false};

constexpr char kSimulationModeLabel[] = "V9H6   Simulation  "
                                        "|de|V9H6   Simulation";
constexpr char kSimulationValueLabel[] = "V9H7   Simulation Value  "
                                         "|de|V9H7   Simulationswert";

}  // namespace

constexpr DDVariableRecord kVariable_trans1_emtpy_calibration_V0H1 =
    matrixValue("V0H1   Empty Calibration  "
                "|de|V0H1   Abgleich leer", ddDouble(0.0));

constexpr DDVariableRecord kVariable_trans1_full_calibration_V0H2 =
    matrixValue("V0H2   Full Calibration  "
                "|de|V0H2   Abgleich voll", ddDouble(100.0));

// Digits after the decimal point of the measured values' display.
constexpr DDVariableRecord kVariable_trans1_display_format_V0H3 = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .label = "V0H3   Decimal Point  "
             "|de|V0H3   Dezimalpunkt",
    .help = "",
    .defaultValue = ddInt(1),
    .maximum = ddInt(3),
};

constexpr DDVariableRecord kVariable_trans1_damping_V0H4 = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
    .order = DD_ORDER_RANGE_BEFORE_DEFAULT,
    .label = "V0H4   Output Damping  "
             "|de|V0H4   Integrationszeit",
    .help = "",
    .defaultValue = ddInt(1),
    .minimum = ddInt(0),
    .maximum = ddInt(99),
    .unit = "s",
};

constexpr DDVariableRecord kVariable_trans1_fail_safe_V0H7 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .label = "V0H7   Safety Alarm  "
             "|de|V0H7   Ausgang bei Störung",
    .help = "",
    .maxIndex = 0,
    .defaultValue = ddInt(1),
    .entries = kFailSafeChoices,
    .entryCount = ddCount(kFailSafeChoices),
};

constexpr DDVariableRecord kVariable_trans1_lin_tab_level_V2H2 =
    tableInput("V2H2   Input Level  "
               "|de|V2H2   Eingabe Füllstand", &kManualTable);

constexpr DDVariableRecord kVariable_trans1_lin_tab_volume_V2H3 =
    tableInput("V2H3   Input Volume  "
               "|de|V2H3   Eingabe Volumen", &kVolumeInput);

constexpr DDVariableRecord kVariable_trans1_density_factor_V3H2 = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
    .order = DD_ORDER_RANGE_BEFORE_DEFAULT,
    .label = "V3H2   Density Factor  "
             "|de|V3H2   Dichtefaktor",
    .help = "",
    .defaultValue = ddDouble(1.0),
    .minimum = ddDouble(0.1),
    .maximum = ddDouble(10.0),
};

constexpr DDVariableRecord kVariable_trans1_zero_offset_V3H3 =
    matrixValue("V3H3   Zero Offset Value  "
                "|de|V3H3   Nullpunktverschiebung", ddDouble(0.0));

constexpr DDVariableRecord kVariable_trans1_simulation_mode_V9H6 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .label = kSimulationModeLabel,
    .help = kSimulationModeLabel,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .runs = kSimulationModeRuns,
    .runCount = ddCount(kSimulationModeRuns),
    .valueTests = kNotPressureCalibration,
};

constexpr DDVariableRecord kVariable_trans1_simulation_value_V9H7 = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::CHOSEN,
    .writableWhen = &kSimulating,
    .label = kSimulationValueLabel,
    .help = kSimulationValueLabel,
    .defaultValue = ddDouble(0.0),
};

// Service data, read only.
constexpr DDVariableRecord kVariable_trans1_full_density_VAH4 =
    matrixValue("VAH4   Service Data  "
                "|de|VAH4   Service Daten", ddDouble(1.0), DDHandling::READ);
constexpr DDVariableRecord kVariable_trans1_empty_pressure_VAH6 =
    matrixValue("VAH6   Service Data  "
                "|de|VAH6   Service Daten", ddDouble(0.0), DDHandling::READ);
constexpr DDVariableRecord kVariable_trans1_empty_density_VAH7 =
    matrixValue("VAH7   Service Data  "
                "|de|VAH7   Service Daten", ddDouble(1.0), DDHandling::READ);
constexpr DDVariableRecord kVariable_trans1_full_pressure_VAH8 =
    matrixValue("VAH8   Service Data  "
                "|de|VAH8   Service Daten", ddDouble(400.0), DDHandling::READ);
