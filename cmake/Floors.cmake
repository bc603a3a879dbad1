# add_floor(<name> FOLDERS <folder>... USES <target>... [HIDES <target>...])
#
# One library made of every source file directly inside the folders. What it USES is offered to the floors
# above it as well; what it HIDES is its own affair.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" "FOLDERS;USES;HIDES" ${ARGN})
    list(TRANSFORM FLOOR_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${FLOOR_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${FLOOR_USES} PRIVATE ${FLOOR_HIDES})
endfunction()
