# zumpel_windows_program(TARGET): makes TARGET a Windows program with a window and no console,
# with the program's resources built in (resources/windows/zumpel.rc): its icon
# (resources/zumpel.ico, drawn by tools/make_icon with zumpel.png), its version information for
# the project's version, and its manifest. TARGET's entry point stays main(): the C runtime
# starts it in a program without a console as in any other.

# The resource compiler, for the directory that includes this file and those below it: the
# targets given to zumpel_windows_program() must lie there.
enable_language(RC)

set(ZUMPEL_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/../resources)
cmake_path(NORMAL_PATH ZUMPEL_RESOURCES)

function(zumpel_windows_program target)
    set(rc ${ZUMPEL_RESOURCES}/windows/zumpel.rc)
    target_sources(${target} PRIVATE ${rc})
    # windres finds the files the .rc names on its include path; the icon and the manifest are
    # no #include, so they are named as the .rc's dependencies here.
    # The text unquoted: windres hands the definitions to its preprocessor through a shell,
    # which would take the quotes off; the .rc makes it a string itself.
    set(definitions ZUMPEL_VERSION_TEXT=${PROJECT_VERSION})
    foreach(part IN ITEMS MAJOR MINOR PATCH)
        set(number "${PROJECT_VERSION_${part}}")
        if(number STREQUAL "")
            set(number 0)
        endif()
        list(APPEND definitions ZUMPEL_VERSION_${part}=${number})
    endforeach()
    set_source_files_properties(${rc} PROPERTIES
        INCLUDE_DIRECTORIES "${ZUMPEL_RESOURCES};${ZUMPEL_RESOURCES}/windows"
        COMPILE_DEFINITIONS "${definitions}"
        OBJECT_DEPENDS "${ZUMPEL_RESOURCES}/zumpel.ico;${ZUMPEL_RESOURCES}/windows/zumpel.manifest")
    target_link_options(${target} PRIVATE -mwindows)
endfunction()
