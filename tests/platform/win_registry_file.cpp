// Saving the registry to a file and loading it back.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "win/registry.h"
#include "win/winapi.h"

namespace {

class RegistryFile : public ::testing::Test {
protected:
    void SetUp() override {
        winplat::clearRegistry();
        winplat::clearRegistryFailures();
        std::string pattern = ::testing::TempDir() + "winreg_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ + "/registry.txt";
    }
    void TearDown() override {
        winplat::clearRegistry();
        std::remove(file_.c_str());
        rmdir(dir_.c_str());
    }

    static HKEY create(HKEY parent, const std::string& path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    static void set(HKEY key, const std::string& name, DWORD type, const std::vector<BYTE>& data) {
        EXPECT_EQ(RegSetValueExA(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
    }
    void writeFile(const std::string& text) {
        std::ofstream out(file_, std::ios::binary);
        out << text;
    }
    std::string readFile() {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A registry holding one key with one value, to see that a failed load
    // keeps it.
    void fillSmall() {
        HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Keep");
        set(key, "v", REG_DWORD, {1, 0, 0, 0});
        RegCloseKey(key);
    }

    std::string dir_;
    std::string file_;
};

TEST_F(RegistryFile, SaveAndLoadRoundTripOddNamesAndBytes) {
    std::vector<BYTE> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<BYTE>(i);
    std::string oddName = "tab\there \"quoted\" 100% back\\slash nl\n";
    oddName += static_cast<char>(0xE9);
    oddName += static_cast<char>(0xFF);
    oddName += static_cast<char>(0x7F);
    std::string oddKey = "S / KLT 24 / PA %41 \"x\" ";
    oddKey += static_cast<char>(0x80);
    oddKey += '\r';

    HKEY dev = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\K27\\" + oddKey);
    set(dev, "DLLPATH", REG_SZ, {'/', 'a', '.', 's', 'o', 0});
    set(dev, "AllBytes", REG_BINARY, all);
    set(dev, oddName, 0xFFFFFFFFu, {0});
    set(dev, "", REG_SZ, {'d', 0});
    set(dev, "Empty", REG_NONE, {});
    RegCloseKey(dev);
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Empty key"));
    RegCloseKey(create(HKEY_USERS, "u\\v\\w"));
    set(HKEY_CURRENT_USER, "RootValue", REG_DWORD, {1, 2, 3, 4});

    const auto before = winplat::registrySnapshot();
    std::string error;
    ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
    const std::string text = readFile();

    // A line-based text: printable ASCII and line feeds only, header first.
    EXPECT_EQ(text.rfind("WINPLAT-REGISTRY 1\n", 0), 0u);
    for (char c : text) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << static_cast<int>(c);
    EXPECT_NE(text.find("V \"DLLPATH\" 1 6 2f612e736f00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("K \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Empty key\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("V \"Empty\" 0 0\n"), std::string::npos) << text;

    winplat::clearRegistry();
    ASSERT_NE(winplat::registrySnapshot(), before);
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
    EXPECT_EQ(winplat::registrySnapshot(), before);

    // Loaded keys work through the API like created ones.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, ("software\\maker\\k27\\" + oddKey).c_str(), 0, KEY_READ, &key),
              ERROR_SUCCESS);
    std::vector<BYTE> buffer(300);
    DWORD size = 300, type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "allbytes", nullptr, &type, buffer.data(), &size), ERROR_SUCCESS);
    buffer.resize(size);
    EXPECT_EQ(buffer, all);
    RegCloseKey(key);

    // Saving again writes the same text.
    ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
    EXPECT_EQ(readFile(), text);
}

TEST_F(RegistryFile, EmptyRegistryRoundTripsAndMissingFileLoadsEmpty) {
    std::string error;
    ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
    EXPECT_EQ(readFile(), "WINPLAT-REGISTRY 1\n");
    fillSmall();
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
    for (const auto& root : winplat::registrySnapshot().subkeys) EXPECT_TRUE(root.subkeys.empty());

    fillSmall();
    ASSERT_TRUE(winplat::loadRegistry(dir_ + "/does-not-exist.txt", &error)) << error;
    for (const auto& root : winplat::registrySnapshot().subkeys) EXPECT_TRUE(root.subkeys.empty());
}

TEST_F(RegistryFile, MalformedFilesAreRejectedAndChangeNothing) {
    const std::string h = "WINPLAT-REGISTRY 1\n";
    const std::string k = "K \"HKEY_LOCAL_MACHINE\\A\"\n";
    struct Case {
        const char* what;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"empty file", "", 1},
        {"wrong header", "WINPLAT-REGISTRY 2\n", 1},
        {"header with CR", "WINPLAT-REGISTRY 1\r\n", 1},
        {"unknown record", h + "X \"a\"\n", 2},
        {"value before key", h + "V \"a\" 1 0\n", 2},
        {"unquoted key", h + "K HKEY_LOCAL_MACHINE\\A\n", 2},
        {"unterminated quote", h + "K \"HKEY_LOCAL_MACHINE\\A\n", 2},
        {"bad escape", h + "K \"HKEY_LOCAL_MACHINE\\%G1\"\n", 2},
        {"short escape", h + "K \"HKEY_LOCAL_MACHINE\\%4\"\n", 2},
        {"raw control byte", h + "K \"HKEY_LOCAL_MACHINE\\a\tb\"\n", 2},
        {"zero byte in key", h + "K \"HKEY_LOCAL_MACHINE\\a%00\"\n", 2},
        {"zero byte in value name", h + k + "V \"a%00\" 1 0\n", 3},
        {"unknown root", h + "K \"HKEY_NOWHERE\\A\"\n", 2},
        {"empty component", h + "K \"HKEY_LOCAL_MACHINE\\\\A\"\n", 2},
        {"trailing backslash", h + "K \"HKEY_LOCAL_MACHINE\\A\\\"\n", 2},
        {"missing parent", h + "K \"HKEY_LOCAL_MACHINE\\A\\B\"\n", 2},
        {"duplicate key", h + k + "K \"HKEY_LOCAL_MACHINE\\a\"\n", 3},
        {"duplicate root", h + "K \"HKEY_USERS\"\nK \"HKEY_USERS\"\n", 3},
        {"text after key", h + "K \"HKEY_LOCAL_MACHINE\\A\" x\n", 2},
        {"duplicate value", h + k + "V \"v\" 1 0\nV \"V\" 1 0\n", 4},
        {"missing type", h + k + "V \"v\"\n", 3},
        {"type out of range", h + k + "V \"v\" 4294967296 0\n", 3},
        {"too few bytes", h + k + "V \"v\" 3 2 ab\n", 3},
        {"too many bytes", h + k + "V \"v\" 3 1 abcd\n", 3},
        {"bad hex", h + k + "V \"v\" 3 1 zz\n", 3},
        {"huge size", h + k + "V \"v\" 3 4294967295 00\n", 3},
        {"missing data", h + k + "V \"v\" 3 1\n", 3},
        {"blank line counted", h + "\n\nZ\n", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        winplat::clearRegistry();
        fillSmall();
        const auto before = winplat::registrySnapshot();
        writeFile(c.text);
        std::string error;
        EXPECT_FALSE(winplat::loadRegistry(file_, &error));
        EXPECT_NE(error.find("line " + std::to_string(c.line) + ":"), std::string::npos) << error;
        EXPECT_EQ(winplat::registrySnapshot(), before);
        EXPECT_FALSE(winplat::loadRegistry(file_)) << "no error text wanted";
    }

    // The same records, well formed, are accepted (upper-case hex too).
    writeFile(h + "\n" + k + "V \"v\" 3 2 aBcD\nK \"HKEY_LOCAL_MACHINE\\A\\B\"\nK \"HKEY_USERS\"\nV \"\" 0 0\n");
    std::string error;
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
    const auto top = winplat::registrySnapshot();
    ASSERT_EQ(top.subkeys[2].subkeys.size(), 1u);
    EXPECT_EQ(top.subkeys[2].subkeys[0].values.at(0).data, (std::vector<BYTE>{0xAB, 0xCD}));
    EXPECT_EQ(top.subkeys[3].values.size(), 1u);
}

TEST_F(RegistryFile, LoadReplacesKeysBehindOpenHandles) {
    fillSmall();
    HKEY root = nullptr, keep = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Keep", 0, KEY_READ, &keep), ERROR_SUCCESS);
    writeFile("WINPLAT-REGISTRY 1\nK \"HKEY_LOCAL_MACHINE\\SOFTWARE\"\nK \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Keep\"\n");
    ASSERT_TRUE(winplat::loadRegistry(file_));

    // The old key is gone; the handle to the root sees the loaded keys.
    EXPECT_EQ(RegQueryValueExA(keep, "v", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    HKEY loaded = nullptr;
    ASSERT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Keep", 0, KEY_READ, &loaded), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(loaded, "v", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    // Loaded keys have parents: the leaf can be deleted, the parent then too.
    EXPECT_EQ(RegDeleteKeyA(root, "SOFTWARE"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(loaded, ""), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root, "SOFTWARE"), ERROR_SUCCESS);
    for (HKEY h : {root, keep, loaded}) EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
}

TEST_F(RegistryFile, UnwritableOrUnreadablePathsAreReported) {
    fillSmall();
    std::string error;
    EXPECT_FALSE(winplat::saveRegistry(dir_ + "/no/such/dir/registry.txt", &error));
    EXPECT_NE(error.find("no/such/dir"), std::string::npos) << error;

    // A directory cannot be loaded; the registry stays.
    const auto before = winplat::registrySnapshot();
    error.clear();
    EXPECT_FALSE(winplat::loadRegistry(dir_, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(winplat::registrySnapshot(), before);

    // A failed save leaves an existing file as it was.
    writeFile("previous");
    ASSERT_EQ(mkdir((file_ + ".tmp").c_str(), 0700), 0);  // the temporary cannot be created
    EXPECT_FALSE(winplat::saveRegistry(file_, &error));
    EXPECT_EQ(readFile(), "previous");
    rmdir((file_ + ".tmp").c_str());
}

}  // namespace
