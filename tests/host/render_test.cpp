// JSON and text of hand-made objects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ddhost/Render.h"

namespace {

using ddhost::Json;
using ddhost::objectJson;
using ddhost::objectText;
using ddhost::valueJson;

// Shorthand for a definition with an id, a name and a kind; wherever one object refers to another,
// the renders below show only the referenced definition's name.
CDDDefinition def(long id, const char* name, enumDDObjectKind kind) { return CDDDefinition(id, name, kind); }

// Builds a heap list of the given method definitions in order for the set...Actions setters; an
// empty initializer list yields an empty list, which renders as [] rather than being left out.
CDDDefinitionList* actionList(std::initializer_list<CDDDefinition> methods) {
    auto* list = new CDDDefinitionList;
    for (const auto& m : methods) list->Add(m, -1, -1);
    return list;
}

// Windows-1252 "Füllstand" and its UTF-8 form.
const char kLevelCp1252[] = "Level  |de|F\xFCllstand";
// The renders convert module texts from Windows-1252 to UTF-8, so expectations compare against
// this form of kLevelCp1252.
const char kLevelUtf8[] = "Level  |de|F\xC3\xBCllstand";

// Each variant renders as a one-key object whose key names its kind, so 5 as int and -2^31 as
// long, or 0.1f and 0.1, stay apart. Floats print their shortest form (0.1, not the widened
// double), a whole double keeps ".0" (-2500.0), NaN and infinities become strings because JSON has
// no such numbers, and an empty variant is null.
TEST(RenderJson, ValuesKeepTheirKind) {
    const struct {
        CDDCommonVariant value;
        const char* json;
    } cases[] = {
        {CDDCommonVariant(5), R"({"int":5})"},
        {CDDCommonVariant(-2147483647L - 1), R"({"long":-2147483648})"},
        {CDDCommonVariant(0.1f), R"({"float":0.1})"},
        {CDDCommonVariant(3.4e38f), R"({"float":3.4e+38})"},
        {CDDCommonVariant(0.1), R"({"double":0.1})"},
        {CDDCommonVariant(-2500.0), R"({"double":-2500.0})"},
        {CDDCommonVariant(true), R"({"bool":true})"},
        {CDDCommonVariant("\x80 5 |de|\xDF"), "{\"string\":\"\xE2\x82\xAC 5 |de|\xC3\x9F\"}"},
        {CDDCommonVariant(""), R"({"string":""})"},
        {CDDCommonVariant(), R"({"empty":null})"},
        {CDDCommonVariant(std::numeric_limits<double>::quiet_NaN()), R"({"double":"NaN"})"},
        {CDDCommonVariant(-std::numeric_limits<float>::infinity()), R"({"float":"-Infinity"})"},
    };
    // dump() with no indent gives compact JSON, so the expected texts hold no spaces.
    for (const auto& c : cases) EXPECT_EQ(valueJson(c.value).dump(), c.json);
}

// objectJson without its second argument leaves "valid" out; with true or false it adds "valid"
// with that value.
TEST(RenderJson, AVariableShowsOnlyWhatWasSet) {
    // With nothing put, only id, name and kind come out.
    CDDVariable bare(def(7, "bare", DD_KIND_VARIABLE));
    EXPECT_EQ(objectJson(bare).dump(), R"({"id":7,"name":"bare","kind":"variable"})");

    // Label and help set to the empty text differ from never set; the
    // module's builders set the empty text first and then the value.
    CDDVariable noHelp(def(8, "no_help", DD_KIND_VARIABLE));
    // The label is put twice; only the last text is rendered.
    noHelp.putLabel("");
    noHelp.putLabel(kLevelCp1252);
    // Class flags render as the numbers whose flag is true, ascending: 14 and 9 true, 2 false,
    // give [9,14].
    noHelp.getClass()->putClassInfo(14, true);
    noHelp.getClass()->putClassInfo(2, false);
    noHelp.getClass()->putClassInfo(9, true);
    // Handling lists only enabled modes, so write, put false, is absent.
    noHelp.putHandling(DD_HANDLING_WRITE, false);
    noHelp.putHandling(DD_HANDLING_READ, true);
    noHelp.putAttributesAvailable(true);
    const Json j = objectJson(noHelp, true);
    // Keys come in a fixed order, not in setter order: attributesAvailable, put last, comes before
    // label.
    EXPECT_EQ(j.dump(), std::string(R"({"id":8,"name":"no_help","kind":"variable","valid":true,)") +
                            R"("attributesAvailable":true,"label":")" + kLevelUtf8 +
                            R"(","classFlags":[9,14],"handling":["read"]})");

    CDDVariable emptyHelp(def(9, "empty_help", DD_KIND_VARIABLE));
    // A help put as "" renders as "help":"", whereas the bare variable, with no help put, has no
    // help key.
    emptyHelp.putHelp("");
    emptyHelp.putConstantUnit("%");
    // Write is enabled before read, yet handling lists read first.
    emptyHelp.putHandling(DD_HANDLING_WRITE, true);
    emptyHelp.putHandling(DD_HANDLING_READ, true);
    // The only flag put is false, so classFlags is an empty array; the bare variable, with no flag
    // put, has no classFlags key at all.
    emptyHelp.getClass()->putClassInfo(12, false);
    // Actions render by name in insertion order; preReadActions, put afterwards, still precedes
    // postEditActions in the output.
    emptyHelp.setPostEditActions(actionList({def(354, "meth_a", DD_KIND_METHOD), def(355, "meth_b", DD_KIND_METHOD)}));
    emptyHelp.setPreReadActions(actionList({}));
    EXPECT_EQ(objectJson(emptyHelp, false).dump(),
              R"({"id":9,"name":"empty_help","kind":"variable","valid":false,"help":"","constantUnit":"%",)"
              R"("classFlags":[],"handling":["read","write"],"preReadActions":[],)"
              R"("postEditActions":["meth_a","meth_b"]})");
}

// The enumerated code renders as 4; only the "type" member is checked, compared as a parsed JSON
// value rather than as text.
TEST(RenderJson, AnEnumeratedType) {
    CDDVariable v(def(353, "trans1_calibration_type", DD_KIND_VARIABLE));
    auto* type = new CDDType(DD_TYPE_ENUMERATED);
    type->putSize(1);
    type->putDefaultValue(CDDCommonVariant(1));
    // maxEnumIndex renders as put (3) even though only two enumerators are added.
    type->putMaxEnumIndex(3);
    CDDEnumerator level;
    level.putValue(1);
    level.putDescription(kLevelCp1252);
    // Enumerators keep insertion order (value 1, then 0), not value order.
    type->getEnumeratorSet()->Add(level);
    CDDEnumerator dry;
    dry.putValue(0);
    dry.putDescription("Dry");
    // Only the enumerator whose help was put gets a "help" key.
    dry.putHelp("");
    type->getEnumeratorSet()->Add(dry);
    v.setTypeInfo(type);
    EXPECT_EQ(objectJson(v)["type"], Json::parse(std::string(R"({"code":4,"size":1,"default":{"int":1},)") +
                                                 R"("maxEnumIndex":3,"enumerators":[)" +
                                                 R"({"value":1,"description":")" + kLevelUtf8 + R"("},)" +
                                                 R"({"value":0,"description":"Dry","help":""}]})"));
}

// The unsigned code renders as 3; this checks scaling, formats, ranges, bit enumerators and
// dedicated values.
TEST(RenderJson, TheOtherPartsOfAType) {
    CDDVariable v(def(516, "v", DD_KIND_VARIABLE));
    auto* type = new CDDType(DD_TYPE_UNSIGNED);
    type->putScalingFactor(0.5);
    type->putDisplayFormat("%u");
    type->putEditFormat("%u");
    type->putMaxRangeNo(2);
    // Range limits render as index/value pairs, each value keeping its own variant kind: int 31,
    // float 1.5, int 0.
    type->putMaxValues(1, CDDCommonVariant(31));
    type->putMinValues(1, CDDCommonVariant(1.5f));
    // Min index 0 is put after index 1, yet "min" lists index 0 first, ordered by index.
    type->putMinValues(0, CDDCommonVariant(0));
    type->putMaxBitEnumIndex(1);
    // The bit mask 0x80 renders in decimal as 128, and the attached method by name.
    CDDBitEnumerator bit(0x80);
    bit.putDescription("b7");
    bit.putMethod(def(20, "m20", DD_KIND_METHOD));
    type->getBitEnumeratorSet()->Add(bit);
    // This dedicated value gets "help":"" although no help is put on it, unlike the enumerator
    // without help above.
    CDDDedicatedValue dedicated(CDDCommonVariant(-1));
    dedicated.putDescription("none");
    type->getDedicatedValues()->Add(dedicated);
    v.setTypeInfo(type);
    EXPECT_EQ(objectJson(v)["type"],
              Json::parse(R"({"code":3,"scalingFactor":0.5,"displayFormat":"%u","editFormat":"%u","maxRangeNo":2,)"
                          R"("min":[{"index":0,"value":{"int":0}},{"index":1,"value":{"float":1.5}}],)"
                          R"("max":[{"index":1,"value":{"int":31}}],"maxBitEnumIndex":1,)"
                          R"("bitEnumerators":[{"bit":128,"description":"b7","method":"m20"}],)"
                          R"("dedicatedValues":[{"value":{"int":-1},"description":"none","help":""}]})"));
}

// The block renders by name, the index by its number 45 and the operation by name; each
// transaction holds numbered request and reply item lists.
TEST(RenderJson, ACommandWithAConstantAndAMaskedItem) {
    CDDCommand c(def(141, "write_phys_pa_set_unit_to_bus", DD_KIND_COMMAND));
    c.putBlock(CDDBlock(def(41, "physical_block", DD_KIND_BLOCK), DD_BLOCK_KIND_0));
    c.setIndex(new CDDIndex(45));
    c.putOperation(DD_OPERATION_WRITE);
    auto* set = new CDDTransactionSet;
    CDDTransaction t(0);
    auto* request = new CDDDataItemList;
    CDDDataItem constant;
    constant.putKind(DD_ITEM_CONSTANT);
    // A constant item carries its value as a kind-tagged variant ({"int":1}).
    constant.putConstantValue(CDDCommonVariant(1));
    request->Add(constant, -1, -1);
    CDDDataItem masked;
    masked.putKind(DD_ITEM_REFERENCE);
    masked.getReference()->putDefinition(def(125, "quality", DD_KIND_VARIABLE));
    // A reference item names its variable; the mask 0xFC renders in decimal as 252.
    masked.putMask(0xFC);
    request->Add(masked, -1, -1);
    t.setRequest(request);
    // An empty reply list renders as "reply":[]; the text render writes "(none)" for such a list
    // instead.
    t.setReply(new CDDDataItemList);
    set->Insert(t);
    c.setTransactionSet(set);
    c.putAttributesAvailable(true);
    EXPECT_EQ(objectJson(c),
              Json::parse(R"({"id":141,"name":"write_phys_pa_set_unit_to_bus","kind":"command",)"
                          R"("attributesAvailable":true,"block":"physical_block","index":45,"operation":"write",)"
                          R"("transactions":[{"number":0,"request":[{"kind":"constant","value":{"int":1}},)"
                          R"({"kind":"reference","variable":"quality","mask":252}],"reply":[]}]})"));
}

// Menu items render with only "definition" unless a description or a true qualification is put; a
// qualification put false, here hidden, is omitted.
TEST(RenderJson, MenusMethodsRelationsCollectionsBlocks) {
    CDDMenu menu(def(774, "menu", DD_KIND_MENU));
    menu.putAccess(DD_ACCESS_OFFLINE);
    menu.putLabel("L");
    auto* items = new CDDMenuItemList;
    CDDMenuItem plain(def(1, "a", DD_KIND_VARIABLE));
    items->Add(plain, -1, -1);
    CDDMenuItem qualified(def(2, "b", DD_KIND_VARIABLE));
    qualified.putDescription("d");
    qualified.putQualification(DD_QUALIFICATION_HIDDEN, false);
    qualified.putQualification(DD_QUALIFICATION_READ_ONLY, true);
    items->Add(qualified, -1, -1);
    menu.setMenuItems(items);
    menu.setPreReadActions(actionList({def(830, "pre", DD_KIND_METHOD)}));
    EXPECT_EQ(objectJson(menu, true).dump(),
              R"({"id":774,"name":"menu","kind":"menu","valid":true,"access":"offline","label":"L",)"
              R"("items":[{"definition":"a"},{"definition":"b","description":"d","qualifications":["readOnly"]}],)"
              R"("preReadActions":["pre"]})");

    // "validity" is the method's own attribute and comes out without the second argument, unlike
    // "valid"; classFlags precedes access here.
    CDDMethod method(def(20, "m", DD_KIND_METHOD));
    method.getClass()->putClassInfo(2, true);
    method.putAccess(DD_ACCESS_ONLINE);
    method.putLabel("");
    method.putValidity(false);
    EXPECT_EQ(objectJson(method).dump(),
              R"({"id":20,"name":"m","kind":"method","classFlags":[2],"access":"online","label":"","validity":false})");

    // The unit's variable and each reread definition render by name.
    CDDUnit unit(def(815, "u", DD_KIND_UNIT));
    unit.putUnit(def(811, "VAR_NO_UNIT", DD_KIND_VARIABLE));
    auto* reread = new CDDVariableDefinitionSet;
    reread->Insert(def(1, "a", DD_KIND_VARIABLE));
    unit.setReread(reread);
    EXPECT_EQ(objectJson(unit).dump(), R"({"id":815,"name":"u","kind":"unit","unit":"VAR_NO_UNIT","reread":["a"]})");

    CDDRefresh refresh(def(855, "r", DD_KIND_REFRESH));
    // An empty changed set renders as [].
    refresh.setChanged(new CDDVariableDefinitionSet);
    EXPECT_EQ(objectJson(refresh).dump(), R"({"id":855,"name":"r","kind":"refresh","changed":[]})");

    CDDCollection collection(def(812, "profil_par", DD_KIND_COLLECTION));
    collection.putLabel("");
    auto* members = new CDDMemberSet;
    // The member name from the constructor comes first, before the definition name.
    CDDMember member("std_V0H0");
    member.putDefinition(def(1, "a", DD_KIND_VARIABLE));
    member.putDescription("V0H0");
    member.putHelp("");
    members->Add(member);
    collection.setMemberSet(members);
    EXPECT_EQ(objectJson(collection).dump(),
              R"({"id":812,"name":"profil_par","kind":"collection","label":"",)"
              R"("members":[{"name":"std_V0H0","definition":"a","description":"V0H0","help":""}]})");

    // blockKind renders as a number; blockType and number are absent until put, then render as
    // "transducer" and 3.
    CDDBlock block(def(311, "transducer_block_1", DD_KIND_BLOCK), DD_BLOCK_KIND_0);
    EXPECT_EQ(objectJson(block).dump(), R"({"id":311,"name":"transducer_block_1","kind":"block","blockKind":0})");
    block.putType(DD_BLOCK_TRANSDUCER);
    block.putNumber(3);
    EXPECT_EQ(objectJson(block)["blockType"], "transducer");
    EXPECT_EQ(objectJson(block)["number"], 3);
}

// Text form: a header "id name (kind)", then one attribute per line indented two spaces, nested
// parts two more, list elements marked "- ". Texts are quoted with \n and \" escapes; handling and
// actions are comma-separated; a type code is followed by its name, a default by its kind.
TEST(RenderText, OneAttributeALineNestedPartsIndented) {
    CDDVariable v(def(353, "trans1_calibration_type", DD_KIND_VARIABLE));
    v.putLabel(kLevelCp1252);
    // The embedded newline and quotes come out escaped, so the help stays on one line.
    v.putHelp("line one\nline \"two\"");
    v.putHandling(DD_HANDLING_READ, true);
    v.putHandling(DD_HANDLING_WRITE, true);
    auto* type = new CDDType(DD_TYPE_ENUMERATED);
    type->putDefaultValue(CDDCommonVariant(1));
    CDDEnumerator e;
    e.putValue(1);
    e.putDescription(kLevelCp1252);
    type->getEnumeratorSet()->Add(e);
    v.setTypeInfo(type);
    v.setPostEditActions(actionList({def(354, "meth_post_edit", DD_KIND_METHOD)}));
    const std::string expected = std::string("353 trans1_calibration_type (variable)\n") +
                                 "  valid: true\n" +
                                 "  label: \"" + kLevelUtf8 + "\"\n" +
                                 "  help: \"line one\\nline \\\"two\\\"\"\n" +
                                 "  handling: read, write\n" +
                                 "  type:\n" +
                                 "    code: 4 (enumerated)\n" +
                                 "    default: int 1\n" +
                                 "    enumerators:\n" +
                                 "      - value: 1\n" +
                                 "        description: \"" + kLevelUtf8 + "\"\n" +
                                 "  postEditActions: meth_post_edit\n";
    EXPECT_EQ(objectText(v, true), expected);
}

// An empty item list prints "(none)"; a string constant prints as string "c".
TEST(RenderText, CommandItemsAndEmptyLists) {
    CDDCommand c(def(2, "read_x", DD_KIND_COMMAND));
    auto* set = new CDDTransactionSet;
    CDDTransaction t(0);
    t.setRequest(new CDDDataItemList);
    auto* reply = new CDDDataItemList;
    CDDDataItem item;
    item.putKind(DD_ITEM_CONSTANT);
    item.putConstantValue(CDDCommonVariant("c"));
    reply->Add(item, -1, -1);
    t.setReply(reply);
    set->Insert(t);
    c.setTransactionSet(set);
    EXPECT_EQ(objectText(c), "2 read_x (command)\n"
                             "  transactions:\n"
                             "    - number: 0\n"
                             "      request: (none)\n"
                             "      reply:\n"
                             "        - kind: constant\n"
                             "          value: string \"c\"\n");
}

// A value dumped on its own and set in at its depth reads as the same
// value in the dump of the whole document.
TEST(RenderJson, NestedDumpMatchesTheWholeDocument) {
    // The inner value holds an escaped newline, nested arrays and empty containers, all of which
    // change with indentation.
    const Json inner = Json::parse(R"({"name": "a\nb", "list": [1, {"x": []}, {}], "empty": {}})");
    // inner sits at depth 2 (inside the objects array inside the top object) and at depth 1 under
    // tail.
    const Json document = {{"objects", Json::array({inner, Json::array(), 5})}, {"tail", inner}};
    // dump(2) indents two spaces per level.
    const std::string whole = document.dump(2);
    for (const auto& [value, depth] : {std::pair{&inner, 2}, std::pair{&document["tail"], 1},
                                       std::pair{&document["objects"], 1}, std::pair{&document, 0}}) {
        // nestedDump indents every line after the first by two spaces per depth level beyond the
        // usual, so the text can follow a key in the whole dump. Example: [1] at depth 1 puts 1 at
        // four spaces and the closing bracket at two.
        const std::string part = ddhost::nestedDump(*value, depth);
        EXPECT_NE(whole.find(part), std::string::npos) << part;
        // Only at depth 0 is the part the whole document.
        EXPECT_EQ(depth == 0, part == whole);
    }
    // An empty array stays "[]" at any depth.
    EXPECT_EQ(ddhost::nestedDump(Json::array(), 3), "[]");
    EXPECT_EQ(ddhost::nestedDump(Json::array({1}), 1), "[\n    1\n  ]");
}

// Names and texts from the module reach no terminal as controls: text
// output escapes them as \xHH (texts quoted, with \n \r \t), JSON output
// with JSON's own escapes; bytes that are not UTF-8, which only paths can
// hold, are \xHH in text and U+FFFD in JSON.
TEST(RenderText, NamesAndTextsHoldNoControls) {
    CDDVariable v(def(1, "a\x1b[2Jb\x7f", DD_KIND_VARIABLE));
    // In quoted text CR gets its short \r escape while BEL and DEL stay \xHH.
    v.putLabel("x\x07\x7fy\r");
    v.putHelp("\x81");  // undefined in Windows-1252: U+FFFD
    // The newline in this action name prints as \x0a, so its "2 fake (method)" tail cannot start a
    // line that reads like an object header.
    v.setPostEditActions(actionList({def(2, "m\n2 fake (method)", DD_KIND_METHOD)}));
    EXPECT_EQ(objectText(v), "1 a\\x1b[2Jb\\x7f (variable)\n"
                             "  label: \"x\\x07\\x7fy\\r\"\n"
                             "  help: \"\xEF\xBF\xBD\"\n"
                             "  postEditActions: m\\x0a2 fake (method)\n");
    EXPECT_EQ(ddhost::jsonText(objectJson(v)),
              "{\"id\":1,\"name\":\"a\\u001b[2Jb\\u007f\",\"kind\":\"variable\",\"label\":\"x\\u0007\\u007fy\\r\","
              "\"help\":\"\xEF\xBF\xBD\",\"postEditActions\":[\"m\\n2 fake (method)\"]}");

    ddhost::RefHost host;
    // The command name is escaped like any name; each entry shows the transaction number.
    CDDTransactionRef command(0, def(5, "c\x1b", DD_KIND_COMMAND));
    CDDDefinitionSet vars;
    vars.Insert(def(1, "v\x9b", DD_KIND_VARIABLE));  // Windows-1252: a printable U+203A
    host.putRequestVariables(&command, &vars);
    host.putReplyVariables(&command, &vars);
    EXPECT_EQ(ddhost::registrationsText(host), "request variables:\n"
                                               "  c\\x1b (transaction 0): v\xE2\x80\xBA\n"
                                               "reply variables:\n"
                                               "  c\\x1b (transaction 0): v\xE2\x80\xBA\n"
                                               "dependent relations:\n");

    // Texts that are bytes (paths), quoted and in JSON.
    const struct {
        // Each case gives raw bytes, their quoted() text and jsonText of a Json holding them.
        std::string bytes, quoted, json;
    } cases[] = {
        {"/tmp/\xC3\xA9/m.so", "\"/tmp/\xC3\xA9/m.so\"", "\"/tmp/\xC3\xA9/m.so\""},
        {"/tmp/\xE9/m.so", "\"/tmp/\\xe9/m.so\"", "\"/tmp/\xEF\xBF\xBD/m.so\""},
        {"a\xC2\x85" "b\xC2\x9B", "\"a\\xc2\\x85b\\xc2\\x9b\"", "\"a\\u0085b\\u009b\""},
        // A right-to-left override and a line separator; the euro sign,
        // three bytes from 0xE2 too, stays.
        {"evil\xE2\x80\xAEtxt\xE2\x80\xA8x\xE2\x82\xAC", "\"evil\\xe2\\x80\\xaetxt\\xe2\\x80\\xa8x\xE2\x82\xAC\"",
         "\"evil\\u202etxt\\u2028x\xE2\x82\xAC\""},
        {"q\"\\\t", "\"q\\\"\\\\\\t\"", "\"q\\\"\\\\\\t\""},
    };
    // quoted takes its input as bytes, with no Windows-1252 conversion, unlike the module texts
    // above.
    for (const auto& c : cases) {
        EXPECT_EQ(ddhost::quoted(c.bytes), c.quoted);
        EXPECT_EQ(ddhost::jsonText(Json(c.bytes)), c.json);
    }
}

// Registrations are keyed by command name in registration order (read_b before read_a), empty sets
// render as [] or "(none)", and module names convert to UTF-8.
TEST(RenderRegistrations, KeyedByNameInRegistrationOrder) {
    ddhost::RefHost host;
    CDDTransactionRef b(0, def(5, "read_b", DD_KIND_COMMAND)), a(0, def(2, "read_a", DD_KIND_COMMAND));
    CDDDefinitionSet none, vars;
    vars.Insert(def(1, "v\xE4", DD_KIND_VARIABLE));
    // The same definition inserted twice is listed twice in both renders.
    vars.Insert(def(1, "v\xE4", DD_KIND_VARIABLE));
    host.putRequestVariables(&b, &none);
    host.putReplyVariables(&b, &vars);
    host.putRequestVariables(&a, &vars);
    host.putReplyVariables(&a, &none);
    CDDDefinition item = def(1, "v\xE4", DD_KIND_VARIABLE);
    CDDDefinitionSet relations;
    relations.Insert(def(822, "TB_UNIT", DD_KIND_UNIT));
    host.putDependentRelations(&item, &relations);
    EXPECT_EQ(ddhost::registrationsJson(host).dump(),
              "{\"requestVariables\":{\"read_b\":[],\"read_a\":[\"v\xC3\xA4\",\"v\xC3\xA4\"]},"
              "\"replyVariables\":{\"read_b\":[\"v\xC3\xA4\",\"v\xC3\xA4\"],\"read_a\":[]},"
              "\"dependentRelations\":{\"v\xC3\xA4\":[\"TB_UNIT\"]}}");
    // Each text line reads "command (transaction N): variables", with variables separated by
    // commas.
    EXPECT_EQ(ddhost::registrationsText(host), "request variables:\n"
                                               "  read_b (transaction 0): (none)\n"
                                               "  read_a (transaction 0): v\xC3\xA4, v\xC3\xA4\n"
                                               "reply variables:\n"
                                               "  read_b (transaction 0): v\xC3\xA4, v\xC3\xA4\n"
                                               "  read_a (transaction 0): (none)\n"
                                               "dependent relations:\n"
                                               "  v\xC3\xA4: TB_UNIT\n");
}

}  // namespace
