# Encodes one text-format record into its binary asset:
#   cmake -DPROTOC=.. -DPROTO_DIR=.. -DMESSAGE=<type in package rec> -DSOURCE=<.txtpb>
#         -DOUTPUT=<asset> -P EncodeRecord.cmake
# A source that does not parse fails with protoc's message, its "input:LINE:COL" positions
# rewritten to the source path. The asset is written beside its final name and renamed once
# complete, so a failed run leaves no stale or partial asset behind.
file(GLOB protos RELATIVE ${PROTO_DIR} ${PROTO_DIR}/*.proto)
get_filename_component(outdir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${outdir})
file(REMOVE ${OUTPUT})
execute_process(
  COMMAND ${PROTOC} --encode=rec.${MESSAGE} --proto_path=${PROTO_DIR} ${protos}
  INPUT_FILE ${SOURCE}
  OUTPUT_FILE ${OUTPUT}.tmp
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.tmp)
  string(REGEX REPLACE "input:([0-9]+):([0-9]+)" "${SOURCE}:\\1:\\2" errors "${errors}")
  string(STRIP "${errors}" errors)
  # Indented lines are printed as they are, not re-wrapped, so each message stays on its line.
  string(REPLACE "\n" "\n  " errors "  ${errors}")
  message(FATAL_ERROR "${SOURCE}: cannot encode as rec.${MESSAGE}\n${errors}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
