// Objects and registrations as JSON (for programs) and as text (for
// people).  Texts from the module are Windows-1252 and come out as UTF-8.
// Paths are bytes, not Windows-1252 texts: they come out as they are.
//
// Text output shows names with the bytes that are not printable escaped as
// \xHH (escapeUnprintable) and texts quoted (quoted()), so that nothing
// from the module reaches a terminal as a control.  JSON output keeps JSON's
// own escapes (jsonText()).
//
// An object's JSON holds a key only where the module set that attribute:
//   "id", "name", "kind", "valid" (when a validity is given),
//   "attributesAvailable", then the attributes of its kind.
// A value is {"int": n} | {"long": n} | {"float": x} | {"double": x} |
// {"bool": b} | {"string": s} (and {"empty": null}, {"longArray": [...]}
// for the two kinds that attributes do not normally carry).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "attrcalc/IDeviceInformation.h"
#include "ddhost/Builtins.h"
#include "ddhost/RefHost.h"

namespace ddhost {

using Json = nlohmann::ordered_json;

// "variable", "command", "menu", ... ; the library's name for other kinds.
std::string kindName(enumDDObjectKind kind);

Json valueJson(const CDDCommonVariant& value);
Json objectJson(const CDDObject& object, std::optional<bool> valid = std::nullopt);
// {"requestVariables": {...}, "replyVariables": {...},
//  "dependentRelations": {...}}, keys in registration order.
Json registrationsJson(const RefHost& host);

// One attribute a line, nested parts indented.
std::string objectText(const CDDObject& object, std::optional<bool> valid = std::nullopt);
std::string registrationsText(const RefHost& host);

// One method run (Builtins.h):
//   {"method": NAME, "id": N, "result": INT, "calls": [CALL...],
//    "assigned": {VAR: VALUE}, "device": {VAR: VALUE},
//    "abortMethods": [NAME...], "errors": [TEXT...]}
// A CALL holds "op" and, where the operation has them, "variable",
// "command", "method", "argument", "text", "options", "items" (an array or
// null), "value", "code", "locals" ([{"name": NAME, "value": VALUE}...]) and
// "returned".  A non-finite float or double is the text "inf", "-inf" or
// "nan" in place of the number.
Json runValueJson(const CDDCommonVariant& value);
Json runReportJson(const MethodRunReport& report);
// The same, one call a line.
std::string runReportText(const MethodRunReport& report);

// The information object's answers, in the order of its interface, and
// the module file's resources (Resources.h):
//   {"GetTypeCode": N, ..., "GetHelpFileName": TEXT,
//    "GetStandardItemName": [{"role": N, "name": TEXT}...],  (non-empty only)
//    "GetParameterNames": TEXT,
//    "GetParameterValue": [{"name": TEXT, "value": TEXT}...],
//    "GetCommunicationItemName": [TEXT, TEXT, TEXT],         (indices 0 to 2)
//    "GetModuleBasePath": PATH, "GetModulePath": PATH, ...,
//    "GetBuildTime": TEXT, "resources": [LINE...]}
// The roles asked are 0 to 15 and 10000 to 10010; the parameter names are
// those of GetParameterNames, split at ","; with none, the empty name.
Json informationJson(IDeviceInformation& info, const std::vector<std::string>& resources);
// The same, one answer a line ("GetStandardItemName(2): \"page\"").
std::string informationText(const Json& info);

// A JSON document as text (j.dump(indent)): bytes that are not UTF-8,
// which only paths can hold, become U+FFFD; DEL, the C1 controls and the
// characters that reorder or break a line (winplat::reordersOrBreaksLine)
// are escaped as \u007f, \u0080..\u009f, \u202e and so on, as JSON
// escapes the other controls.
std::string jsonText(const Json& j, int indent = -1);

// The text of a value that stands `depth` levels deep in a document dumped
// with an indent of 2: the same as j.dump(2), every line after the first
// indented by a further 2 * depth blanks.  (Line breaks in a dump are all
// between elements: texts hold theirs escaped.)
std::string nestedDump(const Json& j, int depth);

// A text as a quoted, escaped literal ("a\"b\n"): '"', '\\', line feed,
// carriage return and tab by their backslash forms, every other byte that
// is not printable as \xHH; printable UTF-8 stays as it is.
std::string quoted(const std::string& utf8);

}  // namespace ddhost
