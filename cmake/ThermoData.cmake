# The standard thermodynamic table of data/thermo/thermo.tsv (written by
# derive.py from the OpenStax appendix) as one C++ string for the computing
# core, which reads it on first use (src/core/thermo/thermodata.cpp).
# Rewritten (only when it changes) each time CMake runs; editing the table
# makes CMake run again.
set(VORELLE_THERMO_TSV "${PROJECT_SOURCE_DIR}/data/thermo/thermo.tsv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VORELLE_THERMO_TSV}")
file(READ "${VORELLE_THERMO_TSV}" thermo_text)
if(thermo_text MATCHES "\\)thermo\"")
    message(FATAL_ERROR "${VORELLE_THERMO_TSV} holds the end mark of the string it is compiled into")
endif()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/thermo.inc"
     CONTENT "// Written by cmake/ThermoData.cmake from data/thermo/thermo.tsv. Do not edit.\nR\"thermo(@thermo_text@)thermo\"\n"
     @ONLY)
