# The layers: a library sees its own folder of src/ and those of the libraries it links, nothing
# else, so an include that points up a layer (game/ reaching search/, search/ reaching ui/) fails
# to compile. Each layer's include folder in the build holds one link, to its own source folder.
function(morvane_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
