# Files built into a program, found at run time by Vcl::Resources::find under a name such as
# ":/forms/Unit1.form". Each file becomes a generated source holding its bytes and registering
# them at start-up; they form a static library that is linked whole, since nothing refers to
# the registrations by name.
#
#   zumpel_embed_resources(TARGET zumpel_resources
#       FILES path/Unit1.form NAMES :/forms/Unit1.form ...)   (one name per file, in order)
#
# Link it with: target_link_libraries(x PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,zumpel_resources>")

set(ZUMPEL_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_resource.cmake)

function(zumpel_embed_resources)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET" "FILES;NAMES")
    list(LENGTH arg_FILES file_count)
    list(LENGTH arg_NAMES name_count)
    if(NOT file_count EQUAL name_count)
        message(FATAL_ERROR "zumpel_embed_resources: one name for each file")
    endif()
    set(sources "")
    math(EXPR last "${file_count} - 1")
    foreach(i RANGE ${last})
        list(GET arg_FILES ${i} file)
        list(GET arg_NAMES ${i} name)
        get_filename_component(base ${file} NAME)
        string(MAKE_C_IDENTIFIER "${base}" identifier)
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}/${identifier}.cpp)
        add_custom_command(OUTPUT ${source}
            COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${source} -DNAME=${name}
                -P ${ZUMPEL_EMBED_SCRIPT}
            DEPENDS ${file} ${ZUMPEL_EMBED_SCRIPT}
            COMMENT "Building in ${name}"
            VERBATIM)
        list(APPEND sources ${source})
    endforeach()
    add_library(${arg_TARGET} STATIC ${sources})
    target_link_libraries(${arg_TARGET} PRIVATE vcl_foundation)
    set_target_properties(${arg_TARGET} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
