# CTest script: data/thermo/derive.py writes, from the unchanged OpenStax
# appendix, exactly the thermo.tsv that is committed; and a source row it
# cannot read stops it with file:line and no table written.
# Arguments: -DPYTHON=... -DDATA=<source>/data/thermo -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${PYTHON}" "${DATA}/derive.py" "${DATA}/source/m68865-index.cnxml" "${WORK}/thermo.tsv"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "derive.py failed on the source: ${err}")
endif()
file(SHA256 "${WORK}/thermo.tsv" derived)
file(SHA256 "${DATA}/thermo.tsv" committed)
if(NOT derived STREQUAL committed)
    message(FATAL_ERROR "data/thermo/thermo.tsv is not what derive.py writes from the source: run it again")
endif()

# Line 536 is methane's row: its ΔfH° made a figure that is no number.
file(READ "${DATA}/source/m68865-index.cnxml" text)
string(REPLACE "<entry align=\"left\">–74.6</entry>" "<entry align=\"left\">–74,6</entry>" broken "${text}")
if(broken STREQUAL text)
    message(FATAL_ERROR "the methane row to break was not found")
endif()
file(WRITE "${WORK}/broken.cnxml" "${broken}")
execute_process(COMMAND "${PYTHON}" "${DATA}/derive.py" "${WORK}/broken.cnxml" "${WORK}/broken.tsv"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "derive.py accepted a figure that is no number")
endif()
if(NOT err MATCHES "broken\\.cnxml:536: ΔfH° '–74,6' is no number")
    message(FATAL_ERROR "derive.py did not name the row: ${err}")
endif()
if(EXISTS "${WORK}/broken.tsv")
    message(FATAL_ERROR "derive.py left a table behind after refusing its source")
endif()
