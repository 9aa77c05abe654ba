// The registry file's text: writing the process's registry as text, and
// parsing a file's text back into a tree of keys (the format is described
// in win/registry.h). Saving and loading the file are in registry_file.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "registry_tree.h"
#include "win/registry.h"
#include "win/winapi.h"

namespace winplat::detail {

namespace {

// Hex digits indexed by a nibble's value; only lowercase digits are written.
const char kHex[] = "0123456789abcdef";

}  // namespace

// Writes the high nibble first, so 0x3F becomes "3f" and 0x0A becomes "0a".
void appendHex(std::string& out, unsigned char c) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// Gives the message for a file or line over its byte limit; parseRegistry puts "line N: " in front
// of it for a line.
std::string tooLong(std::size_t limit) { return "too long (more than " + std::to_string(limit) + " bytes)"; }

namespace {

// A name in the file's quoted form.
void quote(std::string& out, std::string_view text) {
    // Every byte outside 0x20..0x7E, and every '"' and '%', is written as '%' and two hex digits,
    // so a tab becomes "%09" and '%' becomes "%25". LineParser::quoted decodes these escapes back.
    out += '"';
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c <= 0x7E && c != '"' && c != '%') {
            out += ch;
        } else {
            out += '%';
            appendHex(out, c);
        }
    }
    out += '"';
}

// Gives the quoted form as a new string, which error messages use to show a name.
std::string quoted(std::string_view text) {
    std::string out;
    quote(out, text);
    return out;
}

// Version 2 ends with an END line; version 1 is still read but never written.
constexpr std::string_view kHeader = "WINPLAT-REGISTRY 2";
constexpr std::string_view kOldHeader = "WINPLAT-REGISTRY 1";  // the format without the END line
constexpr std::string_view kEndLine = "END";

// Writes a key's K line and values, then its subkeys. A root gets a K
// line only when it has values.
void writeKey(std::string& out, const Node& node, const std::string& path, bool isRoot) {
    // A root without values gets no K line, but its subkeys are still written below under the
    // root's name.
    if (!isRoot || !node.values.empty()) {
        out += "K ";
        quote(out, path);
        out += '\n';
    }
    for (const auto& v : node.values) {
        out += "V ";
        quote(out, v.name);
        // Type and size are decimal and the data follows as hex only when the size is nonzero; for
        // example, type 4 with bytes 01 00 00 00 gives ` 4 4 01000000`.
        out += ' ' + std::to_string(v.type) + ' ' + std::to_string(v.data.size());
        if (!v.data.empty()) {
            out += ' ';
            for (BYTE b : v.data) appendHex(out, b);
        }
        out += '\n';
    }
    // A child is written after its parent's K line. parseRegistry depends on this order, because
    // it rejects a key whose parent has not been read yet.
    for (const auto& [name, child] : node.children) writeKey(out, *child, path + "\\" + child->name, false);
}

}  // namespace

// Writes the header, then each root's tree in the array's order, then END. Every line, END
// included, ends in a line feed.
std::string registryText(const Roots& roots) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& root : roots) writeKey(out, *root, root->name, true);
    out += kEndLine;
    out += '\n';
    return out;
}

namespace {

// Accepts both cases of hex digit, although the writer only writes lowercase; any other character
// gives -1.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Lower-cases ASCII letters only. The result is the case-insensitive key used to find duplicate
// value names.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

// A cursor over one record of a registry file, after its "K " or "V ".
class LineParser {
public:
    explicit LineParser(std::string_view line) : line_(line) {}

    // Callers check this after the last field, so trailing text on a record is an error.
    bool atEnd() const { return pos_ == line_.size(); }

    bool space() {
        if (pos_ < line_.size() && line_[pos_] == ' ') {
            ++pos_;
            return true;
        }
        return false;
    }

    // Decodes the quoted form that quote writes. A raw '"' ends the text, a raw '%' must start a
    // two-digit escape, and any other byte outside printable ASCII fails.
    bool quoted(std::string& text, std::string& error) {
        text.clear();
        if (pos_ >= line_.size() || line_[pos_] != '"') {
            error = "expected '\"'";
            return false;
        }
        ++pos_;
        while (true) {
            if (pos_ >= line_.size()) {
                error = "unterminated quoted text";
                return false;
            }
            auto c = static_cast<unsigned char>(line_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '%') {
                // The bounds checks give -1 when the line ends inside an escape, so "%4" at the
                // end of a line fails and is not read past the end.
                int hi = pos_ + 1 < line_.size() ? hexDigit(line_[pos_ + 1]) : -1;
                int lo = pos_ + 2 < line_.size() ? hexDigit(line_[pos_ + 2]) : -1;
                if (hi < 0 || lo < 0) {
                    error = "bad '%' escape";
                    return false;
                }
                text.push_back(static_cast<char>(hi * 16 + lo));
                pos_ += 3;
                continue;
            }
            if (c < 0x20 || c > 0x7E) {
                error = "byte outside printable ASCII in quoted text";
                return false;
            }
            text.push_back(static_cast<char>(c));
            ++pos_;
        }
    }

    // Reads decimal digits and fails on the first digit that takes the value over `limit`. Because
    // the limit is 0xFFFFFFFF, value*10 stays far inside 64 bits; with that limit, "4294967296"
    // fails on its last digit. Leading zeros are accepted.
    bool number(std::uint64_t limit, std::uint64_t& value, std::string& error) {
        std::size_t start = pos_;
        value = 0;
        while (pos_ < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(line_[pos_] - '0');
            if (value > limit) {
                error = "number out of range";
                return false;
            }
            ++pos_;
        }
        if (pos_ == start) {
            error = "expected a number";
            return false;
        }
        return true;
    }

    bool hexBytes(std::size_t count, std::vector<BYTE>& bytes, std::string& error) {
        // Checks the remaining length before the loop so the indexing stays inside the line; 3
        // bytes need at least 6 characters.
        if ((line_.size() - pos_) / 2 < count) {
            error = "too few hex digits";
            return false;
        }
        bytes.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            int hi = hexDigit(line_[pos_]);
            int lo = hexDigit(line_[pos_ + 1]);
            if (hi < 0 || lo < 0) {
                error = "bad hex digit";
                return false;
            }
            bytes[i] = static_cast<BYTE>(hi * 16 + lo);
            pos_ += 2;
        }
        return true;
    }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
};

}  // namespace

// Parses the text of a file into fresh root nodes. Returns false with a
// message.
bool parseRegistry(std::string_view text, Roots& roots, std::string& error) {
    // The roots are made fresh first, so they start empty even when parsing fails early.
    makeRoots(roots);
    if (text.size() > winplat::kRegistryFileMaxBytes) {
        error = tooLong(winplat::kRegistryFileMaxBytes);
        return false;
    }
    if (text.empty()) {
        error = "truncated: the file is empty";
        return false;
    }
    std::size_t lineNo = 0;
    auto fail = [&](const std::string& message) {
        error = "line " + std::to_string(lineNo) + ": " + message;
        return false;
    };
    bool oldFormat = false;
    bool ended = false;
    std::shared_ptr<Node> current;
    std::unordered_set<std::string> currentValues;  // their names, lower-cased
    // Records which roots already had a K line, because a root's K line only introduces its values
    // and may appear at most once.
    bool rootSeen[kRootCount] = {};
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++lineNo;
        // Splits on line feed alone. The last piece has no line end when the text does not end in
        // '\n'.
        const std::size_t end = text.find('\n', pos);
        const bool hasLineEnd = end != std::string_view::npos;
        const std::string_view line = text.substr(pos, (hasLineEnd ? end : text.size()) - pos);
        pos = hasLineEnd ? end + 1 : text.size();
        // The length limit is checked before anything else, including the header.
        if (line.size() > winplat::kRegistryLineMaxBytes) return fail(tooLong(winplat::kRegistryLineMaxBytes));
        if (ended) return fail("text after the END line");
        if (lineNo == 1) {
            if (line != kHeader && line != kOldHeader) {
                // A first line that is the beginning of the header with no line feed is reported
                // as truncated, not as a foreign file.
                if (!hasLineEnd && kHeader.starts_with(line)) return fail("truncated: the line has no line end");
                // A file whose line ends were converted to CR LF on the way.
                const std::string_view bare = line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0));
                // Only a header that differs by a single trailing CR gets the CRLF message; any
                // other mismatch is "not a registry file".
                if (hasLineEnd && bare.size() < line.size() && (bare == kHeader || bare == kOldHeader))
                    return fail("CRLF line endings: the lines of a registry file end in a line feed alone");
                return fail("not a registry file: expected \"" + std::string(kHeader) + "\"");
            }
            oldFormat = line == kOldHeader;
        }
        // Every line, the last one included, must end in '\n'.
        if (!hasLineEnd) return fail("truncated: the line has no line end");
        if (lineNo == 1 || line.empty()) continue;
        // Outside the old format, END marks the end of the records; in the old format "END" falls
        // through to "unknown record".
        if (line == kEndLine && !oldFormat) {
            ended = true;
            continue;
        }
        std::string message;
        if (line.starts_with("K ")) {
            LineParser r(line.substr(2));
            std::string path;
            if (!r.quoted(path, message)) return fail(message);
            if (!r.atEnd()) return fail("unexpected text after key path");
            if (path.find('\0') != std::string::npos) return fail("zero byte in key path");
            std::vector<std::string> parts;
            // splitPath drops a single trailing backslash, so that case is rejected here
            // separately.
            if (!splitPath(path.c_str(), parts) || parts.empty() || path.back() == '\\')
                return fail("bad key path");
            // Depth counts the levels below the root: a path of "HKEY_USERS\\a\\b" has 3 parts and
            // so 2 levels.
            if (parts.size() - 1 > static_cast<std::size_t>(winplat::kRegistryKeyMaxDepth))
                return fail("key more than " + std::to_string(winplat::kRegistryKeyMaxDepth) +
                            " levels below its root");
            int root = -1;
            // Root names are matched without regard to case.
            for (int i = 0; i < kRootCount; ++i)
                if (equalNoCase(parts[0], kRootNames[i])) root = i;
            if (root < 0) return fail("unknown root " + quoted(parts[0]));
            std::shared_ptr<Node> node = roots[root];
            // Every key between the root and the last part must already exist, because keys are
            // created only by their own K line.
            for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
                auto it = node->children.find(parts[i]);
                if (it == node->children.end()) return fail("parent key missing");
                node = it->second;
            }
            // Duplicate value names are checked only within the key most recently introduced.
            currentValues.clear();
            if (parts.size() == 1) {
                // A root: its K line only introduces its values.
                if (rootSeen[root]) return fail("duplicate key");
                rootSeen[root] = true;
                current = node;
                continue;
            }
            const std::string& name = parts.back();
            // `children` is ordered by LessNoCase, so a key whose name differs only in case is
            // also a duplicate.
            if (node->children.count(name) != 0) return fail("duplicate key");
            auto child = std::make_shared<Node>();
            child->name = name;
            child->parent = node;
            node->children.emplace(name, child);
            current = std::move(child);
        } else if (line.starts_with("V ")) {
            if (!current) return fail("value before any key");
            LineParser r(line.substr(2));
            Value v;
            std::uint64_t type = 0, size = 0;
            if (!r.quoted(v.name, message)) return fail(message);
            if (v.name.find('\0') != std::string::npos) return fail("zero byte in value name");
            if (!r.space()) return fail("expected a space");
            // Both type and size must fit in 32 bits; the type is narrowed to DWORD below.
            if (!r.number(0xFFFFFFFFu, type, message)) return fail(message);
            if (!r.space()) return fail("expected a space");
            if (!r.number(0xFFFFFFFFu, size, message)) return fail(message);
            // A zero size has no data field, so "0 " with a trailing space fails the atEnd check.
            if (size != 0) {
                if (!r.space()) return fail("expected a space");
                if (!r.hexBytes(static_cast<std::size_t>(size), v.data, message)) return fail(message);
            }
            if (!r.atEnd()) return fail("unexpected text after value");
            // Compares lower-cased names, the same way findValue matches names with equalNoCase.
            if (!currentValues.insert(lowered(v.name)).second) return fail("duplicate value");
            v.type = static_cast<DWORD>(type);
            current->values.push_back(std::move(v));
        } else {
            return fail("unknown record");
        }
    }
    // Only version 2 requires END; a version 1 file ends with its last line feed.
    if (!oldFormat && !ended) {
        error = "truncated: no END line";
        return false;
    }
    return true;
}

}  // namespace winplat::detail

namespace winplat {

// Both out-parameters may be null. On failure `tree` is not written, and the parsed roots are
// dropped when the call returns.
bool parseRegistryText(std::string_view text, RegistryKey* tree, std::string* error) {
    detail::Roots roots;
    std::string message;
    if (!detail::parseRegistry(text, roots, message)) {
        if (error != nullptr) *error = message;
        return false;
    }
    if (tree != nullptr) *tree = detail::snapshotOf(roots);
    return true;
}

}  // namespace winplat
