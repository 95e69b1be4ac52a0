# The reference player on the game build (label "player"; skip them with
# `ctest -LE player`): it wins every story level in both wave variants and
# every level of every other mode (the five-card modes' cards through their
# checkpoints, in variant "a"), a player that does nothing loses a sample
# of each mode, and one that only plants loses every season after the
# first. Each test is one ff_refplayer run whose exit status says whether
# every level ended as expected; its report lines show how.
if(NOT TARGET ff_refplayer)
  return()
endif()
function(ff_player_test name)
  add_test(NAME ${name} COMMAND ff_refplayer ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS player TIMEOUT 900)
endfunction()

foreach(season 1 2 3 4 5)
  ff_player_test(player_story_${season} --expect won "story ${season}")
endforeach()
foreach(round 1 2)
  ff_player_test(player_more${round}_1_3 --expect won "more${round} 1" "more${round} 2" "more${round} 3")
  ff_player_test(player_more${round}_4_5 --expect won "more${round} 4" "more${round} 5")
endforeach()
ff_player_test(player_nightmare --expect won --variant a nightmare)
ff_player_test(player_defense --expect won --variant a defense)
ff_player_test(player_harvest_catapult_boarmania --expect won --variant a harvest catapult boarmania)
ff_player_test(player_unlimited_extra_special --expect won unlimited extra special)
ff_player_test(player_idle_loses --style idle --expect lost --variant a
  "story 1-2" "story 2-5" "story 4-9" "more1 2-3" "more2 5-1" "nightmare 3-1" "harvest 2-1" "defense 1-1"
  "catapult 3" "boarmania 2-1" "unlimited 1" "extra 2" "extra 6" "special 1" "special 8")
ff_player_test(player_planting_alone_loses --style plant --expect lost --variant a
  "story 2-1" "story 2-10" "story 3-6" "story 4-3" "story 5-8" "story 5-10")
# A FIFO where the wave-variant file belongs: played and won, not waited on.
add_test(NAME player_variant_fifo
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/refplayer_fifo.sh $<TARGET_FILE:ff_refplayer>)
set_tests_properties(player_variant_fifo PROPERTIES LABELS player TIMEOUT 900)
# Damaged design files on the story's first two levels: each one in turn,
# and both levels still won.
add_test(NAME player_damaged_design
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/persist/damaged_design_player.sh $<TARGET_FILE:ff_refplayer> ${FF_GAME_DIR})
set_tests_properties(player_damaged_design PROPERTIES LABELS player TIMEOUT 900)
