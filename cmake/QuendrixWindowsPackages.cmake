# SPDX-License-Identifier: GPL-3.0-or-later
# Script mode (the windows_packages target, the signing test): stages the
# program folder with `cmake --install`, stripped, and makes the packages of
# it in OUTPUT_DIR: the zip, the setup program (NSIS), whose uninstaller
# removes exactly the staged files, the MSI package (wixl) of the same files,
# and the winget manifest of the setup program. With a certificate
# (QuendrixWindowsSign.cmake) every program is signed before it goes into a
# package, the uninstaller as makensis writes it, and the setup program and
# the MSI package last.
#   cmake -D SETTINGS=<build>/windows/package-settings.cmake -D OUTPUT_DIR=<folder> -P QuendrixWindowsPackages.cmake
foreach(var SETTINGS OUTPUT_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
get_filename_component(SETTINGS "${SETTINGS}" ABSOLUTE)
get_filename_component(OUTPUT_DIR "${OUTPUT_DIR}" ABSOLUTE)
include("${SETTINGS}")
foreach(var MAKENSIS WIXL)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set (scripts/bootstrap windows installs makensis and wixl)")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/QuendrixWindowsSign.cmake")

set(stage "${OUTPUT_DIR}/stage/${PACKAGE}")
set(zip "${OUTPUT_DIR}/${PACKAGE}.zip")
set(setup "${OUTPUT_DIR}/${PACKAGE}-setup.exe")
set(msi "${OUTPUT_DIR}/${PACKAGE}.msi")
set(work "${OUTPUT_DIR}/windows")
file(MAKE_DIRECTORY "${work}")

# The packages of an earlier run go first: a run that fails leaves none.
file(REMOVE "${zip}" "${setup}" "${msi}")
file(REMOVE_RECURSE "${OUTPUT_DIR}/winget")

quendrix_windows_signing(signing)
if(NOT signing)
  message(NOTICE "The Windows packages are not signed (no certificate in QUENDRIX_SIGN_PKCS12).")
endif()

file(REMOVE_RECURSE "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${stage}" --strip
  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)

# The one list of the folder's files: what the zip, the setup program and
# the MSI package hold.
file(GLOB_RECURSE files RELATIVE "${stage}" "${stage}/*")
list(SORT files)
if(signing)
  foreach(file IN LISTS files)
    string(TOLOWER "${file}" name)
    if(name MATCHES "\\.exe$")
      quendrix_windows_sign("${stage}/${file}")
    endif()
  endforeach()
endif()

# -- zip ------------------------------------------------------------------------
get_filename_component(stage_parent "${stage}" DIRECTORY)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip "${PACKAGE}"
  WORKING_DIRECTORY "${stage_parent}" COMMAND_ERROR_IS_FATAL ANY)

# -- setup program ----------------------------------------------------------------
# Its file list: what to put where, and what to remove again (files first,
# then their folders, deepest first).
set(install_lines "!macro QuendrixInstallFiles\n")
set(remove_lines "!macro QuendrixRemoveFiles\n")
set(dirs)
foreach(file IN LISTS files)
  get_filename_component(dir "${file}" DIRECTORY)
  string(REPLACE "/" "\\" win_file "${file}")
  string(REPLACE "/" "\\" win_dir "${dir}")
  if(dir)
    string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${win_dir}\"\n")
    list(APPEND dirs "${win_dir}")
  else()
    string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n")
  endif()
  string(APPEND install_lines "  File \"${stage}/${file}\"\n")
  string(APPEND remove_lines "  Delete \"$INSTDIR\\${win_file}\"\n")
endforeach()
string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n!macroend\n")
list(REMOVE_DUPLICATES dirs)
list(SORT dirs ORDER DESCENDING)
foreach(dir IN LISTS dirs)
  string(APPEND remove_lines "  RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
string(APPEND remove_lines "!macroend\n")
set(finalize "")
if(signing)
  # makensis signs the uninstaller it writes into the setup program; %1 is
  # the uninstaller's path.
  set(finalize "!uninstfinalize '\"${CMAKE_COMMAND}\" -D \"SETTINGS=${SETTINGS}\" -D \"FILE=%1\" -P \"${CMAKE_CURRENT_LIST_DIR}/QuendrixWindowsSign.cmake\"' = 0\n")
endif()
file(WRITE "${work}/installer-files.nsh" "${install_lines}${remove_lines}${finalize}")

execute_process(COMMAND "${MAKENSIS}" -V2 -NOCD "-DSTAGE=${stage}" "-DOUTFILE=${setup}"
  "-DFILE_LIST=${work}/installer-files.nsh" "${NSIS_SCRIPT}" COMMAND_ERROR_IS_FATAL ANY)
if(signing)
  quendrix_windows_sign("${setup}")
endif()

# -- MSI package ------------------------------------------------------------------
# The staged files as the components of the program folder, one per file,
# each its own key path; the program's carries the Start-menu entry. File ids
# are the paths ("F.platforms.qwindows.dll"), folder ids likewise ("D.platforms").
function(quendrix_msi_id prefix path var)
  string(REPLACE "/" "." id "${prefix}.${path}")
  string(REGEX REPLACE "[^A-Za-z0-9_.]" "_" id "${id}")
  string(LENGTH "${id}" length)
  if(length GREATER 72)
    message(FATAL_ERROR "${path}: its MSI id ${id} is longer than 72 characters")
  endif()
  set(${var} "${id}" PARENT_SCOPE)
endfunction()
function(quendrix_xml text var)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# quendrix_msi_folder(DIR INDENT VAR): the components of folder DIR of the
# stage ("" the program folder) and of its subfolders.
function(quendrix_msi_folder dir indent var)
  set(xml "")
  set(subdirs)
  set(prefix "")
  if(NOT dir STREQUAL "")
    set(prefix "${dir}/")
  endif()
  string(LENGTH "${prefix}" prefix_length)
  foreach(file IN LISTS files)
    get_filename_component(parent "${file}" DIRECTORY)
    string(SUBSTRING "${file}" 0 ${prefix_length} head)
    if(parent STREQUAL dir)
      quendrix_msi_id(F "${file}" id)
      quendrix_msi_id(C "${file}" component)
      file(RELATIVE_PATH source "${work}" "${stage}/${file}")
      quendrix_xml("${source}" source)
      string(APPEND xml "${indent}<Component Id=\"${component}\" Guid=\"*\" Win64=\"yes\">\n"
        "${indent}  <File Id=\"${id}\" Source=\"${source}\" KeyPath=\"yes\"/>\n")
      if(file STREQUAL "${QUENDRIX_APP_NAME}.exe")
        quendrix_xml("${QUENDRIX_APP_NAME}" shortcut)
        string(APPEND xml "${indent}  <Shortcut Id=\"StartMenuEntry\" Directory=\"ProgramMenuFolder\" "
          "Name=\"${shortcut}\" Target=\"[#${id}]\" WorkingDirectory=\"INSTALLDIR\" "
          "Icon=\"quendrix.ico\"/>\n")
      endif()
      string(APPEND xml "${indent}</Component>\n")
    elseif(head STREQUAL prefix)
      # A file further down: the subfolder of DIR it lies in.
      string(SUBSTRING "${parent}" ${prefix_length} -1 rest)
      string(REGEX REPLACE "/.*" "" top "${rest}")
      list(APPEND subdirs "${prefix}${top}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES subdirs)
  foreach(subdir IN LISTS subdirs)
    quendrix_msi_id(D "${subdir}" id)
    get_filename_component(name "${subdir}" NAME)
    quendrix_xml("${name}" name)
    quendrix_msi_folder("${subdir}" "${indent}  " inner)
    string(APPEND xml "${indent}<Directory Id=\"${id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
  endforeach()
  set(${var} "${xml}" PARENT_SCOPE)
endfunction()

# wixl takes no absolute path, and looks for a relative one in more than
# one folder: the package's sources, the icon and the files' folder lie
# side by side in the work folder, where wixl runs.
foreach(var QUENDRIX_MAKER QUENDRIX_HOME_PAGE)
  quendrix_xml("${${var}}" ${var}_XML)
endforeach()
configure_file("${SOURCE_DIR}/resources/windows/installer.wxs.in" "${work}/installer.wxs" @ONLY)
configure_file("${SOURCE_DIR}/resources/icons/quendrix.ico" "${work}/quendrix.ico" COPYONLY)
quendrix_msi_folder("" "      " components)
set(refs "")
foreach(file IN LISTS files)
  quendrix_msi_id(C "${file}" component)
  string(APPEND refs "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
file(WRITE "${work}/installer-files.wxs" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!-- Written by cmake/QuendrixWindowsPackages.cmake: the files of ${stage}. -->
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Fragment>
    <DirectoryRef Id=\"INSTALLDIR\">
${components}    </DirectoryRef>
    <ComponentGroup Id=\"ProgramFolder\">
${refs}    </ComponentGroup>
  </Fragment>
</Wix>
")
execute_process(COMMAND "${WIXL}" --arch x64 --define "ProductVersion=${QUENDRIX_VERSION}"
  --output "${msi}" installer.wxs installer-files.wxs
  WORKING_DIRECTORY "${work}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wixl failed:\n${output}")
endif()
if(signing)
  quendrix_windows_sign("${msi}")
endif()

# -- winget manifest ------------------------------------------------------------------
# The four files of a multi-file manifest for the setup program as it is now
# (signed or not), in winget/<identifier>/<version>/.
# Texts go into double-quoted YAML strings.
foreach(var QUENDRIX_MAKER QUENDRIX_HOME_PAGE QUENDRIX_APP_ID)
  string(REPLACE "\\" "\\\\" ${var}_YAML "${${var}}")
  string(REPLACE "\"" "\\\"" ${var}_YAML "${${var}_YAML}")
endforeach()
file(SHA256 "${setup}" QUENDRIX_SETUP_SHA256)
string(TOUPPER "${QUENDRIX_SETUP_SHA256}" QUENDRIX_SETUP_SHA256)
get_filename_component(setup_name "${setup}" NAME)
set(QUENDRIX_SETUP_URL "${QUENDRIX_DOWNLOAD_URL}${setup_name}")
set(manifests "${OUTPUT_DIR}/winget/${QUENDRIX_WINGET_ID}/${QUENDRIX_VERSION}")
foreach(template IN ITEMS "" .installer .locale.en-US .locale.zh-CN)
  configure_file("${SOURCE_DIR}/resources/windows/winget/manifest${template}.yaml.in"
    "${manifests}/${QUENDRIX_WINGET_ID}${template}.yaml" @ONLY)
endforeach()
