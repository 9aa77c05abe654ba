// The method attribute builders: one routine sets a method's attributes from
// the method's row of the method table; each attr_ function hands it that
// row.
#include "core/AttributeCalculation.h"
#include "methods/MethodTexts.h"
#include "variables/ObjectIds.h"

namespace {

struct DDMethodRecord {
    enumDDMethodClass methodClass;
    enumDDAccessType access;
    const char* label;  // the empty text where the method has none
    const char* help;  // null where the method has none
};

// Class, access and texts are constants of the method; the validity is the
// calculation object's answer at this request.
CDDObject* buildMethod(CAttributeCalculation& calc, int hostContext, CDDObject* object, const DDMethodRecord& record) {
    auto* method = static_cast<CDDMethod*>(object);
    CDDMethodClass* methodClass = method->getClass();
    calc.resetMethodClassInfo(methodClass);
    methodClass->putClassInfo(record.methodClass, true);
    method->putAccess(record.access);
    method->putLabel(CStrPP(record.label));
    if (record.help != nullptr) method->putHelp(CStrPP(record.help));
    IAttributeCalculation& calculation = calc;
    const bool valid = calculation.CalculateMethodValidity(hostContext, method);
    // A validity request that ended early has reported; this request ends
    // with it.
    calc.endIfANestedRequestEnded();
    method->putValidity(valid);
    method->putAttributesAvailable(true);
    return method;
}

}  // namespace

#define DD_METHOD(id, fn, methodClass, access, label, help, form)                                    \
    static_assert(ID_##fn == id, "the identifier is that of the method named");                      \
    CDDObject* CAttributeCalculation::attr_##fn(int hostContext, CDDObject* object) {              \
        static constexpr DDMethodRecord kRecord{DD_METHOD_CLASS_##methodClass, DD_ACCESS_##access, label, help}; \
        return buildMethod(*this, hostContext, object, kRecord);                                    \
    }
#include "methods/method_table.def"
#undef DD_METHOD
