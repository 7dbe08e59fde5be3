# vemsor_export_headers(<target> [HEADERS <file>...] [EXCEPT <file>...])
#
# Gives <target> an include folder of its own in the build tree, holding links to its
# headers under their paths from the top of the source tree:
#   build/include/<target>/calc/result_text.h -> calc/result_text.h
# so that #include "calc/result_text.h" resolves only in targets that link calc. The
# source tree itself is on no include path: an include that crosses the layers the wrong
# way finds nothing and fails to build.
#
# Without HEADERS, every .h of the current source folder is the target's, less EXCEPT.
# Libraries export the folder (INTERFACE for header-only ones); an executable keeps it.
function(vemsor_export_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;EXCEPT")
    if(NOT arg_HEADERS)
        file(GLOB arg_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
             ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
        if(arg_EXCEPT)
            list(REMOVE_ITEM arg_HEADERS ${arg_EXCEPT})
        endif()
    endif()

    set(root ${PROJECT_BINARY_DIR}/include/${target})
    # Made afresh at each configure, so that a header moved elsewhere leaves no link.
    file(REMOVE_RECURSE ${root})
    foreach(header IN LISTS arg_HEADERS)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                   NORMALIZE OUTPUT_VARIABLE source)
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "vemsor_export_headers(${target}): no header ${source}")
        endif()
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
                   OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(CREATE_LINK ${source} ${root}/${relative} SYMBOLIC)
    endforeach()

    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    elseif(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
