// What the menu tests stand on: a reference host whose registry answers
// collection instances with the members of the device description's
// collections (listed here, so that the menus can be tested apart from the
// collection builders) and member objects as plain copies of the registered
// variables (not calculated through the module, so that they read no
// values); a record of the library trace and the host's calls in one list;
// and a host call that fails on demand.
#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DefinedModule.h"
#include "QuietTrace.h"
#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"
#include "variables/ObjectIds.h"

namespace menutest {

struct CollectionMember {
    const char* name;
    int variable;
    const char* description;
};

constexpr CollectionMember kFunc1ShortMembers[] = {
    {"alarm_sum", ID_func1_AI_current_state_alarm_sum,
     "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"},
};

constexpr CollectionMember kFunc1BlankMembers[] = {
    {"actual_mode", ID_func1_AI_actual_mode,
     "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"},
    {"simulation_enabled", ID_func1_AI_simulation_enabled,
     "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"},
    {"out", ID_func1_AI_out_value,
     "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"},
    {"lo_lo_alm_state", ID_func1_AI_lo_lo_alm_state,
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"},
    {"lo_alm_state", ID_func1_AI_lo_alm_state,
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"},
    {"hi_alm_state", ID_func1_AI_hi_alm_state,
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"},
    {"hi_hi_alm_state", ID_func1_AI_hi_hi_alm_state,
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"},
    {"lo_lo_alm_value", ID_func1_AI_lo_lo_alm_value,
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
    {"lo_alm_value", ID_func1_AI_lo_alm_value,
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
    {"hi_alm_value", ID_func1_AI_hi_alm_value,
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
    {"hi_hi_alm_value", ID_func1_AI_hi_hi_alm_value,
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"},
};

constexpr CollectionMember kProfilParMembers[] = {
    {"std_V0H0", ID_trans1_primary_value_value,
     "V0H0   Measured value  |de|V0H0   Meßwert"},
    {"std_V0H1", ID_trans1_emtpy_calibration_V0H1,
     "V0H1   Empty Calibration  |de|V0H1   Abgleich leer"},
    {"std_V0H2", ID_trans1_full_calibration_V0H2,
     "V0H2   Full Calibration  |de|V0H2   Abgleich voll"},
    {"std_V0H5", ID_func1_AI_pv_lower_range_value,
     "V0H5   PV Scale min  |de|V0H5   PV Scale Min"},
    {"std_V0H6", ID_func1_AI_pv_upper_range_value,
     "V0H6   PV Scale max  |de|V0H6   PV Scale Max"},
    {"std_V0H8", ID_trans1_secondary_value_2_value,
     "V0H8   Corrected pressure  |de|V0H8   Lagekorrigierter Druck"},
    {"std_V0H9", ID_trans1_level,
     "V0H9   Measured level  |de|V0H9   Messwert Fuellstand"},
    {"std_V2H0", ID_trans1_lin_type,
     "V2H0   Operation Mode  |de|V2H0   Betriebsart"},
    {"std_V2H1", ID_trans1_tab_entry,
     "V2H1   Line No.  |de|V2H1   Zeilen-Nr."},
    {"std_V2H2", ID_trans1_tab_x_value,
     "V2H2   Input Level  |de|V2H2   Eingabe Füllstand"},
    {"std_V2H3", ID_trans1_tab_y_value,
     "V2H3   Input Volume  |de|V2H3   Eingabe Volumen"},
    {"std_V2H4", ID_trans1_lin_diameter,
     "V2H4   Nominal diameter  |de|V2H4   Nenndurchmesser"},
    {"std_V2H5", ID_trans1_lin_volume,
     "V2H5   Vmax  |de|V2H5   Vmax"},
    {"std_V3H0", ID_trans1_calibration_type,
     "V3H0   Calibration Mode  |de|V3H0   Abgleichmode"},
    {"std_V3H1", ID_trans1_dry_calibration_unit_V3H1,
     "V3H1   Unit Dry Calibration  |de|V3H1   Einheit Trockenabgleich"},
    {"std_V3H3", ID_trans1_level_offset,
     "V3H3   Zero Offset Value  |de|V3H3   Nullpunktverschiebung"},
    {"std_V3H4", ID_trans1_sensor_unit,
     "V3H4   Pressure Unit  |de|V3H4   Druckeinheit"},
    {"std_V3H5", ID_trans1_temperature_unit,
     "V3H5   Temperatur Unit  |de|V3H5   Temperatureinheit"},
    {"std_V3H6", ID_trans1_sensor_value,
     "V3H6   Sensor pressure  |de|V3H6   Sensor Druck (P)"},
    {"std_V3H7", ID_trans1_sensor_offset,
     "V3H7   Position Factor  |de|V3H7   Lagekorrektur"},
    {"std_V6H0", ID_phys_ident_number,
     "V6H0   Ident Number"},
    {"std_V7H0", ID_trans1_sensor_low_limit,
     "V7H0   Lower sensor limit  |de|V7H0   Untere Meßgrenze"},
    {"std_V7H1", ID_trans1_sensor_high_limit,
     "V7H1   Upper sensor limit  |de|V7H1   Obere Meßgrenze"},
    {"std_V7H2", ID_trans1_max_sensor_value,
     "V7H2   Max. pressure  |de|V7H2   Max. Druck"},
    {"std_V7H3", ID_trans1_temperature,
     "V7H3   Temperatur  |de|V7H3   Temperatur"},
    {"std_V7H4", ID_trans1_max_temperature,
     "V7H4   Max. Temperatur  |de|V7H4   Max. Temperatur"},
    {"std_VAH0", ID_phys_tag_desc,
     "VAH0   Set Tag Number  |de|VAH0   Meßstelle"},
    {"std_VAH2", ID_trans1_level_unit,
     "VAH2   Unit before Linearization  |de|VAH2   Einheit vor Linearisierung"},
    {"std_VAH3", ID_trans1_volume_unit_VAH3,
     "VAH3   Unit after Linearization  |de|VAH3   Einheit nach Linearisierung"},
    {"std_VAH5", ID_phys_device_ser_num,
     "VAH5   Serial Number  |de|VAH5   Seriennummer"},
    {"std_VAH6", ID_trans1_empty_pressure_VAH6,
     "VAH6   Service Data  |de|VAH6   Service Daten"},
    {"std_VAH8", ID_trans1_full_pressure_VAH8,
     "VAH6   Service Data  |de|VAH6   Service Daten"},
    {"std_V9H5", ID_phys_factory_reset,
     "V9H5   Reset Device  |de|V9H5   Gerät rücksetzen"},
    {"std_V9H6", ID_trans1_simulation_mode_V9H6,
     "V9H6   Simulation  |de|V9H6   Simulation"},
    {"std_V9H7", ID_trans1_simulation_value_V9H7,
     "V9H7   Simulation Value  |de|V9H7   Simulationswert"},
    {"std_V9H9", ID_phys_write_locking,
     "V9H9   Security Locking  |de|V9H9   Verriegelung"},
    {"std_V6H1", ID_phys_pa_set_unit_to_bus,
     "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit"},
    {"std_V6H2", ID_func1_AI_out_value,
     "V6H2   Output Value  |de|V6H2   Ausgangswert"},
    {"std_V6H3_1", ID_func1_AI_out_status_limit,
     "V6H3   Output Status Limit  |de|V6H3   Out Status Limit"},
    {"std_V6H3_2", ID_func1_AI_out_status_quality,
     "V6H3   Output Status Qualitiy  |de|V6H3   Out Status Qualität"},
    {"std_V6H6", ID_phys_pa_input_value,
     "V6H6   Display Value  |de|V6H6   Eingelesener Wert"},
};

struct CollectionMembers {
    int collection;
    const CollectionMember* members;
    std::size_t count;
};

constexpr CollectionMembers kCollections[] = {
    {ID_func1_short, kFunc1ShortMembers, std::size(kFunc1ShortMembers)},
    {ID_func1_blank, kFunc1BlankMembers, std::size(kFunc1BlankMembers)},
    {ID_profil_par, kProfilParMembers, std::size(kProfilParMembers)},
};

// The members of a collection, or null for one that menus do not name.
inline const CollectionMembers* membersOf(long collection) {
    for (const CollectionMembers& c : kCollections)
        if (c.collection == collection) return &c;
    return nullptr;
}

// The thrown host error of a failing call.
struct HostFailure : std::runtime_error {
    HostFailure() : std::runtime_error("host call fails") {}
};

class MenuHost;

// An object that the registry hands to the module (a current value, a
// collection instance, a member object), which tells its host when it is
// deleted.
template <class Base>
class Handed : public Base {
public:
    Handed(const Base& original, MenuHost& host, std::string what);
    ~Handed() override;
    Handed(const Handed&) = delete;
    Handed& operator=(const Handed&) = delete;

private:
    MenuHost& m_host;
    std::string m_what;
};

class MenuHost : public ddhost::RefHost {
public:
    MenuHost() {
        setCallHook([this](const std::string& call) { onCall(call); });
    }

    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        auto next = answers.find(variable->getID());
        if (next != answers.end() && !next->second.empty()) {
            setValue(variable->getID(), next->second.front());
            next->second.erase(next->second.begin());
        }
        std::unique_ptr<CDDCommonVariant> value(RefHost::getCurrentValue(hostContext, variable));
        return new Handed<CDDCommonVariant>(*value, *this, "value " + std::to_string(variable->getID()));
    }

    CDDCollection* getCollectionInstance(int, CDDDefinition* collection) override {
        const long id = collection->getID();
        onCall("getCollectionInstance " + std::to_string(id));
        QuietTrace quiet;
        CDDCollection instance(object(id)->getcDefinition());
        instance.putLabel("");
        instance.setMemberSet(new CDDMemberSet());
        if (const CollectionMembers* c = membersOf(id))
            for (std::size_t i = 0; i < c->count; ++i) {
                CDDMember member(c->members[i].name);
                member.putDefinition(object(c->members[i].variable)->getcDefinition());
                member.putDescription(c->members[i].description);
                member.putHelp("");
                instance.getMemberSet()->Add(member);
            }
        return new Handed<CDDCollection>(instance, *this, "collection " + std::to_string(id));
    }

    CDDObject* getCollectionMember(int, CDDCollection* collection, CStrPP memberName) override {
        onCall("getCollectionMember " + std::to_string(collection->getcDefinition().getID()) + " " +
               memberName.str());
        QuietTrace quiet;
        const CDDMember* member = collection->getMemberSet()->getItem(memberName);
        if (member == nullptr) throw std::runtime_error("no member " + memberName.str());
        const auto& variable = static_cast<const CDDVariable&>(*object(member->definition()->getID()));
        return new Handed<CDDVariable>(variable, *this, "member " + memberName.str());
    }

    // Values that the next reads of a variable answer, one per read; the
    // last stays the variable's value.
    std::map<long, std::vector<CDDCommonVariant>> answers;
    // Host calls in order ("getObjectRegistry", "getCurrentValue 353",
    // "getCollectionInstance 812", "getCollectionMember 812 std_V0H0").
    std::vector<std::string> calls;
    // While set, every host call and library operation is also appended here,
    // host calls as "host <call>", deletions of what the host handed over as
    // "deleted <what>".
    std::vector<std::string>* lines = nullptr;
    // The host call with this number (1 = the next) throws HostFailure.
    long failAt = 0;
    // Objects handed to the module and not yet deleted.
    long handedOut = 0;

private:
    template <class Base>
    friend class Handed;

    void onCall(const std::string& call) {
        calls.push_back(call);
        if (lines) lines->push_back("host " + call);
        if (failAt > 0 && --failAt == 0) throw HostFailure();
    }
};

template <class Base>
Handed<Base>::Handed(const Base& original, MenuHost& host, std::string what)
    : Base(original), m_host(host), m_what(std::move(what)) {
    ++m_host.handedOut;
}

template <class Base>
Handed<Base>::~Handed() {
    --m_host.handedOut;
    if (m_host.lines) m_host.lines->push_back("deleted " + m_what);
}

struct Defined : DefinedModule<MenuHost> {
    Defined() { host.calls.clear(); }  // the definition's calls
    std::unique_ptr<CDDMenu> menu(long id) const { return copyOf<CDDMenu>(id); }
    void set(long id, const CDDCommonVariant& value) { host.setValue(id, value); }
    // Builds menu `id` as the host asks for it and returns it.
    std::unique_ptr<CDDMenu> build(long id, int hostContext = 0) {
        auto m = menu(id);
        calc.CalculateAttributes(hostContext, m.get());
        return m;
    }
    // The variables whose current values were read, in order.
    std::vector<long> reads() const {
        std::vector<long> out;
        for (const std::string& call : host.calls)
            if (call.rfind("getCurrentValue ", 0) == 0) out.push_back(std::stol(call.substr(16)));
        return out;
    }
};

// Records the library trace and the host's calls in one list while it lives.
class Recorder {
public:
    explicit Recorder(MenuHost& host) : m_host(host) {
        m_host.lines = &lines;
        ddlib::setTrace(&lines);
    }
    ~Recorder() {
        ddlib::setTrace(nullptr);
        m_host.lines = nullptr;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<std::string> lines;

private:
    MenuHost& m_host;
};

}  // namespace menutest
