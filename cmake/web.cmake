# The web build: the game compiled to WebAssembly by Debian's emscripten (preset "web").
# scripts/web-build builds the libraries from Debian's source packages and passes their install
# folders in SUSHI_WEB_DEPS; here they get the target names the desktop's packages give, so the
# rest of the build is the same. The page itself is laid out in build/web/site (see
# docs/web-build.md).

set(SUSHI_WEB_DEPS "" CACHE STRING "Install folders of the web build's libraries (;-separated)")
set(SUSHI_GENERATED_FROM "" CACHE PATH "The page's generated folder (scripts/web-assets: build/web-assets/generated)")
set(SUSHI_WEB_SOUNDS "" CACHE FILEPATH "The page's sounds, fetched after the first frame (build/web-assets/sounds.pack)")
set(SUSHI_ASSETGEN "" CACHE FILEPATH "The desktop build's asset generator, which draws the home-screen icons")
if(NOT SUSHI_WEB_DEPS OR NOT SUSHI_GENERATED_FROM OR NOT SUSHI_WEB_SOUNDS OR NOT SUSHI_ASSETGEN)
  message(FATAL_ERROR "The web build is made by scripts/web-build, which builds its libraries first")
endif()

# The page's virtual file system: the assets and sounds live here (preloaded with the page).
set(SUSHI_SOURCE_ASSETS_DIR /game/assets)
set(SUSHI_GENERATED_ASSETS_DIR /game/generated)

# Debian's emscripten finds its JavaScript parser (node-acorn) among Debian's node modules when
# it links.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Exceptions are part of the game's error handling (the save code throws).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(sushi_web_includes)
foreach(prefix IN LISTS SUSHI_WEB_DEPS)
  list(APPEND sushi_web_includes ${prefix}/include)
  if(EXISTS ${prefix}/include/SDL2)
    list(APPEND sushi_web_includes ${prefix}/include/SDL2)
  endif()
endforeach()

# One static library from the install folders, by file name.
function(sushi_web_library var name)
  find_library(${var} NAMES ${name} PATHS ${SUSHI_WEB_DEPS} PATH_SUFFIXES lib NO_DEFAULT_PATH
               NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endfunction()
sushi_web_library(SUSHI_WEB_SDL2 libSDL2.a)
sushi_web_library(SUSHI_WEB_SDL2_TTF libSDL2_ttf.a)
sushi_web_library(SUSHI_WEB_SDL2_IMAGE libSDL2_image.a)
sushi_web_library(SUSHI_WEB_SDL2_MIXER libSDL2_mixer.a)
sushi_web_library(SUSHI_WEB_FREETYPE libfreetype.a)
sushi_web_library(SUSHI_WEB_BOX2D libbox2d.a)
sushi_web_library(SUSHI_WEB_NETTLE libnettle.a)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${sushi_web_includes}"
  INTERFACE_LINK_LIBRARIES "${SUSHI_WEB_SDL2_MIXER};${SUSHI_WEB_SDL2_IMAGE};${SUSHI_WEB_SDL2_TTF};${SUSHI_WEB_FREETYPE};${SUSHI_WEB_SDL2}")
add_library(box2d::box2d INTERFACE IMPORTED)
set_target_properties(box2d::box2d PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${sushi_web_includes}" INTERFACE_LINK_LIBRARIES "${SUSHI_WEB_BOX2D}")
add_library(sushi_web_nettle INTERFACE IMPORTED)
set_target_properties(sushi_web_nettle PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${sushi_web_includes}" INTERFACE_LINK_LIBRARIES "${SUSHI_WEB_NETTLE}")
set(SUSHI_CIPHER_LIBRARY sushi_web_nettle)

# nlohmann-json is headers only: Debian's own, seen through a folder that holds nothing else
# (the machine's /usr/include must stay out of a WebAssembly build).
find_path(SUSHI_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(sushi_json_view ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${sushi_json_view})
file(CREATE_LINK ${SUSHI_NLOHMANN_DIR}/nlohmann ${sushi_json_view}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${sushi_json_view})

# What the page preloads into its file system, as "from@to" entries: the assets, and the
# generated folder made for the page (scripts/web-assets: the sounds, the text font and the emoji
# pictures the text cache finds under the asset roots).
set(SUSHI_WEB_PRELOAD
  "${CMAKE_SOURCE_DIR}/assets@${SUSHI_SOURCE_ASSETS_DIR}"
  "${SUSHI_GENERATED_FROM}@${SUSHI_GENERATED_ASSETS_DIR}")

# The page: the game as sushi.js + sushi.wasm + sushi.data, beside the files of packaging/web.
function(sushi_web_page target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(preload)
  foreach(entry IN LISTS SUSHI_WEB_PRELOAD)
    list(APPEND preload "SHELL:--preload-file ${entry}")
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sMAX_WEBGL_VERSION=2
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','callMain']"
    # What SDL's audio calls from JavaScript (emscripten's own SDL port asks for the same); in a
    # file, since the names start with '$'.
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json"
    "SHELL:--exclude-file *.built" "SHELL:--exclude-file *.assetgen-stamps"
    "SHELL:--exclude-file *.text-stamp"
    ${preload})
  # The page files (index.html and whatever else packaging/web holds) and the sounds beside the
  # game.
  add_custom_target(sushi_web_files ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/packaging/web ${site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SUSHI_WEB_SOUNDS} ${site}/sounds.pack
    COMMENT "Copying the page files")
  add_dependencies(${target} sushi_web_files)
  # Then, after every build, the home-screen icons and the offline copy's list of every file
  # with its version (the page files above bring an unwritten sw.js each time).
  add_custom_target(sushi_web_offline ALL
    COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/finish-site.js ${site} ${SUSHI_ASSETGEN}
    COMMENT "Icons and the offline copy's list")
  add_dependencies(sushi_web_offline ${target} sushi_web_files)
endfunction()

# A bare SDL2 page built the same way (one clear and present a frame), the yardstick of the
# web bench (scripts/web --bench): what a page of this SDL2 costs before the game adds its own.
function(sushi_web_bare_page)
  set(site ${CMAKE_BINARY_DIR}/site-bare)
  add_executable(sushi-bare ${CMAKE_SOURCE_DIR}/tools/web/bare/Bare.cpp)
  target_link_libraries(sushi-bare PRIVATE PkgConfig::SDL2)
  set_target_properties(sushi-bare PROPERTIES SUFFIX ".js" OUTPUT_NAME sushi RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(sushi-bare PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sMAX_WEBGL_VERSION=2)
  add_custom_command(TARGET sushi-bare POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/web/bare/index.html ${site}/index.html)
endfunction()

# The save bytes of this build held to the desktop's (run under node by scripts/web-build).
function(sushi_web_save_check)
  add_executable(save-bytes-check ${CMAKE_SOURCE_DIR}/tests/web/SaveBytesCheck.cpp)
  target_include_directories(save-bytes-check PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(save-bytes-check PRIVATE sushi_save)
  set_target_properties(save-bytes-check PROPERTIES SUFFIX ".js")
  # One file: this emscripten would fetch a separate .wasm with node's fetch, which takes no path.
  target_link_options(save-bytes-check PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
endfunction()
