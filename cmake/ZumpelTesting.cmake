# zumpel_add_test: the one way a test is declared, modelled on Qt's qt_internal_add_test.
#
#   zumpel_add_test(NAME name
#       [SOURCES file...]          the test program's sources; name.cpp when none are given
#       [COMMAND program arg...]   run this instead of building a test program (a script, a
#                                  benchmark built elsewhere)
#       [LIBRARIES target...]      linked to the test program, besides Qt6::Test
#       [DOCTEST]                  a test of plain C++ on doctest, in place of Qt6::Test: it
#                                  builds with any C++20 compiler and needs no Qt; its main()
#                                  is tests/support/DoctestMain.cpp
#       [DEFINES definition...]    compile definitions of the test program
#       [DEPENDS target...]        targets to build before the test program
#       [ENVIRONMENT VAR=value...]
#       [LABELS label...]
#       [TIMEOUT seconds]          120 when not given
#       [WINDOW_MANAGERS wm...])   registers the test once per window manager, as name_wm with
#                                  ZUMPEL_TEST_WM=wm in its environment
function(zumpel_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "DOCTEST" "NAME;TIMEOUT"
        "SOURCES;COMMAND;LIBRARIES;DEFINES;DEPENDS;ENVIRONMENT;LABELS;WINDOW_MANAGERS")
    if(NOT arg_NAME)
        message(FATAL_ERROR "zumpel_add_test: NAME is required")
    endif()
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "zumpel_add_test(${arg_NAME}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()

    if(arg_COMMAND)
        if(arg_SOURCES OR arg_LIBRARIES OR arg_DEFINES)
            message(FATAL_ERROR "zumpel_add_test(${arg_NAME}): COMMAND builds nothing, so it "
                "takes no SOURCES, LIBRARIES or DEFINES")
        endif()
        set(command ${arg_COMMAND})
    else()
        if(NOT arg_SOURCES)
            set(arg_SOURCES ${arg_NAME}.cpp)
        endif()
        add_executable(${arg_NAME} ${arg_SOURCES})
        if(arg_DOCTEST)
            target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES} zumpel_doctest_main)
        else()
            target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES} Qt6::Test)
        endif()
        target_compile_definitions(${arg_NAME} PRIVATE ${arg_DEFINES})
        set(command ${arg_NAME})
    endif()
    if(arg_DEPENDS)
        if(arg_COMMAND)
            message(FATAL_ERROR "zumpel_add_test(${arg_NAME}): DEPENDS needs a test program")
        endif()
        add_dependencies(${arg_NAME} ${arg_DEPENDS})
    endif()

    set(tests "")
    if(arg_WINDOW_MANAGERS)
        foreach(wm IN LISTS arg_WINDOW_MANAGERS)
            set(environment ${arg_ENVIRONMENT})
            list(APPEND environment ZUMPEL_TEST_WM=${wm})
            add_test(NAME ${arg_NAME}_${wm} COMMAND ${command})
            set_tests_properties(${arg_NAME}_${wm} PROPERTIES ENVIRONMENT "${environment}")
            list(APPEND tests ${arg_NAME}_${wm})
        endforeach()
    else()
        add_test(NAME ${arg_NAME} COMMAND ${command})
        if(arg_ENVIRONMENT)
            set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
        endif()
        set(tests ${arg_NAME})
    endif()
    set_tests_properties(${tests} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    if(ZUMPEL_WINE_TESTS)
        set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
    if(arg_LABELS)
        set_tests_properties(${tests} PROPERTIES LABELS "${arg_LABELS}")
    endif()
endfunction()

# A Windows build made on Linux runs its tests under Wine (scripts/wine-test), all in one new
# Wine prefix per CTest run, in the build tree: the fixture "wine" makes it and starts its
# wineserver before the first test and stops the server after the last.
if(BUILD_TESTING AND WIN32 AND CMAKE_CROSSCOMPILING)
    set(ZUMPEL_WINE_TESTS ON)
    set(ZUMPEL_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-test
            ${ZUMPEL_WINE_PREFIX})
    endif()
    add_test(NAME wine_start COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-test
        ${ZUMPEL_WINE_PREFIX} --start)
    add_test(NAME wine_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-test
        ${ZUMPEL_WINE_PREFIX} --stop)
    set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
    set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
endif()
