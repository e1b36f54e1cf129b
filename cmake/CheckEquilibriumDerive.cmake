# CTest script: data/equilibria/derive.py writes, from the unchanged OpenStax
# appendices, exactly the tables that are committed; and a source row it
# cannot read stops it with file:line and no table written.
# Arguments: -DPYTHON=... -DDATA=<source>/data/equilibria -DWORK=<scratch folder>
set(tables acids.tsv bases.tsv solubility.tsv potentials.tsv)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/out" "${WORK}/broken" "${WORK}/broken-out")
execute_process(COMMAND "${PYTHON}" "${DATA}/derive.py" "${DATA}/source" "${WORK}/out"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "derive.py failed on the source: ${err}")
endif()
foreach(table IN LISTS tables)
    file(SHA256 "${WORK}/out/${table}" derived)
    file(SHA256 "${DATA}/${table}" committed)
    if(NOT derived STREQUAL committed)
        message(FATAL_ERROR "data/equilibria/${table} is not what derive.py writes from the source: run it again")
    endif()
endforeach()

# Line 30 is ethanoic (acetic) acid's row: its Ka made one that is no number.
file(COPY "${DATA}/source/" DESTINATION "${WORK}/broken")
file(READ "${DATA}/source/m68866.cnxml" text)
string(REPLACE "align=\"left\">1.8 <m:math>" "align=\"left\">1.8x <m:math>" broken "${text}")
if(broken STREQUAL text)
    message(FATAL_ERROR "the ethanoic acid row to break was not found")
endif()
file(WRITE "${WORK}/broken/m68866.cnxml" "${broken}")
execute_process(COMMAND "${PYTHON}" "${DATA}/derive.py" "${WORK}/broken" "${WORK}/broken-out"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "derive.py accepted a Ka that is no number")
endif()
if(NOT err MATCHES "m68866\\.cnxml:30: figure '1\\.8x")
    message(FATAL_ERROR "derive.py did not name the row: ${err}")
endif()
foreach(table IN LISTS tables)
    if(EXISTS "${WORK}/broken-out/${table}")
        message(FATAL_ERROR "derive.py left ${table} behind after refusing its source")
    endif()
endforeach()
