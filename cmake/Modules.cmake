# A module is one folder of src/, built as a shared library. It may leave no symbol undefined, so the linker itself
# refuses a call into a layer that the module does not name.

include(GoogleTest)

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "// For targets that have no source of their own.\n")

add_library(qt INTERFACE)
target_link_libraries(qt INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick nlohmann_json::nlohmann_json)
target_compile_definitions(qt INTERFACE QT_NO_KEYWORDS)

# Only other people's headers are precompiled: they never change, and no file can lean on them for ours.
set(precompiled <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <stdexcept> <string> <unordered_map> <variant> <vector> <nlohmann/json.hpp>
    <QColor> <QDateTime> <QDir> <QImage> <QLocale> <QPointer> <QQuickItem> <QString> <QUrl> <QVariant>)
add_library(pch OBJECT ${empty_source})
target_link_libraries(pch PRIVATE qt)
target_precompile_headers(pch PRIVATE ${precompiled})
add_library(test_pch OBJECT ${empty_source})
target_link_libraries(test_pch PRIVATE qt GTest::gmock)
target_precompile_headers(test_pch PRIVATE ${precompiled} <gtest/gtest.h> <gmock/gmock.h>)

# Builds `target` with Qt, moc and the precompiled header `header`.
function(zorbel_use_qt target header)
    target_link_libraries(${target} PUBLIC qt)
    target_precompile_headers(${target} REUSE_FROM ${header})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF DEFINE_SYMBOL "")
    # CMake does not run moc again merely because a glob has found a new file.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# Compiles the blueprints, tables and art among `files` into `target`: root/a/b.svg becomes :/a/b.svg. With a `uri`,
# its QML files form the QML module of that name, which also brings in the modules `imports`.
function(zorbel_resources target root files uri imports)
    list(FILTER files INCLUDE REGEX "\\.(qml|json|svg|png|frag|vert)$")
    set(entries "")
    set(qmldir "module ${uri}\n")
    foreach(import IN LISTS imports)
        string(APPEND qmldir "import ${import} auto\n")
    endforeach()
    foreach(file IN LISTS files)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${root} OUTPUT_VARIABLE alias)
        string(APPEND entries "  <file alias=\"${alias}\">${file}</file>\n")
        if(file MATCHES "([^/]+)\\.qml$")
            set(type ${CMAKE_MATCH_1})
            file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
            if(singleton)
                string(APPEND qmldir "singleton ")
            endif()
            string(APPEND qmldir "${type} 1.0 ../../../${alias}\n")
        endif()
    endforeach()
    if(uri)
        string(REPLACE "." "/" folder ${uri})
        file(CONFIGURE OUTPUT ${target}.qmldir CONTENT "${qmldir}")
        set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}.qmldir)
        string(APPEND entries "  <file alias=\"qml/${folder}/qmldir\">${generated}</file>\n")
        target_compile_definitions(${target} PRIVATE ZORBEL_QML_MODULE="${uri}")
    endif()
    if(entries)
        file(CONFIGURE OUTPUT ${target}.qrc CONTENT "<RCC><qresource prefix=\"/\">\n${entries}</qresource></RCC>\n")
        add_custom_command(OUTPUT ${target}_resources.cpp
            COMMAND ${CMAKE_COMMAND} -E env QT_HASH_SEED=0 SOURCE_DATE_EPOCH=0
                    $<TARGET_FILE:Qt6::rcc> --format-version 1 --name ${target} ${target}.qrc -o ${target}_resources.cpp
            DEPENDS ${files} ${generated} ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
        target_sources(${target} PRIVATE ${target}_resources.cpp)
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_AUTOGEN ON)
    endif()
endfunction()

# zorbel_tests(<label> FILES <file>... LINKS <target>...): the program <label>_tests, its tests labelled for CTest.
function(zorbel_tests label)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FILES;LINKS")
    set(sources ${arg_FILES})
    list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
    if(NOT sources)
        return()
    endif()
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE ${arg_LINKS} GTest::gmock test_main)
    zorbel_use_qt(${label}_tests test_pch)
    zorbel_resources(${label}_tests ${arg_ROOT} "${arg_FILES}" "" "")
    target_compile_definitions(${label}_tests PRIVATE ZORBEL_QML_MODULE="Zorbel.Tests")
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()

# zorbel_module(<name> <folder> [PLAIN] [QML <uri> [IMPORTS <uri>...]] [USES <target>...] [PRIVATE <target>...]
#               [TESTS_USE <target>...])
# Takes every file below the folder; those in a tests/ folder make <name>_tests. A PLAIN module does without Qt.
function(zorbel_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "PLAIN" "QML" "IMPORTS;USES;PRIVATE;TESTS_USE")
    set(root ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${folder}/*)
    set(tests ${files})
    list(FILTER tests INCLUDE REGEX "/tests/")
    list(FILTER files EXCLUDE REGEX "/tests/|/main\\.cpp$")
    list(TRANSFORM tests PREPEND ${root}/)
    list(TRANSFORM files PREPEND ${root}/)
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")

    add_library(${name} SHARED ${sources} ${empty_source})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME zorbel-${name})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    # A sanitised library leaves the sanitiser's own symbols to the program that loads it.
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    if(NOT arg_PLAIN)
        zorbel_use_qt(${name} pch)
        zorbel_resources(${name} ${root} "${files}" "${arg_QML}" "${arg_IMPORTS}")
    endif()
    zorbel_tests(${name} ROOT ${root} FILES ${tests} LINKS ${name} ${arg_TESTS_USE})
endfunction()
