# Run by the settinggen_refuses_harmless_designs test: the generator fails
# and names what is wrong when the design gives a striking weapon an attack
# of 0, or a level won by beating its boars no boar at all.
#   -DGEN=<ff_settinggen> -DDESIGN=<data/setting> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${DESIGN}/design.txt design)
file(COPY ${DESIGN}/clip_teaser.lev DESTINATION ${WORK}/design)

# The design with `pattern` replaced by `replacement` must be refused with `expected`.
function(expect_refusal what pattern replacement expected)
  string(REGEX REPLACE "${pattern}" "${replacement}" changed "${design}")
  if(changed STREQUAL design)
    message(FATAL_ERROR "${what}: the design has nothing to change")
  endif()
  file(WRITE ${WORK}/design/design.txt "${changed}")
  execute_process(COMMAND ${GEN} ${WORK}/design ${WORK}/out RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${what}: the generator succeeded")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected\n  ${expected}\ngot\n${err}")
  endif()
endfunction()

# Columns: name | bag loading | price | hp | attack | ...
expect_refusal("a Hawthorn that harms nothing"
  "\n(Hawthorn +\\| [^|]*\\| [^|]*\\| [^|]*\\| )[0-9]+" "\n\\10"
  "weapon Hawthorn: attack 0 harms no boar, and the weapon strikes")
expect_refusal("a Tomato that harms nothing"
  "\n(Tomato +\\| [^|]*\\| [^|]*\\| [^|]*\\| )[0-9]+( +\\| [^|]*\\| [^|]*\\| [^|]*\\| [^|]*\\| [^|]*\\|)" "\n\\10\\2"
  "weapon Tomato: attack 0 harms no boar, and the weapon strikes")
# Story columns: level | seeds | minutes | silver | wither | obstacles | boars | waves
expect_refusal("story 1-2 without boars"
  "\n(1-2 +\\|[^|]*\\|[^|]*\\|[^|]*\\|[^|]*\\|[^|]*\\|)[^|]*\\|" "\n\\1 - |"
  "story 1-2, variant a: no boar comes, and the level is won by beating its boars")
expect_refusal("more battle 1-1 with only story 1-1's boars"
  "\nmore_battle1 +\\| 1-1[^\n]*" ""
  "more_battle1 1-1, variant a: no boar comes, and the level is won by beating its boars")
