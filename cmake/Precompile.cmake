# Qt's and GLM's headers are most of each unit's compile time. They are parsed
# once into a precompiled header that every library and test unit reuses; the
# tests' units get one of their own, as the sanitized build compiles them with
# other optimisation flags. The header leaves out QT_GUI_LIB and QT_WIDGETS_LIB,
# so QtTest's main macros still follow each test's own modules.
option(KORV_PCH "Precompile Qt's and GLM's headers" ON)

set(KORV_PCH_HEADERS
    <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtOpenGL/QtOpenGL> <QtConcurrent/QtConcurrent>
    <QtTest/qtestcase.h> <QtTest/qsignalspy.h>
    <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/type_ptr.hpp>)

# korv_add_pch(NAME [options...]): the precompiled header as target NAME,
# compiled with the build's flags and the given options.
function(korv_add_pch name)
  if(NOT KORV_PCH)
    return()
  endif()
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/pch_empty.cpp)
    file(WRITE ${CMAKE_BINARY_DIR}/pch_empty.cpp "")
  endif()
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/pch_empty.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  foreach(module Core Gui Widgets OpenGL Concurrent Test)
    target_include_directories(${name} SYSTEM PRIVATE
                               $<TARGET_PROPERTY:Qt5::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_include_directories(${name} SYSTEM PRIVATE ${GLM_INCLUDE_DIR})
  # Qt's own flags, QT_NO_DEBUG outside Debug builds among them.
  target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:Qt5::Core,INTERFACE_COMPILE_DEFINITIONS>)
  target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:Qt5::Core,INTERFACE_COMPILE_OPTIONS> ${ARGN})
  target_precompile_headers(${name} PRIVATE ${KORV_PCH_HEADERS})
endfunction()

# korv_precompile(TARGET PCH): TARGET's units start from PCH's header.
function(korv_precompile target pch)
  if(KORV_PCH)
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()

# Every C++ target defined in FOLDER (a source folder) and its subfolders
# starts from PCH's header.
function(korv_precompile_folder folder pch)
  korv_precompile_walk(${CMAKE_SOURCE_DIR} ${folder} ${pch})
endfunction()

function(korv_precompile_walk dir folder pch)
  if(dir STREQUAL folder OR dir MATCHES "^${folder}/")
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT target STREQUAL pch)
        korv_precompile(${target} ${pch})
      endif()
    endforeach()
  endif()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    korv_precompile_walk(${sub} ${folder} ${pch})
  endforeach()
endfunction()
