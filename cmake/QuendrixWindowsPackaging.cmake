# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts into the Windows program folder, and the
# packages made of it (`cmake --build --preset windows --target
# windows_packages`): the portable Quendrix-<version>-win64.zip, the
# installer Quendrix-<version>-win64-setup.exe, the MSI package
# Quendrix-<version>-win64.msi and the winget manifest (winget/), all in the
# build folder, signed when a certificate is given (QuendrixWindowsSign.cmake).
#
# The folder holds the programs and exactly the DLLs Quendrix.exe loads:
# those its executable and its two plugins (platforms/qwindows.dll,
# styles/qwindowsvistastyle.dll) name, found in the libraries' prefixes and
# the compiler's runtime folder, and none of Windows' own. quendrix-convert.exe
# is linked statically and needs none.
include(GNUInstallDirs)
# The plugins' imported targets, in this directory's scope.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)

install(TARGETS Quendrix RUNTIME DESTINATION .)
install(FILES "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>" DESTINATION platforms)
install(FILES "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>" DESTINATION styles)
# Qt's own translated texts (the standard buttons, the file dialog), as the
# Linux build takes them from the system.
set(qt_translations "/usr/share/qt6/translations/qtbase_zh_CN.qm")
if(EXISTS "${qt_translations}")
  install(FILES "${qt_translations}" DESTINATION translations)
endif()
# Qt looks for its plugins and translations beside the program.
file(WRITE "${PROJECT_BINARY_DIR}/windows/qt.conf"
  "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES "${PROJECT_BINARY_DIR}/windows/qt.conf" DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)

# The DLLs: every one the program and the plugins name, resolved in the
# build's DLL folders (cmake/QuendrixWindowsDlls.cmake).
install(CODE "
  set(QUENDRIX_OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(QUENDRIX_DLL_USERS \"$<TARGET_FILE:Quendrix>\"
    \"$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>\"
    \"$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>\")
  set(QUENDRIX_DLL_DIRS \"${QUENDRIX_WINDOWS_DLL_DIRS}\")
  set(QUENDRIX_DLL_INDEX \"${PROJECT_BINARY_DIR}/windows/dll-index\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/QuendrixWindowsDlls.cmake\")
" ALL_COMPONENTS)

# -- packages -----------------------------------------------------------------
# The packages are made of the staged folder by QuendrixWindowsPackages.cmake
# (script mode), into any output folder: the build folder for the
# windows_packages target, a scratch folder for the signing test. What it
# needs to know comes from the settings file (QUENDRIX_WINDOWS_PACKAGE_SETTINGS).
configure_file("${PROJECT_SOURCE_DIR}/resources/windows/installer.nsi.in"
  "${PROJECT_BINARY_DIR}/windows/installer.nsi" @ONLY)

# The MSI package: per machine, 64-bit, the same folder, Start-menu entry and
# "Apps & features" entry as the installer. Its UpgradeCode, which tells
# Windows Installer that a newer package replaces an older one, never changes
# while the application's id stays: a name-based UUID of that id.
string(UUID QUENDRIX_MSI_UPGRADE_CODE NAMESPACE 6f3c1f0e-5a4b-4d52-9a57-0c2b7e1d9a30
  NAME "${QUENDRIX_APP_ID}" TYPE SHA1 UPPER)

# The winget manifest: the package identifier is the maker's name in letters
# and digits, then the program's ("DrExample.Quendrix"); the installer's
# address is the download folder's, by default "download/" on the home page.
set(QUENDRIX_WINDOWS_DOWNLOAD_URL "" CACHE STRING
  "Where the setup program is published (empty: the home page's download/ folder)")
string(REGEX REPLACE "[^A-Za-z0-9]" "" winget_publisher "${QUENDRIX_MAKER}")
if(winget_publisher STREQUAL "")
  message(FATAL_ERROR "The maker's name \"${QUENDRIX_MAKER}\" has no letter for the winget identifier")
endif()
string(SUBSTRING "${winget_publisher}" 0 32 winget_publisher)
set(QUENDRIX_WINGET_ID "${winget_publisher}.${PROJECT_NAME}")
set(download_url "${QUENDRIX_WINDOWS_DOWNLOAD_URL}")
if(download_url STREQUAL "")
  set(download_url "${QUENDRIX_HOME_PAGE}download/")
endif()
if(NOT download_url MATCHES "/$")
  string(APPEND download_url "/")
endif()

find_program(QUENDRIX_MAKENSIS makensis)
find_program(QUENDRIX_WIXL wixl)
find_program(QUENDRIX_OSSLSIGNCODE osslsigncode)
set(settings "# Written by CMake (cmake/QuendrixWindowsPackaging.cmake).\n")
foreach(pair
    "BUILD_DIR=${PROJECT_BINARY_DIR}" "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "PACKAGE=${QUENDRIX_WINDOWS_PACKAGE}" "QUENDRIX_APP_NAME=${PROJECT_NAME}"
    "QUENDRIX_APP_ID=${QUENDRIX_APP_ID}" "QUENDRIX_VERSION=${PROJECT_VERSION}"
    "QUENDRIX_RELEASE_DATE=${QUENDRIX_RELEASE_DATE}" "QUENDRIX_RELEASE_YEAR=${QUENDRIX_RELEASE_YEAR}"
    "QUENDRIX_MAKER=${QUENDRIX_MAKER}" "QUENDRIX_HOME_PAGE=${QUENDRIX_HOME_PAGE}"
    "QUENDRIX_WINGET_ID=${QUENDRIX_WINGET_ID}" "QUENDRIX_DOWNLOAD_URL=${download_url}"
    "NSIS_SCRIPT=${PROJECT_BINARY_DIR}/windows/installer.nsi" "MAKENSIS=${QUENDRIX_MAKENSIS}"
    "QUENDRIX_MSI_UPGRADE_CODE=${QUENDRIX_MSI_UPGRADE_CODE}" "WIXL=${QUENDRIX_WIXL}"
    "OSSLSIGNCODE=${QUENDRIX_OSSLSIGNCODE}")
  string(REGEX MATCH "^[^=]*" name "${pair}")
  string(LENGTH "${name}=" skip)
  string(SUBSTRING "${pair}" ${skip} -1 value)
  string(APPEND settings "set(${name} [==[${value}]==])\n")
endforeach()
file(GENERATE OUTPUT "${QUENDRIX_WINDOWS_PACKAGE_SETTINGS}" CONTENT "${settings}")

add_custom_target(windows_packages
  COMMAND "${CMAKE_COMMAND}" -D "SETTINGS=${QUENDRIX_WINDOWS_PACKAGE_SETTINGS}"
    -D "OUTPUT_DIR=${PROJECT_BINARY_DIR}"
    -P "${PROJECT_SOURCE_DIR}/cmake/QuendrixWindowsPackages.cmake"
  COMMENT "Packaging ${QUENDRIX_WINDOWS_PACKAGE}: zip, setup program, MSI, winget manifest"
  VERBATIM)
# The packages hold every program the project builds: the executables of
# every folder but the tests', benchmarks' and fuzz targets' (this file is
# read after all of them), so a new program needs no entry here.
block()
set(programs)
set(dirs "${PROJECT_SOURCE_DIR}")
while(dirs)
  list(POP_FRONT dirs dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND programs ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${subdir}")
    if(NOT relative MATCHES "^(tests|bench|fuzz)(/|$)")
      list(APPEND dirs "${subdir}")
    endif()
  endforeach()
endwhile()
add_dependencies(windows_packages ${programs})
endblock()
