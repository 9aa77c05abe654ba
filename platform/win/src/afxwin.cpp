/*
 * CWinApp keeps its own copy of the name behind m_pszAppName; CAfxModuleStartup records the module
 * address and runs InitInstance once per app.
 */
#include "win/afxwin.h"

CWinApp::CWinApp(const char* appName) {
    if (appName != nullptr) {
        m_appName = appName;
        m_pszAppName = m_appName.c_str();
    }
}

CWinApp::~CWinApp() = default;

BOOL CWinApp::InitInstance() { return TRUE; }

CAfxModuleStartup::CAfxModuleStartup(CWinApp& app, const void* addressInModule) {
    if (app.m_started) return;
    app.m_started = true;
    app.m_hInstance = reinterpret_cast<HINSTANCE>(const_cast<void*>(addressInModule));
    app.InitInstance();
}
