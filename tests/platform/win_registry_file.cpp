// Saving the registry to a file and loading it back.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RegistryFileTest.h"
#include "win/registry.h"
#include "win/winapi.h"

namespace {

using RegistryFile = RegistryFileTest;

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

    // A line-based text: printable ASCII and line feeds only, header first,
    // END last.
    EXPECT_TRUE(text.starts_with("WINPLAT-REGISTRY 2\n")) << text;
    EXPECT_TRUE(text.ends_with("\nEND\n")) << text;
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
    EXPECT_EQ(readFile(), "WINPLAT-REGISTRY 2\nEND\n");
    fillSmall();
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
    for (const auto& root : winplat::registrySnapshot().subkeys) EXPECT_TRUE(root.subkeys.empty());

    fillSmall();
    ASSERT_TRUE(winplat::loadRegistry(dir_ + "/does-not-exist.txt", &error)) << error;
    for (const auto& root : winplat::registrySnapshot().subkeys) EXPECT_TRUE(root.subkeys.empty());
}

TEST_F(RegistryFile, MalformedFilesAreRejectedAndChangeNothing) {
    const std::string k = "K \"HKEY_LOCAL_MACHINE\\A\"\n";
    struct Case {
        const char* what;
        std::string body;  // after the header line
        int line;
    };
    const Case cases[] = {
        {"unknown record", "X \"a\"\n", 2},
        {"value before key", "V \"a\" 1 0\n", 2},
        {"unquoted key", "K HKEY_LOCAL_MACHINE\\A\n", 2},
        {"unterminated quote", "K \"HKEY_LOCAL_MACHINE\\A\n", 2},
        {"bad escape", "K \"HKEY_LOCAL_MACHINE\\%G1\"\n", 2},
        {"short escape", "K \"HKEY_LOCAL_MACHINE\\%4\"\n", 2},
        {"raw control byte", "K \"HKEY_LOCAL_MACHINE\\a\tb\"\n", 2},
        {"zero byte in key", "K \"HKEY_LOCAL_MACHINE\\a%00\"\n", 2},
        {"zero byte in value name", k + "V \"a%00\" 1 0\n", 3},
        {"unknown root", "K \"HKEY_NOWHERE\\A\"\n", 2},
        {"empty component", "K \"HKEY_LOCAL_MACHINE\\\\A\"\n", 2},
        {"trailing backslash", "K \"HKEY_LOCAL_MACHINE\\A\\\"\n", 2},
        {"missing parent", "K \"HKEY_LOCAL_MACHINE\\A\\B\"\n", 2},
        {"duplicate key", k + "K \"HKEY_LOCAL_MACHINE\\a\"\n", 3},
        {"duplicate root", "K \"HKEY_USERS\"\nK \"HKEY_USERS\"\n", 3},
        {"text after key", "K \"HKEY_LOCAL_MACHINE\\A\" x\n", 2},
        {"duplicate value", k + "V \"v\" 1 0\nV \"V\" 1 0\n", 4},
        {"duplicate value after a subkey", k + "V \"v\" 1 0\nK \"HKEY_LOCAL_MACHINE\\A\\B\"\nV \"v\" 1 0\nV \"v\" 1 0\n",
         6},
        {"missing type", k + "V \"v\"\n", 3},
        {"type out of range", k + "V \"v\" 4294967296 0\n", 3},
        {"too few bytes", k + "V \"v\" 3 2 ab\n", 3},
        {"too many bytes", k + "V \"v\" 3 1 abcd\n", 3},
        {"bad hex", k + "V \"v\" 3 1 zz\n", 3},
        {"huge size", k + "V \"v\" 3 4294967295 00\n", 3},
        {"missing data", k + "V \"v\" 3 1\n", 3},
        {"blank line counted", "\n\nZ\n", 4},
        {"end line with a space", "END \n", 2},
    };
    // The current format and the earlier one, which has no END line, share
    // their records; a file that fails at a record fails there in both.
    for (const char* header : {"WINPLAT-REGISTRY 2\n", "WINPLAT-REGISTRY 1\n"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(header) + c.what);
            winplat::clearRegistry();
            fillSmall();
            const auto before = winplat::registrySnapshot();
            writeFile(header + c.body + "END\n");
            std::string error;
            EXPECT_FALSE(winplat::loadRegistry(file_, &error));
            EXPECT_NE(error.find("line " + std::to_string(c.line) + ":"), std::string::npos) << error;
            EXPECT_EQ(winplat::registrySnapshot(), before);
            EXPECT_FALSE(winplat::loadRegistry(file_)) << "no error text wanted";
        }
    }

    // Not a registry file at all.
    for (const std::string text : {"WINPLAT-REGISTRY 3\nEND\n", "WINPLAT-REGISTRY 2 \r\nEND\r\n", "\n", "{}\n"}) {
        std::string error;
        EXPECT_FALSE(winplat::parseRegistryText(text, nullptr, &error));
        EXPECT_EQ(error, "line 1: not a registry file: expected \"WINPLAT-REGISTRY 2\"") << text;
    }
    // A registry file whose line ends were turned into CR LF on the way.
    for (const std::string text : {"WINPLAT-REGISTRY 2\r\nEND\r\n", "WINPLAT-REGISTRY 1\r\n"}) {
        std::string error;
        EXPECT_FALSE(winplat::parseRegistryText(text, nullptr, &error));
        EXPECT_EQ(error, "line 1: CRLF line endings: the lines of a registry file end in a line feed alone") << text;
    }
    // The END line belongs to the current format only.
    std::string error;
    EXPECT_FALSE(winplat::parseRegistryText("WINPLAT-REGISTRY 1\nEND\n", nullptr, &error));
    EXPECT_EQ(error, "line 2: unknown record");

    // The same records, well formed, are accepted (upper-case hex too).
    writeFile("WINPLAT-REGISTRY 2\n\n" + k +
              "V \"v\" 3 2 aBcD\nK \"HKEY_LOCAL_MACHINE\\A\\B\"\nK \"HKEY_USERS\"\nV \"\" 0 0\n\nEND\n");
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

// A file cut anywhere, also between two lines, is refused as truncated;
// only the whole file loads.
TEST_F(RegistryFile, EveryCutOfASavedFileIsRefusedAsTruncated) {
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Device");
    set(key, "DLLPATH", REG_SZ, {'/', 'm', '.', 's', 'o', 0});
    set(key, "Style", REG_DWORD, {1, 0, 0, 0});
    RegCloseKey(key);
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other"));
    std::string error;
    ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
    const std::string text = readFile();

    winplat::RegistryKey whole;
    ASSERT_TRUE(winplat::parseRegistryText(text, &whole, &error)) << error;
    EXPECT_EQ(whole, winplat::registrySnapshot());
    for (std::size_t length = 0; length < text.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(winplat::parseRegistryText(text.substr(0, length), nullptr, &error));
        EXPECT_NE(error.find("truncated"), std::string::npos) << error;
    }

    // A file that lost its last lines names what is missing, and the
    // registry stays as it was.
    const auto before = winplat::registrySnapshot();
    writeFile(text.substr(0, text.rfind("K ")));
    EXPECT_FALSE(winplat::loadRegistry(file_, &error));
    EXPECT_EQ(error, "\"" + file_ + "\": truncated: no END line");
    EXPECT_EQ(winplat::registrySnapshot(), before);

    // Anything after the END line is refused too: the file is not what was
    // written.
    for (const std::string tail : {"\n", "K \"HKEY_USERS\\x\"\n", "END\n"}) {
        EXPECT_FALSE(winplat::parseRegistryText(text + tail, nullptr, &error)) << tail;
        EXPECT_NE(error.find("text after the END line"), std::string::npos) << error;
    }
}

// Files written before the END line existed load when every line is whole;
// the next save writes the current format.
TEST_F(RegistryFile, EarlierFormatLoadsWhenItsLastLineIsWhole) {
    const std::string old =
        "WINPLAT-REGISTRY 1\n"
        "K \"HKEY_LOCAL_MACHINE\\SOFTWARE\"\n"
        "K \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\"\n"
        "V \"DLLPATH\" 1 6 2f612e736f00\n"
        "V \"Style\" 4 4 01000000\n";
    writeFile(old);
    std::string error;
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
    const auto loaded = winplat::registrySnapshot();
    ASSERT_EQ(loaded.subkeys[2].subkeys.at(0).subkeys.at(0).values.size(), 2u);

    ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
    EXPECT_EQ(readFile(), "WINPLAT-REGISTRY 2\n" + old.substr(old.find('\n') + 1) + "END\n");

    // Cut within a line: refused, the registry unchanged.
    for (std::size_t cut : {old.size() - 1, old.size() - 5, old.find("Maker")}) {
        writeFile(old.substr(0, cut));
        EXPECT_FALSE(winplat::loadRegistry(file_, &error));
        EXPECT_NE(error.find("truncated: the line has no line end"), std::string::npos) << error;
        EXPECT_EQ(winplat::registrySnapshot(), loaded);
    }
}

TEST_F(RegistryFile, LinesDepthAndSizeAreBounded) {
    const std::string header = "WINPLAT-REGISTRY 2\n";
    const std::string keyStart = "K \"HKEY_LOCAL_MACHINE\\";
    auto keyLine = [&](std::size_t length) {
        return keyStart + std::string(length - keyStart.size() - 1, 'a') + "\"\n";
    };
    std::string error;
    winplat::RegistryKey tree;
    const std::size_t maxLine = winplat::kRegistryLineMaxBytes;
    ASSERT_TRUE(winplat::parseRegistryText(header + keyLine(maxLine) + "END\n", &tree, &error)) << error;
    EXPECT_EQ(tree.subkeys[2].subkeys.at(0).name.size(), maxLine - keyStart.size() - 1);
    EXPECT_FALSE(winplat::parseRegistryText(header + keyLine(maxLine + 1) + "END\n", nullptr, &error));
    EXPECT_EQ(error, "line 2: too long (more than " + std::to_string(maxLine) + " bytes)");
    // Also when the long line is the unfinished last one.
    EXPECT_FALSE(winplat::parseRegistryText(header + std::string(maxLine + 1, 'K'), nullptr, &error));
    EXPECT_NE(error.find("line 2: too long"), std::string::npos) << error;

    // Keys nest at most kRegistryKeyMaxDepth levels below their root.
    auto nested = [&](int depth) {
        std::string text = header, path = "HKEY_USERS";
        for (int i = 0; i < depth; ++i) text += "K \"" + (path += "\\k") + "\"\n";
        return text + "END\n";
    };
    const int maxDepth = winplat::kRegistryKeyMaxDepth;
    EXPECT_TRUE(winplat::parseRegistryText(nested(maxDepth), nullptr, &error)) << error;
    EXPECT_FALSE(winplat::parseRegistryText(nested(maxDepth + 1), nullptr, &error));
    EXPECT_EQ(error, "line " + std::to_string(maxDepth + 2) + ": key more than " + std::to_string(maxDepth) +
                         " levels below its root");

    // The whole text, and a file, of more than kRegistryFileMaxBytes bytes
    // are refused before they are parsed (the file before it is read: a
    // sparse file, mostly unwritten).
    const std::size_t maxFile = winplat::kRegistryFileMaxBytes;
    const std::string tooLong = "too long (more than " + std::to_string(maxFile) + " bytes)";
    EXPECT_FALSE(winplat::parseRegistryText(std::string(maxFile + 1, '\n'), nullptr, &error));
    EXPECT_EQ(error, tooLong);
    writeFile(header);
    std::filesystem::resize_file(file_, maxFile + 1);
    fillSmall();
    const auto before = winplat::registrySnapshot();
    EXPECT_FALSE(winplat::loadRegistry(file_, &error));
    EXPECT_EQ(error, "\"" + file_ + "\": " + tooLong);
    EXPECT_EQ(winplat::registrySnapshot(), before);

    // A registry that would make a file beyond the limits is not saved, so
    // every saved file loads back.
    writeFile("previous");
    HKEY key = create(HKEY_LOCAL_MACHINE, "Big");
    set(key, "data", REG_BINARY, std::vector<BYTE>(maxLine / 2));
    RegCloseKey(key);
    EXPECT_FALSE(winplat::saveRegistry(file_, &error));
    EXPECT_NE(error.find("cannot save the registry: line "), std::string::npos) << error;
    EXPECT_NE(error.find(": too long (more than"), std::string::npos) << error;
    EXPECT_EQ(readFile(), "previous");
    EXPECT_EQ(folder(), std::vector<std::string>{"registry.txt"});
}

// Messages quote paths with non-printable bytes escaped, and names from
// the file in the file's own form.
TEST_F(RegistryFile, MessagesHoldNoRawControlBytes) {
    const std::string odd = dir_ + "/a\x01\x1b[31m\"q\"\\b\xff\xc2\x9b-\xc3\xa9";
    ASSERT_EQ(mkdir(odd.c_str(), 0700), 0);
    std::string error;
    EXPECT_FALSE(winplat::loadRegistry(odd, &error));
    EXPECT_EQ(error, "\"" + dir_ + "/a\\x01\\x1b[31m\\\"q\\\"\\\\b\\xff\\xc2\\x9b-\xc3\xa9\": is a directory");

    EXPECT_FALSE(winplat::parseRegistryText("WINPLAT-REGISTRY 2\nK \"%1b[2J%9b\\x\"\nEND\n", nullptr, &error));
    EXPECT_EQ(error, "line 2: unknown root \"%1b[2J%9b\"");
}

}  // namespace
