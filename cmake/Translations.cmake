# The program's translations: translations/vorelle_<code>.ts, written by
# translators in Qt Linguist, compiled by lrelease into .qm files that are
# built into the program as resources (":/i18n/vorelle_<code>.qm"); the
# command line and the windows load them through core/text/language.
# `cmake --build <build> --target update_translations` runs lupdate over every
# source of the program and brings the .ts files up to date (dropping texts
# the code no longer has, so none stays obsolete).
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

# VORELLE_LANGUAGES: cmake/Languages.cmake, from translations/languages.tsv.
set(VORELLE_TS_FILES)
foreach(code IN LISTS VORELLE_LANGUAGES)
    list(APPEND VORELLE_TS_FILES "${PROJECT_SOURCE_DIR}/translations/vorelle_${code}.ts")
endforeach()

# Every source a user-visible text can come from: the core, the windows and
# the command line.
file(GLOB_RECURSE VORELLE_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")

# Compiled into the windows' library, which the program and the window tests
# link, so a test can switch languages as the program does.
qt_add_translations(vorelle-ui
    TS_FILES ${VORELLE_TS_FILES}
    SOURCES ${VORELLE_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/src"
    QM_FILES_OUTPUT_VARIABLE VORELLE_QM_FILES
    LUPDATE_OPTIONS -no-obsolete -locations none
    LRELEASE_OPTIONS -silent)
# Stored uncompressed: QTranslator then reads the catalogue where it lies in
# the program, where a compressed one is first unpacked into a copy, which
# cost a German start 2.0 M instructions (2.7 %) for every text, used or not.
# The price is about 0.3 MiB more program on disk, paged in only as texts are
# looked up.
qt_add_resources(vorelle-ui vorelle-ui_translations
    PREFIX /i18n
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${VORELLE_QM_FILES}
    OPTIONS --no-compress
    OUTPUT_TARGETS translation_resource_targets)

# The pseudo-language, for the tests only (neither built into the program nor
# installed): every text of the catalogues marked, accented and 40 % longer,
# written by translations/pseudo.py from a catalogue's source texts and
# compiled by lrelease into ${VORELLE_PSEUDO_QM}. A window test loads it to
# find texts that miss the translator and controls too small for a longer
# language.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    set(VORELLE_PSEUDO_TS "${CMAKE_BINARY_DIR}/translations/vorelle_pseudo.ts")
    set(VORELLE_PSEUDO_QM "${CMAKE_BINARY_DIR}/translations/vorelle_pseudo.qm")
    list(GET VORELLE_TS_FILES 0 pseudo_template)
    add_custom_command(OUTPUT "${VORELLE_PSEUDO_QM}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/translations"
        COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/translations/pseudo.py" "${pseudo_template}" "${VORELLE_PSEUDO_TS}"
        COMMAND Qt6::lrelease -silent "${VORELLE_PSEUDO_TS}" -qm "${VORELLE_PSEUDO_QM}"
        DEPENDS "${PROJECT_SOURCE_DIR}/translations/pseudo.py" "${pseudo_template}"
        COMMENT "Writing the pseudo-language for the tests"
        VERBATIM)
    add_custom_target(pseudo_translation DEPENDS "${VORELLE_PSEUDO_QM}")
endif()
