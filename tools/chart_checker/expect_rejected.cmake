# Runs the chart checker on one file and expects exit status 1 and an error naming EXPECT.
execute_process(COMMAND ${TOOL} ${FILE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "beatrival-chart exited with ${status}, expected 1\n${out}${err}")
endif()
string(FIND "${err}" "${EXPECT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the error does not name ${EXPECT}:\n${err}")
endif()
