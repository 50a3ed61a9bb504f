# Plays one flow: a new writable directory (a first start, as on a fresh device), the runner with
# a fixed seed (1, or the one a "# seed N" line of the script names), and the runner's exit status
# as the test's result.
set(SEED 1)
file(STRINGS ${SCRIPT} SEED_LINE REGEX "^# seed [0-9]+$" LIMIT_COUNT 1)
if(SEED_LINE)
    string(REGEX REPLACE "^# seed " "" SEED "${SEED_LINE}")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/writable)
execute_process(
    COMMAND ${VARN} --config ${CONFIG} --resources ${RESOURCES} --writable ${WORK}/writable
            --script ${SCRIPT} --seed ${SEED} --log ${WORK}/run.log
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the flow ${SCRIPT} failed (${status}); its log is ${WORK}/run.log")
endif()
