# Lays out <build>/assets, where the programs look for their files.
set(assets_source ${PROJECT_SOURCE_DIR}/assets)
set(assets_output ${PROJECT_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${assets_output})
foreach(folder audio content shaders skeletons)
  file(CREATE_LINK ${assets_source}/${folder} ${assets_output}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
