// The numeric software revision, and the three methods that give the
// analog-input block's output the unit and range of the measured value.
#include <cstdint>

#include "methods/DeviceCodes.h"
#include "methods/MethodTexts.h"
#include "methods/SharedStatements.h"

namespace {

// The second to sixth character codes of the revision text.
constexpr int kRevisionCharacters[] = {ID_phys_software_rev_001, ID_phys_software_rev_002, ID_phys_software_rev_003,
                                       ID_phys_software_rev_004, ID_phys_software_rev_005};

// number * 10 + code - 48 in wide arithmetic, cut to 32 bits: whatever code
// the host answers, nothing overflows.
int appendDigit(int number, int code) {
    const std::int64_t wide = std::int64_t{number} * 10 + code - 48;
    return static_cast<int>(static_cast<std::uint32_t>(wide));
}

// The decimal digits among the characters, in their order, form the number;
// every character is read once to test it against '0', again against '9',
// and a third time for its digit.
void numericSoftwareRevision(CMethodRun& run) {
    CIntLocal rev_num(run, "rev_num");
    rev_num = 0;
    run.readCommand(ID_read_phys_software_rev_numeric);
    for (const int character : kRevisionCharacters) {
        if (run.getIntValue(character).getInt() < 48) continue;
        if (run.getIntValue(character).getInt() >= 58) continue;
        rev_num = appendDigit(rev_num, run.getIntValue(character).getInt());
    }
    run.assignInt(ID_phys_software_rev_numeric, rev_num);
    run.saveValues();
}

// The output range takes the process value's range, lower value first.
struct DDRangeCopy {
    int from;
    int to;
};
constexpr DDRangeCopy kRangeCopies[] = {
    {ID_func1_AI_pv_lower_range_value, ID_func1_AI_out_lower_range_value},
    {ID_func1_AI_pv_upper_range_value, ID_func1_AI_out_upper_range_value},
};

// The output unit follows the calibration type and the linearisation: the
// sensor unit for a pressure calibration, the volume unit for a
// characterisation other than linear, otherwise the unit of the calibration
// type (read again).
void unitToBusOffline(CMethodRun& run) {
    if (run.getIntValue(ID_trans1_calibration_type).getInt() == kCalibrationPressure) {
        copyUnit(run, ID_trans1_sensor_unit, ID_func1_AI_out_unit);
    } else if (run.getIntValue(ID_trans1_lin_type).getInt() != 0) {
        copyUnit(run, ID_trans1_volume_unit_VAH3, ID_func1_AI_out_unit);
    } else {
        assignCalibrationTypeUnit(run, run.getIntValue(ID_trans1_calibration_type).getInt(), ID_func1_AI_out_unit);
    }
    for (const DDRangeCopy& copy : kRangeCopies) {
        const float value = ddlib::toFloat(run.getFloatValue(copy.from).getDouble());
        run.assignFloat(copy.to, value);
    }
    run.saveValues();
}

// The device sets the unit; the output scale is read back, unit part first.
void unitToBusOnline(CMethodRun& run) {
    run.writeCommand(ID_write_phys_pa_set_unit_to_bus);
    run.readCommand(ID_read_func1_AI_out_scale_2);
    run.readCommand(ID_read_func1_AI_out_scale);
}

// Never ends normally: after the prompt the method aborts itself, whether
// or not the user confirmed.
void setUnitToBus(CMethodRun& run) {
    CIntLocal ret(run, "ret");
    run.addAbortMethod(ID_meth_abort);
    ret = run.acknowledge(kApplyUnitText).getInt();
    saveIfAnsweredThenAbort(run, ret);
}

}  // namespace

DD_RUN(GetNumericSoftwareRevision, numericSoftwareRevision)
DD_RUN(set_unit_to_bus_offline_post_edit, unitToBusOffline)
DD_RUN(set_unit_to_bus_online_post_edit, unitToBusOnline)
DD_RUN(meth_set_unit_to_bus, setUnitToBus)
