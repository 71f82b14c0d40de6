# The title picture of each language: the name as that language writes it, drawn by heading.svg.in and
# then baked like any other sprite. Latin-script languages keep the name as it is; the other scripts carry
# it over by its sound. The fonts are the Noto families the game already installs.
#
# Each row: file name | first word | separator | second word | font | size | letter spacing | weight |
#           stroke (a white outline that thickens thin faces) | baseline | direction | shown scale
# The shown scale is the one the game gives that language's heading (1 where it leaves it alone): the
# picture is baked that much larger, so that every title comes out the same size on screen and as sharp.

set(heading_rows
  "arabic|هالفاني|·|أورفيسا|Noto Naskh Arabic|146|0|normal|2|182|rtl|1"
  "chinese|哈爾瓦妮|·|奧維莎|Noto Serif CJK TC|118|10|normal|3|212|ltr|1"
  "czech|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
  "english|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|1"
  "french|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
  "german|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
  "greek|Χαλβάνε|·|Ορβέσσα|Noto Serif Display|112|4|normal|2.5|200|ltr|0.8"
  "hindi|हल्वाने|·|ओर्वेसा|Noto Serif Devanagari|140|0|normal|2|206|ltr|1"
  "italian|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
  "japanese|ハルヴァネ|・|オルヴェッサ|Noto Serif CJK JP|90|0|normal|4|210|ltr|1"
  "korean|할바네|·|오르베사|Noto Serif CJK KR|116|10|normal|3|212|ltr|1"
  "persian|هالوانه|·|اوروسا|Noto Naskh Arabic|156|0|normal|2|184|rtl|1"
  "polish|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
  "portuguese|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
  "russian|Хальване|·|Орвесса|Noto Serif Display|104|4|normal|2.5|204|ltr|0.8"
  "spanish|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
  "thai|ฮัลวาเน|·|ออร์เวสซา|Noto Serif Thai|126|0|normal|2.5|214|ltr|0.8"
  "turkish|Halvane|·|Orvessa|Noto Serif Display|122|4|normal|2.5|206|ltr|0.8"
)

# The size the title takes on screen, in canvas units.
set(heading_shown_width 960)
set(heading_shown_height 288)

set(heading_template ${CMAKE_CURRENT_LIST_DIR}/heading.svg.in)

# The rasteriser quietly draws a missing font's letters in another face, or as empty boxes: make sure each
# family is installed before any title is drawn.
function(require_heading_fonts)
  find_program(FC_LIST fc-list)
  if(NOT FC_LIST)
    message(FATAL_ERROR "fc-list is missing: install the package fontconfig")
  endif()
  set(checked)
  foreach(row ${heading_rows})
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 4 family)
    if(family IN_LIST checked)
      continue()
    endif()
    list(APPEND checked "${family}")
    execute_process(COMMAND ${FC_LIST} "${family}" family OUTPUT_VARIABLE found ERROR_QUIET)
    if(found STREQUAL "")
      message(FATAL_ERROR "the font ${family} is missing: install fonts-noto-core and fonts-noto-cjk")
    endif()
  endforeach()
endfunction()

# Writes heading-<name>.svg for every row into `dir` and returns their paths in `out`.
function(write_heading_pictures dir out)
  require_heading_fonts()
  set(written)
  foreach(row ${heading_rows})
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 FIRST_WORD)
    list(GET fields 2 SEPARATOR)
    list(GET fields 3 SECOND_WORD)
    list(GET fields 4 FONT)
    list(GET fields 5 FONT_SIZE)
    list(GET fields 6 LETTER_SPACING)
    list(GET fields 7 FONT_WEIGHT)
    list(GET fields 8 STROKE)
    list(GET fields 9 BASELINE)
    list(GET fields 10 DIRECTION)
    list(GET fields 11 shown_scale)
    math(EXPR INK_TOP "${BASELINE} - ${FONT_SIZE}")
    # CMake's arithmetic is whole numbers only: the scale goes in as thousandths.
    string(REGEX REPLACE "^0?\\.([0-9]+)$" "\\1" fraction "${shown_scale}")
    if(shown_scale STREQUAL "1")
      set(per_mille 1000)
    else()
      string(SUBSTRING "${fraction}000" 0 3 per_mille)
    endif()
    math(EXPR HEADING_WIDTH "${heading_shown_width} * 1000 / ${per_mille}")
    math(EXPR HEADING_HEIGHT "${heading_shown_height} * 1000 / ${per_mille}")
    set(svg ${dir}/heading-${name}.svg)
    configure_file(${heading_template} ${svg} @ONLY)
    list(APPEND written ${svg})
  endforeach()
  set(${out} ${written} PARENT_SCOPE)
endfunction()
