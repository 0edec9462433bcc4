# Runs the synth tool on RECIPE into OUTPUT and prints what it said, its exit code and whether it
# wrote the output.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${TOOL} ${RECIPE} ${OUTPUT} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(EXISTS ${OUTPUT})
  set(written "output written")
else()
  set(written "no output")
endif()
string(STRIP "${err}" err)
message("${err}; exit ${rc}; ${written}")
