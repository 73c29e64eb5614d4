# One library per folder of src/. A layer sees only the headers of the layers declared before it, because
# its include path holds links to just those folders: an include against the order does not compile.

set(PINLOOP_COMMON_HEADERS
    <algorithm> <any> <array> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# add_layer(<folder> [libraries that only this layer uses...])
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${view}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_precompile_headers(${name} PRIVATE ${PINLOOP_COMMON_HEADERS})
    get_property(earlier GLOBAL PROPERTY PINLOOP_LAYERS)
    target_link_libraries(${name} PUBLIC ${earlier} PRIVATE ${ARGN})
    set_property(GLOBAL APPEND PROPERTY PINLOOP_LAYERS ${name})
endfunction()
