# The languages Vorelle speaks, read once from translations/languages.tsv:
# VORELLE_LANGUAGES (the codes with a catalogue, in the file's order) for the
# catalogues and the element names' columns, and a C++ table of every row for
# src/core/text/language.cpp, so the program, its menu and the tests iterate
# the same list.
set(VORELLE_LANGUAGES_TSV "${PROJECT_SOURCE_DIR}/translations/languages.tsv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VORELLE_LANGUAGES_TSV}")
file(STRINGS "${VORELLE_LANGUAGES_TSV}" language_lines ENCODING UTF-8)
set(VORELLE_LANGUAGES)
set(language_rows "")
foreach(line IN LISTS language_lines)
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    endif()
    if(NOT line MATCHES "^([a-z][a-z](_[A-Z][A-Z])?)\t([^\t]+)\t([^\t]+)$")
        message(FATAL_ERROR "translations/languages.tsv: cannot read the line \"${line}\"")
    endif()
    set(code "${CMAKE_MATCH_1}")
    string(APPEND language_rows "    {\"${code}\", \"${CMAKE_MATCH_3}\", \"${CMAKE_MATCH_4}\"},\n")
    if(NOT code STREQUAL "en")
        list(APPEND VORELLE_LANGUAGES "${code}")
    endif()
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/languages.inc"
     CONTENT "// Written by cmake/Languages.cmake from translations/languages.tsv. Do not edit.\n${language_rows}")
