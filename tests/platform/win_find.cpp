// FindFirstFileA / FindClose on a directory tree in a temporary folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include "win/winapi.h"

namespace {

class FindFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "winfind_XXXXXX";
        // mkdtemp rewrites the trailing XXXXXX of the pattern in place, so afterwards the string
        // holds the path of the folder it created.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_EQ(mkdir((root_ + "/Program Files").c_str(), 0700), 0);
        std::ofstream(root_ + "/Program Files/Module.SO") << "x";
        std::ofstream(root_ + "/Program Files/abc") << "x";
        std::ofstream(root_ + "/Program Files/ABC") << "x";
        // The link target is relative, so it resolves against root_ and points at the "Program
        // Files" directory beside it.
        ASSERT_EQ(symlink("Program Files", (root_ + "/link").c_str()), 0);
        // Taken once the tree exists; TearDown and find() compare the find-handle count against
        // it, so any handle a test leaves open shows up as a difference.
        handlesBefore_ = winplat::openFindHandles();
    }
    void TearDown() override {
        // Every handle a test opens must be closed again by the time the test ends.
        EXPECT_EQ(winplat::openFindHandles(), handlesBefore_);
        // unlink removes the link itself, not the directory it points to; the files and the link
        // go first because rmdir only removes empty folders.
        for (const char* f : {"/Program Files/Module.SO", "/Program Files/abc", "/Program Files/ABC", "/link"})
            unlink((root_ + f).c_str());
        rmdir((root_ + "/Program Files").c_str());
        rmdir(root_.c_str());
    }

    // Looks `path` up; returns the found name or "" when not found.
    std::string find(const std::string& path, DWORD* attributes = nullptr) {
        WIN32_FIND_DATAA data;
        // While this one handle is open, exactly one more handle is counted. The handle is closed
        // before the results are read, so the name and attributes come from what FindFirstFileA
        // filled in.
        HANDLE h = FindFirstFileA(path.c_str(), &data);
        if (h == INVALID_HANDLE_VALUE) return "";
        EXPECT_EQ(winplat::openFindHandles(), handlesBefore_ + 1);
        EXPECT_EQ(FindClose(h), TRUE);
        // Attributes are written only on success; when the path is not found, the caller's
        // variable keeps its old value.
        if (attributes != nullptr) *attributes = data.dwFileAttributes;
        return data.cFileName;
    }

    std::string root_;
    int handlesBefore_ = 0;
};

TEST_F(FindFile, FindsExactNamesAndOnDiskNamesIgnoringCase) {
    DWORD attributes = 0;
    EXPECT_EQ(find(root_ + "/Program Files", &attributes), "Program Files");
    // A directory reports exactly FILE_ATTRIBUTE_DIRECTORY, with no other bits set.
    EXPECT_EQ(attributes, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(find(root_ + "/PROGRAM FILES", &attributes), "Program Files");
    EXPECT_EQ(find(root_ + "/Program Files/module.so", &attributes), "Module.SO");
    EXPECT_EQ(attributes, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(find(root_ + "/link", &attributes), "link");
    EXPECT_EQ(attributes, FILE_ATTRIBUTE_DIRECTORY) << "a link to a directory counts as one";

    // Where names differ only in case, an exact match wins; otherwise the
    // first in byte order.
    EXPECT_EQ(find(root_ + "/Program Files/abc"), "abc");
    EXPECT_EQ(find(root_ + "/Program Files/ABC"), "ABC");
    // "aBc" matches neither name exactly, so the first in byte order wins: "ABC" comes before
    // "abc" because 'A' is 0x41 and 'a' is 0x61.
    EXPECT_EQ(find(root_ + "/Program Files/aBc"), "ABC");

    // The parent's components are matched ignoring case as well.
    EXPECT_EQ(find(root_ + "/program files/module.so"), "Module.SO");
}

TEST_F(FindFile, MissingEntriesAreNotFound) {
    WIN32_FIND_DATAA data;
    // Each of these paths names a missing entry, a missing parent, a regular file used as a
    // folder, or ends in a slash; the root "/" and the empty string are refused as well.
    for (const std::string& path : {root_ + "/Program Files/Missing", root_ + "/Missing/Module.SO",
                                    root_ + "/Program Files/Module.SO/x", root_ + "/Program Files/",
                                    root_ + "/Program Files/Module.SO/", std::string("/"), std::string("")}) {
        EXPECT_EQ(FindFirstFileA(path.c_str(), &data), INVALID_HANDLE_VALUE) << path;
    }
    // Backslashes are part of a name here.
    EXPECT_EQ(FindFirstFileA((root_ + "\\Program Files").c_str(), &data), INVALID_HANDLE_VALUE);
    // A null path or a null output structure is refused, and no handle is opened for it.
    EXPECT_EQ(FindFirstFileA(nullptr, &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindFirstFileA(root_.c_str(), nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(winplat::openFindHandles(), handlesBefore_);
}

TEST_F(FindFile, RelativePathsAndTheFileSystemRoot) {
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // Relative paths resolve against the working directory. find() uses only EXPECT checks and
    // never returns early, so the results are stored and checked only after the old directory is
    // restored.
    ASSERT_EQ(chdir((root_ + "/Program Files").c_str()), 0);
    const std::string relative = find("module.so");
    const std::string up = find("../program files");
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(relative, "Module.SO");
    EXPECT_EQ(up, "Program Files");
    DWORD attributes = 0;
    EXPECT_EQ(find("/tmp", &attributes), "tmp");
    EXPECT_EQ(attributes, FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(FindFile, HandlesAreCountedUntilClosed) {
    WIN32_FIND_DATAA data;
    // Two searches for the same path give two distinct handles, and each one is counted until it
    // is closed.
    HANDLE a = FindFirstFileA((root_ + "/Program Files").c_str(), &data);
    HANDLE b = FindFirstFileA((root_ + "/Program Files").c_str(), &data);
    ASSERT_NE(a, INVALID_HANDLE_VALUE);
    ASSERT_NE(b, INVALID_HANDLE_VALUE);
    EXPECT_NE(a, b);
    EXPECT_EQ(winplat::openFindHandles(), handlesBefore_ + 2);
    EXPECT_EQ(FindClose(a), TRUE);
    // A handle fails on its second close and is not counted twice.
    EXPECT_EQ(FindClose(a), FALSE) << "already closed";
    EXPECT_EQ(FindClose(b), TRUE);
    EXPECT_EQ(FindClose(INVALID_HANDLE_VALUE), FALSE);
    EXPECT_EQ(FindClose(nullptr), FALSE);
    EXPECT_EQ(winplat::openFindHandles(), handlesBefore_);
}

}  // namespace
