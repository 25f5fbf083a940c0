# Records the ABC score SCORE as WAV. Comment lines in the score say how it is finished:
#
#   % peak: -6             the level of the loudest sample, in dB
#   % length: 0.8          an effect: cut to so many seconds, the second half fading away
#   % loop: 32             a loop: the seconds of one round
#   % effects: reverb 30   sox effects applied first (optional)

cmake_minimum_required(VERSION 3.25)

file(READ ${SCORE} score)
foreach(setting peak length loop effects)
    if(score MATCHES "\n% ${setting}: ([^\n]+)")
        separate_arguments(${setting} UNIX_COMMAND "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT DEFINED peak OR NOT (DEFINED length OR DEFINED loop))
    message(FATAL_ERROR "${SCORE} needs a peak, and a length or a loop")
endif()

cmake_path(GET WAV PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder} ${WORK_DIR})

# The score reader reports a mistake but still succeeds, so its words are checked too.
function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR output MATCHES "(Error|Warning) in line")
        message(FATAL_ERROR "${SCORE}: ${ARGV0} failed:\n${output}")
    endif()
endfunction()

run(${ABC2MIDI} ${SCORE} -o notes.mid)
run(${FLUIDSYNTH} -niq --reverb=0 --chorus=0 --gain=0.3 --sample-rate=44100
    --audio-file-format=float --fast-render=dry.wav ${SOUND_FONT} notes.mid)
run(${SOX} dry.wav wet.wav pad 0 2 highpass 35 ${effects})

if(DEFINED loop)
    # What still rings after the last bar is laid over the first, so the end runs into the start.
    # The ringing, padded for the reverb, can outlast the round, and the mix is as long as the longer
    # of the two, so it is cut back to exactly one round: the player loops the whole file.
    run(${SOX} wet.wav round.wav trim 0 ${loop})
    run(${SOX} wet.wav tail.wav trim ${loop})
    run(${SOX} --no-dither --combine mix round.wav tail.wav --bits 16 ${WAV} trim 0 ${loop} norm ${peak})
else()
    # The synthesiser starts a few milliseconds late; an effect must answer the touch at once.
    string(REGEX MATCH "^([0-9]+)\\.?([0-9]*)$" _ ${length})
    string(SUBSTRING "${CMAKE_MATCH_2}000" 0 3 thousandths)
    math(EXPR fade_samples "(${CMAKE_MATCH_1}${thousandths}) * 44100 / 2000")
    run(${SOX} --no-dither wet.wav --bits 16 ${WAV} norm -1 silence 1 1s -50d
        fade h 0.001 ${length} ${fade_samples}s norm ${peak})
endif()

file(REMOVE_RECURSE ${WORK_DIR})
