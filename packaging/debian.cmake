# The Debian package, built by scripts/package with CPack. Besides what
# "cmake --install" puts into the prefix, the package installs display access
# the Debian way: the udev rule and the module list below /usr/lib, and
# maintainer scripts that make the group i2c and tell udev. drvsetup (the
# install component "drvsetup") is left out: the package does its work, and
# what drvsetup writes into /etc and /usr/local would outlive a purge.
option(VELQUIN_DEBIAN_PACKAGE "Also install the files only the Debian package carries" OFF)
set(VELQUIN_MAINTAINER "Velquin Writer developers <velquin@velquin.invalid>" CACHE STRING
  "Name and address of whoever answers for the Debian package")

set(debian_source ${CMAKE_CURRENT_LIST_DIR}/debian)
set(debian_build ${CMAKE_BINARY_DIR}/packaging)

if(VELQUIN_DEBIAN_PACKAGE)
  # The same files drvsetup installs into /etc, under the same names, so a
  # copy an administrator made there still wins over the package's.
  install(FILES ${CMAKE_SOURCE_DIR}/drvsetup/60-lumbra-i2c.rules DESTINATION lib/udev/rules.d)
  install(FILES ${CMAKE_SOURCE_DIR}/drvsetup/lumbra-i2c.conf DESTINATION lib/modules-load.d)

  # pkexec runs the override helper under this action (an administrator,
  # whose authorisation polkit keeps for a few minutes). polkit reads actions from /usr/share only, and
  # the action names the helper by its installed path.
  set(VELQUIN_OVERRIDE_PATH /usr/${CMAKE_INSTALL_LIBEXECDIR}/velquin/velquin-override)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/polkit/invalid.velquin.override.policy.in
    ${debian_build}/invalid.velquin.override.policy @ONLY)
  install(FILES ${debian_build}/invalid.velquin.override.policy DESTINATION ${CMAKE_INSTALL_DATADIR}/polkit-1/actions)

  configure_file(${debian_source}/changelog.in ${debian_build}/changelog @ONLY)
  find_program(GZIP_PROGRAM gzip REQUIRED)
  add_custom_command(OUTPUT ${debian_build}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${debian_build}/changelog > ${debian_build}/changelog.gz
    DEPENDS ${debian_build}/changelog
    VERBATIM)
  add_custom_target(debianchangelog ALL DEPENDS ${debian_build}/changelog.gz)
  install(FILES ${debian_source}/copyright ${debian_build}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velquin)
endif()

set(CPACK_GENERATOR DEB)
# Everything but drvsetup: all other install rules are of the default component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_PACKAGE_NAME velquin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELQUIN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT VELQUIN_PROJECT_URL MATCHES "\\.invalid")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELQUIN_PROJECT_URL})
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "read, decode, adapt and write the EDID of displays
Velquin Writer reads the EDID (Extended Display Identification Data) of every
connected display, shows it decoded as a tree of named fields and as its 256
raw bytes, loads and saves raw EDID files and text reports, adapts an EDID to
a video extender and writes it into a display's EEPROM over DDC/I2C.
.
It can also make the system use another EDID for a display without touching
its EEPROM (a kernel EDID override, until the next reboot or for good), through
a small helper that pkexec starts with an administrator's consent.
.
The package also contains edidreport, which prints the decoded report on the
command line, and sets up display access: the i2c-dev module, and a udev rule
that lets the members of the group i2c use the I2C buses.")
# The libraries' packages come from the binaries; the window needs Qt's
# platform plugins, and the maintainer scripts need addgroup.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS /usr/${VELQUIN_PROGRAM_DIR})
# libkmod2 is opened at run time, so the library scan cannot see it.
# pkexec starts the override helper (the program runs without it until then).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser, qt6-qpa-plugins, libkmod2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec")
# prerm names the installed helper, so it is made like the polkit action.
set(VELQUIN_OVERRIDE_PATH /usr/${CMAKE_INSTALL_LIBEXECDIR}/velquin/velquin-override)
configure_file(${debian_source}/prerm.in ${debian_build}/prerm @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${debian_source}/postinst ${debian_build}/prerm ${debian_source}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
