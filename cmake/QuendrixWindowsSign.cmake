# SPDX-License-Identifier: GPL-3.0-or-later
# Authenticode signatures (SHA-256, osslsigncode) on the Windows files, made
# when the environment names a certificate:
#   QUENDRIX_SIGN_PKCS12         the PKCS#12 file with the key and its certificate chain
#   QUENDRIX_SIGN_PASSWORD_FILE  a file holding its password (unset: it has none)
#   QUENDRIX_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamping server (unset: no time stamp)
# The packaging script (QuendrixWindowsPackages.cmake) includes it; run on
# its own it signs one file in place, as makensis has it sign the uninstaller:
#   cmake -D SETTINGS=<build>/windows/package-settings.cmake -D FILE=<file> -P QuendrixWindowsSign.cmake

# quendrix_windows_signing(VAR): VAR is true when a certificate is named; a
# named file that is not there fails.
function(quendrix_windows_signing var)
  set(pkcs12 "$ENV{QUENDRIX_SIGN_PKCS12}")
  if(pkcs12 STREQUAL "")
    set(${var} FALSE PARENT_SCOPE)
    return()
  endif()
  set(password "$ENV{QUENDRIX_SIGN_PASSWORD_FILE}")
  foreach(file IN ITEMS "${pkcs12}" "${password}")
    if(NOT file STREQUAL "" AND NOT EXISTS "${file}")
      message(FATAL_ERROR "signing: ${file} is not there")
    endif()
  endforeach()
  if(NOT OSSLSIGNCODE)
    message(FATAL_ERROR "signing: osslsigncode is missing (scripts/bootstrap windows)")
  endif()
  set(${var} TRUE PARENT_SCOPE)
endfunction()

# quendrix_windows_sign(FILE): signs the file (a program, an installer or an
# MSI package) in place. When that fails the file is removed, so that no
# package that was to be signed is left unsigned.
function(quendrix_windows_sign file)
  set(args sign -pkcs12 "$ENV{QUENDRIX_SIGN_PKCS12}" -h sha256
    -n "${QUENDRIX_APP_NAME}" -i "${QUENDRIX_HOME_PAGE}")
  if(NOT "$ENV{QUENDRIX_SIGN_PASSWORD_FILE}" STREQUAL "")
    list(APPEND args -readpass "$ENV{QUENDRIX_SIGN_PASSWORD_FILE}")
  endif()
  if(NOT "$ENV{QUENDRIX_SIGN_TIMESTAMP_URL}" STREQUAL "")
    list(APPEND args -ts "$ENV{QUENDRIX_SIGN_TIMESTAMP_URL}")
  endif()
  # osslsigncode writes a new file; it replaces the old one when complete.
  set(signed "${file}.signed")
  file(REMOVE "${signed}")
  execute_process(COMMAND "${OSSLSIGNCODE}" ${args} -in "${file}" -out "${signed}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    file(REMOVE "${signed}" "${file}")
    message(FATAL_ERROR "signing ${file} failed:\n${output}")
  endif()
  file(RENAME "${signed}" "${file}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(var SETTINGS FILE)
    if(NOT ${var})
      message(FATAL_ERROR "${var} is not set")
    endif()
  endforeach()
  include("${SETTINGS}")
  quendrix_windows_signing(signing)
  if(signing)
    quendrix_windows_sign("${FILE}")
  endif()
endif()
