# SCORE -> MIDI -> synthesised -> mastered -> CLIP. The files in between are named DRAFT.*.

set(rate 44100)

# A miscounted bar is only a warning to abc2midi, but it would put the voices out of step.
execute_process(COMMAND ${ABC2MIDI} ${SCORE} -o ${DRAFT}.mid OUTPUT_VARIABLE report COMMAND_ERROR_IS_FATAL ANY)
if(report MATCHES "Error|Warning")
  message(FATAL_ERROR "${SCORE}:\n${report}")
endif()

# Decoding only the instruments that are played saves seconds for every score.
execute_process(
  COMMAND
    ${FLUIDSYNTH} --no-midi-in --no-shell --quiet --sample-rate=${rate} --chorus=0
    -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0
    -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.width=1 -o synth.reverb.level=0.7
    --audio-file-type=raw --audio-file-format=float --fast-render=${DRAFT}.played ${SOUNDFONT} ${DRAFT}.mid
  COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${MASTER} ${KIND} ${DRAFT}.mid ${DRAFT}.played ${DRAFT}.mastered COMMAND_ERROR_IS_FATAL ANY)

# With a fixed serial number, the same score gives the same bytes.
execute_process(
  COMMAND ${OGGENC} --quiet --raw --raw-rate=${rate} --quality=2 --serial=1 --output=${CLIP} ${DRAFT}.mastered
  COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE ${DRAFT}.played ${DRAFT}.mastered)
