# CTest script: data/nuclides/derive.py writes, from the unchanged NUBASE2020
# table, exactly the nuclides.tsv that is committed; and a source row it
# cannot read stops it with file:line and no table written.
# Arguments: -DPYTHON=... -DDATA=<source>/data/nuclides -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${PYTHON}" "${DATA}/derive.py" "${DATA}/source/nubase_4.mas20.txt" "${WORK}/nuclides.tsv"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "derive.py failed on the source: ${err}")
endif()
file(SHA256 "${WORK}/nuclides.tsv" derived)
file(SHA256 "${DATA}/nuclides.tsv" committed)
if(NOT derived STREQUAL committed)
    message(FATAL_ERROR "data/nuclides/nuclides.tsv is not what derive.py writes from the source: run it again")
endif()

# Line 114 is carbon-14's: its half-life unit made one the table does not know.
file(READ "${DATA}/source/nubase_4.mas20.txt" text)
string(REPLACE "5.70  ky" "5.70  qy" broken "${text}")
if(broken STREQUAL text)
    message(FATAL_ERROR "the carbon-14 row to break was not found")
endif()
file(WRITE "${WORK}/broken.txt" "${broken}")
execute_process(COMMAND "${PYTHON}" "${DATA}/derive.py" "${WORK}/broken.txt" "${WORK}/broken.tsv"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "derive.py accepted a half-life unit it does not know")
endif()
if(NOT err MATCHES "broken\\.txt:114: half-life unit 'qy'")
    message(FATAL_ERROR "derive.py did not name the row: ${err}")
endif()
if(EXISTS "${WORK}/broken.tsv")
    message(FATAL_ERROR "derive.py left a table behind after refusing its source")
endif()
