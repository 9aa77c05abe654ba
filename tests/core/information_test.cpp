/*
 * Checks the device information object that the module exports: its fixed identity answers, the
 * item names it gives by role, its empty parameter set, and that separate objects and the texts
 * they hand out share nothing. It also drives the helpers behind the module's path directly: the
 * whole-name reader with its growing buffer, the status recorded when the module started, and the
 * walk that swaps each path component for its on-disk spelling. That walk runs against a temporary
 * directory tree that the fixture creates and removes for each test. The data-category table is
 * checked for its length and its single non-zero entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "attrcalc/exports.h"
#include "core/ModuleTexts.h"

namespace {

// Takes ownership of the object that the export creates, so each test frees it when the pointer
// goes out of scope.
std::unique_ptr<IDeviceInformation> information() { return std::unique_ptr<IDeviceInformation>(GetInformation()); }

TEST(Information, AnswersTheIdentityConstants) {
    auto info = information();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetTypeCode(), 1);
    EXPECT_EQ(info->GetManufacturerId(), 17);
    EXPECT_EQ(info->GetImageId1(), 101);
    EXPECT_EQ(info->GetImageId2(), 103);
    EXPECT_EQ(info->GetImageId3(), 102);
    EXPECT_EQ(info->GetImageId4(), 104);
    EXPECT_EQ(info->GetIdentNumber(), 0x1503);
    EXPECT_EQ(info->GetClassCode(), 11);
    EXPECT_STREQ(info->GetManufacturer().ptr(), "Varnskog");
    EXPECT_STREQ(info->GetDeviceName().ptr(), "Tessaline S / KLT 24 / PA / V2.0...V2.2");
    EXPECT_STREQ(info->GetDescription().ptr(), "Level (Hydrostatic)");
    EXPECT_STREQ(info->GetHelpFileName().ptr(), "XRVQNPB15030101.html");
    EXPECT_STREQ(info->GetVersionLabel().ptr(), "Version:");
    EXPECT_STREQ(info->GetFileVersion().ptr(), "1.5.153.348");
    EXPECT_STREQ(info->GetRevision().ptr(), "1.0.1");
    EXPECT_STREQ(info->GetTechnicalDescription().ptr(), "1:17;5379,1,1");
    EXPECT_STREQ(info->GetBuildTime().ptr(), "Tue Oct 20 20:43:20 2015");
}

TEST(Information, NamesTheStandardItemsByRole) {
    auto info = information();
    const struct {
        int role;
        const char* name;
    } cases[] = {
        {0, "download_variables"},   {1, "upload_variables"},       {2, "DTM_online_root_menu"},
        {4, "DTM_offline_root_menu"}, {6, "DTM_Observe"},            {8, "DTM_Simulation_menu"},
        {9, "DTM_Diagnosis_menu"},   {14, "__menu_Observe"},        {15, "__XRV__CommunicationMenu"},
        {10003, "DTM_reset"},        {10004, "DTM_write_locking"},  {10007, "__menu_Observe"},
        {3, ""},  {5, ""},  {7, ""},  {10, ""}, {13, ""}, {16, ""}, {10001, ""}, {10002, ""},
        {10005, ""}, {10006, ""}, {10008, ""}, {-1, ""}, {INT_MIN, ""},
    };
    // Roles that are not in the table, including negative ones and INT_MIN, answer an empty name
    // rather than failing; roles 14 and 10007 share one name.
    for (const auto& c : cases) EXPECT_STREQ(info->GetStandardItemName(c.role).ptr(), c.name) << c.role;

    // Communication items are numbered 0 to 2; index 3 and index -1 lie outside that range and
    // give an empty text.
    EXPECT_STREQ(info->GetCommunicationItemName(0).ptr(), "__XRV__CommunicationMenu");
    EXPECT_STREQ(info->GetCommunicationItemName(1).ptr(), "__XRV__BusAddress");
    EXPECT_STREQ(info->GetCommunicationItemName(2).ptr(), "phys_tag_desc");
    EXPECT_STREQ(info->GetCommunicationItemName(3).ptr(), "");
    EXPECT_STREQ(info->GetCommunicationItemName(-1).ptr(), "");
}

TEST(Information, HasNoParameters) {
    auto info = information();
    EXPECT_STREQ(info->GetParameterNames().ptr(), "");
    // The names list is empty, so every name asked for answers an empty value.
    for (const char* name : {"", "DLLPATH", "x"}) EXPECT_STREQ(info->GetParameterValue(CStrPP(name)).ptr(), "");
}

TEST(Information, ObjectsAreIndependent) {
    auto first = information();
    auto second = information();
    ASSERT_NE(first.get(), second.get());
    // The first object is freed before the second is read, which shows that its deletion releases
    // nothing the second still uses.
    first.reset();
    EXPECT_STREQ(second->GetDeviceName().ptr(), "Tessaline S / KLT 24 / PA / V2.0...V2.2");
    // A returned text is a copy: changing it changes nothing inside.
    CStrPP name = second->GetManufacturer();
    // The text is changed only through the caller's copy; the next call must still give the
    // original.
    name.AddStr("!");
    EXPECT_STREQ(second->GetManufacturer().ptr(), "Varnskog");
}

TEST(Information, ModulePathIsTheLoadedFileAndBasePathDropsTheExtension) {
    auto info = information();
    // Linked into this test, the module's start-up found this executable.
    const std::string exe = std::filesystem::canonical("/proc/self/exe").string();
    EXPECT_EQ(info->GetModulePath().str(), exe);
    const std::string base = info->GetModuleBasePath().str();
    const auto dot = exe.rfind('.');
    // The base path cuts at the last dot only: "/opt/t/run.bin" gives "/opt/t/run", and a path
    // with no dot is kept whole.
    EXPECT_EQ(base, dot == std::string::npos ? exe : exe.substr(0, dot));
}

// The module's file name is read whole, through a buffer that doubles from
// MAX_PATH until the name fits: a name that the system answers cut is never
// taken.  A name beyond the longest path taken, or one that the system does
// not give, leaves nothing.
TEST(ModuleFileName, IsReadWholeOrNotAtAll) {
    const struct {
        // Each case gives the length of the name the fake system holds, the status expected back,
        // and every buffer size asked for. Because of the terminator, 259 characters fit a
        // 260-byte buffer but 260 do not, so that case doubles once to 520. Doubling stops at
        // 32768 rather than going on to 33280: 32767 characters just fit, and 32768 give TOO_LONG.
        long length;  // of the name that the system has; -1: none; -2: one that fits no buffer
        ModulePathStatus status;
        std::vector<DWORD> sizes;  // the buffer sizes asked with
    } cases[] = {
        {10, ModulePathStatus::WHOLE, {260}},
        {259, ModulePathStatus::WHOLE, {260}},
        {260, ModulePathStatus::WHOLE, {260, 520}},
        {301, ModulePathStatus::WHOLE, {260, 520}},
        {4095, ModulePathStatus::WHOLE, {260, 520, 1040, 2080, 4160}},
        {32767, ModulePathStatus::WHOLE, {260, 520, 1040, 2080, 4160, 8320, 16640, 32768}},
        {32768, ModulePathStatus::TOO_LONG, {260, 520, 1040, 2080, 4160, 8320, 16640, 32768}},
        {-2, ModulePathStatus::TOO_LONG, {260, 520, 1040, 2080, 4160, 8320, 16640, 32768}},
        {-1, ModulePathStatus::UNKNOWN, {260}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string system;
        // Builds a name of c.length letters, cycling a to z; the negative markers leave it empty.
        for (long i = 0; i < c.length; ++i) system += static_cast<char>('a' + i % 26);
        std::vector<DWORD> sizes;
        // As GetModuleFileNameA answers.
        const auto read = [&](char* buffer, DWORD size) -> DWORD {
            sizes.push_back(size);
            buffer[0] = '\0';
            // -1 stands for a failed call, which answers 0.
            if (c.length == -1) return 0;
            // -2 answers the full size every time, which reads as a cut name, so no buffer is ever
            // large enough.
            if (c.length == -2) return size;
            const std::size_t written = std::min<std::size_t>(system.size(), size - 1);
            system.copy(buffer, written);
            buffer[written] = '\0';
            // Copies at most size-1 characters plus the terminator. When the name did not fit it
            // answers size, and that is the signal the reader must see before it grows the buffer.
            return system.size() < size ? static_cast<DWORD>(written) : size;
        };
        // Filled in beforehand, so a failed read must be seen to clear the name rather than keep
        // the old text.
        std::string name = "left from before";
        EXPECT_EQ(readWholeFileName(read, name), c.status);
        EXPECT_EQ(name, c.status == ModulePathStatus::WHOLE ? system : "");
        EXPECT_EQ(sizes, c.sizes);
    }
    // The status recorded when the module started in this executable must show that its own path
    // was read whole.
    EXPECT_EQ(s_modulePathStatus, ModulePathStatus::WHOLE) << "this executable's own path";
}

TEST(DataCategories, TableOf866WithIsOnlineAt4) {
    const std::uint16_t* table = nullptr;
    int count = 0;
    GetAttributeCalcDataCategory(&table, &count);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(count, 866);
    for (int id = 0; id < 865; ++id) EXPECT_EQ(table[id], 0) << id;
    // Identifiers run from 0 to 865, giving 866 entries, and only the last one is non-zero.
    EXPECT_EQ(table[865], 4);
    // Null outputs are ignored.
    GetAttributeCalcDataCategory(nullptr, &count);
    // Each of these calls has one null output; finishing without a crash is the check.
    GetAttributeCalcDataCategory(&table, nullptr);
}

class ModulePathWalk : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/modpathXXXXXX";
        // mkdtemp fills in the six X's in place and creates the directory, so the pattern must be
        // a writable array.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root + "/Program Files/Level DTM");
        // The file's contents do not matter; only the mixed-case names on disk are compared.
        std::ofstream(root + "/Program Files/Level DTM/Module.v2.so") << "x";
    }
    // Removes the whole tree after each test, even one that failed part way.
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string root;
};

TEST_F(ModulePathWalk, TakesTheOnDiskNameOfEachComponent) {
    // Every component is spelled in a different case from the disk, so each one must be looked up.
    std::string name = root + "/PROGRAM FILES/level dtm/module.V2.SO";
    CStrPP path, base;
    // data() gives writable characters; the walk edits the name in place and must put it back.
    modulePathsFromFileName(name.data(), path, base);
    EXPECT_EQ(path.str(), root + "/Program Files/Level DTM/Module.v2.so");
    // The base drops only the last extension, ".so", and keeps ".v2".
    EXPECT_EQ(base.str(), root + "/Program Files/Level DTM/Module.v2");
    EXPECT_EQ(name, root + "/PROGRAM FILES/level dtm/module.V2.SO");  // restored after the walk
}

TEST_F(ModulePathWalk, KeepsTheWholeNameWhenAComponentIsMissing) {
    std::string name = root + "/PROGRAM FILES/missing/module.V2.SO";
    CStrPP path, base;
    modulePathsFromFileName(name.data(), path, base);
    // When a component cannot be found, the given spelling is kept for the whole path, and the
    // base is still cut from that text.
    EXPECT_EQ(path.str(), name);
    EXPECT_EQ(base.str(), root + "/PROGRAM FILES/missing/module.V2");
}

TEST_F(ModulePathWalk, NameWithoutSeparatorOrDotIsKeptWhole) {
    std::string name = "module";
    CStrPP path, base;
    modulePathsFromFileName(name.data(), path, base);
    EXPECT_EQ(path.str(), "module");
    // With no separator there is nothing to walk, and with no dot there is nothing to cut, so both
    // outputs equal the input.
    EXPECT_EQ(base.str(), "module");
}

}  // namespace
