# Bakes one score into an Ogg Vorbis sound. Run as a script by the build:
#   cmake -DSCORE=… -DOUT=….ogg -DWORK=<scratch dir> -DBAKE=<halvane_bake> -DFLUIDSYNTH=… -DSOX=…
#         -DSOUND_FONT=….sf2 -P BakeSound.cmake
#
# 1. score -> MIDI (with a tail after the last note for the ring)
# 2. the synthesiser renders it with the General MIDI sound font, its own reverb and chorus off
# 3. a little room (a short, dark, mostly dry reverb), then
#    - an effect: trimmed of silence at both ends and given short fades, so it starts on its attack and
#      never clicks;
#    - a loop: cut at its last bar line, to the frame, and the tail past that line (ringing notes and the
#      room) is mixed back onto the start. The start is then what it sounds like after a previous turn,
#      so the end runs into it without a seam.
# 4. measured and brought to the score's loudness with the peak below the ceiling, encoded, and measured
#    again for the record (<name>.stats.txt in the scratch folder).

cmake_minimum_required(VERSION 3.25)

set(RATE 44100)
set(CEILING -1.5)  # dBFS: room for the encoder's small overshoots
set(PRE_LEVEL -10) # dBFS peak of the intermediate files, whatever the synthesiser gave
# Reverberance %, high-frequency damping %, room scale %, stereo depth %, pre-delay ms, wet gain dB.
set(ROOM 22 60 30 70 8 -6)
set(EFFECT_FADE_IN 0.004)
set(EFFECT_FADE_OUT 0.05)
set(SILENCE_THRESHOLD -62d)

get_filename_component(name ${OUT} NAME_WE)
file(MAKE_DIRECTORY ${WORK})
set(base ${WORK}/${name})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "baking ${name} failed at: ${ARGN}\n${out}${err}")
  endif()
endfunction()

run(${BAKE} score ${SCORE} ${base}.mid --info ${base}.info.cmake --rate ${RATE})
include(${base}.info.cmake)

run(${FLUIDSYNTH} -ni -q -R 0 -C 0 -g 0.5 -r ${RATE} -O float -F ${base}.raw.wav ${SOUND_FONT} ${base}.mid)

# Intermediate files are floating point: no step before the last can clip or needs dither.
set(FLOAT -e floating-point -b 32)
if(SCORE_LOOP_FRAMES GREATER 0)
  run(${SOX} -V1 ${base}.raw.wav ${FLOAT} ${base}.room.wav reverb ${ROOM} gain -n ${PRE_LEVEL})
  run(${SOX} ${base}.room.wav ${FLOAT} ${base}.head.wav trim 0 ${SCORE_LOOP_FRAMES}s)
  run(${SOX} ${base}.room.wav ${FLOAT} ${base}.tail.wav trim ${SCORE_LOOP_FRAMES}s)
  run(${SOX} -m -v 1 ${base}.head.wav -v 1 ${base}.tail.wav ${FLOAT} ${base}.shaped.wav
      trim 0 ${SCORE_LOOP_FRAMES}s)
else()
  run(${SOX} -V1 ${base}.raw.wav ${FLOAT} ${base}.trimmed.wav
      silence 1 1s ${SILENCE_THRESHOLD} reverb ${ROOM} reverse silence 1 1s ${SILENCE_THRESHOLD} reverse)
  run(${SOX} ${base}.trimmed.wav ${FLOAT} ${base}.shaped.wav
      fade q ${EFFECT_FADE_IN} -0 ${EFFECT_FADE_OUT} gain -n ${PRE_LEVEL})
endif()

run(${BAKE} level ${base}.shaped.wav --target ${SCORE_LOUDNESS} --ceiling ${CEILING} --out ${base}.gain.cmake)
include(${base}.gain.cmake)
run(${SOX} ${base}.shaped.wav --comment= -C 5 ${OUT}.tmp.ogg gain ${SOUND_GAIN_DB})
file(RENAME ${OUT}.tmp.ogg ${OUT})

execute_process(COMMAND ${SOX} ${OUT} -n stats ERROR_VARIABLE stats)
execute_process(COMMAND ${BAKE} level ${OUT} OUTPUT_VARIABLE measured)
file(WRITE ${base}.stats.txt "${measured}${stats}")
