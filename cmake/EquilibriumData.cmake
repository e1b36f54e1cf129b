# The tables of data/equilibria/ (written by derive.py from the OpenStax
# appendices, and the hand-written indicators) as C++ strings for the
# computing core, which reads them on first use (src/core/equilibria/tables.cpp).
# Rewritten (only when they change) each time CMake runs; editing a table
# makes CMake run again.
set(equilibrium_inc "// Written by cmake/EquilibriumData.cmake from data/equilibria/. Do not edit.\n")
foreach(table acids bases solubility potentials indicators)
    set(path "${PROJECT_SOURCE_DIR}/data/equilibria/${table}.tsv")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(READ "${path}" table_text)
    if(table_text MATCHES "\\)eqdata\"")
        message(FATAL_ERROR "${path} holds the end mark of the string it is compiled into")
    endif()
    string(APPEND equilibrium_inc "constexpr char k_${table}[] = R\"eqdata(${table_text})eqdata\";\n")
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/core/equilibria.inc" CONTENT "${equilibrium_inc}" @ONLY)
