# Every folder of a layer is one static library made of the .cpp files in it,
# so that modules build apart and a new file needs no edit here. A folder with
# no source yet is an interface library. EXCLUDE names files of the folder to
# leave out (the JNI sources of a build without the JDK).
function(quillow_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(file ${M_EXCLUDE})
    list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/${dir}/${file})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# Adds dependencies to a module made by quillow_module, whatever its kind.
function(quillow_module_link name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# One test program per tested folder: every *_test.cpp in it but those EXCLUDE
# names. Its tests are labelled "unit" and may run at most five minutes each
# (the sanitizer build is several times slower than the default one).
function(quillow_tests name dir)
  cmake_parse_arguments(T "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*_test.cpp)
  foreach(file ${T_EXCLUDE})
    list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/${dir}/${file})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} quillow_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests run with the engine log off, unless QUILLOW_LOG was set when configuring.
  if(DEFINED ENV{QUILLOW_LOG})
    set(test_log "$ENV{QUILLOW_LOG}")
  else()
    set(test_log "off")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QUILLOW_ASSETS=${QUILLOW_ASSETS_OUT};QUILLOW_SOURCE=${PROJECT_SOURCE_DIR};QUILLOW_LOG=${test_log}"
               LABELS unit TIMEOUT 300)
endfunction()
