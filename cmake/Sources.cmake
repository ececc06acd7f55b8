# Targets of the program. Sources are globbed per folder so that a new file needs no edit here.

if(NOT EMSCRIPTEN)
  find_package(PkgConfig REQUIRED)
endif()

# The engine layer: everything the game talks to, plus the headless backend.
file(GLOB_RECURSE BS_PLATFORM_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
list(FILTER BS_PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/(sdl|web)/")
add_library(bs_platform STATIC ${BS_PLATFORM_SOURCES})
target_include_directories(bs_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
# The script driver's expect patterns (matched with a bound on the work).
if(EMSCRIPTEN)
  target_link_libraries(bs_platform PUBLIC bs_web_pcre2)  # cmake/WebFlags.cmake
else()
  pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
  target_link_libraries(bs_platform PUBLIC PkgConfig::PCRE2)
endif()
target_compile_definitions(bs_platform PUBLIC
  BLOODSPIRE_VERSION="${PROJECT_VERSION}"
  BLOODSPIRE_CONTENT_DIR="${BLOODSPIRE_CONTENT_DIR}"
  BLOODSPIRE_ASSET_DIR="${BLOODSPIRE_ASSET_DIR}")

# The game's own code: rules, places, battle, shell. Never includes SDL.
file(GLOB_RECURSE BS_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/data/*.cpp
  ${CMAKE_SOURCE_DIR}/src/run/*.cpp
  ${CMAKE_SOURCE_DIR}/src/tower/*.cpp
  ${CMAKE_SOURCE_DIR}/src/character/*.cpp
  ${CMAKE_SOURCE_DIR}/src/battle/*.cpp
  ${CMAKE_SOURCE_DIR}/src/shell/*.cpp
  ${CMAKE_SOURCE_DIR}/src/store/*.cpp
  ${CMAKE_SOURCE_DIR}/src/collection/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
list(FILTER BS_GAME_SOURCES EXCLUDE REGEX "/src/app/main\\.cpp$")
add_library(bs_game STATIC ${BS_GAME_SOURCES})
target_link_libraries(bs_game PUBLIC bs_platform)

# The SDL2 window backend.
set(BS_HAVE_SDL OFF)
if(EMSCRIPTEN)
  include(cmake/Web.cmake)
elseif(BLOODSPIRE_SDL)
  pkg_check_modules(SDL2 IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer fontconfig)
  file(GLOB_RECURSE BS_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sdl/*.cpp)
  if(SDL2_FOUND AND BS_SDL_SOURCES)
    add_library(bs_sdl STATIC ${BS_SDL_SOURCES})
    target_link_libraries(bs_sdl PUBLIC bs_platform PkgConfig::SDL2)
    target_compile_definitions(bs_sdl PUBLIC BLOODSPIRE_HAVE_SDL=1)
    # Xlib tells whether a window manager runs (fullscreen without one is done by hand).
    pkg_check_modules(X11 IMPORTED_TARGET x11)
    if(X11_FOUND)
      target_link_libraries(bs_sdl PRIVATE PkgConfig::X11)
      target_compile_definitions(bs_sdl PRIVATE BLOODSPIRE_HAVE_X11=1)
    endif()
    set(BS_HAVE_SDL ON)
  endif()
endif()

add_executable(bloodspire ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(bloodspire PRIVATE bs_game)
if(BS_HAVE_SDL)
  target_link_libraries(bloodspire PRIVATE bs_sdl)
endif()
if(EMSCRIPTEN)
  bs_web_page(bloodspire)
  # The page checks its content as the program does; the other tools run on the building machine.
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/content_check)
  return()
endif()

# Tools: every tools/<name>/ with a CMakeLists.txt of its own.
file(GLOB BS_TOOL_LISTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/CMakeLists.txt)
foreach(list_file ${BS_TOOL_LISTS})
  get_filename_component(tool_dir ${list_file} DIRECTORY)
  add_subdirectory(${tool_dir})
endforeach()
