# SPDX-License-Identifier: GPL-3.0-or-later
# The application's identity outside its own windows: the desktop id the
# desktop entry, the metainfo, the icons and the running program share, and
# the maker's name, address and pages the package and the metainfo name. All
# of it comes from project(VERSION) and the deployment header, so a
# deployment edits that header alone.
#
# Sets QUENDRIX_APP_ID (reverse host name of the maker's web site, then the
# program's name: "example.quendrix.Quendrix" for "quendrix.example"),
# QUENDRIX_HOME_PAGE, QUENDRIX_DONATION_PAGE, QUENDRIX_MAKER,
# QUENDRIX_MAKER_EMAIL, and the interface target quendrix_identity whose
# header QuendrixIdentity.h holds the id and the version for the code.

set(QUENDRIX_DEPLOYMENT_HEADER "${PROJECT_SOURCE_DIR}/ui/Deployment.h")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${QUENDRIX_DEPLOYMENT_HEADER}")

# quendrix_deployment_constant(NAME VAR): the text of one constant of the
# deployment header, written on one line as `inline constexpr char NAME[] = "...";`.
function(quendrix_deployment_constant name var)
  file(READ "${QUENDRIX_DEPLOYMENT_HEADER}" header)
  if(NOT header MATCHES "\ninline constexpr char ${name}\\[\\] = \"([^\"\n]*)\";\n")
    message(FATAL_ERROR "${QUENDRIX_DEPLOYMENT_HEADER}: no one-line constant ${name}")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

quendrix_deployment_constant(HomePage QUENDRIX_HOME_PAGE)
quendrix_deployment_constant(DonationPage QUENDRIX_DONATION_PAGE)
quendrix_deployment_constant(MakerShortName QUENDRIX_MAKER)
quendrix_deployment_constant(MakerEmail QUENDRIX_MAKER_EMAIL)

# The host's labels in reverse order; a label that is not a valid id part
# (hyphens, a leading digit) is made one the way the desktop entry rules
# suggest: hyphens become underscores, a leading digit gets an underscore.
block(PROPAGATE QUENDRIX_APP_ID)
quendrix_deployment_constant(HomeHost home_host)
string(TOLOWER "${home_host}" home_host)
if(NOT home_host MATCHES "^[a-z0-9-]+(\\.[a-z0-9-]+)+$")
  message(FATAL_ERROR "HomeHost \"${home_host}\" is not a host name with a domain")
endif()
string(REPLACE "." ";" labels "${home_host}")
list(REVERSE labels)
set(id_parts)
foreach(label IN LISTS labels)
  string(REPLACE "-" "_" label "${label}")
  if(label MATCHES "^[0-9]")
    string(PREPEND label "_")
  endif()
  list(APPEND id_parts "${label}")
endforeach()
list(APPEND id_parts "${PROJECT_NAME}")
list(JOIN id_parts "." QUENDRIX_APP_ID)
endblock()
message(STATUS "Desktop id: ${QUENDRIX_APP_ID}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/QuendrixIdentity.h.in"
  "${PROJECT_BINARY_DIR}/identity/QuendrixIdentity.h" @ONLY)
add_library(quendrix_identity INTERFACE)
target_include_directories(quendrix_identity INTERFACE "${PROJECT_BINARY_DIR}/identity")
