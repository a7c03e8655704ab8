# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the Debian package from BUILD_DIR into OUTPUT_DIR and checks that
# it holds exactly the files listed in EXPECTED_FILES, with dependencies
# computed from the binary, and that LINTIAN finds nothing wrong with it.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(
    COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB packages ${OUTPUT_DIR}/slopometer_1.05_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one slopometer_1.05_<arch>.deb, found: ${packages}")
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

execute_process(COMMAND dpkg-deb --field ${packages} Package Version Depends OUTPUT_VARIABLE fields)
foreach(wanted "Package: slopometer" "Version: 1.05" "libqt6widgets6" "libc6" "qt6-qpa-plugins")
    string(FIND "${fields}" "${wanted}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "package fields lack ${wanted}:\n${fields}")
    endif()
endforeach()
# Publishable as Debian's maintainers check it: no error and no warning.
execute_process(COMMAND ${LINTIAN} ${packages} OUTPUT_VARIABLE findings ERROR_VARIABLE findings)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${findings}")
if(faults)
    message(FATAL_ERROR "lintian finds errors or warnings in ${packages}:\n${findings}")
endif()
message(STATUS "${packages}: ${files}; lintian: no error or warning")
