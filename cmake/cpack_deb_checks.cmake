# Read by cpack before it packs. The Debian package's Depends come from dpkg-shlibdeps, which
# CPack runs on the executable after `file` has told it that it is one; without either tool CPack
# would only warn and write a package that names none of the Qt libraries, which then fails to
# start on any machine that lacks them. Stop instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(missing_tools "")
  find_program(ORVANE_FILE_TOOL file)
  if(NOT ORVANE_FILE_TOOL)
    list(APPEND missing_tools "file (package file)")
  endif()
  find_program(ORVANE_SHLIBDEPS_TOOL dpkg-shlibdeps)
  if(NOT ORVANE_SHLIBDEPS_TOOL)
    list(APPEND missing_tools "dpkg-shlibdeps (package dpkg-dev)")
  endif()
  if(missing_tools)
    list(JOIN missing_tools ", " missing_list)
    message(FATAL_ERROR
            "The Debian package needs these tools to find the libraries it depends on: "
            "${missing_list}. Install them (apt-get install file dpkg-dev), or build the package "
            "with scripts/package.sh, which installs them.")
  endif()
endif()
