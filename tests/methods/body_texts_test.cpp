// The exact texts of the prompts of the calibration, pointer-reset and
// linearisation-table methods: blanks, line feeds and misspellings included.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

// The select and confirm texts and options shared by both pointer resets, each language after its
// tag. They are compared byte for byte, blanks included.
const char kSelect[] =
    "Select to reset   |de|Wähle Rücksetzen   |fr|Choisir remettre à zéro   |it|Seleziona   |es|Seleccionar reset";
const char kSelectOptions[] =
    "Max (R);Min (R);Max (R) & Min (R)   |de|Max (R);Min (R);Max (R) & Min (R)   |fr|Max (R);Min (R);Max (R) & Min "
    "(R)   |it|Max (R);Min (R);Max (R) & Min (R)  |es|Max (R);Min (R);Max (R) & Min (R)";
const char kConfirm[] = "Reset ?  |de|Rücksetzen?   |fr|Remettre à zéro?   |it|Reset ?  |es|¿Resetear?";
const char kConfirmOptions[] = "No;Yes  |de|Nein;Ja  |fr|Non;Oui  |it|No;Sì  |es|No;Sí";

// One prompt: its operation, text and options ("" where it has none).
struct Prompt {
    std::string op, text, options;
    // Defaulted equality lets EXPECT_EQ compare whole prompt lists.
    bool operator==(const Prompt&) const = default;
};

// gtest prints a Prompt through this overload when the lists differ.
void PrintTo(const Prompt& p, std::ostream* os) { *os << p.op << " \"" << p.text << "\" \"" << p.options << "\""; }

// Every call that carries a text counts, in order, whatever its operation; a call without options
// gives "".
std::vector<Prompt> prompts(const ddhost::MethodRunReport& report) {
    std::vector<Prompt> out;
    for (const auto& call : report.transcript.calls)
        if (call.text) out.push_back({call.op, call.text->str(), call.options ? call.options->str() : ""});
    return out;
}

TEST(BodyTexts, EveryPromptTextIsExact) {
    // One Methods serves all cases, with calibration type 1 set once before them.
    methtest::Methods m;
    m.set("trans1_calibration_type", CDDCommonVariant(1));
    // For the pointer resets, the first answer picks max, min or both, which decides the closing
    // text. A second answer of 0 gives the aborted text instead. Both resets show the same select
    // and confirm prompts. The calibrations and table transfers take no answers.
    const struct {
        long method;
        std::vector<const char*> answers;
        std::vector<Prompt> expected;
    } cases[] = {
        {ID_meth_emtpy_calibration_V0H1,
         {},
         {{"getDevVarValue",
           "Adjust status 'level empty' and  \n  insert actual level in '%{0}' (V0H1)!  |de|Stellen Sie den Zustand "
           "'Füllstand leer' her und \n  geben Sie den aktuellen Füllstand in '%{0}' ein (V0H1)!",
           ""}}},
        {ID_meth_full_calibration_V0H2,
         {},
         {{"getDevVarValue",
           "Adjust status 'level full' and  \n  insert actual level in '%{0}' (V0H2)!  |de|Stellen Sie den Zustand "
           "'Füllstand voll' her und \n  geben Sie den aktuellen Füllstand in '%{0}' ein (V0H2)!",
           ""}}},
        {ID_reset_temperatur_pointer,
         {"0", "1"},
         {{"selectFromList", kSelect, kSelectOptions},
          {"selectFromList", kConfirm, kConfirmOptions},
          {"acknowledge",
           "Pointer max (R) is reset   |de|Schleppzeiger max (R) ist rückgesetzt   |fr|L'aiguille entrainée maximale "
           "(R) est mise à zéro   |it|L'indicatore massimo (R) è stato portato sullo zero  |es|Indicador de máx (R) "
           "reseteado",
           ""}}},
        {ID_reset_pressure_pointer,
         {"1", "1"},
         {{"selectFromList", kSelect, kSelectOptions},
          {"selectFromList", kConfirm, kConfirmOptions},
          {"acknowledge",
           "Pointer min (R) is reset   |de|Schleppzeiger min (R) ist rückgesetzt   |fr|L'aiguille entrainée minimale "
           "(R) est mise à zéro   |it|L'indicatore minimo (R) è stato portato sullo zero  |es|Indicador de mín. (R) "
           "reseteado",
           ""}}},
        {ID_reset_pressure_pointer,
         {"2", "1"},
         {{"selectFromList", kSelect, kSelectOptions},
          {"selectFromList", kConfirm, kConfirmOptions},
          {"acknowledge",
           "Pointers max (R) & min (R) are reset   |de|Schleppzeiger max (R) & min (R) sind rückgesetzt   "
           "|fr|L'aiguille entrainée max (R) et min (R) sont mises à zéro   |it|L'indicatore massimo (R) e minimo (R) "
           "sono stati portati sullo zero  |es|Indicador max (R) y mín (R) reseteados",
           ""}}},
        {ID_reset_temperatur_pointer,
         {"2", "0"},
         {{"selectFromList", kSelect, kSelectOptions},
          {"selectFromList", kConfirm, kConfirmOptions},
          {"acknowledge",
           "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\n"
           "Einstellungen sind möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont "
           "probablement incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   "
           "incomplete.  |es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos.",
           ""}}},
        {ID_read_linearization_table,
         {},
         {{"acknowledge",
           "Press OK to read all linearisation points from device.|de|Drücken Sie OK um alle Stützstellen vom Gerät "
           "einzulesen",
           ""},
          {"acknowledge", "All points are read from device|de|Alle Stützpunkte wurden gelesen", ""}}},
        {ID_write_linearization_table,
         {},
         {{"acknowledge",
           "Press OK to write all linearisation points to device.|de|Drücken Sie OK um alle Stützstellen zum Gerät zu "
           "schreiben",
           ""},
          {"acknowledge", "All points are written to device|de|Alle Stützpunkte wurden geschrieben", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Answers are scripted anew before each run.
        m.script(c.answers);
        // The whole prompt list must match, so an extra or missing prompt fails just as a changed
        // text does.
        EXPECT_EQ(prompts(m.run(c.method)), c.expected);
    }
}

}  // namespace
