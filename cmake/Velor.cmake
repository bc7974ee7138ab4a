# Shared build settings: one static library per folder, precompiled Qt headers,
# warnings on, and tests registered once per database engine.

set(VELOR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wformat=2 -Wno-unused-parameter -Wno-missing-field-initializers)

set(VELOR_DEFINITIONS QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# A lean set of the most used headers: a precompiled header of whole Qt modules
# is several hundred megabytes, and loading it costs every file more than it saves.
set(VELOR_PCH_HEADERS <QString> <QStringList> <QVariant> <QList> <QHash> <QDateTime>
    <QSqlDatabase> <QSqlQuery> <QSqlRecord> <QWidget>)
set(VELOR_PCH_LIBS Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

# kind is LIBRARY or EXECUTABLE: the two precompiled-header targets differ in
# position-independent code.
function(velor_target_settings target kind)
  target_compile_options(${target} PRIVATE ${VELOR_WARNINGS})
  target_compile_definitions(${target} PRIVATE ${VELOR_DEFINITIONS})
  # The precompiled headers need the same Qt modules in every target.
  target_link_libraries(${target} PRIVATE ${VELOR_PCH_LIBS})
  if(kind STREQUAL "LIBRARY")
    target_precompile_headers(${target} REUSE_FROM velor_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM velor_pch_exe)
  endif()
endfunction()

# velor_library(<name> [SOURCES ...] LIBS ...): a static library of one folder,
# made of every .cpp file under it (and its resources given as SOURCES).
function(velor_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER folder_sources EXCLUDE REGEX "/pch(_main)?\\.cpp$")
  add_library(${name} STATIC ${folder_sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  velor_target_settings(${name} LIBRARY)
endfunction()

# velor_test(<name> SOURCES ... LIBS ... [DATABASE] [GUI])
# A QtTest executable. DATABASE tests run twice: once on SQLite and once on
# PostgreSQL (the latter skips itself when VELOR_TEST_PG is not set).
function(velor_test name)
  cmake_parse_arguments(ARG "DATABASE;GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test velor_test_support ${ARG_LIBS})
  velor_target_settings(${name} EXECUTABLE)
  set(env "QT_QPA_PLATFORM=offscreen")
  if(ARG_DATABASE)
    add_test(NAME ${name}_sqlite COMMAND ${name})
    set_tests_properties(${name}_sqlite PROPERTIES ENVIRONMENT "${env};VELOR_TEST_ENGINE=sqlite")
    add_test(NAME ${name}_pg COMMAND ${name})
    set_tests_properties(${name}_pg PROPERTIES ENVIRONMENT "${env};VELOR_TEST_ENGINE=pg")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()
