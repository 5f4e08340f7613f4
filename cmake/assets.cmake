# Build-time sounds: the generator program and the target that fills generated/Audio with every
# effect, music track and voice line the game plays (lists and recipes in assets/audio).

get_filename_component(SUSHI_ASSETS_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(SUSHI_ASSETGEN_DIR ${SUSHI_ASSETS_ROOT}/tools/assetgen)
set(SUSHI_AUDIO_LISTS_DIR ${SUSHI_ASSETS_ROOT}/assets/audio)

find_package(Threads REQUIRED)

file(GLOB SUSHI_ASSETGEN_SOURCES CONFIGURE_DEPENDS ${SUSHI_ASSETGEN_DIR}/*.cpp)
list(FILTER SUSHI_ASSETGEN_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(sushi_assetgen_core STATIC ${SUSHI_ASSETGEN_SOURCES})
target_include_directories(sushi_assetgen_core PUBLIC ${SUSHI_ASSETGEN_DIR})
target_compile_features(sushi_assetgen_core PUBLIC cxx_std_20)
target_link_libraries(sushi_assetgen_core PUBLIC Threads::Threads)
# Synthesis is number crunching: optimised even in debug builds, so that making every sound (and
# the tests that render some) stays quick, sanitizers included.
target_compile_options(sushi_assetgen_core PRIVATE -O2)

add_executable(sushi-assetgen ${SUSHI_ASSETGEN_DIR}/main.cpp)
target_link_libraries(sushi-assetgen PRIVATE sushi_assetgen_core)
set_target_properties(sushi-assetgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# The speech programs found now are the ones used, and installing or updating one remakes the
# voice lines: espeak-ng speaks Chinese, festival's text2wave English (without festival
# espeak-ng's English; without espeak-ng, placeholder tones). The English words are the English
# captions of the voice names.
find_program(SUSHI_ESPEAK espeak-ng)
find_program(SUSHI_FESTIVAL text2wave)
set(SUSHI_ENGLISH_LINES ${SUSHI_ASSETS_ROOT}/assets/LanguageLocalization/Subtitle.txt)
set(sushi_speech_args --english ${SUSHI_ENGLISH_LINES})
set(sushi_speech_deps ${SUSHI_ENGLISH_LINES})
if(SUSHI_ESPEAK)
  list(APPEND sushi_speech_args --espeak ${SUSHI_ESPEAK})
  list(APPEND sushi_speech_deps ${SUSHI_ESPEAK})
endif()
if(SUSHI_FESTIVAL)
  list(APPEND sushi_speech_args --festival ${SUSHI_FESTIVAL})
  list(APPEND sushi_speech_deps ${SUSHI_FESTIVAL})
endif()

set(SUSHI_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(sushi_assets_stamp ${SUSHI_GENERATED_DIR}/Audio/.built)
add_custom_command(
  OUTPUT ${sushi_assets_stamp}
  COMMAND $<TARGET_FILE:sushi-assetgen> --lists ${SUSHI_AUDIO_LISTS_DIR} --out ${SUSHI_GENERATED_DIR}
          ${sushi_speech_args}
  COMMAND ${CMAKE_COMMAND} -E touch ${sushi_assets_stamp}
  DEPENDS sushi-assetgen
          ${SUSHI_AUDIO_LISTS_DIR}/effects.txt
          ${SUSHI_AUDIO_LISTS_DIR}/music.txt
          ${SUSHI_AUDIO_LISTS_DIR}/voices.txt
          ${sushi_speech_deps}
  COMMENT "Making sound effects, music and voice lines"
  VERBATIM)
add_custom_target(sushi_assets ALL DEPENDS ${sushi_assets_stamp})

# The generator's tests live in test_tools, which is defined later by tests/; link it there once
# this directory has been read to the end.
function(sushi_assets_wire_tests)
  if(TARGET test_tools)
    target_link_libraries(test_tools PRIVATE sushi_assetgen_core)
  endif()
endfunction()
cmake_language(DEFER CALL sushi_assets_wire_tests)
