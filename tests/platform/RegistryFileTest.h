// A fixture for the registry file's tests: a fresh folder per test and
// small helpers to fill the registry and to read and write files.

#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "win/registry.h"
#include "win/winapi.h"

class RegistryFileTest : public ::testing::Test {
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
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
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
    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& text) const { writeFile(file_, text); }
    std::string readFile() const { return readFile(file_); }

    // A registry holding one key with one value, to see that a failed load
    // keeps it.
    static void fillSmall() {
        HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Keep");
        set(key, "v", REG_DWORD, {1, 0, 0, 0});
        RegCloseKey(key);
    }

    // The names in the test's folder, sorted.
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir_;
    std::string file_;
};
