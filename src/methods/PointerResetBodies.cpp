// reset_temperatur_pointer and reset_pressure_pointer: one routine, with the
// pair of write commands that differs.
#include "methods/PointerReset.h"

#include <iterator>

#include "methods/MethodTexts.h"

namespace {

// The answers of the two questions.
constexpr int kDeclined = 0;
constexpr int kConfirmed = 1;

// What each answer of the first question resets, and the text shown after.
struct DDPointerChoice {
    bool max;
    bool min;
    const char* doneText;
};

constexpr DDPointerChoice kChoices[] = {
    {true, false, kMaxPointerResetText},
    {false, true, kMinPointerResetText},
    {true, true, kBothPointersResetText},
};

}  // namespace

void keepStatus(CIntLocal&, int) {}

void resetPointers(CMethodRun& run, const DDPointerPair& pointers, const DDWriteOutcome& outcome) {
    CIntLocal status(run, "status");
    CIntLocal choice_mode(run, "choice_mode");
    CIntLocal choise_reset(run, "choise_reset");

    // One write and its check: a failed write shows the abort text and ends
    // the run through the method abort statement.
    auto write = [&](int command) {
        run.writeCommand(command);
        outcome(status, command);
        if (status >= kWriteFailedStatus) {
            run.acknowledge(kAbortedText);
            run.abortMethod();
        }
    };

    choice_mode = run.selectFromList(kPointerSelectPrompt, kPointerSelectOptions).getInt();
    choise_reset = run.selectFromList(kPointerConfirmPrompt, kPointerConfirmOptions).getInt();
    if (choise_reset == kDeclined) {
        run.acknowledge(kAbortedText);
    } else if (choise_reset == kConfirmed && choice_mode >= 0 && choice_mode < static_cast<int>(std::size(kChoices))) {
        const DDPointerChoice& choice = kChoices[choice_mode];
        if (choice.max) write(pointers.maxCommand);
        if (choice.min) write(pointers.minCommand);
        run.acknowledge(choice.doneText);
    }
    run.saveValues();
}

DD_RUN(reset_temperatur_pointer, [](CMethodRun& run) { resetPointers(run, kTemperaturePointers); })
DD_RUN(reset_pressure_pointer, [](CMethodRun& run) { resetPointers(run, kPressurePointers); })
