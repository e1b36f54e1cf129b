# Install layout: the program and its database files together in
# <prefix>/lib/vorelle (the program folder the lookups read), a symlink in
# <prefix>/bin, and the desktop entry, AppStream metadata and icons where the
# desktop looks for them. CPack turns the same layout into a Debian package.

include(GNUInstallDirs)

set(VORELLE_APP_ID "org.vorelle.vorelle")
set(VORELLE_PROGRAM_DIR "lib/vorelle")
set(VORELLE_ICON_SIZES 16 24 32 48 64 128 256)
set(VORELLE_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(VORELLE_DATABASE_FILES Elements.mdb compoundnamedb.mdb compoundsymboldb.mdb)

install(TARGETS vorelle RUNTIME DESTINATION "${VORELLE_PROGRAM_DIR}")
# The print dialog module, opened from the program folder on first use.
install(TARGETS vorelle-print LIBRARY DESTINATION "${VORELLE_PROGRAM_DIR}")
# The drawing module (RDKit), likewise.
install(TARGETS vorelle-draw LIBRARY DESTINATION "${VORELLE_PROGRAM_DIR}")
foreach(file IN LISTS VORELLE_DATABASE_FILES)
    install(FILES "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file}" DESTINATION "${VORELLE_PROGRAM_DIR}")
endforeach()
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${VORELLE_PROGRAM_DIR}/vorelle\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vorelle\" SYMBOLIC)
")

install(FILES "${PROJECT_SOURCE_DIR}/packaging/${VORELLE_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The metadata carry the project's version and release date.
configure_file("${PROJECT_SOURCE_DIR}/packaging/${VORELLE_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${VORELLE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${VORELLE_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/vorelle.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${VORELLE_APP_ID}.svg")
foreach(size IN LISTS VORELLE_ICON_SIZES)
    install(FILES "${VORELLE_ICON_DIR}/${size}x${size}/${VORELLE_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
# The command line's manual page (compressed, as Debian keeps manual pages)
# and its bash completion.
configure_file("${PROJECT_SOURCE_DIR}/packaging/vorelle.1.in" "${CMAKE_BINARY_DIR}/packaging/vorelle.1" @ONLY)
set(VORELLE_MAN_PAGE "${CMAKE_BINARY_DIR}/packaging/vorelle.1.gz")
add_custom_command(OUTPUT "${VORELLE_MAN_PAGE}"
                   COMMAND gzip -9 -n -c "${CMAKE_BINARY_DIR}/packaging/vorelle.1" > "${VORELLE_MAN_PAGE}"
                   DEPENDS "${CMAKE_BINARY_DIR}/packaging/vorelle.1" VERBATIM)
add_custom_target(vorelle-man-page ALL DEPENDS "${VORELLE_MAN_PAGE}")
install(FILES "${VORELLE_MAN_PAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/vorelle.bash-completion"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME vorelle)

# Where the reference data come from and under which licences (Debian's
# copyright file, the data's own notes, the compound tables' MIT licence).
set(VORELLE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/vorelle")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION "${VORELLE_DOC_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/data/README.md" DESTINATION "${VORELLE_DOC_DIR}" RENAME data-sources.md)
# Every element fact Vorelle shows differently from its page design, with its source.
install(FILES "${PROJECT_SOURCE_DIR}/docs/corrections.md" DESTINATION "${VORELLE_DOC_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/data/compounds/source/LICENSE.txt" DESTINATION "${VORELLE_DOC_DIR}"
        RENAME LICENSE.chemicals.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorelle)
set(CPACK_PACKAGE_VENDOR "The Vorelle developers")
set(CPACK_PACKAGE_CONTACT "${VORELLE_CONTACT_MAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "study aid for school chemistry")
set(CPACK_PACKAGE_DESCRIPTION "Vorelle gathers a periodic table with element details (coloured by\nfamily, by a property or by the state at a temperature), a molar mass\ncalculator, compound formula and name searches, an equation balancer\nthat works out amounts and yields, gas law, solution and six\none-formula calculators, practice with printable worksheets, a\ndistance conversion chart, study sheets and tutorials in one window. The vorelle command answers the same questions in a\nterminal: molar masses, balanced equations, compound names and\nformulas, and element details, as text or JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON) # the build keeps its debug information; the package does not
# Plugins, fonts and the InChI library are loaded at run time, so
# dpkg-shlibdeps cannot see them. (It does see the font set-up's call into
# Qt's platform layer, and adds the one Qt version that interface holds for.)
# A font that draws Chinese, for the Simplified Chinese windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libinchi1, fonts-liberation, fonts-cabin, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VORELLE_HOME_PAGE_URL}")
include(CPack)
