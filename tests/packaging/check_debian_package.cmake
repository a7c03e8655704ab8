# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the Debian package from BUILD_DIR into OUTPUT_DIR and checks that
# it is the project's VERSION, holds exactly the files listed in
# EXPECTED_FILES, with dependencies computed from the binary. (lintian checks
# the package as scripts/package.sh builds it: scripts/check_package.sh.)
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(
    COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB packages ${OUTPUT_DIR}/slopometer_${VERSION}_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one slopometer_${VERSION}_<arch>.deb, found: ${packages}")
endif()

execute_process(COMMAND dpkg-deb --fsys-tarfile ${packages} COMMAND tar -t
    RESULT_VARIABLE status OUTPUT_VARIABLE listing)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not read ${packages}")
endif()
string(REPLACE "\n" ";" entries "${listing}")
set(files "")
foreach(entry IN LISTS entries)
    if(entry AND NOT entry MATCHES "/$")
        list(APPEND files ${entry})
    endif()
endforeach()
list(SORT files)
file(STRINGS ${EXPECTED_FILES} expected)
list(SORT expected)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "package files differ:\n  found:    ${files}\n  expected: ${expected}")
endif()

execute_process(COMMAND dpkg-deb --field ${packages} Package Version OUTPUT_VARIABLE fields)
foreach(wanted "Package: slopometer" "Version: ${VERSION}")
    string(FIND "${fields}" "${wanted}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "package fields lack ${wanted}:\n${fields}")
    endif()
endforeach()

# Depends names exactly the packages that hold the libraries the binary
# links, as the system's package database tells, and the binary has no
# RUNPATH of its own.
set(unpacked ${OUTPUT_DIR}/unpacked)
execute_process(COMMAND dpkg-deb -x ${packages} ${unpacked})
execute_process(COMMAND readelf -d ${unpacked}/usr/bin/slopometer OUTPUT_VARIABLE dynamic)
if(dynamic MATCHES "RPATH|RUNPATH")
    message(FATAL_ERROR "the packaged binary has a run-time search path:\n${dynamic}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
execute_process(COMMAND dpkg-architecture --query DEB_HOST_MULTIARCH OUTPUT_VARIABLE multiarch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
set(holders "")
foreach(library IN LISTS needed)
    string(REGEX REPLACE "Shared library: \\[(.*)\\]" "\\1" library "${library}")
    execute_process(COMMAND dpkg-query --search "*/${multiarch}/${library}" OUTPUT_VARIABLE owners)
    string(REGEX MATCH "^[^:]+" owner "${owners}")
    list(APPEND holders ${owner})
endforeach()
list(REMOVE_DUPLICATES holders)
list(SORT holders)
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends)
string(REGEX MATCHALL "[a-z0-9][a-z0-9.+-]+ \\(" named "${depends}")
list(TRANSFORM named REPLACE " \\($" "")
list(SORT named)
if(NOT named STREQUAL holders)
    message(FATAL_ERROR "Depends names ${named}; the linked libraries are in ${holders}")
endif()

message(STATUS "${packages}: ${files}")
