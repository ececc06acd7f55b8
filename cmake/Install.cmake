# Install rules and the Debian package.
#
# The program goes to <prefix>/games and its read-only files to <prefix>/share/games/bloodspire,
# as Debian lays out games; the program finds them from its own location, so the installed tree
# can be moved as a whole. Saves never live there: they stay in $XDG_DATA_HOME/bloodspire.

set(BLOODSPIRE_INSTALL_BINDIR "games" CACHE STRING "Where the program is installed, under the prefix")
set(BLOODSPIRE_HOMEPAGE "https://bloodspire.example" CACHE STRING
    "The game's web page, where the software centre's screenshots are published (docs/screenshots/)")
set(BLOODSPIRE_INSTALL_DATADIR "share/games/bloodspire" CACHE STRING
    "Where the content and the generated assets are installed, under the prefix")

# The program looks for its files at this path relative to its own folder.
file(RELATIVE_PATH BS_RELATIVE_SHARE_DIR "/${BLOODSPIRE_INSTALL_BINDIR}"
     "/${BLOODSPIRE_INSTALL_DATADIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/shipped_folders.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS BLOODSPIRE_RELATIVE_SHARE_DIR="${BS_RELATIVE_SHARE_DIR}")

# A build tree runs in place: its program finds the content through this link and the assets
# the generator wrote beside it.
if(NOT EXISTS "${CMAKE_BINARY_DIR}/content")
  file(CREATE_LINK "${BLOODSPIRE_CONTENT_DIR}" "${CMAKE_BINARY_DIR}/content" SYMBOLIC)
endif()

install(TARGETS bloodspire RUNTIME DESTINATION ${BLOODSPIRE_INSTALL_BINDIR})
# The content folder holds the tables, the settings and the privacy policy page
# (content/privacy/index.html), which the settings open from here.
install(DIRECTORY ${BLOODSPIRE_CONTENT_DIR}/ DESTINATION ${BLOODSPIRE_INSTALL_DATADIR}/content
        PATTERN README.md EXCLUDE)
# The music is installed as Ogg Vorbis (oggenc, from vorbis-tools), a tenth of its WAV size; the
# game takes a sound from .ogg where no .wav is. Without oggenc the WAV files are installed.
find_program(BLOODSPIRE_OGGENC oggenc)
if(BLOODSPIRE_OGGENC)
  install(DIRECTORY ${BLOODSPIRE_ASSET_DIR}/ DESTINATION ${BLOODSPIRE_INSTALL_DATADIR}/assets
          PATTERN Icons EXCLUDE PATTERN "AudioClipBgm*.wav" EXCLUDE)
  # Encoded at install time into the build folder and kept there until the WAV changes; a fixed
  # stream serial number makes the same WAV give the same bytes, so packages are reproducible.
  install(CODE "
    set(music_dir \"${CMAKE_BINARY_DIR}/music-ogg\")
    file(MAKE_DIRECTORY \"\${music_dir}\")
    file(GLOB music_wavs \"${BLOODSPIRE_ASSET_DIR}/Sounds/AudioClipBgm*.wav\")
    set(music_oggs)
    foreach(wav IN LISTS music_wavs)
      get_filename_component(name \"\${wav}\" NAME_WE)
      set(ogg \"\${music_dir}/\${name}.ogg\")
      if(NOT EXISTS \"\${ogg}\" OR \"\${wav}\" IS_NEWER_THAN \"\${ogg}\")
        execute_process(COMMAND \"${BLOODSPIRE_OGGENC}\" --quiet --quality 3 --serial 1
                                --output \"\${ogg}.part\" \"\${wav}\"
                        RESULT_VARIABLE encoded)
        if(NOT encoded EQUAL 0)
          file(REMOVE \"\${ogg}.part\")
          message(FATAL_ERROR \"oggenc could not encode \${wav}\")
        endif()
        file(RENAME \"\${ogg}.part\" \"\${ogg}\")
      endif()
      list(APPEND music_oggs \"\${ogg}\")
    endforeach()
    if(NOT music_oggs)
      message(FATAL_ERROR \"no music in ${BLOODSPIRE_ASSET_DIR}/Sounds to install\")
    endif()
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${BLOODSPIRE_INSTALL_DATADIR}/assets/Sounds\"
         TYPE FILE FILES \${music_oggs})
  ")
else()
  message(STATUS "oggenc not found (vorbis-tools): the music is installed as WAV")
  install(DIRECTORY ${BLOODSPIRE_ASSET_DIR}/ DESTINATION ${BLOODSPIRE_INSTALL_DATADIR}/assets
          PATTERN Icons EXCLUDE)
endif()

# Desktop integration: the icon in the hicolor theme, the menu entry, the software centre's
# metadata and the manual page.
foreach(size 48 64 128 256)
  install(FILES ${BLOODSPIRE_ASSET_DIR}/Icons/${size}/bloodspire.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${BLOODSPIRE_ASSET_DIR}/Icons/bloodspire.svg
        DESTINATION share/icons/hicolor/scalable/apps)
configure_file(${CMAKE_SOURCE_DIR}/packaging/bloodspire.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/bloodspire.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/net.bloodspire.game.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/net.bloodspire.game.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/bloodspire.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/net.bloodspire.game.metainfo.xml
        DESTINATION share/metainfo)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/bloodspire.6.gz
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/docs/bloodspire.6 > ${CMAKE_BINARY_DIR}/packaging/bloodspire.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/bloodspire.6
  COMMENT "Compressing the manual page")
add_custom_target(manual_page ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/bloodspire.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/bloodspire.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/bloodspire)

# cpack -G DEB in the release build folder. The shared libraries the program links are found by
# dpkg-shlibdeps; the fonts are opened through fontconfig at run time, which no tool can see, so
# they are named here.
set(CPACK_PACKAGE_NAME bloodspire)
set(CPACK_PACKAGE_VENDOR "Bloodspire developers")
set(CPACK_PACKAGE_CONTACT "Bloodspire developers <bloodspire@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based role-playing game: a knight climbs a 200-floor tower")
set(CPACK_PACKAGE_DESCRIPTION
    "A knight of an order climbs a tower of two hundred floors, one floor at a time: corridors "
    "of random events, rooms behind doors and one-on-one battles paid for with an action-point "
    "gauge. Fallen knights leave their relics to the next; six interface languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-wqy-zenhei, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
