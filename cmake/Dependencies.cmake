find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
pkg_check_modules(runtime REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 openal sqlite3 yaml-cpp stb)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 stb)
pkg_check_modules(measuring REQUIRED IMPORTED_TARGET libebur128)

# What only the platform, its tests and its benchmarks may use.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::runtime box2d::box2d nlohmann_json::nlohmann_json ${MBEDCRYPTO} Threads::Threads)
