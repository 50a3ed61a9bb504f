# Plays one flow: a new writable directory (a first start, as on a fresh device), the runner with
# a fixed seed, and the runner's exit status as the test's result.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/writable)
execute_process(
    COMMAND ${VARN} --config ${CONFIG} --resources ${RESOURCES} --writable ${WORK}/writable
            --script ${SCRIPT} --seed 1 --log ${WORK}/run.log
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the flow ${SCRIPT} failed (${status}); its log is ${WORK}/run.log")
endif()
