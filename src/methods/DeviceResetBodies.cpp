// The device resets: each puts a reset code into phys_factory_reset and sends
// it with write_phys_factory_reset, then saves the values twice.
#include "methods/DeviceCodes.h"
#include "methods/MethodRun.h"
#include "methods/MethodTexts.h"

namespace {


// Sends what phys_factory_reset holds.
void sendFactoryReset(CMethodRun& run) {
    run.writeCommand(ID_write_phys_factory_reset);
    run.saveValues();
    run.saveValues();
}

void resetWith(CMethodRun& run, int code) {
    run.assignInt(ID_phys_factory_reset, code);
    sendFactoryReset(run);
}

void resetParameters(CMethodRun& run) {
    run.acknowledge(kFactoryResetText);
    resetWith(run, kResetParameters);
}

void resetWarmStart(CMethodRun& run) {
    CTextLocal<512> sz(run, "sz");
    CIntLocal iLen(run, "iLen");
    iLen = 512;
    sz = kWarmStartText;
    run.acknowledge(sz.text());
    resetWith(run, kResetWarmStart);
}

void resetAddress(CMethodRun& run) { resetWith(run, kResetAddress); }

// The user enters the code.  A cancelled entry still sends the reset, with
// the value that phys_factory_reset holds.
void resetDeviceSpecific(CMethodRun& run) {
    CTextLocal<512> sz(run, "sz");  // never assigned: it stays the empty text
    run.getDevVarValue(kResetText, nullptr, ID_phys_factory_reset);
    sendFactoryReset(run);
}

}  // namespace

DD_RUN(method_phys_factory_reset_params, resetParameters)
DD_RUN(method_phys_factory_reset_warm, resetWarmStart)
DD_RUN(method_phys_factory_reset_address, resetAddress)
DD_RUN(method_phys_factory_reset_device_specific, resetDeviceSpecific)
