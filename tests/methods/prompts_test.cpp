// The exact texts that the bodies show, blanks, line feeds and misspellings
// included.  The first is written byte by byte, as the module's
// Windows-1252 texts reach the host.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

// Each case runs one method in a fresh Methods object and requires that exactly one call in its
// transcript carries a text, with the expected operation and a text that matches byte for byte.
TEST(Prompts, EveryTextIsShownExactly) {
    const struct {
        long id;
        // These values are set before the run so that the body takes the branch that shows its
        // prompt; for the hysteresis check, a value of -1 is what leads to the acknowledgement.
        std::vector<std::pair<const char*, CDDCommonVariant>> values;  // to reach the prompt
        // This is the builtin that must carry the text: most cases expect acknowledge, while the
        // device-specific reset passes its text to getDevVarValue.
        const char* op;
        const char* text;
    } cases[] = {
        {ID_method_phys_factory_reset_params, {}, "acknowledge",
         "Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison  |it|Reset "
         "allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro"},
        {ID_method_phys_factory_reset_warm, {}, "acknowledge",
         "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente"},
        {ID_method_phys_factory_reset_device_specific, {}, "getDevVarValue",
         "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"},
        {ID_meth_set_unit_to_bus, {}, "acknowledge",
         "Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!"},
        {ID_method_check_func1_AI_alarm_hys, {{"func1_AI_alarm_hys", -1}}, "acknowledge",
         "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
         "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  "
         "|fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  "
         "|it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori "
         "limite.  |es|La histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la "
         "alarma."},
        {ID_meth_abort, {}, "acknowledge",
         "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen "
         "sind möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont probablement "
         "incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  "
         "|es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kObjectTable[c.id].name);
        // A new Methods per case keeps values set for one case, such as the hysteresis, from
        // reaching the next run.
        methtest::Methods m;
        for (const auto& [name, value] : c.values) m.set(name, value);
        const ddhost::MethodRunReport r = m.run(c.id);
        std::vector<std::string> shown;
        // Only calls with a text count, so putLocals and other calls without one are skipped; a
        // second call with a text would lengthen shown and fail the comparison below.
        for (const auto& call : r.transcript.calls)
            if (call.text) {
                EXPECT_EQ(call.op, c.op);
                shown.push_back(call.text->str());
            }
        // Comparing whole vectors checks the count, exactly one, and every byte at once, so a
        // changed blank, line feed or character fails here.
        EXPECT_EQ(shown, std::vector<std::string>{c.text});
    }
}

}  // namespace
