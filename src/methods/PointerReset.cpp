// reset_temperatur_pointer and reset_pressure_pointer: one routine, with the
// pair of write commands that differs.
#include "methods/PointerReset.h"

#include <iterator>

#include "methods/MethodTexts.h"

namespace {

constexpr char kSelectPrompt[] =
    "Select to reset   |de|Wähle Rücksetzen   |fr|Choisir remettre à zéro   |it|Seleziona   |es|Seleccionar reset";
// The options come in the order max, min, both, the same order as kChoices below.
constexpr char kSelectOptions[] =
    "Max (R);Min (R);Max (R) & Min (R)   |de|Max (R);Min (R);Max (R) & Min (R)   |fr|Max (R);Min (R);Max (R) & Min "
    "(R)   |it|Max (R);Min (R);Max (R) & Min (R)  |es|Max (R);Min (R);Max (R) & Min (R)";
constexpr char kConfirmPrompt[] = "Reset ?  |de|Rücksetzen?   |fr|Remettre à zéro?   |it|Reset ?  |es|¿Resetear?";
constexpr char kConfirmOptions[] = "No;Yes  |de|Nein;Ja  |fr|Non;Oui  |it|No;Sì  |es|No;Sí";

// The answers of the two questions.
constexpr int kDeclined = 0;
// The positions of No and Yes in kConfirmOptions; any other answer matches neither constant.
constexpr int kConfirmed = 1;

// What each answer of the first question resets, and the text shown after.
struct DDPointerChoice {
    bool max;
    bool min;
    const char* doneText;
};

// Indexed by the first answer: 0 resets the maximum, 1 the minimum, 2 both, with the maximum
// written first.
constexpr DDPointerChoice kChoices[] = {
    {true, false,
     "Pointer max (R) is reset   |de|Schleppzeiger max (R) ist rückgesetzt   |fr|L'aiguille entrainée maximale (R) "
     "est mise à zéro   |it|L'indicatore massimo (R) è stato portato sullo zero  |es|Indicador de máx (R) reseteado"},
    {false, true,
     "Pointer min (R) is reset   |de|Schleppzeiger min (R) ist rückgesetzt   |fr|L'aiguille entrainée minimale (R) "
     "est mise à zéro   |it|L'indicatore minimo (R) è stato portato sullo zero  |es|Indicador de mín. (R) reseteado"},
    {true, true,
     "Pointers max (R) & min (R) are reset   |de|Schleppzeiger max (R) & min (R) sind rückgesetzt   |fr|L'aiguille "
     "entrainée max (R) et min (R) sont mises à zéro   |it|L'indicatore massimo (R) e minimo (R) sono stati portati "
     "sullo zero  |es|Indicador max (R) y mín (R) reseteados"},
};

}  // namespace

void keepStatus(CIntLocal&, int) {}

void resetPointers(CMethodRun& run, const DDPointerPair& pointers, const DDWriteOutcome& outcome) {
    // The locals are declared in this order, so each prompt hands the builtins status, choice_mode
    // and choise_reset in that order.
    CIntLocal status(run, "status");
    CIntLocal choice_mode(run, "choice_mode");
    CIntLocal choise_reset(run, "choise_reset");

    // One write and its check: a failed write shows the abort text and ends
    // the run through the method abort statement.
    auto write = [&](int command) {
        run.writeCommand(command);
        outcome(status, command);
        // With keepStatus, status stays 0, below 3000, so this branch is not taken.
        if (status >= kWriteFailedStatus) {
            run.acknowledge(kAbortedText);
            // abortMethod throws, so saveValues below is not reached on this path.
            run.abortMethod();
        }
    };

    choice_mode = run.selectFromList(kSelectPrompt, kSelectOptions).getInt();
    choise_reset = run.selectFromList(kConfirmPrompt, kConfirmOptions).getInt();
    if (choise_reset == kDeclined) {
        run.acknowledge(kAbortedText);
    } else if (choise_reset == kConfirmed && choice_mode >= 0 && choice_mode < static_cast<int>(std::size(kChoices))) {
        const DDPointerChoice& choice = kChoices[choice_mode];
        if (choice.max) write(pointers.maxCommand);
        if (choice.min) write(pointers.minCommand);
        run.acknowledge(choice.doneText);
    }
    // Reached after a decline, a finished reset or an answer that matched nothing, but not once an
    // abort check or abortMethod has thrown.
    run.saveValues();
}

// The lambda passes no outcome, so every write is checked against keepStatus.
DD_RUN(reset_temperatur_pointer, [](CMethodRun& run) { resetPointers(run, kTemperaturePointers); })
DD_RUN(reset_pressure_pointer, [](CMethodRun& run) { resetPointers(run, kPressurePointers); })
