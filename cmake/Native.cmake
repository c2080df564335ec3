# The desktop host, the development tools and the tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET cairo pangocairo pangoft2 fontconfig librsvg-2.0)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
find_package(GTest REQUIRED)

tamboro_sources(native_sources src/hosts/native)
add_library(native STATIC ${native_sources})
target_link_libraries(native PUBLIC toolkit PRIVATE PkgConfig::DRAWING)

tamboro_sources(desktop_sources src/hosts/desktop)
list(FILTER desktop_sources EXCLUDE REGEX "main.cpp$")
add_library(desktop STATIC ${desktop_sources})
target_link_libraries(desktop PUBLIC native shell PkgConfig::SDL)

add_executable(tamboro src/hosts/desktop/main.cpp)
target_link_libraries(tamboro PRIVATE game desktop)

tamboro_sources(rig_sources tools/playtest)
list(FILTER rig_sources EXCLUDE REGEX "main.cpp$")
add_library(rig STATIC ${rig_sources})
target_include_directories(rig PUBLIC tools)
set_source_files_properties(tools/playtest/playthrough.cpp PROPERTIES
    COMPILE_DEFINITIONS WALKTHROUGHS_FOLDER="${PROJECT_SOURCE_DIR}/tests/walkthroughs")
target_link_libraries(rig PUBLIC game native)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE rig)

tamboro_sources(monkey_sources tools/monkey)
list(FILTER monkey_sources EXCLUDE REGEX "main.cpp$")
add_library(random_player STATIC ${monkey_sources})
target_link_libraries(random_player PUBLIC rig)

add_executable(monkey tools/monkey/main.cpp)
target_link_libraries(monkey PRIVATE random_player)

find_package(benchmark REQUIRED)
find_package(X11 REQUIRED)
tamboro_sources(bench_sources tools/bench)
add_executable(bench ${bench_sources})
target_compile_definitions(bench PRIVATE BUILD_FOLDER="${CMAKE_BINARY_DIR}")
target_link_libraries(bench PRIVATE rig benchmark::benchmark X11::X11)

tamboro_pack(fixture ${PROJECT_SOURCE_DIR}/tests/fixture)
add_executable(gallery tools/gallery/main.cpp)
target_link_libraries(gallery PRIVATE desktop)
add_dependencies(gallery pack_fixture)

tamboro_sources(test_sources tests)
add_executable(tests ${test_sources} ${fixture_BINDERS})
target_include_directories(tests PRIVATE tests ${fixture_CODE})
# They take longer to optimise than to run.
target_compile_options(tests PRIVATE -O0)
target_link_libraries(tests PRIVATE random_player shell PkgConfig::DRAWING GTest::gmock_main)
add_dependencies(tests pack_fixture)
