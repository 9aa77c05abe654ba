// The calculation object.
#pragma once

#include <memory>
#include <optional>

#include "attrcalc/IAttributeCalculation.h"
#include "attrcalc/IMethodBuiltins.h"
#include "core/Condition.h"
#include "core/ObjectTable.h"
#include "core/TempObjectList.h"
#include "core/TextOps.h"

// Per-kind declaration helpers for the object table: each kind gets the
// per-object functions that it has.
#define DD_DECLARE_VALID_VARIABLE(fn) bool valid_##fn(int hostContext, CDDObject* object);
#define DD_DECLARE_VALID_MENU(fn) bool valid_##fn(int hostContext, CDDObject* object);
#define DD_DECLARE_VALID_METHOD(fn) bool valid_##fn(int hostContext, CDDObject* object);
#define DD_DECLARE_VALID_COMMAND(fn)
#define DD_DECLARE_VALID_BLOCK(fn)
#define DD_DECLARE_VALID_COLLECTION(fn)
#define DD_DECLARE_VALID_UNIT(fn)
#define DD_DECLARE_VALID_REFRESH(fn)
#define DD_DECLARE_EXEC_METHOD(fn) int exec_##fn(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort);
#define DD_DECLARE_EXEC_VARIABLE(fn)
#define DD_DECLARE_EXEC_MENU(fn)
#define DD_DECLARE_EXEC_COMMAND(fn)
#define DD_DECLARE_EXEC_BLOCK(fn)
#define DD_DECLARE_EXEC_COLLECTION(fn)
#define DD_DECLARE_EXEC_UNIT(fn)
#define DD_DECLARE_EXEC_REFRESH(fn)
// Method bodies, by the form that methods/method_table.def gives each.
#define DD_DECLARE_RUN_PLAIN(fn) \
    int run_##fn(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort, IAttributeCalcHost* host);
#define DD_DECLARE_RUN_POINT(fn)                                                                           \
    int run_##fn(int pointIndex, int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort, \
                 IAttributeCalcHost* host);

// A host that answers null where the module needs an object (its registry,
// a current value, a block or collection instance, a collection member)
// ends the request it met it in.  The shared helpers throw this where the
// null is met; the operation that the host called catches it, reports
// ":   0,  0 : the host answered no <missing>" and answers as for an
// object it does not know.  It never passes to the host.
//
// It also ends a request in which a nested request of the same calculation
// object ended so (the host calling back into it from getCollectionInstance
// and its kin, or a method builder asking CalculateMethodValidity): that
// request has reported, and `missing` is null, so nothing is reported again.
struct CMissingHostObject {
    const char* missing;  // what the host did not answer, e.g. "current value"; null: reported already
};

class CAttributeCalculation : public IAttributeCalculation {
public:
    // A builder sets every attribute of its object and returns it.  One
    // type serves all kinds; each builder casts the object to its class.
    using AttributeBuilder = CDDObject* (CAttributeCalculation::*)(int hostContext, CDDObject* object);
    using ValidityRule = bool (CAttributeCalculation::*)(int hostContext, CDDObject* object);
    using ExecuteStub = int (CAttributeCalculation::*)(int hostContext, CDDObject* method, int methodArgument,
                                                       bool ignoreAbort);

    CAttributeCalculation();
    ~CAttributeCalculation() override;
    CAttributeCalculation(const CAttributeCalculation&) = delete;
    CAttributeCalculation& operator=(const CAttributeCalculation&) = delete;

    // IAttributeCalculation ---------------------------------------------------
    void Init(IAttributeCalcHost* host) override;
    bool IsAvailable() override;
    void Exit() override;
    void DefineObjects() override;
    CDDObject* CalculateAttributes1(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes2(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes3(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes4(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes5(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes6(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes7(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes8(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes9(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    bool CalculateMenuValidity(int hostContext, CDDObject* menu) override;
    CDDObject* CalculateAttributes10(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    bool CalculateMethodValidity(int hostContext, CDDObject* method) override;
    int ExecuteMethod(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort) override;
    CDDObject* CalculateAttributes11(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes12(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes13(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes14(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes15(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    bool CalculateVariableValidity(int hostContext, CDDObject* variable) override;
    CDDObject* CalculateAttributes16(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes17(int c, CDDObject* o) override { return CalculateAttributes(c, o); }
    CDDObject* CalculateAttributes18(int c, CDDObject* o) override { return CalculateAttributes(c, o); }

    // The attribute dispatch that all eighteen operations share.
    CDDObject* CalculateAttributes(int hostContext, CDDObject* object);

    // Per-object functions ------------------------------------------------------
#define DD_OBJECT(id, name, fn, kind, type, mask, group)     \
    CDDObject* attr_##fn(int hostContext, CDDObject* object); \
    DD_DECLARE_VALID_##kind(fn) DD_DECLARE_EXEC_##kind(fn)
#include "core/object_table.def"
#undef DD_OBJECT
#define DD_METHOD(id, fn, methodClass, access, label, help, form) DD_DECLARE_RUN_##form(fn)
#include "methods/method_table.def"
#undef DD_METHOD

    // Shared builder helpers ------------------------------------------------------
    // Clear the ten class flags 2, 15, 14, 9, 10, 11, 16, 13, 18, 12 in this
    // order, or both handling flags (write, then read).
    void resetVariableClassInfo(CDDVariableClass* classInfo);
    void resetVariableHandling(CDDVariable* variable);
    void resetMethodClassInfo(CDDMethodClass* classInfo);

    // Read-and-compare: reads the current value of variable `id` from the
    // host (registry asked anew), keeps it in `temps` and returns it.
    CDDCommonVariant* readValue(int hostContext, CTempObjectList& temps, int id);
    // One comparison of a test: the constant is made first, then the value
    // read and kept, then compared with the value on the left.
    bool testValue(int hostContext, CTempObjectList& temps, const DDComparison& comparison);
    // A condition of comparisons, with short circuit: a comparison that
    // cannot change the outcome is neither built nor read.
    bool evaluate(int hostContext, CTempObjectList& temps, const DDCondition& condition);
    // A selection: reads the value once and copies it into a selector.
    CDDCommonVariant selectValue(int hostContext, CTempObjectList& temps, int id);
    // The comparison of a current value (left) with a constant (right),
    // through the object library's own operators: a value that is not an
    // int is compared as it is, never converted first.
    static bool compareValue(const CDDCommonVariant& value, DDCmp op, const CDDCommonVariant& constant);

    // Member lookup: asks the registry for an instance of collection
    // `collection` and for its member `member`, keeps both in `temps` and
    // returns the definition of the variable that the member stands for
    // (the member object's, valid while `temps` holds it).  Both registry
    // calls are made anew on every lookup.  No instance or no member object
    // ends the request (CMissingHostObject); a member object without a
    // definition answers null, and the caller skips what it would have set
    // with the definition.
    CDDDefinition* lookupMember(int hostContext, CTempObjectList& temps, int collection, const char* member);
    // Member-text lookup of a menu item: asks the registry for a second
    // instance of the collection, puts the member's description and then its
    // help on the item, and deletes that instance before returning.  No
    // instance ends the request; when the instance has no member set or no
    // member of that name, nothing is put.
    void putMemberTexts(int hostContext, CDDMenuItem& item, int collection, const char* member);
    // Reads the current value of the variable with this definition (a
    // definition-table entry or a member's definition) and keeps it.
    CDDCommonVariant* readValueOf(int hostContext, CTempObjectList& temps, CDDDefinition* variable);

    // Reports an error text to the host through its error log; without a
    // host or an error log there is no report.
    void reportError(const CStrPP& text);

    // The host's registry, asked anew on every call.  A host that answers
    // none ends the request.
    IObjectRegistry& registry();
    // A new object that the host answered where one is needed, owned by the
    // caller from here on: null ends the request, reporting `missing`
    // ("current value", ...).  So does a request of this object that ended
    // early while the host made its answer, which then goes.
    template <class T>
    T* answered(T* object, const char* missing) {
        std::unique_ptr<T> owned(object);
        endIfANestedRequestEnded();
        if (object == nullptr) throw CMissingHostObject{missing};
        return owned.release();
    }
    // Ends the running request, without a report, when a request of this
    // object nested in it (made by the host from inside one of its
    // operations, or by the module through its own interface) has ended
    // early: that request reported its failure, and one failure is reported
    // once.  Called where the running request takes an answer back.
    void endIfANestedRequestEnded() const {
        if (m_requestsEnded != m_requestsEndedBefore) throw CMissingHostObject{nullptr};
    }
    // Runs one request that the host made.  When the host answers null where
    // an object is needed, or a nested request ends early, the request ends
    // there: the null is reported (a nested request has reported already)
    // and `fallback` is the answer.  Everything else passes to the host.  On
    // every way in which the request ends early, exceptions that pass
    // included, `failed` runs first.  The early end is recorded before the
    // report is made, so a report that throws (the host's error log, or an
    // allocation for the text) still leaves the request ended and its
    // object not available; that exception passes to the host.
    template <class Answer, class Request, class Failed>
    Answer hostRequest(Answer fallback, Request request, Failed failed) {
        const NestedRequest nested(*this);
        try {
            return request();
        } catch (const CMissingHostObject& fault) {
            ++m_requestsEnded;
            failed();
            if (fault.missing != nullptr) reportMissing(fault);
            return fallback;
        } catch (...) {
            failed();
            throw;
        }
    }
    template <class Answer, class Request>
    Answer hostRequest(Answer fallback, Request request) {
        return hostRequest(fallback, request, [] {});
    }
    void reportMissing(const CMissingHostObject& fault);

    // True once DefineObjects has completed: only then does every object
    // have its definition, and requests are answered.
    bool defined() const { return m_definition == Definition::COMPLETE; }

    // The registrations that DefineObjects makes after the last object.
    void registerCommandTransactions();
    void registerDependentRelations();

    // State -------------------------------------------------------------------------
    IAttributeCalcHost* m_host;
    AttributeBuilder m_builders[DD_TABLE_SIZE];
    CDDDefinition* m_definitions[DD_TABLE_SIZE];
    // The module's one setting, read by Init (methods/WriteLockSetting.h):
    // the device's write-lock release code, or nothing when the setting is
    // invalid.
    std::optional<int> m_writeLockReleaseCode;

protected:
    void initBuilderTable();
    virtual void OnInit();

private:
    // Requests that ended early on a null answer (reported) or on a nested
    // request that did, counted; and the count when the innermost running
    // request began.  A request that finds the count moved on since it began
    // has had a nested request end early.
    unsigned long m_requestsEnded = 0;
    unsigned long m_requestsEndedBefore = 0;
    // Marks the start of a request and, when it ends, gives the request
    // around it its own start back.
    class NestedRequest {
    public:
        explicit NestedRequest(CAttributeCalculation& calculation)
            : m_calculation(calculation), m_outer(calculation.m_requestsEndedBefore) {
            calculation.m_requestsEndedBefore = calculation.m_requestsEnded;
        }
        ~NestedRequest() { m_calculation.m_requestsEndedBefore = m_outer; }
        NestedRequest(const NestedRequest&) = delete;
        NestedRequest& operator=(const NestedRequest&) = delete;

    private:
        CAttributeCalculation& m_calculation;
        const unsigned long m_outer;
    };

    // Definition steps, in the order DefineObjects runs them.
    void defineVariableLists();
    void defineBlocks();
    void defineConnections();
    void defineItemArrays();
    void defineArrays();
    void defineRecords();
    void defineVariables();
    void defineCommands();
    void defineMenus();
    void defineMethods();
    void defineCollections();
    void defineRelations();
    void defineResponseCodes();
    // Defines every object of one kind, in ascending identifier order.
    void defineKind(enumDDObjectKind kind);
    void defineObject(const DDObjectEntry& entry);
    // Deletes every definition; the objects count as not defined.
    void releaseDefinitions();

    // Where DefineObjects stands.  Only a pass that completed counts: one
    // that ends early releases its definitions, and the next call defines
    // again.  While a pass runs, requests (and a second DefineObjects) are
    // answered as before it.
    enum class Definition { NONE, RUNNING, COMPLETE };
    Definition m_definition = Definition::NONE;
};
