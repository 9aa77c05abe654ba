// The analog-input block's output unit, func1_AI_out_unit: an enumeration of
// unit codes, each described by its unit symbol with the unit's long name as
// its help, followed by the special codes and, last, the code 1995, the
// textual unit definition, which is described by the unit text that the user
// keeps in func1_AI_out_unit_text.  The codes and their texts are in
// unit_codes.def.
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

namespace {

// One row of unit_codes.def as an enumerator: the help joins the English name
// and the language sections that the row gives; NO_SECTION leaves a language
// out.
#define NO_SECTION
#define DD_HELP_SECTION(tag, ...) __VA_OPT__("  |" tag "|" __VA_ARGS__)
#define DD_UNIT(code, symbol, en, de, fr, it, es)                                                     \
    {code, symbol,                                                                                    \
     en DD_HELP_SECTION("de", de) DD_HELP_SECTION("fr", fr) DD_HELP_SECTION("it", it) DD_HELP_SECTION("es", es)},

constexpr DDEnumEntry kOutputUnits[] = {
#include "variables/unit_codes.def"
    // The textual unit definition: its description is the current text of the
    // unit text variable, read while the entry is built, as it stands.
    {.value = 1995, .description = nullptr, .help = "", .descriptionFrom = ID_func1_AI_out_unit_text},
};

#undef DD_UNIT
#undef DD_HELP_SECTION
#undef NO_SECTION

}  // namespace

constexpr DDVariableRecord kVariable_func1_AI_out_unit = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_11 | DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
    .help = "Engineering unit to be displayed with the Digital Value representation,   "
            "Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor   "
            "Limit, and Upper Sensor Limit.  "
            "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   "
            "Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
            "|fr|Unité physique affichée avec la valeur numérique pour la plage de   "
            "mesure min., la fin de la mesure, le début de la mesure, la limite   "
            "de l'étendue de mesure inférieure et la limite de l'étendue de mesure   "
            "supérieure.  "
            "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   "
            "fine misurazione, inizio misurazione, soglia inferiore campo di misurazione   "
            "e soglia superiore campo di misurazione.  "
            "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   "
            "inicio y final de medida, límite inferior y límite superior del rango   "
            "de medida.",
    // The largest code, although the variable has a default.
    .maxIndex = 1999,
    .defaultValue = ddInt(1998),
    .entries = kOutputUnits,
    .entryCount = ddCount(kOutputUnits),
};
