// The host's standard menu entries: the address, the loads to the device and
// to the PC, the toolbar, the status bar and the update.  Each body is one
// statement: the values are saved.
#include "methods/SharedStatements.h"

DD_RUN(std_NodeAddress, saveValuesOnly)
DD_RUN(std_LoadinDevice, saveValuesOnly)
DD_RUN(std_LoadinPC, saveValuesOnly)
DD_RUN(std_Funktionsleiste, saveValuesOnly)
DD_RUN(std_Statuszeile, saveValuesOnly)
DD_RUN(std_Update, saveValuesOnly)
