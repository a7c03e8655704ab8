# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# slopometer_compress(FILE VARIABLE): FILE.gz in the build tree, compressed
# as Debian wants installed documentation (best compression, no name or
# timestamp, so that builds are reproducible); its path goes into VARIABLE.
function(slopometer_compress file variable)
    get_filename_component(name ${file} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${file}
        VERBATIM)
    string(MAKE_C_IDENTIFIER ${name} target)
    add_custom_target(compress_${target} ALL DEPENDS ${copy}.gz)
    set(${variable} ${copy}.gz PARENT_SCOPE)
endfunction()
