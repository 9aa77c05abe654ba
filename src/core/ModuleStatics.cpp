// The module's static objects, in the order in which they are constructed
// when the module is loaded: the eleven texts, then the application object,
// then its start-up, which computes the module's path.
#include "core/ModuleTexts.h"
#include "core/TextOps.h"
#include "win/afxwin.h"

CStrPP s_manufacturer("Varnskog");
CStrPP s_deviceName("Tessaline S / KLT 24 / PA / V2.0...V2.2");
CStrPP s_description("Level (Hydrostatic)");
CStrPP s_helpFileName("XRVQNPB15030101.html");
CStrPP s_versionLabel("Version:");
CStrPP s_fileVersion("1.5.153.348");
CStrPP s_revision("1.0.1");
CStrPP s_technicalDescription("1:17;5379,1,1");
CStrPP s_buildTime("Tue Oct 20 20:43:20 2015");
CStrPP s_moduleBasePath;
CStrPP s_modulePath;
ModulePathStatus s_modulePathStatus = ModulePathStatus::UNKNOWN;

const std::uint16_t s_dataCategories[866] = {
#define DD_ZERO_10 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
#define DD_ZERO_100 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10
    // Identifiers 0 to 864.
    DD_ZERO_100 DD_ZERO_100 DD_ZERO_100 DD_ZERO_100 DD_ZERO_100 DD_ZERO_100 DD_ZERO_100 DD_ZERO_100
    DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10 DD_ZERO_10
    0, 0, 0, 0, 0,
    // is_online
    4,
#undef DD_ZERO_100
#undef DD_ZERO_10
};
static_assert(sizeof s_dataCategories / sizeof s_dataCategories[0] == 866);

namespace {
class CAttributeCalcApp : public CWinApp {
public:
    CAttributeCalcApp() : CWinApp(nullptr) {}
    ~CAttributeCalcApp() override {}
    BOOL InitInstance() override {
        s_modulePathStatus = computeModulePaths(m_hInstance, s_modulePath, s_moduleBasePath);
        return TRUE;
    }
};

CAttributeCalcApp theApp;
CAfxModuleStartup theStartup(theApp, &theApp);
}  // namespace
