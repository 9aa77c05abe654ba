// The in-process registry: a tree of keys below four fixed roots, handles
// that refer to keys, and the Reg*A functions on top of it.

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "win/registry.h"
#include "win/text.h"
#include "win/winapi.h"

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

struct LessNoCase {
    bool operator()(const std::string& a, const std::string& b) const {
        std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            auto ca = static_cast<unsigned char>(lowerAscii(a[i]));
            auto cb = static_cast<unsigned char>(lowerAscii(b[i]));
            if (ca != cb) return ca < cb;
        }
        return a.size() < b.size();
    }
};

struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct Node {
    std::string name;
    std::weak_ptr<Node> parent;
    std::map<std::string, std::shared_ptr<Node>, LessNoCase> children;
    std::vector<Value> values;
    bool deleted = false;

    Value* findValue(const std::string& n) {
        for (auto& v : values)
            if (equalNoCase(v.name, n)) return &v;
        return nullptr;
    }
};

constexpr int kRootCount = 4;
const char* const kRootNames[kRootCount] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                            "HKEY_USERS"};

const char* const kFunctionNames[] = {"RegConnectRegistryA", "RegCreateKeyExA", "RegOpenKeyExA",
                                      "RegDeleteKeyA",       "RegCloseKey",     "RegSetValueExA",
                                      "RegQueryValueExA"};

// Handles handed out are multiples of 4 from here on and are never reused,
// so a closed handle stays invalid.
constexpr std::uintptr_t kFirstHandle = 0x1000;

using Roots = std::shared_ptr<Node>[kRootCount];

// Sets `roots` to new, empty root keys.
void makeRoots(Roots& roots) {
    for (int i = 0; i < kRootCount; ++i) {
        roots[i] = std::make_shared<Node>();
        roots[i]->name = kRootNames[i];
    }
}

struct State {
    std::mutex mutex;
    Roots roots;
    std::unordered_map<std::uintptr_t, std::shared_ptr<Node>> handles;
    std::uintptr_t nextHandle = kFirstHandle;
    std::map<std::string, LONG> failures;

    State() { makeRoots(roots); }
};

// Never destroyed: modules may still close handles while the process exits.
State& state() {
    static State* s = new State;
    return *s;
}

int rootIndex(HKEY key) {
    const HKEY predefined[kRootCount] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
    for (int i = 0; i < kRootCount; ++i)
        if (key == predefined[i]) return i;
    return -1;
}

// Resolves a handle. Sets `status` to ERROR_INVALID_HANDLE or
// ERROR_KEY_DELETED and returns null when it cannot be used.
std::shared_ptr<Node> resolve(State& s, HKEY key, LONG& status) {
    std::shared_ptr<Node> node;
    int root = rootIndex(key);
    if (root >= 0) {
        node = s.roots[root];
    } else {
        auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(key));
        if (it == s.handles.end()) {
            status = ERROR_INVALID_HANDLE;
            return nullptr;
        }
        node = it->second;
    }
    if (node->deleted) {
        status = ERROR_KEY_DELETED;
        return nullptr;
    }
    status = ERROR_SUCCESS;
    return node;
}

HKEY newHandle(State& s, std::shared_ptr<Node> node) {
    std::uintptr_t id = s.nextHandle;
    s.nextHandle += 4;
    s.handles.emplace(id, std::move(node));
    return reinterpret_cast<HKEY>(id);
}

// Splits a subkey path at backslashes. A single trailing backslash is
// dropped; any other empty component makes the path invalid.
bool splitPath(const char* path, std::vector<std::string>& parts) {
    parts.clear();
    if (path == nullptr || *path == '\0') return true;
    std::string p(path);
    if (p.back() == '\\') p.pop_back();
    std::size_t start = 0;
    while (true) {
        std::size_t end = p.find('\\', start);
        std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty()) return false;
        parts.push_back(std::move(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

bool injected(State& s, const char* function, LONG& status) {
    auto it = s.failures.find(function);
    if (it == s.failures.end()) return false;
    status = it->second;
    return true;
}

void markDeleted(Node& node) {
    node.deleted = true;
    for (auto& [name, child] : node.children) markDeleted(*child);
}

// Empties every root, marking the removed keys deleted.
void clearLocked(State& s) {
    for (auto& root : s.roots) {
        for (auto& [name, child] : root->children) markDeleted(*child);
        root->children.clear();
        root->values.clear();
    }
}

void setNull(PHKEY result) {
    if (result != nullptr) *result = nullptr;
}

}  // namespace

// ------------------------------------------------------------ Reg*A

LSTATUS RegConnectRegistryA(LPCSTR machine, HKEY predefined, PHKEY result) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegConnectRegistryA", status)) {
        setNull(result);
        return status;
    }
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (machine != nullptr && *machine != '\0') return ERROR_BAD_NETPATH;
    int root = rootIndex(predefined);
    if (root < 0) return ERROR_INVALID_HANDLE;
    *result = newHandle(s, s.roots[root]);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR cls, DWORD options, REGSAM access,
                        void* security, PHKEY result, LPDWORD disposition) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegCreateKeyExA", status)) {
        setNull(result);
        return status;
    }
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    std::vector<std::string> parts;
    if (!splitPath(subKey, parts)) return ERROR_INVALID_PARAMETER;
    bool created = false;
    for (const auto& part : parts) {
        auto it = node->children.find(part);
        if (it != node->children.end()) {
            node = it->second;
            continue;
        }
        auto child = std::make_shared<Node>();
        child->name = part;
        child->parent = node;
        node->children.emplace(part, child);
        node = std::move(child);
        created = true;
    }
    *result = newHandle(s, std::move(node));
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegOpenKeyExA", status)) {
        setNull(result);
        return status;
    }
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    std::vector<std::string> parts;
    if (!splitPath(subKey, parts)) return ERROR_INVALID_PARAMETER;
    for (const auto& part : parts) {
        auto it = node->children.find(part);
        if (it == node->children.end()) return ERROR_FILE_NOT_FOUND;
        node = it->second;
    }
    *result = newHandle(s, std::move(node));
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegDeleteKeyA", status)) return status;
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    std::vector<std::string> parts;
    if (!splitPath(subKey, parts)) return ERROR_INVALID_PARAMETER;
    for (const auto& part : parts) {
        auto it = node->children.find(part);
        if (it == node->children.end()) return ERROR_FILE_NOT_FOUND;
        node = it->second;
    }
    std::shared_ptr<Node> parent = node->parent.lock();
    if (!parent) return ERROR_ACCESS_DENIED;  // a root
    if (!node->children.empty()) return ERROR_ACCESS_DENIED;
    node->deleted = true;
    parent->children.erase(node->name);
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegCloseKey", status)) return status;
    if (rootIndex(key) >= 0) return ERROR_SUCCESS;
    if (s.handles.erase(reinterpret_cast<std::uintptr_t>(key)) == 0) return ERROR_INVALID_HANDLE;
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegSetValueExA", status)) return status;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
    std::string valueName = name != nullptr ? name : "";
    std::vector<BYTE> bytes;
    if (size != 0) bytes.assign(data, data + size);
    if (Value* v = node->findValue(valueName)) {
        v->type = type;
        v->data = std::move(bytes);
    } else {
        node->values.push_back(Value{std::move(valueName), type, std::move(bytes)});
    }
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegQueryValueExA", status)) return status;
    if (reserved != nullptr) return ERROR_INVALID_PARAMETER;
    if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    const Value* v = node->findValue(name != nullptr ? name : "");
    if (v == nullptr) return ERROR_FILE_NOT_FOUND;
    if (type != nullptr) *type = v->type;
    const auto length = static_cast<DWORD>(v->data.size());
    if (data != nullptr) {
        if (*size < length) {
            *size = length;
            return ERROR_MORE_DATA;
        }
        if (length != 0) std::memcpy(data, v->data.data(), length);
    }
    if (size != nullptr) *size = length;
    return ERROR_SUCCESS;
}

// ------------------------------------------------------- host interface

namespace {

winplat::RegistryKey snapshotOf(const Node& node) {
    winplat::RegistryKey key;
    key.name = node.name;
    for (const auto& v : node.values) key.values.push_back(winplat::RegistryValue{v.name, v.type, v.data});
    for (const auto& [name, child] : node.children) key.subkeys.push_back(snapshotOf(*child));
    return key;
}

winplat::RegistryKey snapshotOf(const Roots& roots) {
    winplat::RegistryKey top;
    for (const auto& root : roots) top.subkeys.push_back(snapshotOf(*root));
    return top;
}

const char kHex[] = "0123456789abcdef";

void appendHex(std::string& out, unsigned char c) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// A name in the file's quoted form.
void quote(std::string& out, std::string_view text) {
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

std::string quoted(std::string_view text) {
    std::string out;
    quote(out, text);
    return out;
}

// A path for messages, quoted: '"' and '\\' get a backslash before them,
// and every byte that is not printable is escaped (see the header).  The
// backslashes go in first: escaping keeps printable ASCII as it is, and
// '"' and '\\' belong to no UTF-8 sequence, so they change nothing else.
std::string quotedPath(std::string_view path) {
    std::string marked;
    marked.reserve(path.size());
    for (char c : path) {
        if (c == '"' || c == '\\') marked += '\\';
        marked += c;
    }
    return '"' + winplat::escapeUnprintable(marked) + '"';
}

std::string failure(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

std::string failure(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + quotedPath(path) + ": " + std::strerror(error);
}

// Sets *error to a message about `path` and answers false.
bool report(std::string* error, const std::string& path, const std::string& problem) {
    if (error != nullptr) *error = quotedPath(path) + ": " + problem;
    return false;
}

std::string tooLong(std::size_t limit) { return "too long (more than " + std::to_string(limit) + " bytes)"; }

// ------------------------------------------------ the file's text

constexpr std::string_view kHeader = "WINPLAT-REGISTRY 2";
constexpr std::string_view kOldHeader = "WINPLAT-REGISTRY 1";  // the format without the END line
constexpr std::string_view kEndLine = "END";

// Writes a key's K line and values, then its subkeys. A root gets a K
// line only when it has values.
void writeKey(std::string& out, const Node& node, const std::string& path, bool isRoot) {
    if (!isRoot || !node.values.empty()) {
        out += "K ";
        quote(out, path);
        out += '\n';
    }
    for (const auto& v : node.values) {
        out += "V ";
        quote(out, v.name);
        out += ' ' + std::to_string(v.type) + ' ' + std::to_string(v.data.size());
        if (!v.data.empty()) {
            out += ' ';
            for (BYTE b : v.data) appendHex(out, b);
        }
        out += '\n';
    }
    for (const auto& [name, child] : node.children) writeKey(out, *child, path + "\\" + child->name, false);
}

std::string registryText(const Roots& roots) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& root : roots) writeKey(out, *root, root->name, true);
    out += kEndLine;
    out += '\n';
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

// A cursor over one record of a registry file, after its "K " or "V ".
class LineParser {
public:
    explicit LineParser(std::string_view line) : line_(line) {}

    bool atEnd() const { return pos_ == line_.size(); }

    bool space() {
        if (pos_ < line_.size() && line_[pos_] == ' ') {
            ++pos_;
            return true;
        }
        return false;
    }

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

// Parses the text of a file into fresh root nodes. Returns false with a
// message.
bool parseRegistry(std::string_view text, Roots& roots, std::string& error) {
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
    bool rootSeen[kRootCount] = {};
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++lineNo;
        const std::size_t end = text.find('\n', pos);
        const bool hasLineEnd = end != std::string_view::npos;
        const std::string_view line = text.substr(pos, (hasLineEnd ? end : text.size()) - pos);
        pos = hasLineEnd ? end + 1 : text.size();
        if (line.size() > winplat::kRegistryLineMaxBytes) return fail(tooLong(winplat::kRegistryLineMaxBytes));
        if (ended) return fail("text after the END line");
        if (lineNo == 1) {
            if (line != kHeader && line != kOldHeader) {
                if (!hasLineEnd && kHeader.starts_with(line)) return fail("truncated: the line has no line end");
                // A file whose line ends were converted to CR LF on the way.
                const std::string_view bare = line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0));
                if (hasLineEnd && bare.size() < line.size() && (bare == kHeader || bare == kOldHeader))
                    return fail("CRLF line endings: the lines of a registry file end in a line feed alone");
                return fail("not a registry file: expected \"" + std::string(kHeader) + "\"");
            }
            oldFormat = line == kOldHeader;
        }
        if (!hasLineEnd) return fail("truncated: the line has no line end");
        if (lineNo == 1 || line.empty()) continue;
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
            if (!splitPath(path.c_str(), parts) || parts.empty() || path.back() == '\\')
                return fail("bad key path");
            if (parts.size() - 1 > static_cast<std::size_t>(winplat::kRegistryKeyMaxDepth))
                return fail("key more than " + std::to_string(winplat::kRegistryKeyMaxDepth) +
                            " levels below its root");
            int root = -1;
            for (int i = 0; i < kRootCount; ++i)
                if (equalNoCase(parts[0], kRootNames[i])) root = i;
            if (root < 0) return fail("unknown root " + quoted(parts[0]));
            std::shared_ptr<Node> node = roots[root];
            for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
                auto it = node->children.find(parts[i]);
                if (it == node->children.end()) return fail("parent key missing");
                node = it->second;
            }
            currentValues.clear();
            if (parts.size() == 1) {
                // A root: its K line only introduces its values.
                if (rootSeen[root]) return fail("duplicate key");
                rootSeen[root] = true;
                current = node;
                continue;
            }
            const std::string& name = parts.back();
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
            if (!r.number(0xFFFFFFFFu, type, message)) return fail(message);
            if (!r.space()) return fail("expected a space");
            if (!r.number(0xFFFFFFFFu, size, message)) return fail(message);
            if (size != 0) {
                if (!r.space()) return fail("expected a space");
                if (!r.hexBytes(static_cast<std::size_t>(size), v.data, message)) return fail(message);
            }
            if (!r.atEnd()) return fail("unexpected text after value");
            if (!currentValues.insert(lowered(v.name)).second) return fail("duplicate value");
            v.type = static_cast<DWORD>(type);
            current->values.push_back(std::move(v));
        } else {
            return fail("unknown record");
        }
    }
    if (!oldFormat && !ended) {
        error = "truncated: no END line";
        return false;
    }
    return true;
}

// ------------------------------------------------ files

enum class Found { regular, missing, refused };

// Looks at `path` itself (a link, not what it names). Sets `problem` when
// it answers refused: not a regular file, or not to be looked at.
Found examine(const std::string& path, struct stat& st, std::string& problem) {
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return Found::regular;
        problem = winplat::notRegularFile(st.st_mode);
        return Found::refused;
    }
    if (errno == ENOENT) return Found::missing;
    problem = failure("cannot open", errno);
    return Found::refused;
}

// Opens the regular file `path` with `flags` (O_RDONLY, perhaps with
// O_CREAT), never through a link and without waiting in open, so that a
// FIFO or device put in its place after the look is refused unread.
// Returns the descriptor with `st` describing the open file, or -1 with
// `problem` set, or with `missing` set for a missing file that is not to be
// created.
int openRegular(const std::string& path, int flags, struct stat& st, bool& missing, std::string& problem) {
    missing = false;
    const Found found = examine(path, st, problem);
    if (found == Found::refused) return -1;
    if (found == Found::missing && (flags & O_CREAT) == 0) {
        missing = true;
        return -1;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        missing = errno == ENOENT && (flags & O_CREAT) == 0;
        problem = failure("cannot open", errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        problem = failure("cannot open", errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = winplat::notRegularFile(st.st_mode);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// Reads a whole file of at most kRegistryFileMaxBytes bytes, `size` of
// them when it was opened.
bool readAll(int fd, off_t size, std::string& text, std::string& problem) {
    constexpr std::size_t kLimit = winplat::kRegistryFileMaxBytes;
    if (static_cast<std::uintmax_t>(size) > kLimit) {
        problem = tooLong(kLimit);
        return false;
    }
    text.clear();
    text.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = failure("cannot read", errno);
            return false;
        }
        if (n == 0) return true;
        if (text.size() + static_cast<std::size_t>(n) > kLimit) {  // it grew
            problem = tooLong(kLimit);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncs a file's data; a file system that cannot sync (EINVAL) is taken as
// it is.
bool sync(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A temporary file's name is the registry file's name followed by
// ".<12 hex digits>.tmp".
constexpr std::size_t kRandomDigits = 12;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporarySuffixBytes = 1 + kRandomDigits + kTemporaryEnd.size();

// 48 random bits as kRandomDigits hex digits, for temporary file names.
std::string randomName() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        static std::atomic<std::uint64_t> counter{0};
        bits = (static_cast<std::uint64_t>(::getpid()) << 32) ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (++counter * 0x9E3779B97F4A7C15u);
    }
    std::string out;
    for (std::size_t i = 0; i < kRandomDigits / 2; ++i) appendHex(out, static_cast<unsigned char>(bits >> (8 * i)));
    return out;
}

// The temporary file of one save. Unless it was renamed into place, it is
// removed at the end, but only while its name still names the file that
// this save created.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        struct stat st {};
        if (!name_.empty() && !renamed_ && ::lstat(name_.c_str(), &st) == 0 && st.st_dev == own_.st_dev &&
            st.st_ino == own_.st_ino)
            ::unlink(name_.c_str());
    }

    // Creates a new file "<target>.<random>.tmp", never opening one that
    // exists (or a link), with mode 0666 less the umask.
    bool create(const std::string& target, std::string& problem) {
        for (int attempt = 0;; ++attempt) {
            std::string name = target + "." + randomName() + std::string(kTemporaryEnd);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd >= 0) {
                if (::fstat(fd, &own_) != 0) {  // cannot tell it apart later: remove it now
                    problem = failure("cannot create temporary file", name, errno);
                    ::close(fd);
                    ::unlink(name.c_str());
                    return false;
                }
                fd_ = fd;
                name_ = std::move(name);
                return true;
            }
            if ((errno != EEXIST && errno != EINTR) || attempt >= 100) {
                problem = failure("cannot create temporary file", name, errno);
                return false;
            }
        }
    }

    // Writes `text`, syncs and closes. A file that takes the place of
    // `replaced` (when given) gets its permission bits, and its owner and
    // group where the caller may give them (root always), otherwise its
    // group alone where the caller belongs to that group.
    bool write(std::string_view text, const struct stat* replaced, std::string& problem) {
        if (replaced != nullptr) {
            if (::fchown(fd_, replaced->st_uid, replaced->st_gid) != 0 &&
                ::fchown(fd_, static_cast<uid_t>(-1), replaced->st_gid) != 0) {
                // Neither: the file keeps the caller's owner and group, as a
                // new file gets them.
            }
            if (::fchmod(fd_, replaced->st_mode & 0777) != 0) {
                problem = failure("cannot set the mode of temporary file", name_, errno);
                return false;
            }
        }
        if (!writeAll(fd_, text)) {
            problem = failure("cannot write temporary file", name_, errno);
            return false;
        }
        if (!sync(fd_)) {
            problem = failure("cannot sync temporary file", name_, errno);
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            problem = failure("cannot write temporary file", name_, errno);
            return false;
        }
        return true;
    }

    bool renameTo(const std::string& target, std::string& problem) {
        if (::rename(name_.c_str(), target.c_str()) != 0) {
            problem = failure("cannot replace it with", name_, errno);
            return false;
        }
        renamed_ = true;
        return true;
    }

private:
    std::string name_;
    int fd_ = -1;
    struct stat own_ {};
    bool renamed_ = false;
};

bool syncFolder(const std::string& folder, std::string& problem) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !sync(fd)) {
        problem = failure("cannot sync folder", folder, errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// The last component of `path`.
std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the names of the temporary and lock files of `path` fit its
// folder's limit on names (a temporary file's name is the longer).
bool namesFit(const std::string& path, std::string& problem) {
    errno = 0;
    const long limit = ::pathconf(folderOf(path).c_str(), _PC_NAME_MAX);
    if (limit < 0) return true;  // no limit, or no folder: creating the files will tell
    const std::size_t length = nameOf(path).size();
    if (length + kTemporarySuffixBytes <= static_cast<std::size_t>(limit)) return true;
    problem = "file name too long: its " + std::to_string(length) + " bytes and the " +
              std::to_string(kTemporarySuffixBytes) + " that a save adds for its temporary file exceed the " +
              std::to_string(limit) + " bytes that a name may have in its folder";
    return false;
}

// Looks at the registry file `path` before it is locked or replaced. It is
// refused (with `problem` set) when it is there but not a regular file or
// not writable for the caller by its permission bits, and when the names
// of its temporary and lock files would not fit its folder.
Found examineTarget(const std::string& path, struct stat& st, std::string& problem) {
    const Found found = examine(path, st, problem);
    if (found == Found::refused) return found;
    if (!namesFit(path, problem)) return Found::refused;
    if (found == Found::regular && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        problem = failure("not writable", errno);
        return Found::refused;
    }
    return found;
}

// Whether `name` is that of a temporary file of the registry file named
// `target` (in the same folder).
bool isTemporaryName(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kTemporarySuffixBytes || !name.starts_with(target) ||
        !name.ends_with(kTemporaryEnd) || name[target.size()] != '.')
        return false;
    const std::string_view digits = name.substr(target.size() + 1, kRandomDigits);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes the temporary files of `path` that saves left when they were
// killed: names of the temporary files' exact form, regular files only; a
// link of such a name is left (unlinkat would remove the link, never what
// it names, but it is no file of a save). A folder that cannot be listed
// keeps them.
void removeStaleTemporaryFiles(const std::string& path) {
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    DIR* listing = ::fdopendir(folder);
    if (listing == nullptr) {
        ::close(folder);
        return;
    }
    const std::string target = nameOf(path);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing))
        if (isTemporaryName(entry->d_name, target)) stale.emplace_back(entry->d_name);
    for (const std::string& name : stale) {
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(listing);  // closes `folder` too
}

// Holds SIGINT, SIGTERM and SIGHUP back (in the calling thread) while a
// save has its temporary file. A save asks interrupted() before it renames
// the file into place, gives up when one of them came, and removes its
// temporary file before the destructor lets the signal through, which then
// takes its usual course (ends the process, or runs the process's
// handler). A signal that the caller held back already is left alone.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (int sig : kSignals) sigaddset(&held, sig);
        active_ = ::pthread_sigmask(SIG_BLOCK, &held, &previous_) == 0;
    }
    ~HeldSignals() {
        if (active_) ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    bool interrupted(std::string& problem) const {
        sigset_t pending;
        if (!active_ || ::sigpending(&pending) != 0) return false;
        for (int sig : kSignals) {
            if (sigismember(&pending, sig) == 1 && sigismember(&previous_, sig) != 1) {
                problem = std::string("interrupted by a signal (") + ::strsignal(sig) + ")";
                return true;
            }
        }
        return false;
    }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    sigset_t previous_{};
    bool active_ = false;
};

}  // namespace

namespace winplat {

RegistryKey registrySnapshot() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return snapshotOf(s.roots);
}

void clearRegistry() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    clearLocked(s);
}

bool parseRegistryText(std::string_view text, RegistryKey* tree, std::string* error) {
    Roots roots;
    std::string message;
    if (!parseRegistry(text, roots, message)) {
        if (error != nullptr) *error = message;
        return false;
    }
    if (tree != nullptr) *tree = snapshotOf(roots);
    return true;
}

bool saveRegistry(const std::string& path, std::string* error, std::string* warning) {
    if (path.empty()) return report(error, path, "no file name");
    std::string text;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        text = registryText(s.roots);
    }
    std::string problem;
    // Never write a file that would not load back (a registry beyond the
    // limits).
    Roots check;
    if (!parseRegistry(text, check, problem)) return report(error, path, "cannot save the registry: " + problem);

    struct stat st {};
    const Found found = examineTarget(path, st, problem);
    if (found == Found::refused) return report(error, path, problem);
    {
        // The temporary file goes before the signals are let through.
        const HeldSignals held;
        TemporaryFile temp;
        if (!temp.create(path, problem) || !temp.write(text, found == Found::regular ? &st : nullptr, problem) ||
            held.interrupted(problem) || !temp.renameTo(path, problem))
            return report(error, path, problem);
    }
    // The file is in place; a crash may still lose it.
    if (!syncFolder(folderOf(path), problem) && warning != nullptr) *warning = quotedPath(path) + ": " + problem;
    return true;
}

bool loadRegistry(const std::string& path, std::string* error) {
    if (path.empty()) return report(error, path, "no file name");
    bool missing = false;
    std::string problem;
    struct stat st {};
    const int fd = openRegular(path, O_RDONLY, st, missing, problem);
    if (fd < 0 && missing) {
        clearRegistry();
        return true;
    }
    if (fd < 0) return report(error, path, problem);
    std::string text;
    const bool read = readAll(fd, st.st_size, text, problem);
    ::close(fd);
    if (!read) return report(error, path, problem);
    Roots roots;
    if (!parseRegistry(text, roots, problem)) return report(error, path, problem);

    State& s = state();
    std::lock_guard lock(s.mutex);
    clearLocked(s);
    for (int i = 0; i < kRootCount; ++i) {
        s.roots[i]->values = std::move(roots[i]->values);
        s.roots[i]->children = std::move(roots[i]->children);
        for (auto& [name, child] : s.roots[i]->children) child->parent = s.roots[i];
    }
    return true;
}

RegistryFileLock::~RegistryFileLock() { unlock(); }

void RegistryFileLock::unlock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
    fd_ = -1;
}

bool RegistryFileLock::lock(const std::string& path, std::string* error) {
    unlock();
    if (path.empty()) return report(error, path, "no file name");
    // A path that save refuses gets no lock file.
    struct stat st {};
    std::string problem;
    if (examineTarget(path, st, problem) == Found::refused) return report(error, path, problem);
    const std::string lockPath = path + ".lock";
    bool missing = false;
    const int fd = openRegular(lockPath, O_RDONLY | O_CREAT, st, missing, problem);
    if (fd < 0) return report(error, path, "lock file " + quotedPath(lockPath) + ": " + problem);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        problem = failure("cannot lock", lockPath, errno);
        ::close(fd);
        return report(error, path, problem);
    }
    fd_ = fd;
    // Every save of a locked file holds its lock: temporary files found
    // now were left by saves that were killed.
    removeStaleTemporaryFiles(path);
    return true;
}

int openRegistryHandles() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.handles.size());
}

bool failRegistryCall(const char* function, LONG code) {
    if (function == nullptr) return false;
    bool known = false;
    for (const char* name : kFunctionNames)
        if (std::strcmp(name, function) == 0) known = true;
    if (!known) return false;
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (code == ERROR_SUCCESS) {
        s.failures.erase(function);
    } else {
        s.failures[function] = code;
    }
    return true;
}

void clearRegistryFailures() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.failures.clear();
}

}  // namespace winplat
