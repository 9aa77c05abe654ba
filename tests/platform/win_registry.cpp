// The in-process registry: key rules, values, handles, fault injection.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "win/registry.h"
#include "win/winapi.h"

namespace {

// Fixture that empties the in-process registry and drops every injected fault both before and
// after each test, so each test starts from empty roots. It records the registry-handle count so
// that TearDown can report a leaked handle.
class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        winplat::clearRegistry();
        winplat::clearRegistryFailures();
        handlesBefore_ = winplat::openRegistryHandles();
    }
    void TearDown() override {
        winplat::clearRegistryFailures();
        winplat::clearRegistry();
        EXPECT_EQ(winplat::openRegistryHandles(), handlesBefore_) << "a test leaked a registry handle";
    }

    // Creates the key, or opens it if it exists, below parent with write access. A failure is
    // reported as a test error, but whatever the call stored in key is still returned, so a failed
    // create gives nullptr. disposition may be nullptr.
    static HKEY create(HKEY parent, const char* path, DWORD* disposition = nullptr) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                                  disposition),
                  ERROR_SUCCESS)
            << path;
        return key;
    }
    // Opens for reading and returns the status code; the handle lands in *key.
    static LONG open(HKEY parent, const char* path, HKEY* key) { return RegOpenKeyExA(parent, path, 0, KEY_READ, key); }
    // Opens and at once closes the key, so checking for a key never changes the handle count.
    static bool exists(HKEY parent, const char* path) {
        HKEY key = nullptr;
        if (open(parent, path, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }
    // The stored length includes the terminating zero, so "abc" is stored as 4 bytes.
    static LONG setString(HKEY key, const char* name, const char* text) {
        return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                              static_cast<DWORD>(std::strlen(text) + 1));
    }
    static LONG setDword(HKEY key, const char* name, DWORD value) {
        // The DWORD is stored as its in-memory bytes, 4 of them; the tests read 5 back as {5, 0,
        // 0, 0}.
        return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
    // Reads a value whole: type and bytes.
    static LONG query(HKEY key, const char* name, DWORD& type, std::vector<BYTE>& bytes) {
        DWORD size = 0;
        // The first call passes no buffer and learns only the size. The second call fills a buffer
        // of exactly that size. The 0xCC fill shows any byte that the call left unwritten.
        LONG rc = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
        if (rc != ERROR_SUCCESS) return rc;
        bytes.assign(size, 0xCC);
        return RegQueryValueExA(key, name, nullptr, &type, bytes.data(), &size);
    }
    // Looks up a root key in a snapshot by exact name. On a miss it records a failure and returns
    // top, so the caller still gets a valid reference to keep walking.
    static const winplat::RegistryKey& root(const winplat::RegistryKey& top, const char* name) {
        for (const auto& k : top.subkeys)
            if (k.name == name) return k;
        ADD_FAILURE() << "no root " << name;
        return top;
    }

    int handlesBefore_ = 0;
};

TEST_F(Registry, CreateMakesMissingParentsAndKeysIgnoreCase) {
    DWORD disposition = 0;
    // One call creates all three levels; the disposition describes the leaf.
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Dtms", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Every parent exists, under any spelling of its name.
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE"));
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "software\\maker"));
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "Software\\MAKER\\dtms"));
    // Each predefined root is a separate tree, so the key made under HKEY_LOCAL_MACHINE is absent
    // from HKEY_CURRENT_USER.
    EXPECT_FALSE(exists(HKEY_CURRENT_USER, "SOFTWARE")) << "roots are separate";

    // Creating it again under another spelling opens the same key and keeps
    // the first spelling.
    key = create(HKEY_LOCAL_MACHINE, "software\\maker\\DTMS", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Disposition is optional; a new leaf below an existing key is "new".
    key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Other", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    // A null disposition pointer is accepted when the key already exists.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Other", nullptr));

    const auto top = winplat::registrySnapshot();
    // The snapshot's top level always holds four root keys, even though only HKEY_LOCAL_MACHINE
    // has content. Below it there is a single chain, and every key keeps the spelling it was
    // created with.
    ASSERT_EQ(top.subkeys.size(), 4u);
    const auto& hklm = root(top, "HKEY_LOCAL_MACHINE");
    ASSERT_EQ(hklm.subkeys.size(), 1u);
    EXPECT_EQ(hklm.subkeys[0].name, "SOFTWARE");
    ASSERT_EQ(hklm.subkeys[0].subkeys.size(), 1u);
    const auto& maker = hklm.subkeys[0].subkeys[0];
    EXPECT_EQ(maker.name, "Maker");
    ASSERT_EQ(maker.subkeys.size(), 2u);
    EXPECT_EQ(maker.subkeys[0].name, "Dtms");
    EXPECT_EQ(maker.subkeys[1].name, "Other");
}

TEST_F(Registry, OnlyBackslashSeparatesKeyNames) {
    // Spaces and forward slashes are ordinary name characters. Only backslashes split the path, so
    // this makes four keys, the last one named "S / KLT 24 / PA".
    HKEY base = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\K27\\S / KLT 24 / PA");
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(setDword(base, "V", 7), ERROR_SUCCESS);
    RegCloseKey(base);

    const auto top = winplat::registrySnapshot();
    // Walks SOFTWARE, then Maker, then K27.
    const auto& k27 = root(top, "HKEY_LOCAL_MACHINE").subkeys.at(0).subkeys.at(0).subkeys.at(0);
    ASSERT_EQ(k27.subkeys.size(), 1u);
    EXPECT_EQ(k27.subkeys[0].name, "S / KLT 24 / PA");
    EXPECT_TRUE(k27.subkeys[0].subkeys.empty());

    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\K27\\s / klt 24 / pa"));
    // A name must match whole: "S " is only a prefix of the stored name, so it is not found.
    EXPECT_FALSE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\K27\\S "));
    // With no backslash, "SOFTWARE/Maker" is a single key name, and no key has that name.
    EXPECT_FALSE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE/Maker"));
}

TEST_F(Registry, TrailingBackslashIsIgnoredOtherEmptyComponentsAreInvalid) {
    DWORD disposition = 0;
    // The trailing backslash is dropped, so this creates "Base" and no key with an empty name.
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base\\", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    const auto top = winplat::registrySnapshot();
    const auto& software = root(top, "HKEY_LOCAL_MACHINE").subkeys.at(0);
    ASSERT_EQ(software.subkeys.size(), 1u);
    EXPECT_EQ(software.subkeys[0].name, "Base");
    EXPECT_TRUE(software.subkeys[0].subkeys.empty()) << "no key with an empty name";
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base"));
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base\\"));

    // Each path has an empty component: at the start, between two backslashes, before the one
    // allowed trailing backslash, or alone.
    for (const char* bad : {"\\SOFTWARE", "SOFTWARE\\\\Base", "SOFTWARE\\Base\\\\", "\\"}) {
        // out starts as a non-null value so that the check below shows a failed create writes
        // nullptr.
        HKEY out = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, bad, 0, nullptr, 0, KEY_WRITE, nullptr, &out, nullptr),
                  ERROR_INVALID_PARAMETER)
            << bad;
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(open(HKEY_LOCAL_MACHINE, bad, &out), ERROR_INVALID_PARAMETER) << bad;
        EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, bad), ERROR_INVALID_PARAMETER) << bad;
    }
    // None of the refused deletes removed the key.
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base"));
}

TEST_F(Registry, OpenOfMissingKey) {
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base"));
    // Cases: a missing sibling, a missing child, an unknown first component, and "Base" asked for
    // at the top even though it exists only under SOFTWARE.
    for (const char* missing : {"SOFTWARE\\Other", "SOFTWARE\\Base\\Sub", "NOPE\\Base", "Base"}) {
        HKEY out = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(open(HKEY_LOCAL_MACHINE, missing, &out), ERROR_FILE_NOT_FOUND) << missing;
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_FALSE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base\\Sub")) << "open creates nothing";

    // Opening relative to an opened key, and an empty path for the key itself.
    HKEY software = nullptr;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE", &software), ERROR_SUCCESS);
    HKEY base = nullptr, same = nullptr;
    EXPECT_EQ(open(software, "base", &base), ERROR_SUCCESS);
    // An empty path and a null path both open the key itself. Each gives a new handle that must be
    // closed on its own.
    for (const char* self : {"", static_cast<const char*>(nullptr)}) {
        ASSERT_EQ(open(software, self, &same), ERROR_SUCCESS);
        EXPECT_NE(same, software) << "a new handle";
        EXPECT_TRUE(exists(same, "Base"));
        EXPECT_EQ(RegCloseKey(same), ERROR_SUCCESS);
    }
    RegCloseKey(base);
    RegCloseKey(software);
}

TEST_F(Registry, DeleteRefusesKeysWithSubkeysAndDeletesLeaves) {
    HKEY leaf = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base\\Dev A");
    ASSERT_EQ(setString(leaf, "DLLPATH", "/x"), ERROR_SUCCESS);
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base\\Dev B"));
    HKEY base = nullptr;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base", &base), ERROR_SUCCESS);

    // A key that still has subkeys cannot be deleted, whether it is named from the root or by an
    // empty path through its own handle.
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(base, ""), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Base\\Dev A"));

    // A leaf goes, with its values, under any spelling; its sibling stays.
    EXPECT_EQ(RegDeleteKeyA(base, "DEV a"), ERROR_SUCCESS);
    EXPECT_FALSE(exists(base, "Dev A"));
    EXPECT_TRUE(exists(base, "Dev B"));
    EXPECT_EQ(RegDeleteKeyA(base, "Dev A"), ERROR_FILE_NOT_FOUND);
    // A path whose parent is missing reports ERROR_FILE_NOT_FOUND, not ERROR_INVALID_PARAMETER.
    EXPECT_EQ(RegDeleteKeyA(base, "Missing\\Dev"), ERROR_FILE_NOT_FOUND);

    // The handle to the deleted key stays open but is unusable.
    DWORD type = 0;
    std::vector<BYTE> bytes;
    // The handle still counts as open. Every use of it reports ERROR_KEY_DELETED, and closing it
    // succeeds and lowers the handle count.
    EXPECT_EQ(query(leaf, "DLLPATH", type, bytes), ERROR_KEY_DELETED);
    EXPECT_EQ(setDword(leaf, "X", 1), ERROR_KEY_DELETED);
    HKEY out = nullptr;
    EXPECT_EQ(RegCreateKeyExA(leaf, "Sub", 0, nullptr, 0, KEY_WRITE, nullptr, &out, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(leaf), ERROR_SUCCESS);

    // A new key of the same name starts empty.
    leaf = create(base, "Dev A");
    EXPECT_EQ(query(leaf, "DLLPATH", type, bytes), ERROR_FILE_NOT_FOUND);
    RegCloseKey(leaf);

    // A trailing backslash names the same key; an empty path deletes the
    // opened key itself; roots cannot be deleted.
    EXPECT_EQ(RegDeleteKeyA(base, "Dev A\\"), ERROR_SUCCESS);
    HKEY devB = nullptr;
    ASSERT_EQ(open(base, "Dev B", &devB), ERROR_SUCCESS);
    // An empty path deletes the key the handle refers to; the handle must still be closed
    // afterwards.
    EXPECT_EQ(RegDeleteKeyA(devB, ""), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(devB), ERROR_SUCCESS);
    EXPECT_FALSE(exists(base, "Dev B"));
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, ""), ERROR_ACCESS_DENIED);
    // A null subkey path is refused as invalid, while an empty one names the key itself.
    EXPECT_EQ(RegDeleteKeyA(base, nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(base);
}

TEST_F(Registry, UnopenedAndClosedHandlesAreInvalid) {
    HKEY closed = create(HKEY_LOCAL_MACHINE, "SOFTWARE");
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    // A null handle, a handle already closed, an arbitrary number and INVALID_HANDLE_VALUE are
    // each refused by every function, and none of them writes a handle to out.
    const HKEY invalid[] = {nullptr, closed, reinterpret_cast<HKEY>(0x12345678),
                            reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE)};
    for (HKEY h : invalid) {
        HKEY out = nullptr;
        DWORD size = 0;
        const BYTE byte = 0;
        EXPECT_EQ(RegCloseKey(h), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCreateKeyExA(h, "A", 0, nullptr, 0, KEY_WRITE, nullptr, &out, nullptr), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegOpenKeyExA(h, "A", 0, KEY_READ, &out), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteKeyA(h, "A"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegSetValueExA(h, "v", 0, REG_BINARY, &byte, 1), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueExA(h, "v", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
        EXPECT_EQ(out, nullptr);
    }
    // Predefined roots need no opening; closing one does nothing.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE"));
}

TEST_F(Registry, ConnectToLocalMachineOnly) {
    // Only the local machine is accepted, named by a null or an empty string. The result is a new
    // handle, distinct from the root constant; it reaches the same keys and must be closed exactly
    // once.
    for (const char* local : {static_cast<const char*>(nullptr), ""}) {
        HKEY root = nullptr;
        ASSERT_EQ(RegConnectRegistryA(local, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root, HKEY_LOCAL_MACHINE);
        RegCloseKey(create(root, "SOFTWARE\\ViaConnect"));
        EXPECT_EQ(RegCloseKey(root), ERROR_SUCCESS);
        EXPECT_EQ(RegCloseKey(root), ERROR_INVALID_HANDLE);
    }
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViaConnect"));

    HKEY root = reinterpret_cast<HKEY>(1);
    // Any machine name is refused with ERROR_BAD_NETPATH, and out is set to nullptr.
    EXPECT_EQ(RegConnectRegistryA("\\\\server", HKEY_LOCAL_MACHINE, &root), ERROR_BAD_NETPATH);
    EXPECT_EQ(root, nullptr);
    HKEY opened = create(HKEY_LOCAL_MACHINE, "SOFTWARE");
    // Only a predefined root may be connected; an opened key is refused as an invalid handle.
    EXPECT_EQ(RegConnectRegistryA(nullptr, opened, &root), ERROR_INVALID_HANDLE) << "only predefined roots";
    // A null result pointer is refused as an invalid parameter.
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(opened);
}

TEST_F(Registry, ValuesRoundTripInFirstWrittenOrder) {
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Dev");
    std::vector<BYTE> all(256);
    // All 256 byte values are written, to show that binary data is stored and returned unchanged.
    for (int i = 0; i < 256; ++i) all[i] = static_cast<BYTE>(i);

    ASSERT_EQ(setString(key, "DLLPATH", "/opt/dtm/mod.so"), ERROR_SUCCESS);
    ASSERT_EQ(setDword(key, "BottomBarStyle", 1), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "Bytes", 0, REG_BINARY, all.data(), 256), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "Empty", 0, REG_NONE, nullptr, 0), ERROR_SUCCESS);
    // The type is not checked: 0xDEADBEEF is stored and read back as given.
    ASSERT_EQ(RegSetValueExA(key, "Odd", 0, 0xDEADBEEF, all.data() + 250, 3), ERROR_SUCCESS);
    // Overwriting under another spelling changes type and data, not the place
    // or the name's spelling.
    ASSERT_EQ(setDword(key, "dllpath", 5), ERROR_SUCCESS);

    DWORD type = 0;
    std::vector<BYTE> bytes;
    ASSERT_EQ(query(key, "DllPath", type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(bytes, (std::vector<BYTE>{5, 0, 0, 0}));
    ASSERT_EQ(query(key, "BYTES", type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(bytes, all);
    ASSERT_EQ(query(key, "empty", type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_NONE);
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(query(key, "Odd", type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, 0xDEADBEEFu);
    EXPECT_EQ(bytes, (std::vector<BYTE>{250, 251, 252}));

    const auto top = winplat::registrySnapshot();
    const auto& dev = root(top, "HKEY_LOCAL_MACHINE").subkeys.at(0).subkeys.at(0);
    std::vector<std::string> names;
    for (const auto& v : dev.values) names.push_back(v.name);
    // Values are listed in the order they were first written; overwriting "DLLPATH" did not move
    // it.
    EXPECT_EQ(names, (std::vector<std::string>{"DLLPATH", "BottomBarStyle", "Bytes", "Empty", "Odd"}));
    EXPECT_EQ(dev.values[0].type, REG_DWORD);
    RegCloseKey(key);
}

TEST_F(Registry, StringValuesAreStoredAsGiven) {
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Dev");
    const char text[] = "abc";
    // The stored length is exactly what the caller passes; no terminating zero is added for
    // REG_SZ.
    ASSERT_EQ(RegSetValueExA(key, "NoZero", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), 3), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "WithZero", "abc"), ERROR_SUCCESS);
    DWORD type = 0;
    std::vector<BYTE> bytes;
    ASSERT_EQ(query(key, "NoZero", type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(bytes.size(), 3u);
    ASSERT_EQ(query(key, "WithZero", type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(bytes, (std::vector<BYTE>{'a', 'b', 'c', 0}));
    RegCloseKey(key);
}

TEST_F(Registry, DefaultValueAndQueryBufferRules) {
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Dev");
    // A null name sets the default value. "default" plus its zero makes 8 bytes.
    ASSERT_EQ(setString(key, nullptr, "default"), ERROR_SUCCESS);
    DWORD type = 0;
    std::vector<BYTE> bytes;
    ASSERT_EQ(query(key, "", type, bytes), ERROR_SUCCESS) << "null and empty name are the same value";
    EXPECT_EQ(bytes.size(), 8u);

    // Size only; too small a buffer; exact buffer.
    DWORD size = 0;
    // With no buffer, only the size is reported.
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 8u);
    BYTE buffer[16];
    std::memset(buffer, 0xCC, sizeof buffer);
    // A 4-byte buffer is too small for 8 bytes: the call reports ERROR_MORE_DATA and sets size to
    // the 8 bytes needed.
    size = 4;
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);
    size = 8;
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, buffer, &size), ERROR_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "default");
    EXPECT_EQ(buffer[8], 0xCC) << "nothing written past the value";
    // Existence check with no outputs at all.
    EXPECT_EQ(RegQueryValueExA(key, "", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);

    // Errors.
    EXPECT_EQ(RegQueryValueExA(key, "missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    DWORD reserved = 0;
    // A non-null reserved pointer is refused, and so is a buffer passed without a size.
    EXPECT_EQ(RegQueryValueExA(key, "", &reserved, &type, nullptr, &size), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExA(key, "", nullptr, &type, buffer, nullptr), ERROR_INVALID_PARAMETER);
    // A null data pointer with a non-zero length is refused, and no value is created.
    EXPECT_EQ(RegSetValueExA(key, "bad", 0, REG_BINARY, nullptr, 4), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExA(key, "bad", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

// clearRegistry empties every root while handles are open. Handles to subkeys then behave as
// deleted keys; the connected root handle keeps working.
TEST_F(Registry, ClearRemovesEverythingAndDeletesOpenSubkeys) {
    HKEY root = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    HKEY key = create(root, "SOFTWARE\\Dev");
    // A value set through the connected root handle is stored on the root key itself.
    ASSERT_EQ(setDword(root, "RootValue", 1), ERROR_SUCCESS);
    winplat::clearRegistry();

    for (const auto& r : winplat::registrySnapshot().subkeys) {
        EXPECT_TRUE(r.subkeys.empty()) << r.name;
        EXPECT_TRUE(r.values.empty()) << r.name;
    }
    EXPECT_EQ(setDword(key, "X", 1), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The root handle still works.
    RegCloseKey(create(root, "SOFTWARE\\Again"));
    EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Again"));
    RegCloseKey(root);
}

TEST_F(Registry, InjectedFaultsAreReturnedUntilCleared) {
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Dev");
    ASSERT_EQ(setDword(key, "V", 1), ERROR_SUCCESS);

    // Each case runs one registry function. key is the open Dev handle, and out receives any
    // handle the function would return.
    struct Case {
        const char* function;
        LONG (*call)(HKEY key, HKEY* out);
    };
    const Case cases[] = {
        {"RegConnectRegistryA", [](HKEY, HKEY* out) { return RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, out); }},
        {"RegCreateKeyExA",
         [](HKEY k, HKEY* out) { return RegCreateKeyExA(k, "New", 0, nullptr, 0, KEY_WRITE, nullptr, out, nullptr); }},
        {"RegOpenKeyExA", [](HKEY, HKEY* out) { return RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, out); }},
        {"RegSetValueExA", [](HKEY k, HKEY*) {
             const DWORD v = 2;
             return RegSetValueExA(k, "V", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
         }},
        {"RegQueryValueExA", [](HKEY k, HKEY*) { return RegQueryValueExA(k, "V", nullptr, nullptr, nullptr, nullptr); }},
        {"RegDeleteKeyA", [](HKEY, HKEY*) { return RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Dev"); }},
        {"RegCloseKey", [](HKEY k, HKEY*) { return RegCloseKey(k); }},
    };
    // Taken once, so that after every faulty call the tree can be shown unchanged.
    const auto before = winplat::registrySnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // Arms a fault for one function, named exactly; the call returns true when the name is
        // known.
        ASSERT_TRUE(winplat::failRegistryCall(c.function, ERROR_ACCESS_DENIED));
        HKEY out = reinterpret_cast<HKEY>(1);
        // Calling twice shows that an armed fault persists until the faults are cleared.
        EXPECT_EQ(c.call(key, &out), ERROR_ACCESS_DENIED);
        EXPECT_EQ(c.call(key, &out), ERROR_ACCESS_DENIED) << "stays until cleared";
        // After a faulty call, out is left as given or set to nullptr; it never receives a new
        // handle.
        EXPECT_TRUE(out == nullptr || out == reinterpret_cast<HKEY>(1));
        winplat::clearRegistryFailures();
        EXPECT_EQ(winplat::registrySnapshot(), before) << "a failed call changes nothing";
        // The extra one is the Dev handle opened at the start of this test; no faulty call changed
        // the count.
        EXPECT_EQ(winplat::openRegistryHandles(), handlesBefore_ + 1) << "a failed call opens or closes nothing";
    }

    // Code ERROR_SUCCESS removes one fault; other functions are unaffected.
    ASSERT_TRUE(winplat::failRegistryCall("RegSetValueExA", 1234));
    EXPECT_EQ(setDword(key, "V", 3), 1234);
    EXPECT_EQ(RegQueryValueExA(key, "V", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    // Arming a function with ERROR_SUCCESS removes its fault.
    ASSERT_TRUE(winplat::failRegistryCall("RegSetValueExA", ERROR_SUCCESS));
    EXPECT_EQ(setDword(key, "V", 3), ERROR_SUCCESS);

    // The name must match exactly: "RegSetValueEx" without its A is refused, and so is a null
    // name. Neither arms anything, so the next set succeeds.
    EXPECT_FALSE(winplat::failRegistryCall("RegSetValueEx", ERROR_ACCESS_DENIED));
    EXPECT_FALSE(winplat::failRegistryCall(nullptr, ERROR_ACCESS_DENIED));
    EXPECT_EQ(setDword(key, "V", 4), ERROR_SUCCESS);
    RegCloseKey(key);
}

}  // namespace
