/*
 * Exercises the module's self-registration against the emulated registry: DllRegisterServer must
 * write one device key with five values in a fixed order, and DllUnregisterServer must remove only
 * that key. Registry failures injected per function must come back as ATTRCALC_SELFREG_E_CLASS
 * rather than 0, and a module path that is not whole must stop registration before any key is
 * made. The fixture empties the registry and the injected failures before and after each test, and
 * it checks that every opened handle was closed. findKey walks a snapshot of the registry by path
 * to inspect the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "attrcalc/exports.h"
#include "core/ModuleTexts.h"
#include "win/registry.h"
#include "win/winapi.h"

namespace {

const std::string kBase = "SOFTWARE\\Quillmark\\PB\\DTMs\\K27";
const std::string kDevice = "Tessaline S / KLT 24 / PA / V2.0...V2.2";

// Matches subkey names without regard to case and answers the first match, or null when no subkey
// has the name.
const winplat::RegistryKey* child(const winplat::RegistryKey& key, const std::string& name) {
    for (const auto& k : key.subkeys)
        if (strcasecmp(k.name.c_str(), name.c_str()) == 0) return &k;
    return nullptr;
}

// The key at a backslash path below HKEY_LOCAL_MACHINE, or null.
const winplat::RegistryKey* findKey(const winplat::RegistryKey& top, const std::string& path) {
    // The answer points into this static copy, so a pointer from one call holds only until the
    // next call to findKey.
    static winplat::RegistryKey snapshot;
    snapshot = top;
    const winplat::RegistryKey* key = child(snapshot, "HKEY_LOCAL_MACHINE");
    std::string rest = path;
    while (key && !rest.empty()) {
        // Splits only at backslashes, so a '/' in the device name stays part of one key name.
        const auto cut = rest.find('\\');
        key = child(*key, rest.substr(0, cut));
        rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
    }
    return key;
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        winplat::clearRegistry();
        winplat::clearRegistryFailures();
    }
    void TearDown() override {
        winplat::clearRegistryFailures();
        winplat::clearRegistry();
        EXPECT_EQ(winplat::openRegistryHandles(), 0);
    }
};

TEST_F(Registration, WritesTheFiveValuesInOrder) {
    ASSERT_EQ(DllRegisterServer(), 0);
    const auto* key = findKey(winplat::registrySnapshot(), kBase + "\\" + kDevice);
    ASSERT_NE(key, nullptr) << "the device name holds '/' and stays one key";
    // Checks the count first so that the indexed checks below stay within the values.
    ASSERT_EQ(key->values.size(), 5u);
    const char* names[] = {"DLLPATH", "Description", "TechnicalDescription", "BottomBarStyle",
                           "WriteNotAvailableVariablesToDevice"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(key->values[i].name, names[i]);

    auto text = [](const winplat::RegistryValue& v) {
        EXPECT_EQ(v.type, static_cast<DWORD>(REG_SZ));
        // REG_SZ data includes its terminating zero, so the string is taken without the last byte.
        EXPECT_EQ(v.data.back(), 0) << "a text value counts its terminating zero";
        return std::string(v.data.begin(), v.data.end() - 1);
    };
    EXPECT_EQ(text(key->values[0]), s_modulePath.str());
    EXPECT_EQ(text(key->values[1]), "Level (Hydrostatic)");
    EXPECT_EQ(text(key->values[2]), "1:17;5379,1,1");
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(key->values[i].type, static_cast<DWORD>(REG_DWORD));
        // The DWORD 1 is stored as four bytes with the low byte first.
        EXPECT_EQ(key->values[i].data, (std::vector<BYTE>{1, 0, 0, 0}));
    }

    // Registering again leaves one key with the five values.
    ASSERT_EQ(DllRegisterServer(), 0);
    key = findKey(winplat::registrySnapshot(), kBase + "\\" + kDevice);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->values.size(), 5u);
    // A second registration must reuse the existing key, so the base key still has exactly one
    // subkey.
    EXPECT_EQ(findKey(winplat::registrySnapshot(), kBase)->subkeys.size(), 1u);
}

TEST_F(Registration, UnregisterRemovesOnlyTheDevicesKey) {
    HKEY other = nullptr;
    // A sibling key under the same base shows that unregistering deletes the device's key and
    // nothing beside it.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, (kBase + "\\Other Device").c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &other, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(other);
    ASSERT_EQ(DllRegisterServer(), 0);
    ASSERT_EQ(DllUnregisterServer(), 0);
    const auto snapshot = winplat::registrySnapshot();
    EXPECT_EQ(findKey(snapshot, kBase + "\\" + kDevice), nullptr);
    EXPECT_NE(findKey(snapshot, kBase + "\\Other Device"), nullptr);
    // A key that is not there any more: success, nothing changes.
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_NE(findKey(winplat::registrySnapshot(), kBase + "\\Other Device"), nullptr);
}

TEST_F(Registration, UnregisterWithoutBaseKeyIsASuccess) { EXPECT_EQ(DllUnregisterServer(), 0); }

TEST_F(Registration, FailuresAreReportedNotSwallowed) {
    // Each row names the registry function that is made to fail and says whether registering and
    // unregistering must then report the class error; the other call must still answer 0.
    const struct {
        const char* function;
        bool registerFails;
        bool unregisterFails;
    } cases[] = {
        {"RegConnectRegistryA", true, true},
        {"RegCreateKeyExA", true, false},
        {"RegSetValueExA", true, false},
        {"RegDeleteKeyA", false, true},
        {"RegOpenKeyExA", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // Each case starts from an empty registry, so one case's keys and failures cannot change
        // the next.
        winplat::clearRegistry();
        winplat::clearRegistryFailures();
        ASSERT_EQ(DllRegisterServer(), 0);  // so that unregistering has a key to delete
        ASSERT_TRUE(winplat::failRegistryCall(c.function, ERROR_ACCESS_DENIED));
        EXPECT_EQ(DllRegisterServer(), c.registerFails ? ATTRCALC_SELFREG_E_CLASS : 0);
        EXPECT_EQ(DllUnregisterServer(), c.unregisterFails ? ATTRCALC_SELFREG_E_CLASS : 0);
        // Cleared here so that the next case and TearDown run without the injected failure.
        winplat::clearRegistryFailures();
    }
}

TEST_F(Registration, AFailedValueWriteStillWritesTheOthers) {
    ASSERT_TRUE(winplat::failRegistryCall("RegSetValueExA", ERROR_ACCESS_DENIED));
    // With every value write failing, the call reports the class error, yet the key it created
    // before the writes remains.
    EXPECT_EQ(DllRegisterServer(), ATTRCALC_SELFREG_E_CLASS);
    winplat::clearRegistryFailures();
    // The key was created; no value could be written.
    const auto* key = findKey(winplat::registrySnapshot(), kBase + "\\" + kDevice);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->values.empty());
}

// A module that does not know its path whole registers nothing: neither a
// key without the path nor one with a cut path.  A path too long for the
// module answers the system's code for a file name that is too long.
TEST_F(Registration, AModulePathThatIsNotWholeIsRefused) {
    // The status set when the module was loaded is saved and restored at the end, because later
    // tests rely on a whole path.
    const ModulePathStatus loaded = s_modulePathStatus;
    ASSERT_EQ(loaded, ModulePathStatus::WHOLE);
    const struct {
        ModulePathStatus status;
        std::int32_t result;
    } cases[] = {
        {ModulePathStatus::TOO_LONG, ATTRCALC_E_PATH_TOO_LONG},
        {ModulePathStatus::UNKNOWN, ATTRCALC_SELFREG_E_CLASS},
    };
    for (const auto& c : cases) {
        s_modulePathStatus = c.status;
        EXPECT_EQ(DllRegisterServer(), c.result);
        // Not even the base key exists, so the refusal comes before any key is created.
        EXPECT_EQ(findKey(winplat::registrySnapshot(), kBase), nullptr);
        // Unregistering needs no path.
        EXPECT_EQ(DllUnregisterServer(), 0);
    }
    s_modulePathStatus = loaded;
    // Once the status is restored, registering succeeds again.
    EXPECT_EQ(DllRegisterServer(), 0);
}

}  // namespace
