// Collections: each gives variables a second name, a member that carries a
// description of its own.  Three group parameters of the analog-input
// block; profil_par names the variable at each position of the device's
// local operating matrix.  One routine builds a collection from its list of
// members.
#include <cstring>
#include <iterator>
#include <memory>

#include "core/AttributeCalculation.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace {

// The description that every member of func1 carries (no German section).
constexpr const char* kFunctionBlock1 =
    "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  "
    "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica";

// Each record gives the member name that findMember compares, the variable id that buildCollection
// uses as an index into m_definitions, and a description text that is passed unchanged to
// putDescription.
constexpr DDMemberRecord kFunc1[] = {
    {"actual_mode", ID_func1_AI_actual_mode, kFunctionBlock1},
    {"simulation_enabled", ID_func1_AI_simulation_enabled, kFunctionBlock1},
    {"out", ID_func1_AI_out_value, kFunctionBlock1},
    {"simulate_value", ID_func1_AI_simulate_value, kFunctionBlock1},
};

// A collection of one member; its count is taken with std::size in kCollections, so adding a
// record here needs no other count to change.
constexpr DDMemberRecord kFunc1Short[] = {
    {"alarm_sum", ID_func1_AI_current_state_alarm_sum,
     "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"},
};

// The same member names as in kFunc1 appear here with their own descriptions; findMember searches
// only the collection it is given, so "out" in func1 and in func1_blank are different records,
// though both refer to ID_func1_AI_out_value.
constexpr DDMemberRecord kFunc1Blank[] = {
    {"actual_mode", ID_func1_AI_actual_mode,
     "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"},
    {"simulation_enabled", ID_func1_AI_simulation_enabled,
     "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"},
    {"out", ID_func1_AI_out_value,
     "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"},
    {"lo_lo_alm_state", ID_func1_AI_lo_lo_alm_state,
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
     "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"},
    {"lo_alm_state", ID_func1_AI_lo_alm_state,
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
     "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"},
    {"hi_alm_state", ID_func1_AI_hi_alm_state,
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
     "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"},
    {"hi_hi_alm_state", ID_func1_AI_hi_hi_alm_state,
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
     "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"},
    {"lo_lo_alm_value", ID_func1_AI_lo_lo_alm_value,
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
     "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
    {"lo_alm_value", ID_func1_AI_lo_alm_value,
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
     "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
    {"hi_alm_value", ID_func1_AI_hi_alm_value,
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
     "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
    {"hi_hi_alm_value", ID_func1_AI_hi_hi_alm_value,
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
     "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"},
};

// In this order, not sorted by position.  Two members share one description.
constexpr DDMemberRecord kProfilPar[] = {
    {"std_V0H0", ID_trans1_primary_value_value, "V0H0   Measured value  |de|V0H0   Meßwert"},
    {"std_V0H1", ID_trans1_emtpy_calibration_V0H1, "V0H1   Empty Calibration  |de|V0H1   Abgleich leer"},
    {"std_V0H2", ID_trans1_full_calibration_V0H2, "V0H2   Full Calibration  |de|V0H2   Abgleich voll"},
    {"std_V0H5", ID_func1_AI_pv_lower_range_value, "V0H5   PV Scale min  |de|V0H5   PV Scale Min"},
    {"std_V0H6", ID_func1_AI_pv_upper_range_value, "V0H6   PV Scale max  |de|V0H6   PV Scale Max"},
    {"std_V0H8", ID_trans1_secondary_value_2_value, "V0H8   Corrected pressure  |de|V0H8   Lagekorrigierter Druck"},
    {"std_V0H9", ID_trans1_level, "V0H9   Measured level  |de|V0H9   Messwert Fuellstand"},
    {"std_V2H0", ID_trans1_lin_type, "V2H0   Operation Mode  |de|V2H0   Betriebsart"},
    {"std_V2H1", ID_trans1_tab_entry, "V2H1   Line No.  |de|V2H1   Zeilen-Nr."},
    {"std_V2H2", ID_trans1_tab_x_value, "V2H2   Input Level  |de|V2H2   Eingabe Füllstand"},
    {"std_V2H3", ID_trans1_tab_y_value, "V2H3   Input Volume  |de|V2H3   Eingabe Volumen"},
    {"std_V2H4", ID_trans1_lin_diameter, "V2H4   Nominal diameter  |de|V2H4   Nenndurchmesser"},
    {"std_V2H5", ID_trans1_lin_volume, "V2H5   Vmax  |de|V2H5   Vmax"},
    {"std_V3H0", ID_trans1_calibration_type, "V3H0   Calibration Mode  |de|V3H0   Abgleichmode"},
    {"std_V3H1", ID_trans1_dry_calibration_unit_V3H1,
     "V3H1   Unit Dry Calibration  |de|V3H1   Einheit Trockenabgleich"},
    {"std_V3H3", ID_trans1_level_offset, "V3H3   Zero Offset Value  |de|V3H3   Nullpunktverschiebung"},
    {"std_V3H4", ID_trans1_sensor_unit, "V3H4   Pressure Unit  |de|V3H4   Druckeinheit"},
    {"std_V3H5", ID_trans1_temperature_unit, "V3H5   Temperatur Unit  |de|V3H5   Temperatureinheit"},
    {"std_V3H6", ID_trans1_sensor_value, "V3H6   Sensor pressure  |de|V3H6   Sensor Druck (P)"},
    {"std_V3H7", ID_trans1_sensor_offset, "V3H7   Position Factor  |de|V3H7   Lagekorrektur"},
    {"std_V6H0", ID_phys_ident_number, "V6H0   Ident Number"},
    {"std_V7H0", ID_trans1_sensor_low_limit, "V7H0   Lower sensor limit  |de|V7H0   Untere Meßgrenze"},
    {"std_V7H1", ID_trans1_sensor_high_limit, "V7H1   Upper sensor limit  |de|V7H1   Obere Meßgrenze"},
    {"std_V7H2", ID_trans1_max_sensor_value, "V7H2   Max. pressure  |de|V7H2   Max. Druck"},
    {"std_V7H3", ID_trans1_temperature, "V7H3   Temperatur  |de|V7H3   Temperatur"},
    {"std_V7H4", ID_trans1_max_temperature, "V7H4   Max. Temperatur  |de|V7H4   Max. Temperatur"},
    {"std_VAH0", ID_phys_tag_desc, "VAH0   Set Tag Number  |de|VAH0   Meßstelle"},
    {"std_VAH2", ID_trans1_level_unit, "VAH2   Unit before Linearization  |de|VAH2   Einheit vor Linearisierung"},
    {"std_VAH3", ID_trans1_volume_unit_VAH3, "VAH3   Unit after Linearization  |de|VAH3   Einheit nach Linearisierung"},
    {"std_VAH5", ID_phys_device_ser_num, "VAH5   Serial Number  |de|VAH5   Seriennummer"},
    {"std_VAH6", ID_trans1_empty_pressure_VAH6, "VAH6   Service Data  |de|VAH6   Service Daten"},
    {"std_VAH8", ID_trans1_full_pressure_VAH8, "VAH6   Service Data  |de|VAH6   Service Daten"},
    {"std_V9H5", ID_phys_factory_reset, "V9H5   Reset Device  |de|V9H5   Gerät rücksetzen"},
    {"std_V9H6", ID_trans1_simulation_mode_V9H6, "V9H6   Simulation  |de|V9H6   Simulation"},
    {"std_V9H7", ID_trans1_simulation_value_V9H7, "V9H7   Simulation Value  |de|V9H7   Simulationswert"},
    {"std_V9H9", ID_phys_write_locking, "V9H9   Security Locking  |de|V9H9   Verriegelung"},
    {"std_V6H1", ID_phys_pa_set_unit_to_bus, "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit"},
    {"std_V6H2", ID_func1_AI_out_value, "V6H2   Output Value  |de|V6H2   Ausgangswert"},
    {"std_V6H3_1", ID_func1_AI_out_status_limit, "V6H3   Output Status Limit  |de|V6H3   Out Status Limit"},
    {"std_V6H3_2", ID_func1_AI_out_status_quality, "V6H3   Output Status Qualitiy  |de|V6H3   Out Status Qualität"},
    {"std_V6H6", ID_phys_pa_input_value, "V6H6   Display Value  |de|V6H6   Eingelesener Wert"},
};

// The table behind findCollection, collectionRecords and the builder lines; counts come from the
// member arrays themselves, so they cannot drift from the lists, and each id appears once.
constexpr DDCollectionRecord kCollections[] = {
    {ID_func1, kFunc1, std::size(kFunc1)},
    {ID_func1_short, kFunc1Short, std::size(kFunc1Short)},
    {ID_func1_blank, kFunc1Blank, std::size(kFunc1Blank)},
    {ID_profil_par, kProfilPar, std::size(kProfilPar)},
};

}  // namespace

// What the builder creates is held by an owner until it is handed over or
// deleted, so that an exception on the way frees it.  A collection has no
// help, and its members have the empty help.
CDDObject* buildCollection(CAttributeCalculation& calc, int, CDDObject* object, const DDCollectionRecord& record) {
    // The object is cast without a check, so this builder is only right for objects that are
    // collections; the four builder lines below register it for the four collection ids.
    auto* collection = static_cast<CDDCollection*>(object);
    // The label is left empty; the readable text is carried by the member descriptions.
    collection->putLabel("");

    // The set stays with the unique_ptr until setMemberSet has attached it: if attaching throws,
    // the owner deletes the set; release follows only once the collection holds the pointer.
    auto members = std::make_unique<CDDMemberSet>();
    collection->setMemberSet(members.get());
    members.release();

    // record.count equals the length of record.members, so i never leaves the array; a count of
    // zero leaves the set empty.
    for (int i = 0; i < record.count; ++i) {
        const DDMemberRecord& source = record.members[i];
        // The name given here is the one findMember later matches with strcmp, so it is compared
        // exactly, letter case included.
        auto member = std::make_unique<CDDMember>(CStrPP(source.name));
        // source.variable indexes m_definitions with no range check and the entry is dereferenced,
        // so every id in the member tables must have a built definition.
        member->putDefinition(*calc.m_definitions[source.variable]);
        member->putDescription(source.description);
        member->putHelp("");
        collection->getMemberSet()->Add(*member);  // the set keeps a copy
        // The local member is deleted right after Add because the set keeps its own copy; if Add
        // throws, the owner frees it the same way.
        member.reset();
    }

    // The collection is marked complete only after every member has been added, so an exception
    // partway through leaves it unmarked.
    collection->putAttributesAvailable(true);
    return collection;
}

// The span covers all four records, in table order, for callers that walk every collection.
std::span<const DDCollectionRecord> ddrel::collectionRecords() { return kCollections; }

// A linear search over the four records: the first record with a matching id is returned, and an
// unknown id gives null.
const DDCollectionRecord* ddrel::findCollection(int id) {
    for (const DDCollectionRecord& record : kCollections)
        if (record.id == id) return &record;
    return nullptr;
}

// Returns null when the collection is unknown or the name is not among its members; on a repeated
// name within one collection the first record would win.
const DDMemberRecord* ddrel::findMember(int collection, const char* name) {
    const DDCollectionRecord* record = findCollection(collection);
    if (record == nullptr) return nullptr;
    // Both strings must be non-null and terminated for strcmp; the table names are literals, so
    // only the caller's name needs care.
    for (int i = 0; i < record->count; ++i)
        if (std::strcmp(record->members[i].name, name) == 0) return &record->members[i];
    return nullptr;
}

// One builder line for each record of kCollections, in the same order, each naming buildCollection
// and the shared table; a new collection needs a record above and a line here.
DD_RELATION_BUILDER(func1, buildCollection, kCollections)
DD_RELATION_BUILDER(func1_short, buildCollection, kCollections)
DD_RELATION_BUILDER(func1_blank, buildCollection, kCollections)
DD_RELATION_BUILDER(profil_par, buildCollection, kCollections)
