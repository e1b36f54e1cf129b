# The practice lists of data/practice as text compiled into the computing core
# (core/practice/practice.cpp reads them on first use), so the exercises need no file at
# run time. Rewritten (only when it changes) each time CMake runs; editing a
# list makes CMake run again.
set(practice_inc "// Written by cmake/PracticeData.cmake from data/practice. Do not edit.\n")
foreach(list_name reactions compounds organic)
    set(list_file "${PROJECT_SOURCE_DIR}/data/practice/${list_name}.tsv")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
    file(READ "${list_file}" list_text)
    string(APPEND practice_inc "constexpr std::string_view k_${list_name}Tsv = R\"tsv(${list_text})tsv\";\n")
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/practicedata.inc" CONTENT "${practice_inc}" @ONLY)
