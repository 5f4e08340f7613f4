# What `cmake --install` lays out and what the Debian package holds: the game and the save tool,
# the assets and the generated sounds under share/sushi-shop (found relative to the binary, so an
# installed copy runs from anywhere), the desktop entry, the icon drawn by the asset generator,
# the AppStream metadata and the licence texts of the fonts and libraries the game uses.
set(CMAKE_INSTALL_DOCDIR share/doc/sushi-shop)
include(GNUInstallDirs)

set(SUSHI_ICON ${CMAKE_BINARY_DIR}/generated-icon/sushi-shop.png)
add_custom_command(
  OUTPUT ${SUSHI_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated-icon
  COMMAND $<TARGET_FILE:sushi-assetgen> --icon ${SUSHI_ICON} --size 256
  DEPENDS sushi-assetgen
  COMMENT "Drawing the application icon")
add_custom_target(sushi_icon ALL DEPENDS ${SUSHI_ICON})

set(SUSHI_SHARE ${CMAKE_INSTALL_DATADIR}/sushi-shop)
install(TARGETS sushi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET sushi-save)
  install(TARGETS sushi-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${SUSHI_SHARE}/assets)
install(DIRECTORY ${CMAKE_BINARY_DIR}/generated/ DESTINATION ${SUSHI_SHARE}/generated
        PATTERN ".built" EXCLUDE PATTERN ".assetgen-stamps" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/sushi-shop.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SUSHI_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.SushiShop.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(pkg libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libbox2d2
            libssl3 nlohmann-json3-dev fonts-wqy-microhei fonts-noto-color-emoji)
  if(EXISTS /usr/share/doc/${pkg}/copyright)
    install(FILES /usr/share/doc/${pkg}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/licenses
            RENAME ${pkg}.copyright)
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sushi-shop)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Sushi Shop developers <developers@sushi-shop.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cook sushi for little animal customers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are read from Debian's font folders at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-noto-color-emoji")
include(CPack)
