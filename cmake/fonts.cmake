# Links the typefaces of the system's font packages into <build>/assets/fonts.
set(fonts_output ${PROJECT_BINARY_DIR}/assets/fonts)
file(MAKE_DIRECTORY ${fonts_output})
foreach(font Quicksand-Medium Quicksand-Bold DejaVuSans DejaVuSans-Bold)
  find_file(FONT_${font} ${font}.ttf REQUIRED
            PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand dejavu)
  file(CREATE_LINK ${FONT_${font}} ${fonts_output}/${font}.ttf SYMBOLIC)
endforeach()
