# Versions, run paths and installation: what `cmake --install` puts into a
# prefix, and the CMake package and the pkg-config file through which another
# project finds it there.
#
#   PREFIX/include/attrcalc/             the module's interfaces and exports
#   PREFIX/include/ddlib/ddlib.h         the object library
#   PREFIX/include/win/                  the in-process registry: registry.h
#                                        (saving, loading) and winapi.h
#   PREFIX/lib/libddlib.so.1             the object library (.so.1.0.0, with
#                                        the .so.1 and .so links)
#   PREFIX/lib/libwinplat.so.1           the Windows stand-ins (likewise)
#   PREFIX/lib/attrcalc/XRVQNPB15030101.so   the module
#   PREFIX/lib/attrcalc/ddhost           the reference host, beside the module
#                                        that it loads by default
#   PREFIX/bin/ddhost                    a link to it
#   PREFIX/lib/cmake/attrcalc/           find_package(attrcalc CONFIG)
#   PREFIX/lib/pkgconfig/attrcalc.pc     pkg-config attrcalc
#
# (lib is CMAKE_INSTALL_LIBDIR, a folder below the prefix.)  Installed
# files find their libraries through run paths relative to themselves, and
# the CMake package and the pkg-config file name paths relative to their
# own folders, so the tree works wherever it is installed or moved.
include(CMakePackageConfigHelpers)

set(DTM_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/attrcalc)
get_target_property(DTM_MODULE_NAME attrcalc OUTPUT_NAME)
set(DTM_MODULE_FILE ${DTM_MODULE_NAME}${CMAKE_SHARED_MODULE_SUFFIX})
set(DTM_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/attrcalc)

# The shared libraries that hosts and the module link: versioned files, the
# major version in the soname.  They link only the system's libraries and
# need no run path.
set_target_properties(ddlib winplat PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} SKIP_BUILD_RPATH ON)

# The module and ddhost find the libraries beside themselves (the build
# folder, or a host's folder that holds all three) or in the folder above
# (installed).  One run path serves both, so that nothing is edited on
# installation: a longer run path than the build's could only be written in
# place over a build run path padded with empty entries, which the loader
# takes for the current folder.
set(DTM_BESIDE_OR_ABOVE "$ORIGIN:$ORIGIN/..")

# The module is loaded by its file name and registered by its path, and
# nothing links it: it keeps its one file name and has no soname.
set_target_properties(attrcalc PROPERTIES
  BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${DTM_BESIDE_OR_ABOVE}" EXPORT_NAME module)
set_target_properties(attrcalc_host PROPERTIES EXPORT_NAME attrcalc)

install(TARGETS ddlib winplat attrcalc_host EXPORT attrcalcTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS attrcalc EXPORT attrcalcTargets LIBRARY DESTINATION ${DTM_MODULE_DIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/attrcalc DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/platform/ddlib/include/ddlib/ddlib.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ddlib)
install(FILES ${PROJECT_SOURCE_DIR}/platform/win/include/win/registry.h
  ${PROJECT_SOURCE_DIR}/platform/win/include/win/winapi.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/win)

# ddhost loads the module beside its own file (the link resolved).
if(TARGET ddhost)
  set_target_properties(ddhost PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${DTM_BESIDE_OR_ABOVE}")
  install(TARGETS ddhost RUNTIME DESTINATION ${DTM_MODULE_DIR})
  file(RELATIVE_PATH DTM_BIN_TO_MODULE_DIR /${CMAKE_INSTALL_BINDIR} /${DTM_MODULE_DIR})
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ddhost\")
    message(STATUS \"Installing: \${link} -> ${DTM_BIN_TO_MODULE_DIR}/ddhost\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"${DTM_BIN_TO_MODULE_DIR}/ddhost\" \"\${link}\" SYMBOLIC)")
endif()

# The CMake package.
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/attrcalcConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/attrcalcConfig.cmake INSTALL_DESTINATION ${DTM_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/attrcalcConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(EXPORT attrcalcTargets NAMESPACE attrcalc:: DESTINATION ${DTM_CMAKE_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/attrcalcConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/attrcalcConfigVersion.cmake
  DESTINATION ${DTM_CMAKE_DIR})

# The pkg-config file names its paths relative to its own folder
# (${pcfiledir}), so that a prefix that is moved or packaged elsewhere
# answers its own paths, as the CMake package and the run paths do.
file(RELATIVE_PATH DTM_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" DTM_PC_TO_PREFIX "${DTM_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/attrcalc.pc.in ${CMAKE_CURRENT_BINARY_DIR}/attrcalc.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/attrcalc.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
