include(GoogleTest)

# vemsor_add_gtest(<name> SOURCES <file>... LIBS <library>...
#                  [ENVIRONMENT <VAR=value>...] [LABELS <label>...] [PROPERTIES <name> <value>...])
#
# A GoogleTest program whose tests CTest finds by asking it (before the tests run, so a
# build without the program still configures). PROPERTIES takes single values (TIMEOUT,
# RUN_SERIAL). ENVIRONMENT and LABELS are lists, which gtest_discover_tests' PROPERTIES
# cannot carry in CMake 3.25: it flattens them, so that the second variable is read as a
# property name, and no escaping of the semicolon survives its argument parsing. They are
# set instead by a script that CTest reads after the discovered tests, on the list of
# tests the discovery leaves in <name>_TESTS.
function(vemsor_add_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;ENVIRONMENT;LABELS;PROPERTIES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "vemsor_add_gtest(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_LIST ${name}_TESTS
                         PROPERTIES ${arg_PROPERTIES})

    set(lists "")
    if(arg_ENVIRONMENT)
        string(APPEND lists " ENVIRONMENT [==[${arg_ENVIRONMENT}]==]")
    endif()
    if(arg_LABELS)
        string(APPEND lists " LABELS [==[${arg_LABELS}]==]")
    endif()
    if(lists)
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_list_properties.cmake)
        # The list is unset while the program is not built yet.
        file(GENERATE OUTPUT ${script} CONTENT
             "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES${lists})\nendif()\n")
        # After the discovery's own script, which gtest_discover_tests has just appended.
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
    endif()
endfunction()
