# torva_variation_sequences(<target>): gives the target's sources variation_sequences.inc, the pairs of a base and a
# variation selector that Unicode's own data names a sequence of: its standardized variants (of mathematical signs,
# Mongolian letters, ideographs of compatibility and the like) and the emoji's text and emoji styles. They are read from
# the Unicode data that Debian installs (unicode-data), of the version of the installed ICU.
function(torva_variation_sequences target)
    set(folder /usr/share/unicode)
    set(pairs "")
    foreach(file StandardizedVariants.txt emoji/emoji-variation-sequences.txt)
        set(path ${folder}/${file})
        if(NOT EXISTS ${path})
            message(FATAL_ERROR "${path} is missing: install unicode-data")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
        # A line is "base selector; description; context # name".
        file(STRINGS ${path} lines REGEX "^[0-9A-F]+ [0-9A-F]+ *;")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "^([0-9A-F]+) ([0-9A-F]+)" sequence "${line}")
            string(APPEND pairs "{0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/variation_sequences.inc CONTENT "${pairs}" @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endfunction()
