find_program(NODE node REQUIRED)

# Packs a folder of assets into <build>/<package>, and sets <package>_CODE to the folder of the
# generated classes, <package>_BINDERS to their sources, and makes the target pack_<package>.
#
# It runs while configuring, because the generated headers must be up to date before the build
# decides what to compile; a changed asset therefore reconfigures. The target runs it again when
# a source changes, since the fonts hold just the characters that the sources show.
function(tamboro_pack package assets)
    set(code ${CMAKE_BINARY_DIR}/generated/${package})
    set(command ${NODE} ${PROJECT_SOURCE_DIR}/tools/packer/pack.mjs
        --assets ${assets} --out ${CMAKE_BINARY_DIR}/${package} --code ${code}
        --cache ${PROJECT_SOURCE_DIR}/node_modules/.cache/packer --sources ${PROJECT_SOURCE_DIR}/src)

    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${assets}/* ${PROJECT_SOURCE_DIR}/tools/packer/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
    execute_process(COMMAND ${command} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The packer stopped; its reason is above.")
    endif()

    file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
        ${PROJECT_SOURCE_DIR}/src/*.html)
    add_custom_command(OUTPUT ${package}.stamp COMMAND ${command}
        COMMAND ${CMAKE_COMMAND} -E touch ${package}.stamp DEPENDS ${sources} VERBATIM)
    add_custom_target(pack_${package} DEPENDS ${package}.stamp)

    file(GLOB binders ${code}/design/*.cpp)
    set(${package}_CODE ${code} PARENT_SCOPE)
    set(${package}_BINDERS ${binders} PARENT_SCOPE)
endfunction()
