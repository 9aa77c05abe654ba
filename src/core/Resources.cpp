// The module's resources.  A shared object has no resource section of its
// own, so they stand as text in a section of the module file named
// ".dtm_resources", which a host reads from the file without loading it:
// one resource a line, fields separated by tabs, texts in double quotes.
//
//   icon-group <id> <language> <width>x<height> <bits per pixel>
//   bitmap     <id> <language> <width>x<height> <bits per pixel>
//   string     <id> <language> "<text>"
//   version    <file version> <product version> <file type> <system> <flags>
//   version-translation <language> <code page>
//   version-string <language> <code page> <name> "<value>"

namespace {
#define DD_RESOURCE_LINE(text) text "\n"
__attribute__((used, section(".dtm_resources"))) const char kResources[] =
    DD_RESOURCE_LINE("icon-group\t102\t0x0407\t16x16\t8")
    DD_RESOURCE_LINE("bitmap\t103\t0x0407\t128x147\t8")
    DD_RESOURCE_LINE("bitmap\t104\t0x0407\t128x189\t8")
    DD_RESOURCE_LINE("string\t1000\t0x0407\t\"VARNSKOG\"")
    DD_RESOURCE_LINE("version\t1.5.153.348\t1.5.153.348\tdll\twin32\t0")
    DD_RESOURCE_LINE("version-translation\t0x0407\t1200")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tComments\t\"\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tCompanyName\t\"VARNSKOG\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tFileDescription\t\"XRVPBAttrCalc\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tFileVersion\t\"1,5,153,348\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tInternalName\t\"XRVQNPB15030101\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tLegalTrademarks\t\"\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tOLESelfRegister\t\"\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tOriginalFilename\t\"XRVQNPB15030101.dll\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tPrivateBuild\t\"\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tProductName\t\"Quillmark generated DTM\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tProductVersion\t\"1,5,153,348\"")
    DD_RESOURCE_LINE("version-string\t0x0407\t1200\tSpecialBuild\t\"\"");
#undef DD_RESOURCE_LINE
}  // namespace

