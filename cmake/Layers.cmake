# kickvolt_layer(<name> <folder> [USES <layer>...] [WITHOUT <regex>])
#
# Builds the sources below <folder> as the library <name>, whose headers are included as "<name>/...".
# Each layer has an include root of its own that holds nothing but a link to its folder, so an include
# against the direction of USES does not compile. WITHOUT leaves out the files or subfolders that it matches.
function(kickvolt_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "WITHOUT" "USES")
  cmake_path(ABSOLUTE_PATH folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(layer_WITHOUT)
    list(FILTER sources EXCLUDE REGEX "/(${layer_WITHOUT})(/[^/]*)?$")
  endif()

  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
