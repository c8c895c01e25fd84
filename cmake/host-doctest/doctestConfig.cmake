# doctest for a cross build (cmake/mingw-w64-x86_64.cmake points doctest_DIR here): the host's
# headers serve any target, doctest being header-only. They are copied into the build tree
# rather than used where they lie, since the host's include folder on the target compiler's
# path would put the host's C library before the target's.
set(_doctest_host_header "")
foreach(_doctest_dir IN ITEMS /usr/include /usr/local/include)
    if(EXISTS ${_doctest_dir}/doctest/doctest.h)
        set(_doctest_host_header ${_doctest_dir}/doctest/doctest.h)
        break()
    endif()
endforeach()
if(NOT _doctest_host_header)
    set(doctest_FOUND FALSE)
    set(doctest_NOT_FOUND_MESSAGE "no doctest/doctest.h on the host (Debian package doctest-dev)")
    return()
endif()

set(doctest_VERSION "")
foreach(_doctest_part IN ITEMS MAJOR MINOR PATCH)
    file(STRINGS ${_doctest_host_header} _doctest_line
        REGEX "^#define DOCTEST_VERSION_${_doctest_part} [0-9]+$")
    string(REGEX MATCH "[0-9]+$" _doctest_number "${_doctest_line}")
    list(APPEND doctest_VERSION ${_doctest_number})
endforeach()
list(JOIN doctest_VERSION . doctest_VERSION)

set(_doctest_include ${CMAKE_BINARY_DIR}/host-doctest/include)
get_filename_component(_doctest_header_dir ${_doctest_host_header} DIRECTORY)
file(COPY ${_doctest_header_dir} DESTINATION ${_doctest_include})
if(NOT TARGET doctest::doctest)
    add_library(doctest::doctest INTERFACE IMPORTED)
    set_target_properties(doctest::doctest PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
        ${_doctest_include})
endif()
set(doctest_FOUND TRUE)
