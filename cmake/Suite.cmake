# Helpers shared by every program and test target of the suite.

set(SUITE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)

# suite_add_program(NAME <program> SOURCES ... LIBS ... [READONLY_DATA files...] [WRITABLE_DATA files...]
#                   [DEFINITIONS ...])
# The program lands in bin/<program>/ beside its data files. Files the program only reads are copied
# on every build where they changed or are missing; files it also writes are copied only when
# missing, so a rebuild never overwrites what a player changed.
function(suite_add_program)
  cmake_parse_arguments(P "" "NAME" "SOURCES;LIBS;READONLY_DATA;WRITABLE_DATA;DEFINITIONS" ${ARGN})
  set(out ${SUITE_BIN_DIR}/${P_NAME})
  add_executable(${P_NAME} ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS})
  target_compile_definitions(${P_NAME} PRIVATE ${P_DEFINITIONS})
  set_target_properties(${P_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
  # The sound module that the program loads from its folder on its first sound.
  add_custom_command(OUTPUT ${out}/suite_sound.so
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:suite_sound> ${out}/suite_sound.so
    DEPENDS suite_sound
    VERBATIM)
  add_custom_target(${P_NAME}_sound_module DEPENDS ${out}/suite_sound.so)
  add_dependencies(${P_NAME} ${P_NAME}_sound_module)
  # Each file the program only reads is a build output of its own, made again whenever its source
  # changed or it is missing, whether the program relinks or not.
  set(copies)
  foreach(f ${P_READONLY_DATA})
    get_filename_component(fname ${f} NAME)
    add_custom_command(OUTPUT ${out}/${fname}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out}/${fname}
      DEPENDS ${f}
      VERBATIM)
    list(APPEND copies ${out}/${fname})
  endforeach()
  # Files the program also writes are looked at on every build and copied only when missing; the
  # target has no output, so it always runs.
  set(missing_only)
  foreach(f ${P_WRITABLE_DATA})
    get_filename_component(fname ${f} NAME)
    list(APPEND missing_only
      COMMAND ${CMAKE_COMMAND} -DSRC=${f} -DDST=${out}/${fname} -P ${PROJECT_SOURCE_DIR}/cmake/CopyIfMissing.cmake)
  endforeach()
  add_custom_target(${P_NAME}_data ${missing_only} DEPENDS ${copies} VERBATIM)
  # Building the program alone leaves a folder that runs.
  add_dependencies(${P_NAME} ${P_NAME}_data)
endfunction()

# suite_add_test(NAME <target> SOURCES ... LIBS ... [DATA_DIRS dirs...])
# DATA_DIRS are the folders whose files a fresh program folder receives in each test.
function(suite_add_test)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;DATA_DIRS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  list(JOIN T_DATA_DIRS "|" data_dirs)
  target_compile_definitions(${T_NAME} PRIVATE SUITE_TEST_DATA_DIRS="${data_dirs}")
  # intercept_tls_get_addr=0: the sanitizer runtime takes a dynamic TLS block that malloc happens to
  # place 16 bytes into a page (libjpeg's, once the picture plugin loads) for one with an old glibc
  # header, reads garbage bounds from before it, and the leak check at exit dies scanning them.
  set(environment "QT_QPA_PLATFORM=offscreen" "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp"
                  "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0")
  # gtest_discover_tests takes a list apart three times on its way to the tests; unescaped, every
  # variable but the first became a property of its own and was lost.
  string(REPLACE ";" "\\\\\\\\\\\\\\;" environment "${environment}")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${environment}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# suite_add_test_files(PREFIX <name> DIR <folder> LIBS ... [DATA_DIRS ...])
# Each <folder>/*_test.cpp becomes its own test program <name>_<file>, so that one component's tests
# build and run apart from the others'.
function(suite_add_test_files)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "PREFIX;DIR" "LIBS;DATA_DIRS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${T_DIR}/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(stem ${t} NAME_WE)
    suite_add_test(NAME ${T_PREFIX}_${stem} SOURCES ${t} LIBS ${T_LIBS} DATA_DIRS ${T_DATA_DIRS})
  endforeach()
endfunction()
