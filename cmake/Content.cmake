# The programs look for their files in ../share/tumbleborn: `content` as it is written, `baked` as it is made.
set(share_dir ${PROJECT_BINARY_DIR}/share/tumbleborn)
file(MAKE_DIRECTORY ${share_dir}/baked/Fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${share_dir}/content SYMBOLIC)

find_path(NANUM_DIR NanumBarunGothic.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/nanum nanum TTF)
foreach(font NanumMyeongjoBold NanumBarunGothic NanumBarunGothicBold)
    configure_file(${NANUM_DIR}/${font}.ttf ${share_dir}/baked/Fonts/${font}.ttf COPYONLY)
endforeach()

# The tool itself knows which files have changed.
add_custom_target(baked ALL
    COMMAND $<TARGET_FILE:bake> --content ${PROJECT_SOURCE_DIR}/content --out ${share_dir}/baked
    COMMENT "Baking art and sound" VERBATIM)
add_dependencies(tumbleborn baked)
add_dependencies(playtest baked)

install(TARGETS tumbleborn RUNTIME DESTINATION bin)
install(DIRECTORY content ${share_dir}/baked DESTINATION share/tumbleborn REGEX "\\.(svg|svgi|sox|abc)$" EXCLUDE)
