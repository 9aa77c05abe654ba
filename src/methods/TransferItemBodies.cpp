// The "Transfer" items of the reset dialog and of the linearisation pages.
#include "methods/DeviceCodes.h"
#include "methods/SharedStatements.h"

namespace {

// The reset codes that the reset methods write into phys_factory_reset, and
// what method_set_qn shows for them.
struct DDResetName {
    long code;
    const char* name;
};

constexpr DDResetName kResetNames[] = {
    {kResetWarmStart, "phys_device_reset_cmd"},
    {kResetAddress, "factory_reset_ADDRESS"},
};

// method_set_qn: names the reset that the user chose, then saves the values.
void transferReset(CMethodRun& run) {
    CIntLocal status(run, "status");  // never assigned
    CTextLocal<512> sz(run, "sz");
    CIntLocal iLen(run, "iLen");  // never assigned

    const long code = run.getLongValue(ID_phys_factory_reset).getLong();
    for (const DDResetName& reset : kResetNames)
        if (code == reset.code) {
            sz = reset.name;
            run.putMessage(sz.text());
            break;
        }
    run.saveValues();
}

}  // namespace

DD_RUN(method_set_qn, transferReset)
DD_RUN(method_set, saveValuesOnly)
