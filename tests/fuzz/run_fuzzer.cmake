# Runs one fuzzing harness for RUNS inputs with a fixed seed, starting afresh from its seeds so
# every run of the test is the same run; any finding fails the test and is kept under FINDINGS.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS} ${FINDINGS})
execute_process(
    COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_total_time=300 -timeout=25 -rss_limit_mb=2048
            -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix=${FINDINGS}/ ${CORPUS} ${SEEDS}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FUZZER} stopped with ${status}: the input is kept in ${FINDINGS}")
endif()
