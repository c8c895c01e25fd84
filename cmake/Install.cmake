# What "cmake --install" puts on a Linux desktop: the program, its desktop entry, its icon in the
# hicolor theme and its AppStream metainfo, all named by one reverse-DNS id. The id is also the
# program's desktop file name (src/main.cpp) and the desktop tests read it from ZUMPEL_APP_ID.

include(GNUInstallDirs)

set(ZUMPEL_APP_ID io.github.zumpel.Zumpel)
set(zumpel_resources ${CMAKE_CURRENT_LIST_DIR}/../resources)

install(TARGETS zumpel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${zumpel_resources}/zumpel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    RENAME ${ZUMPEL_APP_ID}.desktop)
install(FILES ${zumpel_resources}/zumpel.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
    RENAME ${ZUMPEL_APP_ID}.png)
install(FILES ${zumpel_resources}/${ZUMPEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
