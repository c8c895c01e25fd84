# zumpel_windows_program(TARGET): makes TARGET a Windows program with a window and no console,
# with the program's resources built in (resources/windows/zumpel.rc): its icon, made at build
# time from resources/zumpel.png (cmake/png_to_ico.py), its version information for the
# project's version, and its manifest. TARGET's entry point stays main(): the C runtime starts
# it in a program without a console as in any other.

# The resource compiler, for the directory that includes this file and those below it: the
# targets given to zumpel_windows_program() must lie there.
enable_language(RC)

set(ZUMPEL_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/../resources/windows)
set(ZUMPEL_PNG_TO_ICO ${CMAKE_CURRENT_LIST_DIR}/png_to_ico.py)
cmake_path(NORMAL_PATH ZUMPEL_WINDOWS_RESOURCES)

function(zumpel_windows_program target)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_icon)
    set(icon ${icon_dir}/zumpel.ico)
    set(png ${ZUMPEL_WINDOWS_RESOURCES}/../zumpel.png)
    cmake_path(NORMAL_PATH png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND Python3::Interpreter ${ZUMPEL_PNG_TO_ICO} ${png} ${icon}
        DEPENDS ${png} ${ZUMPEL_PNG_TO_ICO}
        COMMENT "Making the program's icon from zumpel.png"
        VERBATIM)

    set(rc ${ZUMPEL_WINDOWS_RESOURCES}/zumpel.rc)
    target_sources(${target} PRIVATE ${rc} ${icon})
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
        INCLUDE_DIRECTORIES "${icon_dir};${ZUMPEL_WINDOWS_RESOURCES}"
        COMPILE_DEFINITIONS "${definitions}"
        OBJECT_DEPENDS "${icon};${ZUMPEL_WINDOWS_RESOURCES}/zumpel.manifest")
    target_link_options(${target} PRIVATE -mwindows)
endfunction()
