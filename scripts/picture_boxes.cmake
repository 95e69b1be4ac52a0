# Writes the game's table of picture boxes from assets/manifest: each
# picture's path with its cell size and count, so that a widget whose
# picture cannot be loaded still has the box it would have had; and from
# assets/text the words of each picture (or cells of a strip), shown in that
# box in place of the picture.
# Usage: cmake -DMANIFEST=<assets/manifest> -DTEXT=<assets/text> -DOUT=<file.cpp> -P picture_boxes.cmake
# The project's policies: a quoted word is never read as a variable's name.
cmake_policy(VERSION 3.20)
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

# The words: a row "<picture>[:<cell>[-<cell>]] <box> [options] | <words>"
# and the lines "| <words>" that go on with it. The same care: a line of
# words with any character outside letters, digits, spaces and a few signs
# (or with a placeholder the game fills in) is left out.
set(words)
set(open "")
macro(close_row)
  if(open AND NOT "${rowWords}" STREQUAL "")
    list(APPEND words "    {\"${path}\", ${first}, ${last}, \"${rowWords}\"},")
  endif()
  set(open "")
endmacro()
macro(add_words piece)
  if("${piece}" MATCHES "^[A-Za-z0-9 !&'()+,.:?-]*$" AND NOT "${piece}" STREQUAL "")
    if("${rowWords}" STREQUAL "")
      set(rowWords "${piece}")
    else()
      set(rowWords "${rowWords}\\n${piece}")
    endif()
  endif()
endmacro()
if(TEXT)
  file(STRINGS "${TEXT}" textLines)
  foreach(line IN LISTS textLines)
    if(line MATCHES "^([A-Za-z0-9_][A-Za-z0-9_./-]*\\.(png|jpg|jpeg|bmp|tga))(:([0-9]+)(-([0-9]+))?)? +[^|]*\\| *(.*)$")
      close_row()
      set(path "${CMAKE_MATCH_1}")
      set(first 0)
      set(last -1)
      if(NOT "${CMAKE_MATCH_4}" STREQUAL "")
        set(first ${CMAKE_MATCH_4})
        set(last ${CMAKE_MATCH_4})
      endif()
      if(NOT "${CMAKE_MATCH_6}" STREQUAL "")
        set(last ${CMAKE_MATCH_6})
      endif()
      set(piece "${CMAKE_MATCH_7}")
      set(rowWords "")
      set(open 1)
      string(STRIP "${piece}" piece)
      add_words("${piece}")
    elseif(open AND line MATCHES "^\\| *(.*)$")
      set(piece "${CMAKE_MATCH_1}")
      string(STRIP "${piece}" piece)
      add_words("${piece}")
    else()
      close_row()
    endif()
  endforeach()
  close_row()
endif()
list(SORT words)
list(LENGTH words wordCount)
list(JOIN words "\n" wordBody)
if(wordCount EQUAL 0)
  set(wordBody "    {\"\", 0, 0, \"\"},")
endif()

set(text "// Written by scripts/picture_boxes.cmake from assets/manifest and assets/text: do not edit.
#include \"shell/picture_boxes.h\"

const ManifestPicture kManifestPictures[] = {
${body}
};
const int kManifestPictureCount = ${count};

const PictureWords kPictureWords[] = {
${wordBody}
};
const int kPictureWordsCount = ${wordCount};
")
file(WRITE "${OUT}" "${text}")
