# kor_add_test(NAME tst_x SOURCES a.cpp LIBS kor_editor [GUI])
# Registers a Qt Test executable with ctest; every test runs headless.
function(kor_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test kor_warnings)
    target_compile_definitions(${T_NAME} PRIVATE KOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    kor_add_test_run(NAME ${T_NAME} LOCALE C.UTF-8 COMMAND ${T_NAME})
endfunction()

# kor_add_test_run(NAME run LOCALE ru_RU.UTF-8 COMMAND tst_x [test functions])
# A run of a test executable on a desktop of the given locale.
function(kor_add_test_run)
    cmake_parse_arguments(R "" "NAME;LOCALE" "COMMAND" ${ARGN})
    add_test(NAME ${R_NAME} COMMAND ${R_COMMAND})
    set_tests_properties(${R_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${R_LOCALE};ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        TIMEOUT 300)
endfunction()
