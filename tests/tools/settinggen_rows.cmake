# Run by the settinggen_refuses_undefended_rows test: the generator, given
# the design with story 1-2's boars sent into rows its field takes no weapon
# in, fails and names the level, the variant and the row.
#   -DGEN=<ff_settinggen> -DDESIGN=<data/setting> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${DESIGN}/design.txt design)
file(COPY ${DESIGN}/clip_teaser.lev DESTINATION ${WORK}/design)

# rows: the 1-2 row's rows column, "~" standing for ";" (a list separator here).
function(expect_refusal rows expected)
  string(REPLACE "~" ";" rows "${rows}")
  # The 1-2 row with a rows column of its own (the columns before it as they stand).
  string(REGEX REPLACE "\n(1-2 [^\n]*)" "\n\\1 | ${rows}" changed "${design}")
  if(changed STREQUAL design)
    message(FATAL_ERROR "the design has no story 1-2 row to change")
  endif()
  file(WRITE ${WORK}/design/design.txt "${changed}")
  execute_process(COMMAND ${GEN} ${WORK}/design ${WORK}/out RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(rc EQUAL 0)
    message(FATAL_ERROR "rows '${rows}' for 1-2: the generator succeeded")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "rows '${rows}' for 1-2: expected\n  ${expected}\ngot\n${err}")
  endif()
endfunction()

expect_refusal("0-5"
  "story 1-2, variant a: the design sends boars into row 0 (rows from 0), where the field takes no weapon")
expect_refusal("a 2-3~ b 2-4"
  "story 1-2, variant b: the design sends boars into row 4 (rows from 0), where the field takes no weapon")
