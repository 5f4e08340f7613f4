# One static library per source area (src/<area>/**/*.cpp), linking the areas it may use.
# Sources in a folder named web/ are only in the web build, those in desktop/ only in the others:
# the two builds differ by such files, never by conditions inside shared code.

function(sushi_area name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/src/app/main\\.cpp$")
  set(other_build desktop)
  if(NOT EMSCRIPTEN)
    set(other_build web)
  endif()
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${src})
    if(rel MATCHES "/${other_build}/")
      list(REMOVE_ITEM srcs ${src})
    endif()
  endforeach()
  set(deps)
  foreach(dep IN LISTS ARGN)
    list(APPEND deps sushi_${dep})
  endforeach()
  if(NOT srcs)
    # An area with no sources yet still links, so its layering stays declared.
    set(stub ${CMAKE_BINARY_DIR}/area_stub_${name}.cpp)
    file(WRITE ${stub} "// empty area\n")
    set(srcs ${stub})
  endif()
  add_library(sushi_${name} STATIC ${srcs})
  target_include_directories(sushi_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(sushi_${name} PUBLIC ${deps})
  target_compile_definitions(sushi_${name} PUBLIC
    SUSHI_SOURCE_ASSETS="${SUSHI_SOURCE_ASSETS_DIR}"
    SUSHI_GENERATED_ASSETS="${SUSHI_GENERATED_ASSETS_DIR}")
endfunction()
