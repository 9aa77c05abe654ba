// The transducer block's calibration and level scaling, and its unit
// enumerations.  The level offset takes its scaling factor and its unit
// from the current calibration type and the unit that belongs to it; its
// unit is the symbol of the level or dry-calibration unit in use.
#include <array>
#include <cstddef>

#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

namespace {

// ---------------------------------------------------------------------------
// Unit codes: the symbol as description, the long name as help.  Five codes
// (1010, 1012, 1018, 1019, 1342) are worded in two ways: the primary
// values' wording (Pv) and the level units' wording (Level).
// ---------------------------------------------------------------------------
constexpr DDEnumEntry kUnit1001 = {
    1001,
    "degC  "
    "|de|°C  "
    "|fr|°C  "
    "|it|°C  "
    "|es|°C",
    "Degrees Celsius  "
    "|de|Grad Celsius  "
    "|fr|Degrés Celcius  "
    "|it|Gradi Celsius  "
    "|es|Grados Celsius",
};
// Each text is one string built from adjacent literals: an untagged leading text, then a |de|,
// |fr|, |it| or |es| tag before each translation, with two spaces closing every part but the last.
// Here, as in kUnit1001, the symbol is translated as well as the help.
constexpr DDEnumEntry kUnit1002 = {
    1002,
    "degF  "
    "|de|°F  "
    "|fr|°F  "
    "|it|°F  "
    "|es|°F",
    "Degrees Fahrenheit  "
    "|de|Grad Fahrenheit  "
    "|fr|Degrés Fahrenheit  "
    "|it|Gradi Fahrenheit  "
    "|es|Grados centígrados",
};
// kUnit1010Pv and kUnit1010Level share code 1010 and symbol "m" and differ only in help wording;
// the Level form has no German help. kPrimaryValueUnits and kSecondaryValue1Units take the Pv
// form, while kLevelUnits and kDryCalibrationUnits take the Level form.
constexpr DDEnumEntry kUnit1010Pv = {
    1010,
    "m",
    "Meters  "
    "|de|Meter  "
    "|fr|Mètres  "
    "|it|Metri  "
    "|es|Metros",
};
constexpr DDEnumEntry kUnit1010Level = {
    1010,
    "m",
    "Meter; SI  "
    "|fr|Mètre ; SI  "
    "|it|Metri; SI  "
    "|es|Metros; SI",
};
// Both forms of 1012 carry the same code and symbol. A change to the code has to be made in both,
// and in kMetreFactors as well, because the level-offset factor and unit choices match on the
// code, not on the entry.
constexpr DDEnumEntry kUnit1012Pv = {
    1012,
    "cm",
    "Centimeters  "
    "|de|Zentimeter  "
    "|fr|Centimètres  "
    "|it|Centimetri  "
    "|es|Centímetros",
};
constexpr DDEnumEntry kUnit1012Level = {
    1012,
    "cm",
    "Centimeter  "
    "|de|Zentimeter  "
    "|fr|Centimètre  "
    "|it|Centimetri  "
    "|es|Centímentros",
};
// Millimetres have one form and appear only in kPrimaryValueUnits. kMetreFactors has no 1013 case,
// which holds only as long as kDryCalibrationUnits does not offer 1013.
constexpr DDEnumEntry kUnit1013 = {
    1013,
    "mm",
    "Millimeters  "
    "|de|Millimeter  "
    "|fr|Millimètres  "
    "|it|Millimetri  "
    "|es|Milímetros",
};
// The Pv form of feet is first in both primary value lists, ahead of metres. The Level form is
// fifth in kLevelUnits and third in kDryCalibrationUnits, where kMetreFactors gives it 3.28084 per
// metre.
constexpr DDEnumEntry kUnit1018Pv = {
    1018,
    "ft",
    "Feet  "
    "|de|Fuß  "
    "|fr|Pieds  "
    "|it|Piedi  "
    "|es|Pies",
};
constexpr DDEnumEntry kUnit1018Level = {
    1018,
    "ft",
    "feet  "
    "|de|Fuss  "
    "|fr|Pied  "
    "|it|Piedi (ft.)  "
    "|es|Pie",
};
// Unlike kUnit1019Level, whose symbol is a plain "inch", this symbol carries a German variant.
// Inches are therefore labelled differently in the primary value unit than in the level and
// dry-calibration units.
constexpr DDEnumEntry kUnit1019Pv = {
    1019,
    "inch  "
    "|de|Zoll",
    "Inches  "
    "|de|Inch  "
    "|fr|Pouces  "
    "|it|Pollici (in.)  "
    "|es|Pulgadas",
};
// Through kDryCalibrationUnitSymbols, this is the symbol the level offset shows when the
// dry-calibration unit is 1019, with a factor of 39.3701 per metre.
constexpr DDEnumEntry kUnit1019Level = {
    1019,
    "inch",
    "inch  "
    "|de|Zoll  "
    "|fr|Pouce  "
    "|it|Pollice (in.)  "
    "|es|Pulgadas",
};
// The volume units from here to kUnit1049, and the mass units after them, belong only to
// kLevelUnits. They can be chosen for the level unit and for VAH3, but never as a dry-calibration
// unit.
constexpr DDEnumEntry kUnit1034 = {
    1034,
    "m³",
    "Cubic meter  "
    "|de|Kubikmeter  "
    "|fr|Mètre cube  "
    "|it|Metro cubo  "
    "|es|Metros cúbicos",
};
constexpr DDEnumEntry kUnit1035 = {
    1035,
    "dm³",
    "Cubic decimeter  "
    "|de|Kubikdezimeter  "
    "|fr|Décimètre cube  "
    "|it|Decimetro cubo  "
    "|es|Decímetros cúbicos",
};
constexpr DDEnumEntry kUnit1036 = {
    1036,
    "cm³",
    "Cubic centimeter  "
    "|de|Kubikcentimeter  "
    "|fr|Centimètre cube  "
    "|it|Centimetro cubo  "
    "|es|Centímetros cúbicos",
};
// The litre symbol has French, Italian and Spanish tags but no German one, unlike most symbols
// here, which are a single untagged text.
constexpr DDEnumEntry kUnit1038 = {
    1038,
    "l  "
    "|fr|Litre  "
    "|it|Litro  "
    "|es|L",
    "Liters; 1 L = 10-³ m³  "
    "|de|Liter; 1 l = 10-³ m³  "
    "|fr|Litre ; 1 l = 10-³ m³  "
    "|it|Litri; 1 l = 10-³ m³  "
    "|es|Litros; 1 L = 10-³ m³",
};
constexpr DDEnumEntry kUnit1041 = {
    1041,
    "hl",
    "Hectoliter  "
    "|de|Hektoliter  "
    "|fr|Hectolitre  "
    "|it|Ettolitro  "
    "|es|Hectólitros",
};
constexpr DDEnumEntry kUnit1043 = {
    1043,
    "ft³",
    "Cubic feet  "
    "|de|Kubikfuss  "
    "|fr|Pied cube  "
    "|it|Piede cubo (ft.)  "
    "|es|Pies cúbicos",
};
constexpr DDEnumEntry kUnit1048 = {
    1048,
    "gallon",
    "US gallon  "
    "|de|US Gallone  "
    "|fr|Gallon US  "
    "|it|Gallone USA  "
    "|es|Galón US",
};
constexpr DDEnumEntry kUnit1049 = {
    1049,
    "ImpGal",
    "Imperial gallon  "
    "|fr|Gallon impérial  "
    "|it|Gallone imperiale  "
    "|es|Galón imperial",
};
constexpr DDEnumEntry kUnit1088 = {
    1088,
    "kg",
    "Kilogram; SI  "
    "|de|Kilogramm; SI  "
    "|fr|Kilogramme; SI  "
    "|it|Chilogrammo; SI  "
    "|es|Kilogramo; SI",
};
constexpr DDEnumEntry kUnit1092 = {
    1092,
    "t",
    "Metric ton; 1 t = 10³kg  "
    "|de|Metrische Tonne; 1 t = 1000 kg  "
    "|fr|Tonne métrique ; 1 t = 10³kg  "
    "|it|Tonnellate metriche; 1 t = 10³kg  "
    "|es|Tonelada métrica; 1 t = 10³kg ",
};
constexpr DDEnumEntry kUnit1094 = {
    1094,
    "lb",
    "Pound (mass)  "
    "|de|Pfund (lb)  "
    "|fr|Livre  "
    "|it|Libbra  "
    "|es|Libra (masa)",
};
constexpr DDEnumEntry kUnit1095 = {
    1095,
    "STon",
    "Short ton; 1 short ton = 2000 pounds  "
    "|de|Kurze Tonne; 1 Kurze Tonne = 2000 Pfund  "
    "|fr|Tonne courte ; 1 tonne courte = 2000 livres  "
    "|it|Tonnellate brevi; 1 tonnellata breve = 200 libbre  "
    "|es|Tonelada corta; 1 tonelada corta = 2000 libras",
};
// The pascal, megapascal, bar and millibar entries have a single untagged help text and appear
// only in kPressureUnits.
constexpr DDEnumEntry kUnit1130 = {
    1130,
    "Pa",
    "Pascal; 1 Pa = 1 N/m²",
};
constexpr DDEnumEntry kUnit1132 = {
    1132,
    "MPa",
    "Megapascal",
};
constexpr DDEnumEntry kUnit1136 = {
    1136,
    "hPa",
    "Hectopascal  "
    "|de|Hektopascal  "
    "|fr|Hectopascal  "
    "|it|Hectopascal  "
    "|es|Hectopascal",
};
constexpr DDEnumEntry kUnit1137 = {
    1137,
    "bar",
    "bar; 1 bar = 100 kPa",
};
constexpr DDEnumEntry kUnit1138 = {
    1138,
    "mbar",
    "Millibar; 1 mbar = 1 hPa",
};
constexpr DDEnumEntry kUnit1141 = {
    1141,
    "psi",
    "Pounds per square inch; unreferenced or differential pressure  "
    "|de|Pfund pro Quadratzoll; Absolut- oder Differenzdruck  "
    "|fr|Livres par pouce carré ; pression absolue ou différentielle  "
    "|it|Libbre per pollice quadrato;pressione assoluta o differenziale  "
    "|es|Libras por pulgada cuadrada; presión absoluta o presión diferencial0",
};
constexpr DDEnumEntry kUnit1144 = {
    1144,
    "g/cm²",
    "Gram per square centimeter  "
    "|de|Gramm pro Quadratzentimeter  "
    "|fr|Grammes par centimètre carré  "
    "|it|Grammo per centimetro quadrato  "
    "|es|Gramos por centimetro cuadrado",
};
constexpr DDEnumEntry kUnit1145 = {
    1145,
    "kg/cm²",
    "Kilogram per square centimeter  "
    "|de|Kilogramm pro Quadratzentimeter  "
    "|fr|Kilogrammes par centimètre carré  "
    "|it|Chilogrammo per centimetro quadrato  "
    "|es|Kilogramos por centimetro cuadrado",
};
constexpr DDEnumEntry kUnit1146 = {
    1146,
    "inH2O",
    "Inches of water  "
    "|de|Zoll Wassersäule  "
    "|fr|Pouces de colonne d'eau  "
    "|it|Pollici (in.)colonna d'acqua  "
    "|es|Pulgadas de agua",
};
constexpr DDEnumEntry kUnit1149 = {
    1149,
    "mmH2O",
    "Millimeters of water  "
    "|de|Millimeter Wassersäule  "
    "|fr|Millimètres de colonne d'eau  "
    "|it|Millimetri colonna d'acqua  "
    "|es|Milímetros de agua",
};
constexpr DDEnumEntry kUnit1152 = {
    1152,
    "ftH2O",
    "Feet of water  "
    "|de|Fuss Wassersäule  "
    "|fr|Pieds de colonne d'eau  "
    "|it|Piedi colonna d'acqua  "
    "|es|Pies de agua",
};
constexpr DDEnumEntry kUnit1155 = {
    1155,
    "inHg",
    "Inches of mercury  "
    "|de|Zoll Quecksilbersäule  "
    "|fr|Millimètres de colonne de mercure  "
    "|it|Pollici (in.) colonna di mercurio  "
    "|es|Milímetros presión de mercurio",
};
constexpr DDEnumEntry kUnit1157 = {
    1157,
    "mmHg",
    "Millimeters of mercury  "
    "|de|Millimeter Quecksilbersäule  "
    "|fr|Millimètres de colonne de mercure  "
    "|it|Millimetri colonna di mercurio  "
    "|es|Milímetros de mercurio",
};
constexpr DDEnumEntry kUnit1342Pv = {
    1342,
    "%",
    "Percent  "
    "|de|Prozent  "
    "|fr|Pourcents  "
    "|it|Percento  "
    "|es|Por ciento",
};
constexpr DDEnumEntry kUnit1342Level = {
    1342,
    "%",
    "Percent  "
    "|de|Prozent  "
    "|fr|Pourcent  "
    "|it|Percento  "
    "|es|Por ciento",
};
// Codes 1521 to 1523 have an empty help string and are offered only through kPressureUnits.
constexpr DDEnumEntry kUnit1521 = {
    1521,
    "mH2O",
    "",
};
constexpr DDEnumEntry kUnit1522 = {
    1522,
    "lb/ft²",
    "",
};
constexpr DDEnumEntry kUnit1523 = {
    1523,
    "kgf/cm²",
    "",
};
// Decimetres have no Spanish help. They are offered only in kLevelUnits, not as a dry-calibration
// unit, so kMetreFactors needs no case for 1524.
constexpr DDEnumEntry kUnit1524 = {
    1524,
    "dm",
    "decimeter  "
    "|de|Dezimeter  "
    "|fr|décimètre  "
    "|it|decimetro",
};
// This symbol is a translated word rather than a unit sign, and its help is empty. Because it is
// last in kLevelUnits, symbolsOf(kLevelUnits) gives code 1997 this word as the symbol the level
// offset shows under a level calibration.
constexpr DDEnumEntry kUnit1997 = {
    1997,
    "Special  "
    "|de|Sonder  "
    "|fr|Spécial  "
    "|it|Speciale  "
    "|es|Especial",
    "",
};

// The unit lists, each in the order in which its variables offer it.
constexpr DDEnumEntry kPrimaryValueUnits[] = {kUnit1018Pv, kUnit1010Pv, kUnit1019Pv,
                                              kUnit1012Pv, kUnit1013,   kUnit1342Pv};
// Three Pv-form entries in the same relative order as in kPrimaryValueUnits. The secondary value 1
// unit defaults to 1010, the second entry.
constexpr DDEnumEntry kSecondaryValue1Units[] = {kUnit1018Pv, kUnit1010Pv, kUnit1342Pv};
// Nineteen entries with percent first, which is the default of both variables that use this list:
// the level unit and VAH3. symbolsOf turns the list into nineteen symbol cases for the level
// offset.
constexpr DDEnumEntry kLevelUnits[] = {kUnit1342Level, kUnit1010Level, kUnit1012Level, kUnit1524, kUnit1018Level,
                                       kUnit1019Level, kUnit1038,      kUnit1041,      kUnit1034, kUnit1035,
                                       kUnit1036,      kUnit1043,      kUnit1048,      kUnit1049, kUnit1088,
                                       kUnit1092,      kUnit1094,      kUnit1095,      kUnit1997};
// Sixteen pressure entries, shared by the sensor unit and the secondary value 2 unit. Both default
// to 1137, the second entry.
constexpr DDEnumEntry kPressureUnits[] = {kUnit1138, kUnit1137, kUnit1521, kUnit1149, kUnit1141, kUnit1152,
                                          kUnit1146, kUnit1130, kUnit1132, kUnit1136, kUnit1157, kUnit1155,
                                          kUnit1144, kUnit1145, kUnit1522, kUnit1523};
constexpr DDEnumEntry kTemperatureUnits[] = {kUnit1001, kUnit1002};
// These four codes are exactly the keys of kMetreFactors, in the same order. A unit added here
// needs a factor there, or the level offset has no factor for it under a dry calibration.
constexpr DDEnumEntry kDryCalibrationUnits[] = {kUnit1010Level, kUnit1012Level, kUnit1018Level, kUnit1019Level};

// A unit variable: a two-byte enumeration of its unit list with its default
// code and index 0.  Only the temperature unit has a handling.
template <std::size_t N>
constexpr DDVariableRecord unitVariable(const char* label, const char* help, const DDEnumEntry (&units)[N],
                                        int defaultCode, DDHandling handling = DDHandling::NONE) {
    // The designated initialisers must follow the record's field order, and every field not named
    // keeps its default. entryCount comes from the deduced N, so it cannot drift from the array.
    // entries points at a namespace-scope constexpr array, which has static storage and outlives
    // the record. size 2 and maxIndex 0 are the same for every unit variable.
    return {
        .type = DD_TYPE_ENUMERATED,
        .size = 2,
        .classMask = DD_MASK_CONTAINED,
        .handling = handling,
        .label = label,
        .help = help,
        .maxIndex = 0,
        .defaultValue = ddInt(defaultCode),
        .entries = units,
        .entryCount = ddCount(units),
    };
}

// The cases of a unit selection: each code of the list gives its symbol.
template <std::size_t N>
constexpr std::array<DDCase, N> symbolsOf(const DDEnumEntry (&units)[N]) {
    // cases is value-initialised before the loop because every element of a std::array has to be
    // initialised in a constant expression before it is assigned.
    std::array<DDCase, N> cases{};
    // Slot i takes the code of units[i] and its description, which here is the symbol, as text.
    // For kDryCalibrationUnits this gives {1010,"m"}, {1012,"cm"}, {1018,"ft"}, {1019,"inch"}.
    for (std::size_t i = 0; i < N; ++i) cases[i] = {units[i].value, ddText(units[i].description)};
    return cases;
}

}  // namespace

// ---------------------------------------------------------------------------
// Unit enumerations
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_trans1_primary_value_unit =
    unitVariable("Unit  "
                 "|de|Einheit  "
                 "|fr|Unité  "
                 "|it|Unità  "
                 "|es|Unidad",
                 "Measuring Range Unit: The engineering unit of the pressure transmitter   after a possible signal characterization (e.g. SQRT).  "
                 "|de|Meßbereich Einheit: Physikalische Einheit des Druckmeßumformers nach   einer eventuellen Kennlinienumformung (Radizieren)  "
                 "|fr|Unité de l'étendue de mesure : unité physique du transmetteur après   la transformation de la caractéristique (extraction de racine).  "
                 "|it|Campo di misura unità: unità fisica del trasduttore di misura prima   che venga eseguita una trasformazione di curva caratteristica (estrazone   di radice).  "
                 "|es|Unidad del rango de medida: unidad física del transmisor para presión   después de una posible transformación de la característica (extracción   de la raíz)",
                 kPrimaryValueUnits, 1010);

// The default 1342 is the first entry of kLevelUnits. Under a level calibration, kLevelOffsetUnit
// reads this variable to pick the offset's symbol.
constexpr DDVariableRecord kVariable_trans1_level_unit =
    unitVariable("Unit (Level)  "
                 "|de|Einheit (Füllstand)  "
                 "|fr|Unité (niveau)  "
                 "|it|Unità (Livello di riempimento)  "
                 "|es|Unidad (nivel)",
                 "Selected engineering unit for Level.  "
                 "|de|Auswahl der physikalischen Einheit für den Füllstand.  "
                 "|fr|Sélection de l'unité physique pour le niveau.  "
                 "|it|Selezione dell'unità fisica per il livello di riempimento.  "
                 "|es|Unidad física seleccionada para el nivel.",
                 kLevelUnits, 1342);

// The sensor unit uses the same list and the same default, 1137, as the secondary value 2 unit, so
// the two start out equal.
constexpr DDVariableRecord kVariable_trans1_sensor_unit =
    unitVariable("Unit Pressure Raw Value  "
                 "|de|Einheit Druck Rohwert  "
                 "|fr|Unité de pression valeurs brutes  "
                 "|it|Unità di pressione valore grezzo  "
                 "|es|Unidad de valor bruto de presión",
                 "Defines the engineering unit for the pressure raw value  "
                 "|de|Definiert die physikalische Einheit für die Druckrohwerte  "
                 "|fr|Détermine l'unité physique des valeures brutes de pression  "
                 "|it|Definisce l'unitá fisica per i valori grezzi della pressione",
                 kPressureUnits, 1137);

// This variable offers only the three entries of kSecondaryValue1Units, not the pressure list, and
// defaults to 1010.
constexpr DDVariableRecord kVariable_trans1_secondary_value_1_unit =
    unitVariable("Unit (Secondary Value 1)  "
                 "|de|Einheit (Sekundärvariable 1)  "
                 "|fr|Unité (variable secondaire 1)  "
                 "|it|Unit (Secondary Value 1)  "
                 "|es|Unidad (variable secundaria 1)",
                 "Selected unit code for Secondary_Value_1. It is the same as in Sensor_Unit.  "
                 "|de|Einheit für die Sekundärvariable 1. Diese Einheit ist die gleiche   wie die Sensoreinheit.  "
                 "|fr|Unité pour la variable secondaire 1. Cette unité est la même que   l'unité du capteur.  "
                 "|it|Codice dell'unità selezionato per la variabile secondaria 1. È uguale   al parametro nel trasduttore  "
                 "|es|Unidad para la variable secundaria 1. Esta unidad es la misma que   la unidad del sensor.",
                 kSecondaryValue1Units, 1010);

// Its label and help have no Spanish part, while the list and default match the sensor unit's.
constexpr DDVariableRecord kVariable_trans1_secondary_value_2_unit =
    unitVariable("Unit (Secondary Value 2)  "
                 "|de|Einheit (Sekundärvariable 2)  "
                 "|fr|Unité (variable secondaire 2)  "
                 "|it|Unità (variabile secondaria 2)",
                 "Selected unit code for Secondary_Value_2. It is the same as in Sensor_Unit.  "
                 "|de|Einheit für die Sekundärvariable 2. Diese Einheit ist die gleiche   wie die Sensoreinheit.  "
                 "|fr|Unité pour la variable secondaire 2. Cette unité est la même que   l'unité du capteur.  "
                 "|it|Codice dell'unità selezionato per la variabile secondaria 2. È uguale   al parametro nel trasduttore.",
                 kPressureUnits, 1137);

// This is the only unit variable in the file that passes a handling; every other one keeps the
// NONE default of unitVariable.
constexpr DDVariableRecord kVariable_trans1_temperature_unit =
    unitVariable("Temperature Unit  "
                 "|de|Temperatureinheit  "
                 "|fr|Unité de température  "
                 "|it|Unità di temperatura  "
                 "|es|Unidad de temperatura",
                 "Engineering unit to be displayed with the value representing temperature.  "
                 "|de|Physikalische Einheit, mit der digitale Wert für Temperaturen gekennzeichnet werden  "
                 "|fr|Unité physique affichée avec la valeur numérique représentant la   température.  "
                 "|it|Unità fisica con cui vengono denominati valori digitali per temperature  "
                 "|es|Unidad física que acompaña al valor digital de las temperaturas ",
                 kTemperatureUnits, 1001, DDHandling::READ_WRITE);

// The default 1010 gives the level offset a factor of 1 and the symbol "m" under a dry calibration
// until another unit is chosen. The label is English and German only, and the help is empty.
constexpr DDVariableRecord kVariable_trans1_dry_calibration_unit_V3H1 =
    unitVariable("V3H1   Unit Dry Calibration  "
                 "|de|V3H1   Einheit Trockenabgleich", "", kDryCalibrationUnits, 1010);

// VAH3 shares the list and the default 1342 with the level unit but is a separate variable, and
// neither level-offset choice reads it.
constexpr DDVariableRecord kVariable_trans1_volume_unit_VAH3 =
    unitVariable("VAH3   Unit after Linearization  "
                 "|de|VAH3   Einheit nach Linearisierung", "", kLevelUnits, 1342);

// ---------------------------------------------------------------------------
// Calibration
// ---------------------------------------------------------------------------
namespace {

// A float block parameter with its constant format and without a range.
constexpr DDVariableRecord calibrationValue(const char* label, const char* help, DDValue defaultValue,
                                            DDHandling handling = DDHandling::READ_WRITE,
                                            std::uint32_t classMask = DD_MASK_CONTAINED) {
    // Only the type, mask, handling, texts and default are set; size, maxIndex and range fields
    // keep their record defaults. Callers change the handling only for the sensor limits (READ)
    // and add DD_MASK_DYNAMIC only for the minimum and maximum sensor values.
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = classMask,
        .handling = handling,
        .label = label,
        .help = help,
        .defaultValue = defaultValue,
    };
}

// Level, code 1, is listed first, ahead of 0, 2 and 3. Both level-offset conditions compare
// against 1, so renumbering Level changes which calibrations count as dry. The labels are English
// and German only.
constexpr DDEnumEntry kCalibrationTypes[] = {
    {1, "Level  "
        "|de|Füllstand"},
    {0, "Dry Calibration H  "
        "|de|Trockanabgleich H"},
    {2, "Dry Calibration %  "
        "|de|Trockenabgleich %"},
    {3, "Pressure  "
        "|de|Druck"},
};

// After an edit the primary value takes the unit of the new calibration.
constexpr DDAction kPostEditCalibrationType[] = {{ID_meth_post_edit_trans1_calibration_type}};
// There is one action list, a post-edit entry running a single method. ddCount sizes it from the
// array.
constexpr DDActionList kCalibrationTypeActions[] = {
    {DD_POST_EDIT, kPostEditCalibrationType, ddCount(kPostEditCalibrationType)}};

// The level offset.  Under a dry calibration (any calibration type but
// level, 1) the offset, held in metres, is shown in the dry-calibration
// unit: the factor converts metres into that unit.  Its unit is the symbol
// of the level unit under a level calibration and of the dry-calibration
// unit otherwise; the calibration type is read anew for the unit.
constexpr DDCondition kDryCalibration = {{{{ddNe(ID_trans1_calibration_type, 1)}, 1}}, 1, false};
// This is the exact complement of kDryCalibration: the same variable and value, with equality
// instead of inequality. Any calibration type therefore selects exactly one of the two.
constexpr DDCondition kLevelCalibration = {{{{ddEq(ID_trans1_calibration_type, 1)}, 1}}, 1, false};

// ddInt is used for the whole factors and ddDouble for the others. For example, an offset of 0.5 m
// is shown as 0.5 × 100 = 50 with unit 1012, or 0.5 × 39.3701 = 19.68505 with unit 1019.
constexpr DDCase kMetreFactors[] = {
    {1010, ddInt(1)},
    {1012, ddInt(100)},
    {1018, ddDouble(3.28084)},
    {1019, ddDouble(39.3701)},
};
// Only the test and whenHolds are set, so whenFails keeps its default. For calibration type 2 with
// V3H1 set to 1018, the test holds and the factor is 3.28084; for type 1 the test fails.
constexpr DDChoice kLevelOffsetFactor = {
    .test = &kDryCalibration,
    .whenHolds = {ID_trans1_dry_calibration_unit_V3H1, kMetreFactors, ddCount(kMetreFactors)},
};

// Both tables are built at compile time and kept at namespace scope, so the data() pointers taken
// by kLevelOffsetUnit point at storage that lives for the whole program.
constexpr auto kLevelUnitSymbols = symbolsOf(kLevelUnits);
constexpr auto kDryCalibrationUnitSymbols = symbolsOf(kDryCalibrationUnits);
// The two branches read different variables. For type 1 with a level unit of 1342 the symbol is
// "%", while for type 0 with V3H1 set to 1019 it is "inch".
constexpr DDChoice kLevelOffsetUnit = {
    .test = &kLevelCalibration,
    .whenHolds = {ID_trans1_level_unit, kLevelUnitSymbols.data(), kLevelUnitSymbols.size()},
    .whenFails = {ID_trans1_dry_calibration_unit_V3H1, kDryCalibrationUnitSymbols.data(),
                  kDryCalibrationUnitSymbols.size()},
};

}  // namespace

// This value uses the default READ_WRITE handling and the contained mask, with a default of 0.0.
constexpr DDVariableRecord kVariable_trans1_sensor_offset =
    calibrationValue("Sensor Offset  "
                     "|de|Sensor Offset  "
                     "|fr|Capteur Offset  "
                     "|it|Offset del sensore  "
                     "|es|Offset sensor",
                     "Sensor offset is a constant offset that is added to the sensor value.   The unit is defined in sensor unit.  "
                     "|de|Der Sensor Offset ist eine konstanter Offset der zum Sensorwert hinzugezählt   wird. Die Einheit ist die Sensor-Einheit.  "
                     "|fr|Le décalage du capteur est une valeur contante additionnée à la valeur   du capteur. L'unité est l'unité du capteur.  "
                     "|it|Offset che rimane costante e che viene addizionato al valore del   sensore. L'unità è definita nell'unità del sensore.  "
                     "|es|El offset del sensor es un offset constante que se le suma al valor   del sensor. La unidad está definida como unidad de sensor.",
                     ddDouble(0.0));

// This enumeration is one byte wide where the unit variables are two, and its default 1 is Level.
// It is the only record in the file that carries an action list.
constexpr DDVariableRecord kVariable_trans1_calibration_type = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .label = "Calibration Type  "
             "|de|Kalibrierungsart  "
             "|fr|Type de calibrage  "
             "|it|Tipo di calibrazione  "
             "|es|Tipo de calibración",
    .help = "Selects the type of the empty and full calibration as described by   manufacturer.  "
            "|de|Auswahl der herstellerspezifischen Kalibrierung für leer und voll.  "
            "|fr|Sélection du calibrage spécifique au constructeur. Calibrage pour   vide et plein.  "
            "|it|Selezione della calibrazione specifica del produttore. Calibrazione   per vuoto e pieno.  "
            "|es|Selecciona el tipo de calibración en lleno y en vacío según las especificaciones   del fabricante.",
    .maxIndex = 0,
    .defaultValue = ddInt(1),
    .entries = kCalibrationTypes,
    .entryCount = ddCount(kCalibrationTypes),
    .actions = kCalibrationTypeActions,
    .actionListCount = ddCount(kCalibrationTypeActions),
};

// Both calibration points default to 0.0. Nothing in these records keeps the lower point below the
// upper one.
constexpr DDVariableRecord kVariable_trans1_cal_point_lo =
    calibrationValue("Lower Calibration Point  "
                     "|de|Unterer Abgleichpunkt  "
                     "|fr|Point de calibrage inférieur  "
                     "|it|Punto di compensazione inferiore  "
                     "|es|Punto inferior de calibración",
                     "The minimum adjustment of the sensor.  "
                     "|de|Die minimale Verstellung des Sensors.  "
                     "|fr|Réglage minimum du capteur.  "
                     "|it|Lo scostamento minimo del trasduttore  "
                     "|es|El ajuste mínimo del sensor.",
                     ddDouble(0.0));

constexpr DDVariableRecord kVariable_trans1_cal_point_hi =
    calibrationValue("Upper Calibration Point  "
                     "|de|Oberer Abgleichpunkt  "
                     "|fr|Point de calibrage supérieur  "
                     "|it|Punto di compensazione superiore  "
                     "|es|Punto superior de calibración",
                     "The maximum adjustment of the sensor.  "
                     "|de|Die maximale Verstellung des Sensors.  "
                     "|fr|Réglage maximum du capteur.  "
                     "|it|Lo scostamento massimo del trasduttore  "
                     "|es|Dl ajuste máximo del sensor.",
                     ddDouble(0.0));

// Level empty and level full pass a value-initialised DDValue as their default, where the
// calibration points pass ddDouble(0.0).
constexpr DDVariableRecord kVariable_trans1_level_lo =
    calibrationValue("Level empty  "
                     "|de|Füllstand leer  "
                     "|fr|Niveau vide  "
                     "|it|Livello di riempimento vuoto  "
                     "|es|Nivel vacío",
                     "Level empty is the value of level at lower calibration point. The   unit is defined in level unit.  "
                     "|de|Der Füllstand leer ist der Füllstandswert am unteren Kalibrierpunkt.   Die Einheit ist die Füllstandseinheit.  "
                     "|fr|Le niveau de remplissage vide est le niveau de remplissage au point   de calibrage le plus bas. L'unité est l'unité de remplissage.  "
                     "|it|Valore del livello di riempimento nel punto inferiore di calibrazione.   L'unità è definita nell'unità del livello di riempimento.  "
                     "|es|El nivel vacío es el valor de nivel en el punto inferior de calibración.   La unidad está definida como unidad de nivel.",
                     {});

constexpr DDVariableRecord kVariable_trans1_level_hi =
    calibrationValue("Level full  "
                     "|de|Füllstand voll  "
                     "|fr|Niveau plein  "
                     "|it|Livello di riempimento pieno  "
                     "|es|Nivel lleno",
                     "Level full is the value of level at upper calibration point. The   unit is defined in level unit.  "
                     "|de|Der Füllstand voll ist der Füllstandswert am oberen Kalibrierpunkt.   Die Einheit ist die Füllstandseinheit.  "
                     "|fr|Le niveau de remplissage plein est le niveau de remplissage au point   de calibrage le plus haut. L'unité est l'unité de remplissage.  "
                     "|it|Valore del livello di riempimento nel punto superiore di calibrazione.   L'unità è definita nell'unità del livello di riempimento.  "
                     "|es|El nivel lleno es el valor de nivel en el punto superior de calibración.   La unidad está definida como unidad de nivel.",
                     {});

// The unit is chosen after the handling.
constexpr DDVariableRecord kVariable_trans1_level_offset = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .order = DD_ORDER_UNIT_AFTER_HANDLING,
    .label = "Level Offset  "
             "|de|Füllstand Offset  "
             "|fr|Niveau offset  "
             "|it|Offset livello di riempimento  "
             "|es|Offset nivel",
    .help = "Shifts the zero point of the level.  "
            "|de|Mit diesem Wert kann der Nullpunkt des Füllstands verschoben werden.  "
            "|fr|Cette valeur permet de déplacer le point zéro du niveau.  "
            "|it|Con questo valore è possibile spostare il punto zero del livello   di riempimento.  "
            "|es|Desplaza el punto cero del nivel. ",
    .defaultValue = ddDouble(0.0),
    .scalingFactor = &kLevelOffsetFactor,
    .unitChoice = &kLevelOffsetUnit,
};

// This limit and the one below are READ only, with defaults of 400.0 and 0.0.
constexpr DDVariableRecord kVariable_trans1_sensor_high_limit =
    calibrationValue("Upper Value Max  "
                     "|de|Endwert Max  "
                     "|fr|Valeur finale max.  "
                     "|it|Valore finale max  "
                     "|es|Valor final máx",
                     "Defines the maximum usable value for the measuring range (sensor).  "
                     "|de|Bestimmt den max. nutzbaren Wert für den Meßbereich (Sensor).  "
                     "|fr|Définit la valeur max. utilisable pour l'étendue de mesure (capteur).  "
                     "|it|Determina il valore massimo utilizzabile per il campo di misura.   (trasduttore).  "
                     "|es|Determina el máximo valor utilizable para el rango de medida (sensor).",
                     ddDouble(400.0), DDHandling::READ);

constexpr DDVariableRecord kVariable_trans1_sensor_low_limit =
    calibrationValue("Lower Value Min  "
                     "|de|Anfangswert Min  "
                     "|fr|Valeur initiale min.  "
                     "|it|Valore iniziale min  "
                     "|es|Valor inicial mín. ",
                     "Defines the minimum usable value for the measuring range (sensor).  "
                     "|de|Bestimmt den min. nutzbaren Wert für den Meßbereich (Sensor).  "
                     "|fr|Définit la valeur min. utilisable pour l'étendue de mesure (capteur).  "
                     "|it|Determina il valore minimo utilizzabile per il campo di misura (trasduttore).  "
                     "|es|Define el valor mínimo utilizable para el rango de medida (sensor)",
                     ddDouble(0.0), DDHandling::READ);

// Being an extern definition, this help text has external linkage and can be named from other
// files, unlike the help literals passed inline elsewhere. It has no Spanish part.
extern const char kMaxSensorValueHelp[] = "Holds the maximum process SENSOR_VALUE. A write access to this parameter   resets to the momentous value. The unit is defined in SENSOR_UNIT.  "
                                          "|de|Hält  den höchsten Prozesswert.   "
                                          "|fr|Garde la valeur de processus SENSOR_VALUE maximale. Un accès en écriture   remet la valeur courante. L'unité est définie dans SENSOR_UNIT.  "
                                          "|it|Mantiene il valore di processo massimo del trasduttore. L'accesso   in scrittura a questo parametro ripristina il valore momentaneo.   L'unità è definita in SENSOR_UNIT.";

// DD_MASK_DYNAMIC is added to the contained mask, and the handling stays READ_WRITE. The default
// is a value-initialised DDValue.
constexpr DDVariableRecord kVariable_trans1_max_sensor_value =
    calibrationValue("Pressure Value Max  "
                     "|de|Druckwert Max   "
                     "|fr|Valeur de pression max.  "
                     "|it|Valore massimo della pressione",
                     kMaxSensorValueHelp,
                     {}, DDHandling::READ_WRITE, DD_MASK_DYNAMIC | DD_MASK_CONTAINED);

// This record is built the same way as the maximum sensor value, with its help written inline
// instead of through a named array.
constexpr DDVariableRecord kVariable_trans1_min_sensor_value =
    calibrationValue("Pressure Value Min  "
                     "|de|Druckwert Min  "
                     "|fr|Valeur de pression min.  "
                     "|it|Valore minimo della pressione",
                     "Holds the minimum process SENSOR_VALUE. A write access to this parameter   resets to the momentous value. The unit is defined in SENSOR_UNIT.  "
                     "|de|Hält die kleinste Temperatur.   "
                     "|fr|Garde la valeur de processus SENSOR_VALUE minimale. Un accès en écriture   remet la valeur courante. L'unité est définie dans SENSOR_UNIT.  "
                     "|it|Mantiene il valore di processo minimo del trasduttore. L'accesso   in scrittura a questo parametro ripristina il valore momentaneo.   L'unità è definita in SENSOR_UNIT",
                     {}, DDHandling::READ_WRITE, DD_MASK_DYNAMIC | DD_MASK_CONTAINED);
