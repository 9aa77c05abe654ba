// Method bodies that are not built yet: each run answers -1 at once, without
// a builtins object; a method leaves this list when its body is written.
#include "core/AttributeCalculation.h"

#define DD_PENDING(fn)                                                                                        \
    int CAttributeCalculation::run_##fn(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort, \
                                        IAttributeCalcHost*) {                                                  \
        return methodNotBuiltYet(hostContext, method, methodArgument, ignoreAbort);                            \
    }

DD_PENDING(method_phys_factory_reset_params)
DD_PENDING(method_phys_factory_reset_warm)
DD_PENDING(method_phys_factory_reset_address)
DD_PENDING(method_phys_factory_reset_device_specific)
DD_PENDING(GetNumericSoftwareRevision)
DD_PENDING(set_unit_to_bus_offline_post_edit)
DD_PENDING(set_unit_to_bus_online_post_edit)
DD_PENDING(method_check_func1_AI_alarm_hys)
DD_PENDING(method_set_status_limit_1)
DD_PENDING(std_NodeAddress)
DD_PENDING(std_LoadinDevice)
DD_PENDING(std_LoadinPC)
DD_PENDING(std_Funktionsleiste)
DD_PENDING(std_Statuszeile)
DD_PENDING(std_Update)
DD_PENDING(meth_abort)
DD_PENDING(meth_set_unit_to_bus)
DD_PENDING(method_preset_alarm)
DD_PENDING(pre_read_download_variables)
DD_PENDING(pre_write_upload_variables)
DD_PENDING(post_write_upload_variables)
DD_PENDING(set_online_flag)

