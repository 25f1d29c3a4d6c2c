# Lays out <build>/assets, where the programs look for their files.
set(assets_source ${PROJECT_SOURCE_DIR}/assets)
set(assets_output ${PROJECT_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${assets_output})
foreach(folder audio content shaders skeletons "Mesh Profiles")
  file(CREATE_LINK ${assets_source}/${folder} ${assets_output}/${folder} SYMBOLIC)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(MAKE_DIRECTORY ${assets_output}/atlases)

# Renders each SVG below the given folders of root to art/FOLDER/..., and packs them into atlases/atlas*.
# Appends the atlas's index file to `atlases`.
function(morvaine_atlas atlas root)
  list(TRANSFORM ARGN REPLACE ".+" "${root}/\\0/*.svg" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${root} ${patterns})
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

  set(index ${assets_output}/atlases/${atlas}.txt)
  add_custom_command(OUTPUT ${index}
    COMMAND atlas_packer ${root} ${assets_output}/art ${index} ${names}
    DEPENDS atlas_packer ${pictures}
    COMMENT "Packing the atlas ${atlas}" VERBATIM)
  set(atlases ${atlases} ${index} PARENT_SCOPE)
endfunction()

set(atlases)
morvaine_atlas(icons ${assets_source} icons)

# A card mixes these small pictures, so in one atlas they draw together.
set(widget_folders ui inline stat_icons module_textures module_icons)
morvaine_atlas(widgets ${assets_source}/art ${widget_folders})
file(GLOB art_folders CONFIGURE_DEPENDS RELATIVE ${assets_source}/art ${assets_source}/art/*)
list(REMOVE_ITEM art_folders ${widget_folders})
foreach(folder ${art_folders})
  if(IS_DIRECTORY ${assets_source}/art/${folder})
    morvaine_atlas(${folder} ${assets_source}/art ${folder})
  endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${atlases})
