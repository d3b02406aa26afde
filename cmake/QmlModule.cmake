# One folder is one static QML module, made of every C++ and QML file below it.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

set(VZ_QUICK_HEADERS ${VZ_CORE_HEADERS} <any> <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow>)
vz_add_header_set(quick LINKS Qt6::Quick HEADERS ${VZ_QUICK_HEADERS})

# vz_add_qml_module(<name> URI <Vadezod.Name> [LINKS <public>...] [PRIVATE_LINKS <private>...])
# Linking <name> is all it takes to import the module. Its QML files see each other, whichever subfolder they are in.
# EXTENDS names the other modules, beside Vadezod.Ui, whose C++ types this one derives from.
function(vz_add_qml_module name)
    cmake_parse_arguments(ARG "" "URI" "LINKS;PRIVATE_LINKS;EXTENDS" ${ARGN})
    vz_add_library(${name} HEADER_SET quick LINKS Qt6::Quick ${ARG_LINKS} PRIVATE_LINKS ${ARG_PRIVATE_LINKS})
    _vz_expose_headers_by_name(${name})
    _vz_find_qml_files(qml_files)

    set(dependencies QtQuick ${ARG_EXTENDS})
    if(NOT ARG_URI STREQUAL Vadezod.Ui)
        list(APPEND dependencies Vadezod.Ui)
    endif()
    # Compiling QML ahead of time pays in the product and only slows the build elsewhere.
    if(CMAKE_BUILD_TYPE STREQUAL Debug)
        set(no_cachegen NO_CACHEGEN)
    endif()
    qt_add_qml_module(${name} URI ${ARG_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_LINT ${no_cachegen}
                      DEPENDENCIES ${dependencies} QML_FILES ${qml_files})
    _vz_keep_type_registration(${name} ${ARG_URI})
    _vz_lint_qml(${name} ${ARG_URI} "${qml_files}")
endfunction()

# Qt's generated type registration includes each header by its bare name.
function(_vz_expose_headers_by_name name)
    file(GLOB_RECURSE folders *.h)
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${name} PRIVATE ${folders})
endfunction()

function(_vz_find_qml_files result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Nothing in C++ refers to a screen, so without this anchor the linker would drop it.
function(_vz_keep_type_registration name uri)
    string(REPLACE . _ id ${uri})
    file(CONFIGURE OUTPUT anchor.cpp
         CONTENT "void qml_register_types_${id}();\nauto* volatile keep_${id} = &qml_register_types_${id};\n")
    add_library(${name}-anchor OBJECT ${CMAKE_CURRENT_BINARY_DIR}/anchor.cpp)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}-anchor>)
    add_dependencies(${name} ${name}-anchor)
endfunction()

# <name>-lint is part of "all", so every full build holds the QML to qmllint.
function(_vz_lint_qml name uri files)
    if(NOT files OR NOT VZ_BUILD_TESTS)
        return()
    endif()
    # The module's own folder in the build tree has the files side by side, as the engine sees them.
    string(REPLACE . / path ${uri})
    list(TRANSFORM files REPLACE "^.*/" "" OUTPUT_VARIABLE copies)
    list(TRANSFORM copies PREPEND ${QT_QML_OUTPUT_DIRECTORY}/${path}/)
    add_custom_command(OUTPUT lint.stamp
                       COMMAND Qt6::qmllint --deferred-property-id disable -I ${QT_QML_OUTPUT_DIRECTORY} ${copies}
                       COMMAND ${CMAKE_COMMAND} -E touch lint.stamp
                       DEPENDS ${name} ${files} COMMENT "Linting ${uri}" VERBATIM)
    add_custom_target(${name}-lint ALL DEPENDS lint.stamp)
endfunction()
