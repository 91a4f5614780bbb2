# Every preset shares one asset folder, rebuilt whenever a source in art/ changes.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH build_root)
set(KICKVOLT_ASSETS ${build_root}/assets)
set(KICKVOLT_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python that has Pillow and NumPy")

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS art/*.py art/*.txt)
# The team buttons' prices and the places of the figures' heads are read from the game's own tables.
list(APPEND art_sources ${PROJECT_SOURCE_DIR}/Classes/foundation/tables/Teams.cpp
                        ${PROJECT_SOURCE_DIR}/Classes/widgets/HairPoints.h)
add_custom_command(
  OUTPUT ${build_root}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KICKVOLT_ASSETS}
  COMMAND ${KICKVOLT_PYTHON} -B -m art build ${KICKVOLT_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E touch ${build_root}/assets.stamp
  DEPENDS ${art_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building pictures, fonts and sounds")
add_custom_target(assets ALL DEPENDS ${build_root}/assets.stamp)
