# Writes the game's table of picture boxes from assets/manifest: each
# picture's path with its cell size and count, so that a widget whose
# picture cannot be loaded still has the box it would have had.
# Usage: cmake -DMANIFEST=<assets/manifest> -DOUT=<file.cpp> -P picture_boxes.cmake
file(STRINGS "${MANIFEST}" lines)
set(rows)
# A path goes into the table as a C++ string: only the characters a game
# path is made of are taken (a quote or a backslash could end the string
# early and write code), so any other line is left out.
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_][A-Za-z0-9_./-]*\\.(png|jpg|jpeg|bmp|tga)) +([0-9]+)x([0-9]+)( +([0-9]+))? *$")
    set(cells 1)
    if(CMAKE_MATCH_6)
      set(cells ${CMAKE_MATCH_6})
    endif()
    list(APPEND rows "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${cells}},")
  endif()
endforeach()
list(REMOVE_DUPLICATES rows)
list(SORT rows)
list(LENGTH rows count)
list(JOIN rows "\n" body)
set(text "// Written by scripts/picture_boxes.cmake from assets/manifest: do not edit.
#include \"shell/picture_boxes.h\"

const ManifestPicture kManifestPictures[] = {
${body}
};
const int kManifestPictureCount = ${count};
")
file(WRITE "${OUT}" "${text}")
