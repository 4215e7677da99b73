# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the Windows executables proper Windows programs: the icon, the
# version information Explorer shows (from project(VERSION) and the maker of
# ui/Deployment.h) and the application manifest, compiled in by windres.

string(SUBSTRING "${QUENDRIX_RELEASE_DATE}" 0 4 QUENDRIX_RELEASE_YEAR)
set(QUENDRIX_WINDOWS_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(QUENDRIX_WINDOWS_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
# The packages' names (cmake/QuendrixWindowsPackaging.cmake), and the
# settings the packaging script reads.
set(QUENDRIX_WINDOWS_PACKAGE "Quendrix-${PROJECT_VERSION}-win64")
set(QUENDRIX_WINDOWS_INSTALLER "${PROJECT_BINARY_DIR}/${QUENDRIX_WINDOWS_PACKAGE}-setup.exe")
set(QUENDRIX_WINDOWS_MSI "${PROJECT_BINARY_DIR}/${QUENDRIX_WINDOWS_PACKAGE}.msi")
set(QUENDRIX_WINDOWS_PACKAGE_SETTINGS "${PROJECT_BINARY_DIR}/windows/package-settings.cmake")
# Programs go into the program folder itself, not a bin folder below it.
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where the programs are installed")

# quendrix_windows_resources(TARGET PROGRAM DESCRIPTION [ICON] [UTF8_CODE_PAGE]):
# PROGRAM is the executable's name without ".exe".
function(quendrix_windows_resources target program description)
  cmake_parse_arguments(ARG "ICON;UTF8_CODE_PAGE" "" "" ${ARGN})
  set(QUENDRIX_WINDOWS_PROGRAM "${program}")
  set(QUENDRIX_WINDOWS_DESCRIPTION "${description}")
  set(QUENDRIX_WINDOWS_ICON_LINE "")
  if(ARG_ICON)
    set(QUENDRIX_WINDOWS_ICON_LINE
      "IDI_ICON1 ICON \"${PROJECT_SOURCE_DIR}/resources/icons/quendrix.ico\"")
  endif()
  set(QUENDRIX_WINDOWS_EXTRA_SETTINGS "")
  if(ARG_UTF8_CODE_PAGE)
    set(QUENDRIX_WINDOWS_EXTRA_SETTINGS
      "      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>\n")
  endif()
  set(dir "${PROJECT_BINARY_DIR}/windows")
  set(QUENDRIX_WINDOWS_MANIFEST "${dir}/${program}.manifest")
  configure_file("${PROJECT_SOURCE_DIR}/resources/windows/quendrix.manifest.in"
    "${QUENDRIX_WINDOWS_MANIFEST}" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in"
    "${dir}/${program}.rc" @ONLY)
  target_sources(${target} PRIVATE "${dir}/${program}.rc")
  set_property(SOURCE "${dir}/${program}.rc" APPEND PROPERTY OBJECT_DEPENDS
    "${QUENDRIX_WINDOWS_MANIFEST}" "${PROJECT_SOURCE_DIR}/resources/icons/quendrix.ico")
endfunction()

# -- tests under Wine -------------------------------------------------------
# The folders of the DLLs the build's executables load: the libraries'
# prefixes and the compiler's runtime.
set(QUENDRIX_WINDOWS_DLL_DIRS)
foreach(prefix IN LISTS QUENDRIX_WINDOWS_PREFIXES)
  if(IS_DIRECTORY "${prefix}/bin")
    list(APPEND QUENDRIX_WINDOWS_DLL_DIRS "${prefix}/bin")
  endif()
endforeach()
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${path}")
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND QUENDRIX_WINDOWS_DLL_DIRS "${dir}")
  endif()
endforeach()
list(REMOVE_DUPLICATES QUENDRIX_WINDOWS_DLL_DIRS)

find_program(QUENDRIX_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine
  NO_CMAKE_FIND_ROOT_PATH)
if(QUENDRIX_WINE)
  set(QUENDRIX_WINEPATH)
  foreach(dir IN LISTS QUENDRIX_WINDOWS_DLL_DIRS)
    list(APPEND QUENDRIX_WINEPATH "Z:${dir}")
  endforeach()
  # Windows' own form of the list: "Z:\a\bin;Z:\b\bin".
  string(REPLACE "/" "\\" QUENDRIX_WINEPATH "${QUENDRIX_WINEPATH}")
  set(QUENDRIX_WINEPREFIX "${PROJECT_BINARY_DIR}/wine")
  file(GLOB QUENDRIX_WINE_FONTS
    /usr/share/wine/fonts/tahoma*.ttf
    /usr/share/fonts/truetype/liberation2/Liberation*.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
  list(JOIN QUENDRIX_WINE_FONTS " " QUENDRIX_WINE_FONTS)
  configure_file("${PROJECT_SOURCE_DIR}/tests/windows/wine-run.in"
    "${PROJECT_BINARY_DIR}/wine-run" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine-run")
else()
  message(STATUS "No Wine: the Windows tests cannot run here")
endif()
