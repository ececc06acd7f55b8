# The browser build (emscripten; scripts/web.sh configures it). Included by Sources.cmake in
# place of the desktop's pkg-config look-up: the SDL2 backend links the static libraries that
# scripts/web-libs.sh built from Debian's sources, and the program becomes a page.

set(BLOODSPIRE_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs.sh installed SDL2 and friends")
set(BLOODSPIRE_WEB_ASSETS "" CACHE PATH "The generated pictures and sounds (a desktop build's assets)")
set(BLOODSPIRE_WEB_FONTS "" CACHE PATH "The fonts the page bundles (scripts/web.sh makes them)")
foreach(dir BLOODSPIRE_WEB_PREFIX BLOODSPIRE_WEB_ASSETS BLOODSPIRE_WEB_FONTS)
  if(NOT IS_DIRECTORY "${${dir}}")
    message(FATAL_ERROR "${dir} is not a folder ('${${dir}}'); build the page with scripts/web.sh")
  endif()
endforeach()

add_library(bs_web_libs INTERFACE)
target_include_directories(bs_web_libs INTERFACE
  ${BLOODSPIRE_WEB_PREFIX}/include/SDL2 ${BLOODSPIRE_WEB_PREFIX}/include/freetype2)
# Order matters for static libraries: each before what it uses.
# (Named by path: emscripten's toolchain confines find_library to its own sysroot.)
foreach(lib SDL2_ttf SDL2_image SDL2_mixer freetype SDL2)
  set(file ${BLOODSPIRE_WEB_PREFIX}/lib/lib${lib}.a)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing; scripts/web-libs.sh builds it")
  endif()
  target_link_libraries(bs_web_libs INTERFACE ${file})
endforeach()

# The SDL2 backend as on the desktop, but with the bundled fonts instead of fontconfig.
file(GLOB_RECURSE BS_SDL_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
list(FILTER BS_SDL_SOURCES EXCLUDE REGEX "/src/platform/sdl/font_finder\\.cpp$")
add_library(bs_sdl STATIC ${BS_SDL_SOURCES})
target_link_libraries(bs_sdl PUBLIC bs_platform bs_web_libs)
target_compile_definitions(bs_sdl PUBLIC BLOODSPIRE_HAVE_SDL=1)
set(BS_HAVE_SDL ON)

# Turns the program into the page: index.html, its script, the .wasm and the data package
# (content, generated assets, fonts) that the browser fetches with it.
function(bs_web_page target)
  set(web ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=['_main','_free','_bs_web_state','_bs_web_locate']
    -sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','ccall']
    # SDL2_mixer's audio needs these two script functions; read from a file because a '$' does
    # not pass through make and the shell unharmed.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json
    -lidbfs.js
    "SHELL:--shell-file ${web}/shell.html"
    "SHELL:--pre-js ${web}/storage.js"
    "SHELL:--pre-js ${web}/audio_unlock.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${BLOODSPIRE_WEB_ASSETS}@/assets"
    "SHELL:--preload-file ${BLOODSPIRE_WEB_FONTS}@/fonts")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${web}/shell.html ${web}/storage.js ${web}/audio_unlock.js ${web}/library_funcs.json)
endfunction()
