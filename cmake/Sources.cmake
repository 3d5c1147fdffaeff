# The files that patterns find under the current source folder, whose own path is taken as it stands: a bracket, a
# star or a question mark in it is a letter of a folder's name, not a pattern.
#   glob_sources(VARIABLE [RECURSE] PATTERN...)
function(glob_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 glob "RECURSE" "" "")
    string(REGEX REPLACE "([][*?])" "[\\1]" folder "${CMAKE_CURRENT_SOURCE_DIR}")
    list(TRANSFORM glob_UNPARSED_ARGUMENTS PREPEND "${folder}/")
    set(mode GLOB)
    if(glob_RECURSE)
        set(mode GLOB_RECURSE)
    endif()
    file(${mode} found CONFIGURE_DEPENDS ${glob_UNPARSED_ARGUMENTS})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
