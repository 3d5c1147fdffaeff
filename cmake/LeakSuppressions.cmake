# Under the leak checker, what the system's libraries keep for the life of the process is not counted as a leak
# (cmake/leaks.supp). Every program carries those suppressions itself, so that no path has to be named in the
# checker's options, where some letters of a folder's name would break them.
set(leak_suppressions_source ${PROJECT_BINARY_DIR}/generated/LeakSuppressions.cpp)
file(READ ${CMAKE_CURRENT_LIST_DIR}/leaks.supp suppressions)
configure_file(${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp.in ${leak_suppressions_source} @ONLY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/leaks.supp)
add_library(leak_suppressions OBJECT ${leak_suppressions_source})

# Links the suppressions into every program of a folder and of the folders under it.
function(suppress_leaks_in directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL EXECUTABLE)
            target_link_libraries(${target} PRIVATE leak_suppressions)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        suppress_leaks_in(${subdirectory})
    endforeach()
endfunction()
suppress_leaks_in(${PROJECT_SOURCE_DIR})
