# The Debian package: the program folder under /usr/lib/qingchuang, the command /usr/bin/qingchuang,
# the desktop entry, theme icons and AppStream metadata at their freedesktop places.
set(QC_PROGRAM_FOLDER lib/qingchuang)
set(QC_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

# What the user writes while trying the built folder is not part of the program, nor is the
# Qt Designer collection, a developer tool.
install(DIRECTORY ${DIST_DIR}/ DESTINATION ${QC_PROGRAM_FOLDER} USE_SOURCE_PERMISSIONS
    PATTERN qingchuang.desktop EXCLUDE PATTERN designer EXCLUDE
    PATTERN "*.ini" EXCLUDE PATTERN "*.dat" EXCLUDE PATTERN "*.db*" EXCLUDE PATTERN ".*" EXCLUDE)

# CPack strips only installed targets; the program folder comes in as files.
install(CODE [[
    file(GLOB_RECURSE qc_files LIST_DIRECTORIES false "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/qingchuang/*")
    foreach(f IN LISTS qc_files)
        file(READ "${f}" magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
            execute_process(COMMAND strip --strip-unneeded --remove-section=.comment --remove-section=.note "${f}")
        endif()
    endforeach()
]])

# The program finds its folder through its own resolved path, so a link is enough.
file(MAKE_DIRECTORY ${QC_PACKAGE_DIR})
file(CREATE_LINK ../${QC_PROGRAM_FOLDER}/qingchuang ${QC_PACKAGE_DIR}/qingchuang SYMBOLIC)
install(FILES ${QC_PACKAGE_DIR}/qingchuang DESTINATION bin)

install(FILES ${PROJECT_SOURCE_DIR}/assets/qingchuang.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/cn.qingchuang.QingChuang.metainfo.xml DESTINATION share/metainfo)

add_custom_command(
    OUTPUT ${QC_PACKAGE_DIR}/hicolor/256x256/apps/qingchuang.png
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:assetgen> --theme-icons
            ${QC_PACKAGE_DIR}/hicolor
    DEPENDS assetgen
    VERBATIM)
add_custom_target(theme_icons ALL DEPENDS ${QC_PACKAGE_DIR}/hicolor/256x256/apps/qingchuang.png)
install(DIRECTORY ${QC_PACKAGE_DIR}/hicolor DESTINATION share/icons)

# Debian wants the changelog and the manual page compressed reproducibly.
foreach(doc IN ITEMS changelog:share/doc/qingchuang qingchuang.1:share/man/man1)
    string(REPLACE ":" ";" parts ${doc})
    list(GET parts 0 name)
    list(GET parts 1 dest)
    add_custom_command(
        OUTPUT ${QC_PACKAGE_DIR}/${name}.gz
        COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${name} > ${QC_PACKAGE_DIR}/${name}.gz
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${name})
    list(APPEND QC_PACKAGE_DOCS ${QC_PACKAGE_DIR}/${name}.gz)
    install(FILES ${QC_PACKAGE_DIR}/${name}.gz DESTINATION ${dest})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${QC_PACKAGE_DOCS})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION share/doc/qingchuang)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME qingchuang)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qingchuang)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "晴窗书院 developers <dev@qingchuang.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the codecs Qt's sound and film back end
# plays through, and the Chinese face. Qt Multimedia itself it finds in players.so.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-noto-cjk")
# On a Wayland desktop the windows go through XWayland (see docs/ARCHITECTURE.md).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xwayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "study at home the way one studies at school")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "晴窗书院 keeps a school day at home: lessons and breaks of
chosen lengths, a bell at every lesson start and end, pause, the tray, and
a day that survives a restart. Around it: an exam review plan on a
blackboard calendar, an hourly time announcement, a countdown, a
computer-use counter, reminders and a small music and film player.")
include(CPack)
