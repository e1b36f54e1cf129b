# The atomic masses of data/elements.tsv as a C++ table for the computing core,
# so that the periodic table's panel shows the very figures that makedb writes
# into Elements.mdb for the calculator. Rewritten (only when it changes) each
# time CMake runs; editing elements.tsv makes CMake run again.
set(VORELLE_ELEMENTS_TSV "${PROJECT_SOURCE_DIR}/data/elements.tsv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VORELLE_ELEMENTS_TSV}")
file(STRINGS "${VORELLE_ELEMENTS_TSV}" element_lines ENCODING UTF-8)
set(element_rows "")
foreach(line IN LISTS element_lines)
    # Number, symbol, name, mass, uncertainty; the basis column is not needed here.
    if(line MATCHES "^([0-9]+)\t([A-Za-z]+)\t[^\t]*\t([0-9.]+)\t([0-9]*)\t")
        string(APPEND element_rows "    {${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_3}\", \"${CMAKE_MATCH_4}\"},\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/elementmasses.inc"
     CONTENT "// Written by cmake/ElementMasses.cmake from data/elements.tsv. Do not edit.\n${element_rows}")

# The element properties of data/elementproperties.tsv (the periodic table's
# "Colour by" views) as a C++ table of their texts, one row per element;
# src/core/elements/elementproperties.cpp reads the figures from them on first use.
set(VORELLE_PROPERTIES_TSV "${PROJECT_SOURCE_DIR}/data/elementproperties.tsv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VORELLE_PROPERTIES_TSV}")
file(STRINGS "${VORELLE_PROPERTIES_TSV}" property_lines ENCODING UTF-8)
set(property_rows "")
foreach(line IN LISTS property_lines)
    if(line MATCHES "^[0-9]+\t")
        string(REPLACE "\t" "\", \"" fields "${line}")
        string(APPEND property_rows "    {\"${fields}\"},\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/elementproperties.inc"
     CONTENT "// Written by cmake/ElementMasses.cmake from data/elementproperties.tsv. Do not edit.\n${property_rows}")

# The element names of data/elementnames.tsv (English and a column for each
# language of VORELLE_LANGUAGES, in its order, which the header line states)
# as a C++ table for src/core/elements/elementnames.cpp.
set(VORELLE_NAMES_TSV "${PROJECT_SOURCE_DIR}/data/elementnames.tsv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VORELLE_NAMES_TSV}")
file(STRINGS "${VORELLE_NAMES_TSV}" name_lines ENCODING UTF-8)
list(LENGTH VORELLE_LANGUAGES name_columns)
set(name_rows "")
foreach(line IN LISTS name_lines)
    if(line MATCHES "^# Number\tSymbol\ten\t")
        string(REPLACE "\t" ";" header "${line}")
        list(SUBLIST header 3 -1 header_codes)
        if(NOT header_codes STREQUAL VORELLE_LANGUAGES)
            message(FATAL_ERROR "data/elementnames.tsv has the columns ${header_codes}; translations/languages.tsv lists ${VORELLE_LANGUAGES}")
        endif()
    elseif(line MATCHES "^([0-9]+)\t([A-Za-z]+)\t([^\t]+)\t(.+)$")
        set(row_start "    {${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_3}\", {")
        string(REPLACE "\t" ";" translated "${CMAKE_MATCH_4}")
        list(LENGTH translated count)
        if(NOT count EQUAL name_columns)
            message(FATAL_ERROR "data/elementnames.tsv: ${count} names where ${name_columns} languages are spoken: ${line}")
        endif()
        list(TRANSFORM translated PREPEND "\"")
        list(TRANSFORM translated APPEND "\"")
        list(JOIN translated ", " translated)
        string(APPEND name_rows "${row_start}${translated}}},\n")
    endif()
endforeach()
if(NOT header_codes)
    message(FATAL_ERROR "data/elementnames.tsv lacks its header line (# Number, Symbol, en, the languages' codes)")
endif()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/elementnames.inc"
     CONTENT "// Written by cmake/ElementMasses.cmake from data/elementnames.tsv. Do not edit.\n${name_rows}")
list(TRANSFORM header_codes PREPEND "    \"" OUTPUT_VARIABLE name_codes)
list(TRANSFORM name_codes APPEND "\",")
list(JOIN name_codes "\n" name_codes)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/elementnamecolumns.inc"
     CONTENT "// Written by cmake/ElementMasses.cmake from data/elementnames.tsv. Do not edit.\n${name_codes}\n")
