# The desktop host, the development tools and the tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET cairo pangocairo pangoft2 fontconfig librsvg-2.0)
find_package(GTest REQUIRED)

tamboro_sources(native_sources src/hosts/native)
add_library(native STATIC ${native_sources})
target_link_libraries(native PUBLIC toolkit PRIVATE PkgConfig::DRAWING)

tamboro_sources(rig_sources tools/playtest)
list(FILTER rig_sources EXCLUDE REGEX "main.cpp$")
add_library(rig STATIC ${rig_sources})
target_include_directories(rig PUBLIC tools)
target_link_libraries(rig PUBLIC game native)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE rig)

tamboro_sources(test_sources tests)
if(test_sources)
add_executable(tests ${test_sources})
target_include_directories(tests PRIVATE tests)
target_compile_definitions(tests PRIVATE TESTS_FOLDER="${PROJECT_SOURCE_DIR}/tests")
target_compile_options(tests PRIVATE -O0)
target_link_libraries(tests PRIVATE rig GTest::gmock_main)
endif()
