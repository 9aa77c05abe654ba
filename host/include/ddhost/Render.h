// Objects and registrations as JSON (for programs) and as text (for
// people).  Texts from the module are Windows-1252 and come out as UTF-8.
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

#include <nlohmann/json.hpp>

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

// The text of a value that stands `depth` levels deep in a document dumped
// with an indent of 2: the same as j.dump(2), every line after the first
// indented by a further 2 * depth blanks.  (Line breaks in a dump are all
// between elements: texts hold theirs escaped.)
std::string nestedDump(const Json& j, int depth);

// A text as a quoted, escaped UTF-8 literal ("a\"b\n").
std::string quoted(const std::string& utf8);

}  // namespace ddhost
