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

// A text as a quoted, escaped UTF-8 literal ("a\"b\n").
std::string quoted(const std::string& utf8);

}  // namespace ddhost
