// GetModuleFileNameA.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <link.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "../support/DeepFolder.h"
#include "win/winapi.h"

namespace {

std::string realExecutablePath() {
    char buffer[PATH_MAX];
    return realpath("/proc/self/exe", buffer) != nullptr ? buffer : "";
}

TEST(ModuleFileName, MainExecutable) {
    const std::string exe = realExecutablePath();
    ASSERT_FALSE(exe.empty());
    char buffer[MAX_PATH];
    ASSERT_LT(exe.size(), sizeof buffer);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, MAX_PATH), exe.size());
    EXPECT_EQ(std::string(buffer), exe);

    // An address inside the executable names it too.
    static int inExecutable = 0;
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(&inExecutable), buffer, MAX_PATH), exe.size());
    EXPECT_EQ(std::string(buffer), exe);
}

TEST(ModuleFileName, AddressInASharedLibrary) {
    char buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameA(reinterpret_cast<HMODULE>(&GetModuleFileNameA), buffer, MAX_PATH);
    ASSERT_GT(n, 0u);
    const std::string path(buffer, n);
    EXPECT_EQ(path.front(), '/');
    // The library's file, its version in the name (libwinplat.so.1.0.0).
    EXPECT_TRUE(path.substr(path.rfind('/')).starts_with("/libwinplat.so.")) << path;
    char resolved[PATH_MAX];
    ASSERT_NE(realpath(path.c_str(), resolved), nullptr);
    EXPECT_EQ(path, resolved);

    // An address in no loaded file.
    int onStack = 0;
    buffer[0] = 'x';
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(&onStack), buffer, MAX_PATH), 0u);
    EXPECT_EQ(buffer[0], '\0');
}

TEST(ModuleFileName, TruncatesLikeWindows) {
    const std::string exe = realExecutablePath();
    const auto length = static_cast<DWORD>(exe.size());
    std::string buffer(exe.size() + 8, '#');

    // Exactly fits with its zero.
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), length + 1), length);
    EXPECT_EQ(buffer.substr(0, length + 2), exe + '\0' + '#');

    // One short, far short, one character: size-1 characters and a zero,
    // answer `size`.
    for (DWORD size : {length, length / 2, DWORD{1}}) {
        buffer.assign(exe.size() + 8, '#');
        EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), size), size);
        EXPECT_EQ(buffer.substr(0, size), exe.substr(0, size - 1) + '\0');
        EXPECT_EQ(buffer[size], '#') << "nothing written past the buffer";
    }

    // No buffer.
    buffer.assign(4, '#');
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), 0), 0u);
    EXPECT_EQ(buffer, "####");
    EXPECT_EQ(GetModuleFileNameA(nullptr, nullptr, MAX_PATH), 0u);
}

// A file whose real path is longer than the system resolves is named by no
// buffer: the answer is the size, with nothing but the zero, so that a
// caller who grows the buffer learns that it never fits.
TEST(ModuleFileName, APathLongerThanTheSystemResolvesFitsNoBuffer) {
    char own[MAX_PATH];
    const DWORD n = GetModuleFileNameA(reinterpret_cast<HMODULE>(&GetModuleFileNameA), own, MAX_PATH);
    ASSERT_GT(n, 0u);
    ASSERT_LT(n, MAX_PATH);

    testsupport::DeepFolder deep(PATH_MAX, std::string(250, 'd'));
    ASSERT_TRUE(deep.ready(PATH_MAX)) << deep.path().size();
    ASSERT_TRUE(deep.copyIn(own, "libcopy.so"));
    // Loaded from the deepest folder by a name relative to it, and named
    // while that folder is the current one (as a module names itself while
    // it is loaded): the name as loaded is relative to it.
    struct BackAgain {
        int folder = open(".", O_RDONLY | O_DIRECTORY);
        ~BackAgain() {
            if (folder < 0) return;
            EXPECT_EQ(fchdir(folder), 0);
            close(folder);
        }
    } back;
    ASSERT_GE(back.folder, 0);
    ASSERT_EQ(fchdir(deep.deepest()), 0);
    void* copy = dlopen("./libcopy.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(copy, nullptr) << dlerror();
    // An address inside the copy: its dynamic section.
    link_map* map = nullptr;
    ASSERT_EQ(dlinfo(copy, RTLD_DI_LINKMAP, &map), 0);
    void* inCopy = map->l_ld;

    for (DWORD size : {MAX_PATH, DWORD{PATH_MAX}, DWORD{65536}}) {
        std::string buffer(size, '#');
        EXPECT_EQ(GetModuleFileNameA(static_cast<HMODULE>(inCopy), buffer.data(), size), size);
        EXPECT_EQ(buffer[0], '\0');
        EXPECT_EQ(buffer[1], '#');
    }
    dlclose(copy);
}

}  // namespace
