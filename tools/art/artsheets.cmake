# Builds the sprite sheets listed in art/<family>/sheets.txt into "Resource Files/Textures".
# A sheets.txt line:  <svg below the family folder> <path below Textures, .dds> <cols> <rows> <cellW> <cellH>
# Other lines starting with # (among them the "#state <name> <first> <last>" notes) are comments here.
# An svg that is not in the family folder is made by the family's generators: every
# art/<family>/*.cpp is a program called with the folder it writes its svg files into.
# Each sheet: rsvg-convert renders cols*cellW x rows*cellH pixels, pngtodds makes the DXT5 file.
# The rendered PNGs stay in <build>/art-png for a look with any image viewer.

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: run scripts/setup.sh (Debian package librsvg2-bin)")
endif()

add_executable(pngtodds ${CMAKE_CURRENT_LIST_DIR}/pngtodds.cpp)
target_include_directories(pngtodds PRIVATE /usr/include/stb)
target_link_libraries(pngtodds PRIVATE tamsel_dds m)

set(ART_SRC ${CMAKE_SOURCE_DIR}/art)
set(ART_GEN ${CMAKE_BINARY_DIR}/art-gen)
set(ART_PNG ${CMAKE_BINARY_DIR}/art-png)
# New families, sheet lists and svg files change which commands exist: configure again then.
file(GLOB ART_SHEET_LISTS CONFIGURE_DEPENDS ${ART_SRC}/*/sheets.txt)
file(GLOB ART_SVG_FILES CONFIGURE_DEPENDS ${ART_SRC}/*/*.svg)

set(ART_OUTPUTS "")

function(tamsel_art_family sheet_list)
  get_filename_component(family_dir ${sheet_list} DIRECTORY)
  get_filename_component(family ${family_dir} NAME)
  set(rel "art/${family}/sheets.txt")
  file(GLOB generator_sources CONFIGURE_DEPENDS ${family_dir}/*.cpp)
  file(GLOB family_headers CONFIGURE_DEPENDS ${family_dir}/*.h)
  file(STRINGS ${sheet_list} lines)
  # An edited list changes the build's commands: configure again then.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sheet_list})

  set(generated_svgs "")
  set(outputs "")
  set(seen_outputs "")
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 6)
      message(WARNING "${rel} line ${line_number}: expected <svg> <output.dds> <cols> <rows> <cellW> <cellH>, found ${count} fields; sheet skipped")
      continue()
    endif()
    list(GET fields 0 svg)
    list(GET fields 1 out)
    list(GET fields 2 cols)
    list(GET fields 3 rows)
    list(GET fields 4 cell_w)
    list(GET fields 5 cell_h)
    set(bad "")
    foreach(number ${cols} ${rows} ${cell_w} ${cell_h})
      if(NOT number MATCHES "^[1-9][0-9]*$")
        set(bad "the grid and cell size must be whole numbers of at least 1 (\"${number}\")")
      endif()
    endforeach()
    if(NOT svg MATCHES "^[A-Za-z0-9_./-]+\\.svg$" OR svg MATCHES "\\.\\.")
      set(bad "the svg name \"${svg}\" must be a plain relative .svg path")
    endif()
    if(NOT out MATCHES "^[A-Za-z0-9_/-]+\\.dds$" OR out MATCHES "^/" OR out MATCHES "//")
      set(bad "the output \"${out}\" must be a relative path with / separators ending in .dds (no dots in folder names)")
    endif()
    if(bad STREQUAL "")
      math(EXPR width "${cols} * ${cell_w}")
      math(EXPR height "${rows} * ${cell_h}")
      math(EXPR wrem "${width} % 4")
      math(EXPR hrem "${height} % 4")
      if(NOT wrem EQUAL 0 OR NOT hrem EQUAL 0)
        set(bad "the sheet is ${width} x ${height}; both sides must be multiples of 4")
      elseif(width GREATER 16384 OR height GREATER 16384)
        set(bad "the sheet is ${width} x ${height}, larger than 16384")
      endif()
    endif()
    if(out IN_LIST seen_outputs)
      set(bad "\"${out}\" is already made by an earlier line")
    endif()
    if(NOT bad STREQUAL "")
      message(WARNING "${rel} line ${line_number}: ${bad}; sheet skipped")
      continue()
    endif()
    list(APPEND seen_outputs ${out})

    if(EXISTS ${family_dir}/${svg})
      set(svg_path ${family_dir}/${svg})
    else()
      set(svg_path ${ART_GEN}/${family}/${svg})
      list(APPEND generated_svgs ${svg_path})
      if(NOT generator_sources)
        message(WARNING "${rel} line ${line_number}: ${svg} is neither in art/${family} nor made by a generator there")
      endif()
    endif()
    set(dds "${RES_OUT}/Textures/${out}")
    string(REGEX REPLACE "\\.dds$" ".png" png "${ART_PNG}/${out}")
    get_filename_component(png_dir ${png} DIRECTORY)
    get_filename_component(dds_dir ${dds} DIRECTORY)
    add_custom_command(OUTPUT ${dds}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir} ${dds_dir}
      COMMAND ${RSVG_CONVERT} --width=${width} --height=${height} --output=${png} ${svg_path}
      COMMAND pngtodds ${png} ${dds} ${cols} ${rows}
      DEPENDS ${svg_path} pngtodds
      COMMENT "Sprite sheet ${out}"
      VERBATIM)
    list(APPEND outputs ${dds})
  endforeach()

  if(generated_svgs AND generator_sources)
    set(commands "")
    set(generators "")
    foreach(source ${generator_sources})
      get_filename_component(name ${source} NAME_WE)
      set(target artgen_${family}_${name})
      add_executable(${target} ${source})
      target_include_directories(${target} PRIVATE ${family_dir} ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
      target_link_libraries(${target} PRIVATE m)
      list(APPEND commands COMMAND ${target} ${ART_GEN}/${family})
      list(APPEND generators ${target})
    endforeach()
    add_custom_command(OUTPUT ${generated_svgs}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_GEN}/${family}
      ${commands}
      DEPENDS ${generators} ${family_headers}
      COMMENT "Drawing the ${family} svg frames"
      VERBATIM)
    # The character generator also writes the face centre of every frame (heads.txt): the game
    # reads it to keep a worn mask on the face in every frame.
    if(family STREQUAL "characters")
      set(heads "${RES_OUT}/Textures/Characters/heads.txt")
      add_custom_command(OUTPUT ${heads}
        COMMAND ${CMAKE_COMMAND} -E make_directory "${RES_OUT}/Textures/Characters"
        COMMAND ${CMAKE_COMMAND} -E copy ${ART_GEN}/${family}/heads.txt ${heads}
        DEPENDS ${generated_svgs}
        COMMENT "Face points of the character sheets"
        VERBATIM)
      list(APPEND outputs ${heads})
    endif()
  endif()
  set(ART_OUTPUTS ${ART_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()

foreach(sheet_list ${ART_SHEET_LISTS})
  tamsel_art_family(${sheet_list})
endforeach()

# A sheet dropped from a list (or renamed) must not linger in the build's Resource Files, where
# the game would still find it although a fresh build no longer makes it.
set(ART_MANIFEST ${CMAKE_BINARY_DIR}/art-outputs.txt)
if(EXISTS ${ART_MANIFEST})
  file(STRINGS ${ART_MANIFEST} previous_outputs)
  foreach(previous ${previous_outputs})
    if(NOT previous IN_LIST ART_OUTPUTS AND EXISTS "${previous}")
      message(STATUS "Removing the sheet no longer listed: ${previous}")
      file(REMOVE "${previous}")
    endif()
  endforeach()
endif()
string(REPLACE ";" "\n" manifest_text "${ART_OUTPUTS}")
file(WRITE ${ART_MANIFEST} "${manifest_text}\n")

add_custom_target(tamsel_art ALL DEPENDS ${ART_OUTPUTS})
