// Method bodies that are not built yet: each run answers -1 at once, without
// a builtins object; a method leaves this list when its body is written.
#include "core/AttributeCalculation.h"

#define DD_PENDING(fn)                                                                                        \
    int CAttributeCalculation::run_##fn(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort, \
                                        IAttributeCalcHost*) {                                                  \
        return methodNotBuiltYet(hostContext, method, methodArgument, ignoreAbort);                            \
    }

DD_PENDING(meth_post_edit_trans1_calibration_type)
DD_PENDING(reset_temperatur_pointer)
DD_PENDING(reset_pressure_pointer)
DD_PENDING(method_start_table_transfer)
DD_PENDING(method_end_table_transfer)
DD_PENDING(method_get_actual_number)
DD_PENDING(method_set_tab_entry_0)
DD_PENDING(method_set_tab_entry_1)
DD_PENDING(method_set_tab_entry_2)
DD_PENDING(method_set_tab_entry_3)
DD_PENDING(method_set_tab_entry_4)
DD_PENDING(method_set_tab_entry_5)
DD_PENDING(method_set_tab_entry_6)
DD_PENDING(method_set_tab_entry_7)
DD_PENDING(method_set_tab_entry_8)
DD_PENDING(method_set_tab_entry_9)
DD_PENDING(method_set_tab_entry_10)
DD_PENDING(method_set_tab_entry_11)
DD_PENDING(method_set_tab_entry_12)
DD_PENDING(method_set_tab_entry_13)
DD_PENDING(method_set_tab_entry_14)
DD_PENDING(method_set_tab_entry_15)
DD_PENDING(method_set_tab_entry_16)
DD_PENDING(method_set_tab_entry_17)
DD_PENDING(method_set_tab_entry_18)
DD_PENDING(method_set_tab_entry_19)
DD_PENDING(method_set_tab_entry_20)
DD_PENDING(method_set_tab_entry_21)
DD_PENDING(method_set_tab_entry_22)
DD_PENDING(method_set_tab_entry_23)
DD_PENDING(method_set_tab_entry_24)
DD_PENDING(method_set_tab_entry_25)
DD_PENDING(method_set_tab_entry_26)
DD_PENDING(method_set_tab_entry_27)
DD_PENDING(method_set_tab_entry_28)
DD_PENDING(method_set_tab_entry_29)
DD_PENDING(method_set_tab_entry_30)
DD_PENDING(method_set_qn)
DD_PENDING(read_linearization_table)
DD_PENDING(read_linearization_table_offline)
DD_PENDING(write_linearization_table)
DD_PENDING(meth_emtpy_calibration_V0H1)
DD_PENDING(meth_full_calibration_V0H2)
DD_PENDING(method_set)
DD_PENDING(meth_local_dry_calibration_per_cent_unit)
DD_PENDING(meth_local_dry_calibration_per_meter)

// method_set_tab_entry: its stub derives the point index from the method's
// first named parameter before the body runs.
int CAttributeCalculation::exec_method_set_tab_entry(int hostContext, CDDObject* method, int methodArgument,
                                                     bool ignoreAbort) {
    return methodNotBuiltYet(hostContext, method, methodArgument, ignoreAbort);
}

int CAttributeCalculation::run_method_set_tab_entry(int, int hostContext, CDDObject* method, int methodArgument,
                                                    bool ignoreAbort, IAttributeCalcHost*) {
    return methodNotBuiltYet(hostContext, method, methodArgument, ignoreAbort);
}
