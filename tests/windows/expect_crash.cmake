# Runs PROGRAM (tests/windows/crash.cpp) under Wine with WINE_TEST (scripts/wine-test) in
# WINE_PREFIX, and passes only if the crash was reported as tests/support/DoctestMain.cpp reports
# it: the access violation named on stderr, and exit code 3. Run with cmake -P.
execute_process(COMMAND ${WINE_TEST} ${WINE_PREFIX} ${PROGRAM}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "exit code ${result}\nstdout:\n${output}\nstderr:\n${errors}")
if(NOT result STREQUAL "3")
    message(FATAL_ERROR "the crashed program ended with ${result}, not the crash's exit code 3")
endif()
if(NOT errors MATCHES "error: unhandled exception 0xc0000005 at ")
    message(FATAL_ERROR "the crash was not reported as an access violation on stderr")
endif()
