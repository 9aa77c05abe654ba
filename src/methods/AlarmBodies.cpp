// The analog-input block's alarm hysteresis check, status limit and alarm
// preset.
#include <cmath>

#include "methods/MethodRun.h"
#include "methods/MethodTexts.h"

namespace {

// The hysteresis is invalid when it is not a number, negative, or (for a
// span that is a number) not less than the span; a span that is not a
// number leaves every hysteresis of 0 or more valid.
bool hysteresisInvalid(float hysteresis, float span) {
    if (std::isnan(hysteresis) || hysteresis < 0) return true;
    return !std::isnan(span) && hysteresis >= span;
}

// An invalid hysteresis becomes 5 % of the span between the hi-hi and the
// lo-lo limit, and the user is told.
void checkAlarmHysteresis(CMethodRun& run) {
    CFloatLocal hi_hi_lim(run, "hi_hi_lim");
    CFloatLocal lo_lo_lim(run, "lo_lo_lim");
    CFloatLocal hyst(run, "hyst");
    CFloatLocal hyst_new(run, "hyst_new");
    CFloatLocal fDiff(run, "fDiff");
    CLongArrayLocal<3> var_id(run, "var_id");

    hi_hi_lim = ddlib::toFloat(run.getFloatValue(ID_func1_AI_hi_hi_lim).getDouble());
    lo_lo_lim = ddlib::toFloat(run.getFloatValue(ID_func1_AI_lo_lo_lim).getDouble());
    fDiff = ddlib::toFloat(static_cast<double>(hi_hi_lim) - static_cast<double>(lo_lo_lim));
    hyst = ddlib::toFloat(run.getFloatValue(ID_func1_AI_alarm_hys).getDouble());
    if (fDiff < 0) fDiff = -fDiff;
    if (hysteresisInvalid(hyst, fDiff)) {
        hyst_new = ddlib::toFloat(static_cast<double>(fDiff) * 0.05);
        run.assignFloat(ID_func1_AI_alarm_hys, hyst_new);
        run.saveValues();
        var_id[0] = run.getVarId(ID_func1_AI_alarm_hys).getInt();
        var_id[1] = run.getVarId(ID_func1_AI_out_unit).getInt();
        var_id[2] = 0;
        run.acknowledge(kHysteresisInvalidText);
    }
    run.saveValues();
}

// The quality codes for which the status limit offers only the codes 0 and 3.
bool limitedQuality(int quality) { return quality == 32 || quality == 48; }

constexpr int kModeManual = 16;

// The simulated status limit goes to 0 for these qualities; the output
// status limit too, in manual mode.
void setStatusLimit(CMethodRun& run) {
    CIntLocal quality(run, "quality");
    CIntLocal mode(run, "mode");
    quality = run.getIntValue(ID_func1_AI_simulate_status_quality).getInt();
    if (limitedQuality(quality)) run.assignInt(ID_func1_AI_simulate_status_limit, 0);
    mode = run.getIntValue(ID_func1_AI_target_mode).getInt();
    quality = run.getIntValue(ID_func1_AI_out_status_quality).getInt();
    if (mode == kModeManual && limitedQuality(quality)) run.assignInt(ID_func1_AI_out_status_limit, 0);
    run.saveValues();
}

// One limit that the preset writes to the device at the end of the float
// range, then gives back its value to the host.
struct DDPresetLimit {
    int variable;
    float preset;
    int command;
};
constexpr DDPresetLimit kPresetLimits[] = {
    {ID_func1_AI_hi_hi_lim, 3.4e38f, ID_write_func1_AI_hi_hi_lim},
    {ID_func1_AI_lo_lo_lim, -3.4e38f, ID_write_func1_AI_lo_lo_lim},
};

void presetAlarm(CMethodRun& run) {
    CFloatLocal saved_lim(run, "saved_lim");
    for (const DDPresetLimit& limit : kPresetLimits) {
        saved_lim = ddlib::toFloat(run.getFloatValue(limit.variable).getDouble());
        run.assignFloat(limit.variable, limit.preset);
        run.writeCommand(limit.command);
        run.assignFloat(limit.variable, saved_lim);
    }
    run.saveValues();
}

}  // namespace

DD_RUN(method_check_func1_AI_alarm_hys, checkAlarmHysteresis)
DD_RUN(method_set_status_limit_1, setStatusLimit)
DD_RUN(method_preset_alarm, presetAlarm)
