# Run by the musicgen_refuses_damaged_scores test: the renderer refuses a
# score whose numbers run out of bounds or whose words it cannot read, names
# the line, and writes nothing.
#   -DGEN=<ff_musicgen> -DSCORE=<a score> -DSOUNDFONT=<sf2> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCORE} score)

# The score with `pattern` replaced by `replacement` must be refused with `expected`.
function(expect_refusal what pattern replacement expected)
  string(REGEX REPLACE "${pattern}" "${replacement}" changed "${score}")
  if(changed STREQUAL score)
    message(FATAL_ERROR "${what}: the score has nothing to change")
  endif()
  file(WRITE ${WORK}/score.txt "${changed}")
  execute_process(COMMAND ${GEN} play ${WORK}/score.txt ${WORK}/out.ogg ${SOUNDFONT}
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(rc EQUAL 0 OR EXISTS ${WORK}/out.ogg)
    message(FATAL_ERROR "${what}: the renderer made it")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected\n  ${expected}\ngot\n${err}")
  endif()
endfunction()

expect_refusal("a tempo of a hundred thousand" "\ntempo [0-9]+" "\ntempo 100000" "tempo: 20 to 300")
expect_refusal("a bar far past any track" "\nbar 2\n" "\nbar 99999\n" "bar: 1 to 512")
expect_refusal("a note no keyboard has" "\nlead: v([0-9]+) [A-G]" "\nlead: v\\1 H" "bad note")
expect_refusal("a note of a thousand beats" "\nlead: (v[0-9]+) ([A-G][#b]?[0-9]):[0-9.]+" "\nlead: \\1 \\2:1000" "bad length")
expect_refusal("a velocity over 127" "\nlead: v[0-9]+" "\nlead: v300" "bad velocity")
expect_refusal("a slide of eight octaves" "\nlead: (v[0-9]+) ([A-G][#b]?[0-9]):([0-9.]+)" "\nlead: \\1 \\2:\\3~96" "bad bend")
expect_refusal("a seventeenth channel" "part lead channel 0" "part lead channel 16" "bad channel")
expect_refusal("notes of a part never named" "\nlead:" "\nbells:" "no part named bells")
expect_refusal("no form" "\nform loop\n" "\n" "no form line")
