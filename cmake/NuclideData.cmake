# The nuclide table of data/nuclides/nuclides.tsv (written by derive.py from
# the NUBASE2020 evaluation) as one C++ string for the computing core, which
# reads it on first use (src/core/nuclides/nuclides.cpp). Rewritten (only when
# it changes) each time CMake runs; editing the table makes CMake run again.
set(VORELLE_NUCLIDES_TSV "${PROJECT_SOURCE_DIR}/data/nuclides/nuclides.tsv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VORELLE_NUCLIDES_TSV}")
file(READ "${VORELLE_NUCLIDES_TSV}" nuclide_text)
if(nuclide_text MATCHES "\\)nubase\"")
    message(FATAL_ERROR "${VORELLE_NUCLIDES_TSV} holds the end mark of the string it is compiled into")
endif()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/nuclides.inc"
     CONTENT "// Written by cmake/NuclideData.cmake from data/nuclides/nuclides.tsv. Do not edit.\nR\"nubase(@nuclide_text@)nubase\"\n"
     @ONLY)
