# Installation where a Linux desktop looks for an application, and the .deb built from it with CPack.
# The version everywhere is the project's own (project() in the top CMakeLists.txt).
include(GNUInstallDirs)
set(COUNTDOWN_SCREENSHOT_BASE_URL "https://countdown.invalid/docs"
    CACHE STRING "Where the published screenshots of docs/ can be fetched, for the AppStream metadata; set it when publishing")
set(COUNTDOWN_HOMEPAGE_URL "https://countdown.invalid"
    CACHE STRING "The project's home page, for the AppStream metadata; set it when publishing")
configure_file(packaging/${COUNTDOWN_APP_ID}.metainfo.xml
               ${CMAKE_CURRENT_BINARY_DIR}/${COUNTDOWN_APP_ID}.metainfo.xml @ONLY)
install(TARGETS countdown RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${COUNTDOWN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${COUNTDOWN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/${COUNTDOWN_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The licence where Debian looks for it, in Debian's machine-readable form, and the changelog beside
# it, compressed without a name or time stamp so that two builds give the same bytes.
install(FILES packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(packaging/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
execute_process(COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog
                OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
execute_process(COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/countdown.1
                OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/countdown.1.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/countdown.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME countdown)
set(CPACK_PACKAGE_CONTACT "countdown developers <countdown@countdown.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timer that counts down a set time in one large line")
set(CPACK_PACKAGE_DESCRIPTION "A desktop countdown timer for classrooms and events. Type a length in
hours, minutes and seconds, a text to show before the time and one after
it, and a text for the end, then press the button: a second window shows
one large line, rebuilt once a second, that can fill the screen of a
projector. A click on the line picks its font, size, styles and colour.
The interface is in Chinese.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Dependencies come from the binary's own libraries, not from a typed list; the CJK font is what the
# Chinese texts need to render.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk | fonts-wqy-zenhei, fcitx5-frontend-qt6 | ibus, qt6-translations-l10n, qt6-wayland, libxss1")
include(CPack)
