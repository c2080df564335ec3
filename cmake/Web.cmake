# The browser host, and the static site around it.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -flto -fexceptions")
set(host ${PROJECT_SOURCE_DIR}/src/hosts/web)

# Copied, because the folder that holds it also holds the native C library's headers.
find_path(JSON_FOLDER nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${JSON_FOLDER}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/include)
target_include_directories(toolkit SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/include)

tamboro_sources(web_sources src/hosts/web)
add_executable(tamboro ${web_sources})
target_link_libraries(tamboro PRIVATE game shell)
target_link_options(tamboro PRIVATE --no-entry --js-library=${host}/imports.js
    -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH
    -sEXPORTED_RUNTIME_METHODS=ccall)
set_target_properties(tamboro PROPERTIES LINK_DEPENDS ${host}/imports.js
    # Emscripten's optimiser needs the system's Node modules.
    CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")

add_custom_target(site ALL COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/web/assemble.mjs
    ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/build/web DEPENDS tamboro VERBATIM)
