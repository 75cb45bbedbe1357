# Each precompiled header is built once and shared, and holds only what nearly every file needs. g++ instantiates a
# header's templates anew in each file that uses it, so all of <QtWidgets> would be slower than no header at all.
set(Core_headers <QObject> <QStringList> <QVariant> <chrono> <functional> <map> <memory> <optional> <set> <vector>)
set(Widgets_headers ${Core_headers} <QDialog>)
foreach(qt Core Widgets)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${qt}.cpp CONTENT "")
    add_library(ostrel_pch_${qt} OBJECT ${PROJECT_BINARY_DIR}/pch/${qt}.cpp)
    set_target_properties(ostrel_pch_${qt} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(ostrel_pch_${qt} PRIVATE ostrel_options Qt5::${qt})
    target_precompile_headers(ostrel_pch_${qt} PRIVATE ${${qt}_headers})
endforeach()

# Gives a target the project's options and a Qt module, Core or Widgets, with its precompiled header.
function(ostrel_configure target qt)
    target_link_libraries(${target} PRIVATE ostrel_options PUBLIC Qt5::${qt})
    target_precompile_headers(${target} REUSE_FROM ostrel_pch_${qt})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    # One precompiled header can serve libraries and programs only when both are compiled alike.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL EXECUTABLE)
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
endfunction()

# ostrel_library(<target> <SHARED|STATIC> QT <Core|Widgets> SOURCES ... [PUBLIC ...] [PRIVATE ...])
#
# The headers of the current folder become "<folder>/Name.h" to the targets that link the library, and to no
# others: an include against the direction of the dependencies does not compile.
function(ostrel_library target kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" QT "SOURCES;PUBLIC;PRIVATE")
    add_library(${target} ${kind} ${arg_SOURCES})
    ostrel_configure(${target} ${arg_QT})
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(includes ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includes}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${includes})
endfunction()

# Every header of QtWidgets includes this one first, so a stand-in for it that stops the compiler keeps QtWidgets out
# of the targets that must run without a window, although Qt's include root, which QtCore needs, holds QtWidgets too.
set(widget_free_includes ${PROJECT_BINARY_DIR}/widget-free)
file(CONFIGURE OUTPUT ${widget_free_includes}/QtWidgets/qtwidgetsglobal.h CONTENT [[
#error "This target runs without a window and links QtCore alone: it includes no header of QtWidgets."
]])

# ostrel_widget_free(<target>): the target compiles without QtWidgets' headers and, when it is a shared library,
# links only when everything that it uses is defined by what it links.
function(ostrel_widget_free target)
    target_include_directories(${target} BEFORE PRIVATE ${widget_free_includes})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL SHARED_LIBRARY)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
