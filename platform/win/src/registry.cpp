// The in-process registry: a tree of keys below four fixed roots, handles
// that refer to keys, and the Reg*A functions on top of it.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "win/registry.h"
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

struct State {
    std::mutex mutex;
    std::shared_ptr<Node> roots[kRootCount];
    std::unordered_map<std::uintptr_t, std::shared_ptr<Node>> handles;
    std::uintptr_t nextHandle = kFirstHandle;
    std::map<std::string, LONG> failures;

    State() {
        for (int i = 0; i < kRootCount; ++i) {
            roots[i] = std::make_shared<Node>();
            roots[i]->name = kRootNames[i];
        }
    }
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

void quote(std::ostream& out, const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    out << '"';
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c <= 0x7E && c != '"' && c != '%') {
            out << ch;
        } else {
            out << '%' << hex[c >> 4] << hex[c & 15];
        }
    }
    out << '"';
}

// Writes a key's K line and values, then its subkeys. A root gets a K
// line only when it has values.
void writeKey(std::ostream& out, const Node& node, const std::string& path, bool isRoot) {
    static const char hex[] = "0123456789abcdef";
    if (!isRoot || !node.values.empty()) {
        out << "K ";
        quote(out, path);
        out << '\n';
    }
    for (const auto& v : node.values) {
        out << "V ";
        quote(out, v.name);
        out << ' ' << v.type << ' ' << v.data.size();
        if (!v.data.empty()) {
            out << ' ';
            for (BYTE b : v.data) out << hex[b >> 4] << hex[b & 15];
        }
        out << '\n';
    }
    for (const auto& [name, child] : node.children) writeKey(out, *child, path + "\\" + child->name, false);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A cursor over one line of a registry file.
class LineParser {
public:
    explicit LineParser(const std::string& line) : line_(line) {}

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
        if (line_.size() - pos_ < 2 * count) {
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
    const std::string& line_;
    std::size_t pos_ = 0;
};

constexpr const char* kHeader = "WINPLAT-REGISTRY 1";

// Parses a whole file into fresh root nodes. Returns false with a message.
bool parseRegistry(std::istream& in, std::shared_ptr<Node> (&roots)[kRootCount], std::string& error) {
    for (int i = 0; i < kRootCount; ++i) {
        roots[i] = std::make_shared<Node>();
        roots[i]->name = kRootNames[i];
    }
    std::string line;
    std::size_t lineNo = 0;
    auto fail = [&](const std::string& message) {
        error = "line " + std::to_string(lineNo) + ": " + message;
        return false;
    };
    if (!std::getline(in, line)) {
        lineNo = 1;
        return fail("missing header");
    }
    lineNo = 1;
    if (line != kHeader) return fail(std::string("expected header \"") + kHeader + "\"");
    std::shared_ptr<Node> current;
    bool rootSeen[kRootCount] = {};
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty()) continue;
        std::string message;
        if (line.compare(0, 2, "K ") == 0) {
            std::string rest = line.substr(2);
            LineParser r(rest);
            std::string path;
            if (!r.quoted(path, message)) return fail(message);
            if (!r.atEnd()) return fail("unexpected text after key path");
            if (path.find('\0') != std::string::npos) return fail("zero byte in key path");
            std::vector<std::string> parts;
            if (!splitPath(path.c_str(), parts) || parts.empty() || path.back() == '\\')
                return fail("bad key path");
            int root = -1;
            for (int i = 0; i < kRootCount; ++i)
                if (equalNoCase(parts[0], kRootNames[i])) root = i;
            if (root < 0) return fail("unknown root \"" + parts[0] + "\"");
            std::shared_ptr<Node> node = roots[root];
            for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
                auto it = node->children.find(parts[i]);
                if (it == node->children.end()) return fail("parent key missing");
                node = it->second;
            }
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
        } else if (line.compare(0, 2, "V ") == 0) {
            if (!current) return fail("value before any key");
            std::string rest = line.substr(2);
            LineParser r(rest);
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
            if (current->findValue(v.name) != nullptr) return fail("duplicate value");
            v.type = static_cast<DWORD>(type);
            current->values.push_back(std::move(v));
        } else {
            return fail("unknown record");
        }
    }
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

}  // namespace

namespace winplat {

RegistryKey registrySnapshot() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    RegistryKey top;
    for (const auto& root : s.roots) top.subkeys.push_back(snapshotOf(*root));
    return top;
}

void clearRegistry() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    clearLocked(s);
}

bool saveRegistry(const std::string& path, std::string* error) {
    std::ostringstream text;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        text << kHeader << '\n';
        for (const auto& root : s.roots) writeKey(text, *root, root->name, true);
    }
    const std::string temp = path + ".tmp";
    auto fail = [&](const std::string& what) {
        if (error != nullptr) *error = what + " \"" + temp + "\": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    };
    errno = 0;
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return fail("cannot create");
    const std::string data = text.str();
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) return fail("cannot write");
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    return true;
}

bool loadRegistry(const std::string& path, std::string* error) {
    std::shared_ptr<Node> roots[kRootCount];
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) {
            clearRegistry();
            return true;
        }
        if (error != nullptr) *error = "cannot open \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    std::string message;
    if (!parseRegistry(in, roots, message)) {
        if (error != nullptr) *error = path + ": " + message;
        return false;
    }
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
