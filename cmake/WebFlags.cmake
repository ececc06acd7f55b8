# Compiler flags of the browser build, set before any target (CMakeLists.txt includes this when
# emscripten configures the build; cmake/Web.cmake adds the page itself).

# emscripten leaves exceptions off by default; the game catches at its edges (a bad file, a
# parse) and must keep doing so in the browser. Both compiling and linking need the flag.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 has the coroutine names only in std::experimental, where clang 14 finds them with a
# warning at every coroutine (src/platform/routine_coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The compile-time checks of the long key tables (string_key.cpp) take more steps than clang
# allows by default; g++ allows them.
add_compile_options(-fconstexpr-steps=100000000)

# Header-only libraries come from the Debian packages the desktop build uses; emscripten's
# sysroot hides /usr/include, so each is reached through a link of its own (never the whole of
# /usr/include, whose C headers are the host's).
set(BS_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${BS_WEB_HEADERS})
foreach(header_dir nlohmann)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing (scripts/deps.sh installs it)")
  endif()
  file(CREATE_LINK /usr/include/${header_dir} ${BS_WEB_HEADERS}/${header_dir} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${BS_WEB_HEADERS})

# PCRE2 as scripts/web-libs.sh built it (the script driver's patterns; bs_platform links it).
set(BLOODSPIRE_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs.sh installed SDL2 and friends")
if(NOT EXISTS ${BLOODSPIRE_WEB_PREFIX}/lib/libpcre2-8.a)
  message(FATAL_ERROR "no PCRE2 in '${BLOODSPIRE_WEB_PREFIX}'; build the page with scripts/web.sh")
endif()
add_library(bs_web_pcre2 INTERFACE)
target_include_directories(bs_web_pcre2 INTERFACE ${BLOODSPIRE_WEB_PREFIX}/include)
target_compile_definitions(bs_web_pcre2 INTERFACE PCRE2_STATIC)
target_link_libraries(bs_web_pcre2 INTERFACE ${BLOODSPIRE_WEB_PREFIX}/lib/libpcre2-8.a)
