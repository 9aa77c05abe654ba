// The version of this package: the module, the object library and the
// Windows stand-ins built and installed together.  The build reads it from
// here: the shared libraries carry the major version in their sonames
// (libddlib.so.1), and the installed CMake package and pkg-config file
// answer the whole version.  (The information object's GetFileVersion and
// GetRevision answer the device description's own identity, not this.)
#pragma once

#define ATTRCALC_VERSION_MAJOR 1
#define ATTRCALC_VERSION_MINOR 0
#define ATTRCALC_VERSION_PATCH 0
#define ATTRCALC_VERSION "1.0.0"
