// The application object and its start-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/afxwin.h"

namespace {

class CountingApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    BOOL InitInstance() override {
        ++calls;
        handleSeen = m_hInstance;
        return TRUE;
    }
    int calls = 0;
    HINSTANCE handleSeen = nullptr;
};

// The pattern a library uses: the application object, then its start-up,
// in one file. Both exist before main runs.
CountingApp theApp("Static app");
CAfxModuleStartup theStartup(theApp, &theApp);

TEST(AfxStartup, StaticStartupRanOnceBeforeMain) {
    EXPECT_EQ(theApp.calls, 1);
    EXPECT_EQ(theApp.m_hInstance, reinterpret_cast<HINSTANCE>(&theApp));
    EXPECT_EQ(theApp.handleSeen, theApp.m_hInstance) << "the handle is set before InitInstance runs";
    EXPECT_STREQ(theApp.m_pszAppName, "Static app");

    // The handle names this executable.
    char fromHandle[MAX_PATH], fromNull[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(theApp.m_hInstance, fromHandle, MAX_PATH), 0u);
    ASSERT_GT(GetModuleFileNameA(nullptr, fromNull, MAX_PATH), 0u);
    EXPECT_STREQ(fromHandle, fromNull);
}

TEST(AfxStartup, CallsInitInstanceExactlyOnce) {
    CountingApp app;
    EXPECT_EQ(app.m_hInstance, nullptr);
    EXPECT_EQ(app.m_pszAppName, nullptr);
    int marker = 0;
    CAfxModuleStartup startup(app, &marker);
    EXPECT_EQ(app.calls, 1);
    EXPECT_EQ(app.m_hInstance, reinterpret_cast<HINSTANCE>(&marker));

    // A second start-up for the same object does nothing.
    int other = 0;
    CAfxModuleStartup again(app, &other);
    EXPECT_EQ(app.calls, 1);
    EXPECT_EQ(app.m_hInstance, reinterpret_cast<HINSTANCE>(&marker));
}

TEST(AfxStartup, BaseApplicationObject) {
    std::string name = "Temporary name";
    CWinApp app(name.c_str());
    name.assign("changed");
    EXPECT_STREQ(app.m_pszAppName, "Temporary name") << "the name is copied";
    EXPECT_EQ(app.InitInstance(), TRUE);
    CAfxModuleStartup startup(app, &app);
    EXPECT_EQ(app.m_hInstance, reinterpret_cast<HINSTANCE>(&app));
}

}  // namespace
