# Lays out <build>/assets, where the programs look for their files.
set(assets_source ${PROJECT_SOURCE_DIR}/assets)
set(assets_output ${PROJECT_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${assets_output})
foreach(folder audio content shaders skeletons)
  file(CREATE_LINK ${assets_source}/${folder} ${assets_output}/${folder} SYMBOLIC)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(MAKE_DIRECTORY ${assets_output}/atlases)

# Renders each SVG below root/folder to art/folder/..., and packs them into atlases/folder*.
# Appends the atlas's index file to `atlases`.
function(morvaine_atlas root folder)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.svg)
  list(TRANSFORM names REPLACE "\\.svg$" "")
  set(pictures)
  foreach(name ${names})
    set(picture ${assets_output}/art/${name}.png)
    add_custom_command(OUTPUT ${picture}
      COMMAND ${RSVG_CONVERT} --output ${picture} ${root}/${name}.svg
      DEPENDS ${root}/${name}.svg
      COMMENT "Rendering ${name}.svg" VERBATIM)
    list(APPEND pictures ${picture})
  endforeach()

  set(index ${assets_output}/atlases/${folder}.txt)
  add_custom_command(OUTPUT ${index}
    COMMAND atlas_packer ${root} ${assets_output}/art ${index} ${names}
    DEPENDS atlas_packer ${pictures}
    COMMENT "Packing the atlas ${folder}" VERBATIM)
  set(atlases ${atlases} ${index} PARENT_SCOPE)
endfunction()

set(atlases)
morvaine_atlas(${assets_source} icons)
file(GLOB art_folders CONFIGURE_DEPENDS RELATIVE ${assets_source}/art ${assets_source}/art/*)
foreach(folder ${art_folders})
  if(IS_DIRECTORY ${assets_source}/art/${folder})
    morvaine_atlas(${assets_source}/art ${folder})
  endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${atlases})
