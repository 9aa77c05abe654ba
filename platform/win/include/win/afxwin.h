// The application object of a library and its start-up.
//
// A library derives its one application object from CWinApp and defines it
// as a static object. After it, in the same source file, it defines one
// CAfxModuleStartup for it, passing an address inside the library (the
// address of the application object will do):
//
//     static CMyApp theApp;                                // first
//     static CAfxModuleStartup theStartup(theApp, &theApp); // then this
//
// Static objects of one source file are constructed in the order of their
// definition, so when the library is loaded the start-up runs after the
// application object exists. It sets m_hInstance to the given address (a
// module handle: GetModuleFileNameA answers the library's path for it) and
// calls InitInstance once. Objects defined in other source files of the
// library may not exist yet at that moment; whatever InitInstance uses must
// be defined before the start-up in the same file, or be constant-initialised.
//
// The result of InitInstance is not acted on: a library cannot refuse to be
// loaded from its start-up.
#pragma once

#include <string>

#include "win/winapi.h"

class CAfxModuleStartup;

class CWinApp {
public:
    // The name is copied; m_pszAppName is null when no name is given.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Called once by the library's start-up. The base returns TRUE.
    virtual BOOL InitInstance();

    HINSTANCE m_hInstance = nullptr;
    const char* m_pszAppName = nullptr;

private:
    friend class CAfxModuleStartup;
    std::string m_appName;
    bool m_started = false;
};

class CAfxModuleStartup {
public:
    // Sets app.m_hInstance to `addressInModule` and calls app.InitInstance().
    // A second start-up for the same application object does nothing.
    CAfxModuleStartup(CWinApp& app, const void* addressInModule);

    CAfxModuleStartup(const CAfxModuleStartup&) = delete;
    CAfxModuleStartup& operator=(const CAfxModuleStartup&) = delete;
};
