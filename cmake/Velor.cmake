# Shared build settings: one static library per folder, precompiled Qt headers
# per layer, warnings on, and tests registered once per database engine.

set(VELOR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wformat=2 -Wno-unused-parameter -Wno-missing-field-initializers)

set(VELOR_DEFINITIONS QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# The layers of precompiled headers: a lean set of the most used headers per
# layer (a header of whole Qt modules is several hundred megabytes, and loading
# it costs every file more than it saves). Lower layers never see a widget.
set(VELOR_PCH_core_HEADERS <QString> <QStringList> <QVariant> <QList> <QHash> <QDateTime>)
set(VELOR_PCH_core_LIBS Qt6::Core)
set(VELOR_PCH_data_HEADERS ${VELOR_PCH_core_HEADERS} <QSqlDatabase> <QSqlQuery> <QSqlRecord>)
set(VELOR_PCH_data_LIBS Qt6::Core Qt6::Sql)
set(VELOR_PCH_gui_HEADERS ${VELOR_PCH_data_HEADERS} <QWidget>)
set(VELOR_PCH_gui_LIBS Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

# Test programs and their helpers compile with less optimisation and without
# debug information: they are most of the build, and what they test, the
# libraries, keeps the build type's flags (so do the benchmarks). A preset
# that wants them debuggable sets this empty.
set(VELOR_TEST_COMPILE_OPTIONS -O1 -g0 CACHE STRING "Compile options of the test programs and their helpers")

# velor_moc_where_needed(<target> <file>...): moc runs only for a target that
# has a class for it (Q_OBJECT, Q_GADGET or Q_NAMESPACE) in the files given or
# in the headers beside them; an AutoMoc step without work still costs a
# compiler run and a scan of every source.
function(velor_moc_where_needed target)
  foreach(file ${ARGN})
    get_filename_component(extension ${file} LAST_EXT)
    if(NOT extension MATCHES "^\\.(cpp|h)$")
      continue()
    endif()
    string(REGEX REPLACE "\\.cpp$" ".h" header ${file})
    foreach(candidate ${file} ${header})
      if(EXISTS ${candidate})
        file(STRINGS ${candidate} classes REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(classes)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# velor_pch_layers(): the precompiled headers of every layer, built three
# times: position-independent for the libraries, for the executables, and
# with the test programs' options for them.
function(velor_pch_layers)
  foreach(layer core data gui)
    foreach(kind lib exe test)
      set(target velor_pch_${layer}_${kind})
      if(kind STREQUAL "lib")
        add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
      else()
        add_executable(${target} ${PROJECT_SOURCE_DIR}/cmake/pch_main.cpp)
      endif()
      if(kind STREQUAL "test")
        target_compile_options(${target} PRIVATE ${VELOR_TEST_COMPILE_OPTIONS})
      endif()
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
      target_link_libraries(${target} PRIVATE ${VELOR_PCH_${layer}_LIBS})
      target_precompile_headers(${target} PRIVATE ${VELOR_PCH_${layer}_HEADERS})
      target_compile_options(${target} PRIVATE ${VELOR_WARNINGS})
      target_compile_definitions(${target} PRIVATE ${VELOR_DEFINITIONS})
    endforeach()
  endforeach()
endfunction()

# layer is core, data or gui; kind is LIBRARY, EXECUTABLE or TEST (a test
# program or a helper of the tests).
function(velor_target_settings target layer kind)
  if(kind STREQUAL "TEST")
    target_compile_options(${target} PRIVATE ${VELOR_TEST_COMPILE_OPTIONS})
  endif()
  target_compile_options(${target} PRIVATE ${VELOR_WARNINGS})
  target_compile_definitions(${target} PRIVATE ${VELOR_DEFINITIONS})
  # A target takes the Qt modules of its layer's precompiled header.
  target_link_libraries(${target} PRIVATE ${VELOR_PCH_${layer}_LIBS})
  if(kind STREQUAL "LIBRARY")
    target_precompile_headers(${target} REUSE_FROM velor_pch_${layer}_lib)
  elseif(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM velor_pch_${layer}_test)
  else()
    target_precompile_headers(${target} REUSE_FROM velor_pch_${layer}_exe)
  endif()
endfunction()

# velor_library(<name> LAYER <layer> [SOURCES ...] LIBS ...): the static library
# of one folder, made of every .cpp file under it (and its resources given as
# SOURCES) except those of a logic/ sub-folder, which is a library of its own.
# It links only the libraries named in LIBS, which are below it. A folder
# without sources yet (a logic library still empty) is an interface library
# that passes its LIBS on.
function(velor_library name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LIBS" ${ARGN})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER folder_sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/logic/")
  if(NOT folder_sources AND NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${folder_sources} ${ARG_SOURCES})
  file(GLOB_RECURSE folder_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER folder_headers EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/logic/")
  velor_moc_where_needed(${name} ${folder_sources} ${folder_headers})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VELOR_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 16)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  velor_target_settings(${name} ${ARG_LAYER} LIBRARY)
endfunction()

# velor_executable(<name> LAYER <layer> SOURCES ... LIBS ...): the program, a
# benchmark, or (under tests/) a test program or a helper of the tests.
function(velor_executable name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # A test program takes its sources later (velor_test); its tests have classes for moc.
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/]")
    velor_moc_where_needed(${name} ${ARG_SOURCES})
  endif()
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/tests/" under_tests)
  if(under_tests EQUAL 0)
    velor_target_settings(${name} ${ARG_LAYER} TEST)
  else()
    velor_target_settings(${name} ${ARG_LAYER} EXECUTABLE)
  endif()
  # The sources of an executable include their own moc output, which leaves
  # the generated moc unit empty: it needs no precompiled header.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Test sources compiled together into one unit, at most this many at a time
# (1: each alone). Names at file scope in the test sources of one folder must
# therefore differ: helpers that several tests need go to a shared fixture
# header (tests/support/ or beside the tests).
set(VELOR_TEST_BATCH_SIZE 8 CACHE STRING "Test sources compiled together in one unit")

# velor_test(<name> LAYER <layer> SOURCES ... LIBS ... [DATABASE]
#            [DEFINITIONS ...] [DEPENDS <target>...] [OWN_PROGRAM])
# A QtTest test; <name> is the name of its source file. The tests of one
# folder and layer make one program, tests_<folder>_<layer>, compiled in
# batches of sources, that runs the test named by its first argument (see
# tests/support/TestRegistration.h): a program per test cost a third of the
# build in code generation, links and moc runs. Each test still runs alone
# under CTest by its name. A test with a main() of its own (one that starts
# itself as a second process) is a program of its own: OWN_PROGRAM.
# DEFINITIONS are compile definitions the test needs, DEPENDS the helper
# programs it starts. DATABASE tests get the test database and run twice: once
# on SQLite and once on PostgreSQL (the latter skips itself when VELOR_TEST_PG
# is not set). A test function may run up to 15 minutes: the document
# conversions through LibreOffice take minutes on a loaded machine.
function(velor_test name)
  cmake_parse_arguments(ARG "DATABASE;OWN_PROGRAM" "LAYER" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
  if(ARG_DATABASE)
    list(APPEND ARG_LIBS velor_test_support)
  endif()
  if(ARG_OWN_PROGRAM)
    set(program ${name})
    set(command ${name})
    velor_executable(${program} LAYER ${ARG_LAYER} SOURCES ${ARG_SOURCES} LIBS Qt6::Test ${ARG_LIBS})
  else()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" folder "${folder}")
    set(program tests_${folder}_${ARG_LAYER})
    if(NOT TARGET ${program})
      velor_executable(${program} LAYER ${ARG_LAYER} SOURCES "" LIBS Qt6::Test velor_test_main)
      # The registration comes before each source, after the precompiled header.
      set_target_properties(${program} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELOR_TEST_BATCH_SIZE}
        UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"tests/support/TestRegistration.h\"")
    endif()
    target_sources(${program} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${program} PRIVATE ${ARG_LIBS})
    set(command ${program} ${name})
  endif()
  target_compile_definitions(${program} PRIVATE ${ARG_DEFINITIONS})
  if(ARG_DEPENDS)
    add_dependencies(${program} ${ARG_DEPENDS})
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=900000")
  if(ARG_DATABASE)
    add_test(NAME ${name}_sqlite COMMAND ${command})
    set_tests_properties(${name}_sqlite PROPERTIES ENVIRONMENT "${env};VELOR_TEST_ENGINE=sqlite")
    add_test(NAME ${name}_pg COMMAND ${command})
    set_tests_properties(${name}_pg PROPERTIES ENVIRONMENT "${env};VELOR_TEST_ENGINE=pg")
  else()
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()

# velor_linked_libraries(<target> <out>): every library the target links,
# directly or through the libraries it links.
function(velor_linked_libraries target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# velor_require_no_widgets(<target> ...): stops the configuration when one of
# the libraries without widgets links Qt Widgets or Qt Print Support, or the
# frame, directly or through another library.
function(velor_require_no_widgets)
  foreach(target ${ARGN})
    velor_linked_libraries(${target} linked)
    foreach(forbidden Qt6::Widgets Qt6::PrintSupport velor_frame)
      if(forbidden IN_LIST linked)
        message(FATAL_ERROR "${target} must not link ${forbidden}")
      endif()
    endforeach()
  endforeach()
endfunction()
