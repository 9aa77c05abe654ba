// The method attribute builders: class, access, label, help and validity of
// the 69 methods, in the order of their steps.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using methtest::kContext;

// Each test gets a fresh Methods fixture, so host values set in one test (as in
// OnlyTheValidityFollowsTheValues) do not carry into another.
struct Attributes : ::testing::Test {
    // The method built as the host asks for it, with the library calls that
    // the builder made.
    std::unique_ptr<CDDMethod> build(long id, std::vector<std::string>* trace = nullptr) {
        auto method = m.copyOf<CDDMethod>(id);
        // Tracing is switched on only around the builder call and cleared right after, so library
        // calls made later in a test are not appended to the trace.
        ddlib::setTrace(trace);
        CDDObject* answer = m.calc.CalculateAttributes(kContext, method.get());
        ddlib::setTrace(nullptr);
        EXPECT_EQ(answer, method.get());
        return method;
    }
    methtest::Methods m;
};

// Object ids run from 1 to DD_OBJECT_COUNT inclusive; methods are picked by their kind in the
// table, in id order.
std::vector<long> methodIds() {
    std::vector<long> ids;
    for (long id = 1; id <= DD_OBJECT_COUNT; ++id)
        if (kObjectTable[id].kind == DD_KIND_METHOD) ids.push_back(id);
    return ids;
}

TEST_F(Attributes, EveryMethodHasOneClassAnAccessALabelAndItsValidity) {
    const auto ids = methodIds();
    // The count must be 69 because the totals checked at the end add up to it: 39 + 30 classes and
    // 13 + 56 accesses.
    ASSERT_EQ(ids.size(), 69u);
    std::map<int, int> classes, access;
    int labelled = 0, helped = 0;
    for (long id : ids) {
        SCOPED_TRACE(kObjectTable[id].name);
        auto method = build(id);
        EXPECT_TRUE(method->getAttributesAvailable());
        // Exactly one of the ten flags that the builder clears is set.
        int set = 0, flag = -1;
        // These are the ten flags in the order the builder clears them; hasClassInfo shows that
        // each was written at all, and getClassInfo shows whether it ended true.
        for (int f : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) {
            EXPECT_TRUE(method->classInfo().hasClassInfo(f)) << f;
            if (method->classInfo().getClassInfo(f)) {
                ++set;
                flag = f;
            }
        }
        EXPECT_EQ(set, 1);
        // flag stays -1 when no flag is set, so such a method would show up as a key -1 in classes
        // and fail the comparison at the end.
        ++classes[flag];
        ASSERT_TRUE(method->access());
        ++access[*method->access()];
        ASSERT_TRUE(method->label());
        labelled += method->label()->Length() > 0;
        helped += method->help().has_value();
        // A method without a label has no help either.
        if (method->label()->Length() == 0) {
            EXPECT_FALSE(method->help());
        }
        ASSERT_TRUE(method->validity());
        // Validity is compared with a separate request on an untouched copy, so the built value
        // must equal what CalculateMethodValidity gives on its own.
        auto asked = m.copyOf(id);
        EXPECT_EQ(*method->validity(), m.calc.CalculateMethodValidity(kContext, asked.get()));
    }
    EXPECT_EQ(classes, (std::map<int, int>{{DD_METHOD_CLASS_2, 39}, {DD_METHOD_CLASS_14, 30}}));
    EXPECT_EQ(access, (std::map<int, int>{{DD_ACCESS_ONLINE, 13}, {DD_ACCESS_OFFLINE, 56}}));
    EXPECT_EQ(labelled, 26);
    EXPECT_EQ(helped, 7);
}

// The steps in their order: class, access, label and help, validity,
// available.
TEST_F(Attributes, TheStepsComeInTheirOrder) {
    std::vector<std::string> clear;
    for (int f : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        clear.push_back("CDDMethodClass::putClassInfo(" + std::to_string(f) + ",false)");
    // For example, head {getClass} becomes getClass, then the ten putClassInfo(f,false) clears,
    // then the tail from the set flag through putAttributesAvailable.
    auto expected = [&](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.begin() + 1, clear.begin(), clear.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };

    std::vector<std::string> trace;
    build(ID_reset_pressure_pointer, &trace);
    EXPECT_EQ(trace, expected({"CDDMethod::getClass()"},
                              {"CDDMethodClass::putClassInfo(14,true)", "CDDMethod::putAccess(1)",
                               "CDDMethod::putLabel(\"Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset\")",
                               "CDDMethod::putHelp(\"Resets the pressure min/max pointers.   |de|R\xFC" "cksetzen der "
                               "Schleppzeiger f\xFCr Druck.   |fr|Initialiser l'aiguille entrain\xE9" "e pour la pression. \")",
                               "CDDMethod::putValidity(true)", "CDDObject::putAttributesAvailable(true)"}));

    // Without a label: the empty label once, no help.
    trace.clear();
    // This method has no label, so putLabel runs once with an empty text and putHelp never
    // appears, as the first test requires.
    build(ID_pre_read_download_variables, &trace);
    EXPECT_EQ(trace, expected({"CDDMethod::getClass()"},
                              {"CDDMethodClass::putClassInfo(2,true)", "CDDMethod::putAccess(0)",
                               "CDDMethod::putLabel(\"\")", "CDDMethod::putValidity(true)",
                               "CDDObject::putAttributesAvailable(true)"}));
}

TEST_F(Attributes, SpotChecksOfTheTexts) {
    // Tabs and '&' stay in the label.
    EXPECT_EQ(build(ID_std_Update)->label()->str(),
              "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5");
    // The misspelling stays.
    EXPECT_NE(build(ID_method_phys_factory_reset_params)->label()->str().find("|it|Reset allo stato d fornitura  |es|"),
              std::string::npos);
    EXPECT_EQ(build(ID_set_unit_to_bus_online_post_edit)->label()->str(),
              "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit");
    auto transfer = build(ID_method_set_qn);
    EXPECT_EQ(transfer->label()->str(), "Transfer  |de|\xDC" "bertragen  |fr|Transf\xE9rer  |it|Trasferisci  |es|Transferir");
    EXPECT_EQ(transfer->help()->str().substr(0, 53), "Transfer: Transfers the inputs to the field device  |");
    EXPECT_EQ(build(ID_read_linearization_table_offline)->help()->str(),
              "Read all linearisation points from device|de|Lesen aller St\xFCtzstellen vom Ger\xE4t");
    // access() holds an optional, which compares equal to the constant only when it is set and
    // holds that value.
    EXPECT_EQ(build(ID_GetNumericSoftwareRevision)->access(), DD_ACCESS_OFFLINE);
    EXPECT_EQ(build(ID_method_get_actual_number)->access(), DD_ACCESS_ONLINE);
    EXPECT_TRUE(build(ID_method_set_tab_entry_30)->classInfo().getClassInfo(DD_METHOD_CLASS_2));
}

// Two requests differ only in validity.
TEST_F(Attributes, OnlyTheValidityFollowsTheValues) {
    // Only the host value changes, with no copy to the device; that alone flips validity from true
    // for 240 to false for 0.
    m.set("trans1_lin_type", CDDCommonVariant(240));
    auto valid = build(ID_write_linearization_table);
    m.set("trans1_lin_type", CDDCommonVariant(0));
    auto invalid = build(ID_write_linearization_table);
    EXPECT_EQ(valid->validity(), true);
    EXPECT_EQ(invalid->validity(), false);
    EXPECT_EQ(valid->label()->str(), invalid->label()->str());
    EXPECT_EQ(valid->help()->str(), invalid->help()->str());
    EXPECT_EQ(valid->access(), invalid->access());
    // Every one of the DD_CLASS_FLAG_COUNT flags is compared, not just the ten the builder clears,
    // so flags it never touches must match as well.
    for (int f = 0; f < DD_CLASS_FLAG_COUNT; ++f)
        EXPECT_EQ(valid->classInfo().getClassInfo(f), invalid->classInfo().getClassInfo(f)) << f;
}

}  // namespace
