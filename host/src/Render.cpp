/*
 * Renders host content in two forms. The first is JSON built from definition objects, host
 * registrations, method run reports and device information. The second is a plain-text layout
 * produced by walking that same JSON. Every text from the module passes through cp1252ToUtf8, and
 * values become one-member objects such as {"int": 5} that both forms recognize. The text writers
 * choose quoting by key: texts for people are quoted, while names and keywords are shown bare with
 * unprintable characters escaped. jsonText adds escapes the JSON dump leaves raw, and quoted and
 * nestedDump build on it.
 */
#include "ddhost/Render.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "ddhost/Cp1252.h"

namespace ddhost {
namespace {

// Module strings are held as code page 1252; both output forms need UTF-8.
std::string text(const CStrPP& s) { return cp1252ToUtf8(s.str()); }

std::string name(const CDDDefinition& d) { return text(d.name()); }

// A number for JSON: non-finite values, which JSON cannot hold, as the
// texts "Infinity", "-Infinity" and "NaN".
Json number(double v) {
    // Finite values pass through as numbers, and only non-finite ones become strings, so a reader
    // must accept a string wherever a number may be non-finite.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

// A float by its shortest decimal form, so that 0.1f shows as 0.1 and not
// as the double nearest to it.
Json floatNumber(float v) {
    // Non-finite floats take number's strings.
    if (!std::isfinite(v)) return number(v);
    char buf[64];
    // to_chars on a float writes the fewest digits that read back as that same float. strtod then
    // gives the double nearest those digits rather than the float's exact widened value: 1.1f
    // widens to 1.10000002384185791015625, but it prints as 1.1 and reads back as the double 1.1.
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::strtod(std::string(buf, result.ptr).c_str(), nullptr);
}

Json names(const CDDDefinitionList* list) {
    Json out = Json::array();
    for (int i = 0; i < list->count(); ++i) out.push_back(name(list->at(i)));
    return out;
}

Json names(const CDDDefinitionSet* set) {
    Json out = Json::array();
    for (int i = 0; i < set->count(); ++i) out.push_back(name(set->at(i)));
    return out;
}

// Walks every flag index below DD_CLASS_FLAG_COUNT. anySet reports that the object states at least
// one flag, even when every stated flag is false, while the array lists only the flags stated
// true. Flags stated as all false therefore render as an empty list rather than being left out.
Json classFlags(const CDDClassInfo& info, bool& anySet) {
    Json flags = Json::array();
    anySet = false;
    for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag) {
        if (!info.hasClassInfo(flag)) continue;
        anySet = true;
        if (info.getClassInfo(flag)) flags.push_back(flag);
    }
    return flags;
}

const char* accessName(enumDDAccessType access) {
    switch (access) {
    case DD_ACCESS_ONLINE: return "online";
    case DD_ACCESS_OFFLINE: return "offline";
    }
    return "?";
}

// The two known access types render as names and any other value as its integer.
Json accessJson(enumDDAccessType access) {
    if (access == DD_ACCESS_ONLINE || access == DD_ACCESS_OFFLINE) return accessName(access);
    return static_cast<int>(access);
}

// The code is always written. Every other attribute appears only when the type holds it, so a type
// with nothing else gives just {"code": n}.
Json typeJson(const CDDType& type) {
    Json j;
    j["code"] = static_cast<int>(type.getType());
    if (type.size()) j["size"] = *type.size();
    if (type.scalingFactor()) j["scalingFactor"] = number(*type.scalingFactor());
    if (type.displayFormat()) j["displayFormat"] = text(*type.displayFormat());
    if (type.editFormat()) j["editFormat"] = text(*type.editFormat());
    if (type.maxRangeNo()) j["maxRangeNo"] = *type.maxRangeNo();
    if (type.defaultValue()) j["default"] = valueJson(*type.defaultValue());
    // Range bounds come from a map keyed by range index, so they are listed in ascending index
    // order, each as an index and a value.
    auto ranges = [](const std::map<int, CDDCommonVariant>& values) {
        Json out = Json::array();
        for (const auto& [index, value] : values) out.push_back(Json{{"index", index}, {"value", valueJson(value)}});
        return out;
    };
    if (!type.minValues().empty()) j["min"] = ranges(type.minValues());
    if (!type.maxValues().empty()) j["max"] = ranges(type.maxValues());
    if (type.maxEnumIndex()) j["maxEnumIndex"] = *type.maxEnumIndex();
    if (type.maxBitEnumIndex()) j["maxBitEnumIndex"] = *type.maxBitEnumIndex();
    // Enumerator, bit-enumerator and dedicated-value lists are written only when non-empty. Help
    // is added per entry only where present, except for dedicated values, which always carry it.
    if (type.enumerators().count() > 0) {
        Json list = Json::array();
        for (int i = 0; i < type.enumerators().count(); ++i) {
            const CDDEnumerator& e = type.enumerators().at(i);
            Json entry{{"value", e.getValue()}, {"description", text(e.getDescription())}};
            if (e.hasHelp()) entry["help"] = text(e.getHelp());
            list.push_back(std::move(entry));
        }
        j["enumerators"] = std::move(list);
    }
    if (type.bitEnumerators().count() > 0) {
        Json list = Json::array();
        for (int i = 0; i < type.bitEnumerators().count(); ++i) {
            const CDDBitEnumerator& e = type.bitEnumerators().at(i);
            Json entry{{"bit", e.getBit()}, {"description", text(e.getDescription())}};
            if (e.hasHelp()) entry["help"] = text(e.getHelp());
            if (e.getMethod() != nullptr) entry["method"] = name(*e.getMethod());
            list.push_back(std::move(entry));
        }
        j["bitEnumerators"] = std::move(list);
    }
    if (type.dedicatedValues().count() > 0) {
        Json list = Json::array();
        for (int i = 0; i < type.dedicatedValues().count(); ++i) {
            const CDDDedicatedValue& d = type.dedicatedValues().at(i);
            list.push_back(Json{{"value", valueJson(d.getValue())},
                                {"description", text(d.getDescription())},
                                {"help", text(d.getHelp())}});
        }
        j["dedicatedValues"] = std::move(list);
    }
    return j;
}

void variableJson(Json& j, const CDDVariable& v) {
    if (v.label()) j["label"] = text(*v.label());
    if (v.help()) j["help"] = text(*v.help());
    if (v.constantUnit()) j["constantUnit"] = text(*v.constantUnit());
    bool anyFlag = false;
    Json flags = classFlags(v.classInfo(), anyFlag);
    if (anyFlag) j["classFlags"] = std::move(flags);
    // The key appears when either handling is stated, but the list holds only those stated true:
    // read stated false with write unstated gives "handling": [].
    const auto& read = v.handling(DD_HANDLING_READ);
    const auto& write = v.handling(DD_HANDLING_WRITE);
    if (read || write) {
        Json handling = Json::array();
        if (read.value_or(false)) handling.push_back("read");
        if (write.value_or(false)) handling.push_back("write");
        j["handling"] = std::move(handling);
    }
    if (v.typeInfo() != nullptr) j["type"] = typeJson(*v.typeInfo());
    // Action lists are written in this fixed order, each only when the variable has one.
    static constexpr std::pair<enumDDActionList, const char*> kLists[] = {
        {DD_PRE_READ, "preReadActions"},   {DD_POST_READ, "postReadActions"}, {DD_PRE_WRITE, "preWriteActions"},
        {DD_POST_WRITE, "postWriteActions"}, {DD_POST_EDIT, "postEditActions"},
    };
    for (const auto& [which, key] : kLists)
        if (v.actions(which) != nullptr) j[key] = names(v.actions(which));
}

Json itemJson(const CDDDataItem& item) {
    Json j;
    // Known item kinds render as words and any other as its integer. Operations, block types and
    // qualifications below follow the same pattern.
    if (item.kind()) {
        switch (*item.kind()) {
        case DD_ITEM_REFERENCE: j["kind"] = "reference"; break;
        case DD_ITEM_CONSTANT: j["kind"] = "constant"; break;
        default: j["kind"] = static_cast<int>(*item.kind()); break;
        }
    }
    // The variable key holds the referenced definition's name, not its identifier.
    if (item.reference().definition() != nullptr) j["variable"] = name(*item.reference().definition());
    if (item.mask()) j["mask"] = *item.mask();
    if (item.constantValue()) j["value"] = valueJson(*item.constantValue());
    return j;
}

Json itemsJson(const CDDDataItemList& list) {
    Json out = Json::array();
    for (int i = 0; i < list.count(); ++i) out.push_back(itemJson(list.at(i)));
    return out;
}

void commandJson(Json& j, const CDDCommand& c) {
    if (c.block() != nullptr) j["block"] = name(c.block()->getcDefinition());
    if (c.index() != nullptr) j["index"] = c.index()->getIndex();
    if (c.operation()) {
        switch (*c.operation()) {
        case DD_OPERATION_READ: j["operation"] = "read"; break;
        case DD_OPERATION_WRITE: j["operation"] = "write"; break;
        default: j["operation"] = static_cast<int>(*c.operation()); break;
        }
    }
    // Each transaction is listed by number, with its request and reply data items each only if
    // present.
    if (c.transactionSet() != nullptr) {
        Json list = Json::array();
        for (int i = 0; i < c.transactionSet()->count(); ++i) {
            const CDDTransaction& t = c.transactionSet()->at(i);
            Json entry{{"number", t.getNumber()}};
            if (t.request() != nullptr) entry["request"] = itemsJson(*t.request());
            if (t.reply() != nullptr) entry["reply"] = itemsJson(*t.reply());
            list.push_back(std::move(entry));
        }
        j["transactions"] = std::move(list);
    }
}

void menuJson(Json& j, const CDDMenu& m) {
    if (m.access()) j["access"] = accessJson(*m.access());
    if (m.label()) j["label"] = text(*m.label());
    if (m.help()) j["help"] = text(*m.help());
    if (m.menuItems() != nullptr) {
        Json list = Json::array();
        for (int i = 0; i < m.menuItems()->count(); ++i) {
            const CDDMenuItem& item = m.menuItems()->at(i);
            // Each menu item starts as an empty object, so an item with no attributes renders as
            // {} rather than null.
            Json entry = Json::object();
            if (item.definition() != nullptr) entry["definition"] = name(*item.definition());
            if (item.description()) entry["description"] = text(*item.description());
            if (item.help()) entry["help"] = text(*item.help());
            // Only qualifications whose flag is set are listed, so a map holding only unset ones
            // gives an empty list.
            if (!item.qualifications().empty()) {
                Json qualifications = Json::array();
                for (const auto& [q, set] : item.qualifications()) {
                    if (!set) continue;
                    if (q == DD_QUALIFICATION_READ_ONLY)
                        qualifications.push_back("readOnly");
                    else if (q == DD_QUALIFICATION_HIDDEN)
                        qualifications.push_back("hidden");
                    else
                        qualifications.push_back(static_cast<int>(q));
                }
                entry["qualifications"] = std::move(qualifications);
            }
            list.push_back(std::move(entry));
        }
        j["items"] = std::move(list);
    }
    if (m.preReadActions() != nullptr) j["preReadActions"] = names(m.preReadActions());
    if (m.preWriteActions() != nullptr) j["preWriteActions"] = names(m.preWriteActions());
    if (m.postWriteActions() != nullptr) j["postWriteActions"] = names(m.postWriteActions());
}

void methodJson(Json& j, const CDDMethod& m) {
    bool anyFlag = false;
    Json flags = classFlags(m.classInfo(), anyFlag);
    if (anyFlag) j["classFlags"] = std::move(flags);
    if (m.access()) j["access"] = accessJson(*m.access());
    if (m.label()) j["label"] = text(*m.label());
    if (m.help()) j["help"] = text(*m.help());
    if (m.validity()) j["validity"] = *m.validity();
}

void blockJson(Json& j, const CDDBlock& b) {
    if (b.type()) {
        switch (*b.type()) {
        case DD_BLOCK_PHYSICAL: j["blockType"] = "physical"; break;
        case DD_BLOCK_FUNCTION: j["blockType"] = "function"; break;
        case DD_BLOCK_TRANSDUCER: j["blockType"] = "transducer"; break;
        default: j["blockType"] = static_cast<int>(*b.type()); break;
        }
    }
    if (b.number()) j["number"] = *b.number();
    // blockKind is always written, unlike the optional block attributes above it.
    j["blockKind"] = static_cast<int>(b.blockKind());
}

void collectionJson(Json& j, const CDDCollection& c) {
    if (c.label()) j["label"] = text(*c.label());
    if (c.memberSet() != nullptr) {
        Json list = Json::array();
        for (int i = 0; i < c.memberSet()->count(); ++i) {
            const CDDMember& member = c.memberSet()->at(i);
            Json entry{{"name", text(member.name())}};
            if (member.definition() != nullptr) entry["definition"] = name(*member.definition());
            if (member.description()) entry["description"] = text(*member.description());
            if (member.help()) entry["help"] = text(*member.help());
            list.push_back(std::move(entry));
        }
        j["members"] = std::move(list);
    }
}

// Groups registered variables by command name. Entries for several transactions of one command, or
// for commands sharing a name, are concatenated into one list in registration order.
Json namesByItem(const std::vector<TransactionVariables>& entries) {
    Json out = Json::object();
    for (const auto& entry : entries) {
        Json& list = out[name(entry.transaction.getCommand())];
        if (list.is_null()) list = Json::array();
        for (const auto& variable : entry.variables) list.push_back(name(variable));
    }
    return out;
}

// Text rendering ------------------------------------------------------------------------------

// Keys whose strings are texts for people (shown quoted); other strings are
// names and keywords (shown bare).
const std::set<std::string>& textKeys() {
    static const std::set<std::string> keys{"label",       "help",          "constantUnit",
                                            "description", "displayFormat", "editFormat"};
    return keys;
}

// {"int": 5} and its kin, as "int 5".
bool isValue(const Json& j) {
    // Any one-member object keyed by one of these kinds is taken for a value; this is the shape
    // valueJson and runValueJson produce.
    if (!j.is_object() || j.size() != 1) return false;
    static const std::set<std::string> kinds{"int", "long", "float", "double", "bool", "string", "empty", "longArray"};
    return kinds.count(j.begin().key()) != 0;
}

std::string scalarText(const Json& j, bool asText) {
    // Strings under a text key are quoted; other strings are shown bare with only unprintable
    // characters escaped. Numbers, booleans and null take their JSON text.
    if (j.is_string()) return asText ? quoted(j.get<std::string>()) : escapeUnprintable(j.get<std::string>());
    return jsonText(j);
}

// The tag picks the form: {"empty": null} gives empty, {"string": "a"} gives string "a",
// {"longArray": [1, 2]} gives longArray [1, 2] and {"int": 5} gives int 5. Tagged strings are
// always quoted except non-finite markers such as {"float": "nan"}, which show bare as float nan.
std::string valueText(const Json& j) {
    const std::string& kind = j.begin().key();
    const Json& v = j.begin().value();
    if (kind == "empty") return "empty";
    if (kind == "string") return "string " + quoted(v.get<std::string>());
    if (kind == "longArray") {
        std::string out = "longArray [";
        for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + jsonText(v[i]);
        return out + "]";
    }
    return kind + " " + scalarText(v, false);
}

// " (float)" and its kin after a type code.
std::string typeName(int code) {
    // Unknown codes add nothing after the number.
    switch (code) {
    case DD_TYPE_FLOAT: return " (float)";
    case DD_TYPE_INTEGER: return " (integer)";
    case DD_TYPE_UNSIGNED: return " (unsigned)";
    case DD_TYPE_ENUMERATED: return " (enumerated)";
    case DD_TYPE_BIT_ENUMERATED: return " (bit-enumerated)";
    case DD_TYPE_STRING: return " (string)";
    case DD_TYPE_TIME_STAMP: return " (time stamp)";
    default: return "";
    }
}

// An empty array counts as scalar here, but writeEntry handles empty arrays before asking.
bool isScalarList(const Json& j) {
    for (const auto& e : j)
        if (e.is_structured()) return false;
    return true;
}

void writeMembers(std::string& out, const Json& j, const std::string& indent, bool skipFirstIndent = false);

// Lays out one key at indent. Tagged values and scalars go after the colon; objects go on the
// following lines two spaces deeper; an empty array shows as (none); a scalar array is one
// comma-separated line; other arrays become "- " items. noIndent drops the leading indent when the
// key continues a "- " already written. For example, at indent two spaces, items [{"definition":
// "x", "help": "h"}] gives "  items:", then "    - definition: x", then "      help: \"h\"".
void writeEntry(std::string& out, const std::string& key, const Json& value, const std::string& indent,
                bool noIndent) {
    out += (noIndent ? std::string() : indent) + key + ":";
    if (isValue(value)) {
        out += " " + valueText(value) + "\n";
    } else if (value.is_object()) {
        out += "\n";
        writeMembers(out, value, indent + "  ");
    } else if (value.is_array()) {
        if (value.empty()) {
            out += " (none)\n";
        } else if (isScalarList(value)) {
            out += " ";
            for (std::size_t i = 0; i < value.size(); ++i)
                out += (i ? ", " : "") + scalarText(value[i], textKeys().count(key) != 0);
            out += "\n";
        } else {
            out += "\n";
            // An object element writes its first member on the dash line and the rest four spaces
            // deeper, so they line up under it. Empty objects and nested arrays fall back to
            // one-line JSON.
            for (const auto& element : value) {
                out += indent + "  - ";
                if (isValue(element))
                    out += valueText(element) + "\n";
                else if (element.is_object() && !element.empty())
                    writeMembers(out, element, indent + "    ", true);
                else
                    out += jsonText(element) + "\n";
            }
        }
    } else {
        out += " " + scalarText(value, textKeys().count(key) != 0);
        // Only a "code" key reaches this suffix, so a float type code shows as its number followed
        // by " (float)".
        if (key == "code" && value.is_number_integer()) out += typeName(value.get<int>());
        out += "\n";
    }
}

// skipFirstIndent applies to the first member only; every later member takes the full indent.
void writeMembers(std::string& out, const Json& j, const std::string& indent, bool skipFirstIndent) {
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        writeEntry(out, it.key(), it.value(), indent, skipFirstIndent && first);
        first = false;
    }
}

// Variable names become object keys, so a later pair with the same name overwrites the earlier
// one. Values go through runValueJson, so non-finite numbers keep their tag.
Json writtenJson(const WrittenValues& values) {
    Json out = Json::object();
    for (const auto& [variable, value] : values) out[text(variable)] = runValueJson(value);
    return out;
}

Json textsJson(const std::vector<CStrPP>& texts) {
    Json out = Json::array();
    for (const CStrPP& t : texts) out.push_back(text(t));
    return out;
}

Json callJson(const BuiltinCall& call) {
    Json j;
    j["op"] = call.op;
    if (call.variable) j["variable"] = text(*call.variable);
    if (call.command) j["command"] = text(*call.command);
    if (call.method) j["method"] = text(*call.method);
    if (call.argument) j["argument"] = *call.argument;
    if (call.text) j["text"] = text(*call.text);
    if (call.options) j["options"] = text(*call.options);
    // hasItems separates an absent item list from one stated as missing; the latter is written as
    // null.
    if (call.hasItems) j["items"] = call.items ? Json(*call.items) : Json(nullptr);
    if (call.value) j["value"] = runValueJson(*call.value);
    if (call.code) j["code"] = *call.code;
    if (call.locals) {
        Json locals = Json::array();
        for (const auto& [name, value] : *call.locals)
            locals.push_back(Json{{"name", text(name)}, {"value", runValueJson(value)}});
        j["locals"] = std::move(locals);
    }
    if (call.returned) j["returned"] = runValueJson(*call.returned);
    return j;
}

// One member of a call's JSON as "key=value": texts quoted, values as
// "int 5", lists in brackets.
std::string callMemberText(const std::string& key, const Json& value) {
    // Array elements that are objects are read as name and value pairs, the shape callJson gives
    // locals: [{"name": "x", "value": {"int": 5}}] shows as locals=[x int 5]. Other elements show
    // as JSON.
    std::string out = key + "=";
    if (isValue(value)) return out + valueText(value);
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Only text and options hold texts for people and are quoted; variable, command and method
        // names show bare.
        return out + (key == "text" || key == "options" ? quoted(text) : escapeUnprintable(text));
    }
    if (value.is_array()) {
        out += "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& e = value[i];
            out += i ? ", " : "";
            out += e.is_object() ? escapeUnprintable(e["name"].get<std::string>()) + " " + valueText(e["value"])
                                 : jsonText(e);
        }
        return out + "]";
    }
    return out + jsonText(value);
}

void writtenText(std::string& out, const char* title, const Json& values) {
    // An empty map shows (none) on the title line and adds nothing below it.
    out += std::string(title) + ":" + (values.empty() ? " (none)" : "") + "\n";
    for (auto it = values.begin(); it != values.end(); ++it)
        out += "  " + escapeUnprintable(it.key()) + ": " + valueText(it.value()) + "\n";
}

// Each registration is one line: the command name, the transaction number, then its variables
// after a space, or (none).
void listText(std::string& out, const char* title, const std::vector<TransactionVariables>& entries) {
    out += std::string(title) + ":\n";
    for (const auto& entry : entries) {
        out += "  " + escapeUnprintable(name(entry.transaction.getCommand())) + " (transaction " +
               std::to_string(entry.transaction.getTransaction()) + "):";
        if (entry.variables.empty()) out += " (none)";
        for (std::size_t i = 0; i < entry.variables.size(); ++i)
            out += (i ? ", " : " ") + escapeUnprintable(name(entry.variables[i]));
        out += "\n";
    }
}

}  // namespace

std::string kindName(enumDDObjectKind kind) {
    switch (kind) {
    case DD_KIND_VARIABLE: return "variable";
    case DD_KIND_COMMAND: return "command";
    case DD_KIND_MENU: return "menu";
    case DD_KIND_EDIT_DISPLAY: return "editDisplay";
    case DD_KIND_METHOD: return "method";
    case DD_KIND_REFRESH: return "refresh";
    case DD_KIND_UNIT: return "unit";
    case DD_KIND_WRITE_AS_ONE: return "writeAsOne";
    case DD_KIND_ARRAY: return "array";
    case DD_KIND_COLLECTION: return "collection";
    case DD_KIND_ITEM_ARRAY: return "itemArray";
    case DD_KIND_CONNECTION: return "connection";
    case DD_KIND_BLOCK: return "block";
    case DD_KIND_RECORD: return "record";
    case DD_KIND_VARIABLE_LIST: return "variableList";
    case DD_KIND_RESPONSE_CODES: return "responseCodes";
    }
    // Unknown kinds render as "kind" followed by their number, so a kind of value 42 gives kind42.
    return "kind" + std::to_string(static_cast<int>(kind));
}

Json valueJson(const CDDCommonVariant& value) {
    switch (value.kind()) {
    case CDDCommonVariant::EMPTY: return Json{{"empty", nullptr}};
    case CDDCommonVariant::INT: return Json{{"int", value.getInt()}};
    case CDDCommonVariant::LONG: return Json{{"long", value.getLong()}};
    case CDDCommonVariant::FLOAT: return Json{{"float", floatNumber(value.getFloat())}};
    case CDDCommonVariant::DOUBLE: return Json{{"double", number(value.getDouble())}};
    case CDDCommonVariant::BOOL: return Json{{"bool", value.getBool()}};
    case CDDCommonVariant::STRING: return Json{{"string", text(value.getString())}};
    case CDDCommonVariant::LONG_ARRAY: return Json{{"longArray", value.getLongArray()}};
    }
    // A kind outside the switch renders as empty.
    return Json{{"empty", nullptr}};
}

Json objectJson(const CDDObject& object, std::optional<bool> valid) {
    const CDDDefinition& d = object.getcDefinition();
    Json j;
    j["id"] = d.getID();
    j["name"] = name(d);
    j["kind"] = kindName(d.getKind());
    // valid is written only when the caller passes it, and attributesAvailable only when the
    // object states it.
    if (valid) j["valid"] = *valid;
    if (object.hasAttributesAvailable()) j["attributesAvailable"] = object.getAttributesAvailable();
    // The first cast that succeeds picks the kind-specific section. An object of none of these
    // types gets only the common fields.
    if (const auto* v = dynamic_cast<const CDDVariable*>(&object)) {
        variableJson(j, *v);
    } else if (const auto* c = dynamic_cast<const CDDCommand*>(&object)) {
        commandJson(j, *c);
    } else if (const auto* m = dynamic_cast<const CDDMenu*>(&object)) {
        menuJson(j, *m);
    } else if (const auto* m = dynamic_cast<const CDDMethod*>(&object)) {
        methodJson(j, *m);
    } else if (const auto* u = dynamic_cast<const CDDUnit*>(&object)) {
        if (u->unit() != nullptr) j["unit"] = name(*u->unit());
        if (u->reread() != nullptr) j["reread"] = names(u->reread());
    } else if (const auto* r = dynamic_cast<const CDDRefresh*>(&object)) {
        if (r->changed() != nullptr) j["changed"] = names(r->changed());
        if (r->reread() != nullptr) j["reread"] = names(r->reread());
    } else if (const auto* c = dynamic_cast<const CDDCollection*>(&object)) {
        collectionJson(j, *c);
    } else if (const auto* b = dynamic_cast<const CDDBlock*>(&object)) {
        blockJson(j, *b);
    }
    return j;
}

// Dependent relations are grouped by item name in the same way namesByItem groups variables, so
// items sharing a name merge their lists.
Json registrationsJson(const RefHost& host) {
    Json j;
    j["requestVariables"] = namesByItem(host.requestVariables());
    j["replyVariables"] = namesByItem(host.replyVariables());
    Json dependent = Json::object();
    for (const auto& entry : host.dependentRelations()) {
        Json& list = dependent[name(entry.item)];
        if (list.is_null()) list = Json::array();
        for (const auto& relation : entry.relations) list.push_back(name(relation));
    }
    j["dependentRelations"] = std::move(dependent);
    return j;
}

// The header line takes id, name and kind. These are then erased, so writeMembers lays out only
// the remaining keys, two spaces in.
std::string objectText(const CDDObject& object, std::optional<bool> valid) {
    Json j = objectJson(object, valid);
    std::string out =
        j["id"].dump() + " " + escapeUnprintable(j["name"].get<std::string>()) + " (" + j["kind"].get<std::string>() +
        ")\n";
    j.erase("id");
    j.erase("name");
    j.erase("kind");
    writeMembers(out, j, "  ");
    return out;
}

std::string registrationsText(const RefHost& host) {
    std::string out;
    listText(out, "request variables", host.requestVariables());
    listText(out, "reply variables", host.replyVariables());
    out += "dependent relations:\n";
    for (const auto& entry : host.dependentRelations()) {
        out += "  " + escapeUnprintable(name(entry.item)) + ":";
        if (entry.relations.empty()) out += " (none)";
        for (std::size_t i = 0; i < entry.relations.size(); ++i)
            out += (i ? ", " : " ") + escapeUnprintable(name(entry.relations[i]));
        out += "\n";
    }
    return out;
}

Json runValueJson(const CDDCommonVariant& value) {
    // Non-real kinds skip getDouble, while both real widths are read through getDouble. Finite
    // values take valueJson's form. Non-finite ones become the lowercase strings nan, inf or -inf
    // under the float or double tag, unlike valueJson's NaN and Infinity.
    const bool real = value.kind() == CDDCommonVariant::FLOAT || value.kind() == CDDCommonVariant::DOUBLE;
    if (!real || std::isfinite(value.getDouble())) return valueJson(value);
    const double v = value.getDouble();
    return Json{{value.kind() == CDDCommonVariant::FLOAT ? "float" : "double",
                 std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf")}};
}

Json runReportJson(const MethodRunReport& report) {
    Json j;
    j["method"] = name(report.method);
    j["id"] = report.method.getID();
    j["result"] = report.result;
    Json calls = Json::array();
    for (const BuiltinCall& call : report.transcript.calls) calls.push_back(callJson(call));
    j["calls"] = std::move(calls);
    j["assigned"] = writtenJson(report.transcript.assigned);
    j["device"] = writtenJson(report.transcript.device);
    j["abortMethods"] = textsJson(report.transcript.abortMethods);
    j["errors"] = textsJson(report.errors);
    return j;
}

std::string runReportText(const MethodRunReport& report) {
    // The text is built from runReportJson, so both forms share the same conversions. Each call
    // becomes its op followed by its other members as key=value, in the call object's iteration
    // order.
    const Json j = runReportJson(report);
    std::string out = "method " + escapeUnprintable(j["method"].get<std::string>()) + " (" + j["id"].dump() + ")\n";
    out += "result: " + j["result"].dump() + "\n";
    out += "calls:" + std::string(j["calls"].empty() ? " (none)" : "") + "\n";
    for (const Json& call : j["calls"]) {
        out += "  " + call["op"].get<std::string>();
        for (auto it = call.begin(); it != call.end(); ++it)
            if (it.key() != "op") out += " " + callMemberText(it.key(), it.value());
        out += "\n";
    }
    writtenText(out, "assigned", j["assigned"]);
    writtenText(out, "device", j["device"]);
    out += "abort methods:";
    // Abort methods share one line, with (none) appended when the list is empty.
    for (const Json& method : j["abortMethods"]) out += " " + escapeUnprintable(method.get<std::string>());
    out += std::string(j["abortMethods"].empty() ? " (none)" : "") + "\n";
    out += "errors:" + std::string(j["errors"].empty() ? " (none)" : "") + "\n";
    // Errors are texts for people, one quoted error per line.
    for (const Json& error : j["errors"]) out += "  " + quoted(error.get<std::string>()) + "\n";
    return out;
}

Json informationJson(IDeviceInformation& info, const std::vector<std::string>& resources) {
    Json j;
    j["GetTypeCode"] = info.GetTypeCode();
    j["GetManufacturerId"] = info.GetManufacturerId();
    j["GetImageId1"] = info.GetImageId1();
    j["GetImageId2"] = info.GetImageId2();
    j["GetManufacturer"] = text(info.GetManufacturer());
    j["GetIdentNumber"] = info.GetIdentNumber();
    j["GetImageId3"] = info.GetImageId3();
    j["GetImageId4"] = info.GetImageId4();
    j["GetDeviceName"] = text(info.GetDeviceName());
    j["GetDescription"] = text(info.GetDescription());
    j["GetClassCode"] = info.GetClassCode();
    j["GetHelpFileName"] = text(info.GetHelpFileName());
    // Roles are probed over two fixed ranges, and only roles that answer a non-empty name are
    // listed.
    Json roles = Json::array();
    auto role = [&](int r) {
        const CStrPP name = info.GetStandardItemName(r);
        if (name.Length() > 0) roles.push_back(Json{{"role", r}, {"name", text(name)}});
    };
    for (int r = 0; r <= 15; ++r) role(r);
    for (int r = 10000; r <= 10010; ++r) role(r);
    j["GetStandardItemName"] = std::move(roles);
    const CStrPP parameterNames = info.GetParameterNames();
    j["GetParameterNames"] = text(parameterNames);
    Json parameters = Json::array();
    const std::string& joined = parameterNames.str();
    // Splits on commas. The loop runs while start is at most the size, so every piece gets an
    // entry, empty ones included: "a,b" gives a and b, "a," gives a and an empty name, and an
    // empty list gives one entry with an empty name. Each piece is passed back to
    // GetParameterValue.
    for (std::size_t start = 0; start <= joined.size();) {
        const auto comma = joined.find(',', start);
        const auto end = comma == std::string::npos ? joined.size() : comma;
        const std::string parameter = joined.substr(start, end - start);
        parameters.push_back(
            Json{{"name", cp1252ToUtf8(parameter)}, {"value", text(info.GetParameterValue(CStrPP(parameter.c_str())))}});
        start = end + 1;
    }
    j["GetParameterValue"] = std::move(parameters);
    Json items = Json::array();
    // Communication item names are asked for indexes 0 to 2.
    for (int i = 0; i <= 2; ++i) items.push_back(text(info.GetCommunicationItemName(i)));
    j["GetCommunicationItemName"] = std::move(items);
    // The two paths are taken as stored, without the code page conversion the other texts get.
    j["GetModuleBasePath"] = info.GetModuleBasePath().str();
    j["GetModulePath"] = info.GetModulePath().str();
    j["GetVersionLabel"] = text(info.GetVersionLabel());
    j["GetFileVersion"] = text(info.GetFileVersion());
    j["GetRevision"] = text(info.GetRevision());
    j["GetTechnicalDescription"] = text(info.GetTechnicalDescription());
    j["GetBuildTime"] = text(info.GetBuildTime());
    j["resources"] = resources;
    return j;
}

// Walks the JSON in its iteration order. List-valued keys expand into one line per element,
// written like a call with its argument. Other keys print as key: value, with strings quoted.
std::string informationText(const Json& info) {
    std::string out;
    for (auto it = info.begin(); it != info.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "GetStandardItemName") {
            for (const Json& r : value)
                out += key + "(" + r["role"].dump() + "): " + quoted(r["name"].get<std::string>()) + "\n";
        } else if (key == "GetParameterValue") {
            for (const Json& p : value)
                out += key + "(" + quoted(p["name"].get<std::string>()) + "): " + quoted(p["value"].get<std::string>()) +
                       "\n";
        } else if (key == "GetCommunicationItemName") {
            for (std::size_t i = 0; i < value.size(); ++i)
                out += key + "(" + std::to_string(i) + "): " + quoted(value[i].get<std::string>()) + "\n";
        } else if (key == "resources") {
            // A resource is fields apart by tabs; each is escaped alone.
            out += "resources:\n";
            for (const Json& line : value) {
                const std::string& fields = line.get<std::string>();
                out += "  ";
                // Splits on tabs the same way informationJson splits parameter names, so a
                // trailing tab gives a final empty field. Each field is escaped alone, and the
                // tabs between fields stay literal.
                for (std::size_t start = 0; start <= fields.size();) {
                    const auto tab = std::min(fields.find('\t', start), fields.size());
                    out += (start == 0 ? "" : "\t") + escapeUnprintable(fields.substr(start, tab - start));
                    start = tab + 1;
                }
                out += "\n";
            }
        } else {
            out += key + ": " + (value.is_string() ? quoted(value.get<std::string>()) : value.dump()) + "\n";
        }
    }
    return out;
}

std::string jsonText(const Json& j, int indent) {
    // The replace handler turns invalid UTF-8 into replacement characters, so the scan below meets
    // only valid sequences. ensure_ascii is off, so non-ASCII text stays raw bytes.
    const std::string text = j.dump(indent, ' ', false, Json::error_handler_t::replace);
    // JSON escapes the controls below U+0020; DEL, the C1 controls
    // (U+0080..U+009F, "\xC2\x80".."\xC2\x9F" in the valid UTF-8 that the
    // dump holds) and the characters that reorder or break a line (three
    // bytes from 0xE2 on) are escaped alike.  They stand only within
    // strings.
    std::string out;
    out.reserve(text.size());
    const auto byteAt = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned c = byteAt(i);
        unsigned code = 0;
        std::size_t length = 1;
        if (c == 0x7F) {
            code = c;
        } else if (c == 0xC2 && byteAt(i + 1) >= 0x80 && byteAt(i + 1) <= 0x9F) {
            code = byteAt(i + 1);
            length = 2;
        } else if (c == 0xE2 && i + 2 < text.size()) {
            // Takes the low four bits of the lead byte and six bits of each continuation byte, so
            // E2 80 A8 gives 0x2028, which reordersOrBreaksLine then accepts or rejects.
            const unsigned threeBytes = ((c & 0x0Fu) << 12) | ((byteAt(i + 1) & 0x3Fu) << 6) | (byteAt(i + 2) & 0x3Fu);
            if (winplat::reordersOrBreaksLine(threeBytes)) {
                code = threeBytes;
                length = 3;
            }
        }
        if (code != 0) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", code);
            out += escape;
            // Skips the rest of an escaped sequence; the loop's own step moves past its first
            // byte.
            i += length - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Indents every line after the first by two spaces per depth, so a dump placed after a key at that
// depth lines up. At depth 1, {"a": 1} becomes "{", "    \"a\": 1", "  }".
std::string nestedDump(const Json& j, int depth) {
    const std::string text = jsonText(j, 2);
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        out.append(text, start, end + 1 - start);
        out += indent;
        start = end + 1;
    }
    out.append(text, start);
    return out;
}

std::string quoted(const std::string& utf8) {
    std::string marked;
    marked.reserve(utf8.size() + 2);
    // Quotes, backslashes and the three controls with short forms are escaped here; every other
    // character is left to escapeUnprintable together with the rest of the text.
    for (char c : utf8) {
        switch (c) {
        case '"': marked += "\\\""; break;
        case '\\': marked += "\\\\"; break;
        case '\n': marked += "\\n"; break;
        case '\r': marked += "\\r"; break;
        case '\t': marked += "\\t"; break;
        default: marked += c;
        }
    }
    // The backslash forms are printable ASCII, which escaping keeps.
    return '"' + escapeUnprintable(marked) + '"';
}

}  // namespace ddhost
