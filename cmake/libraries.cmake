# The libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET freetype2 libpng libjpeg tinygltf)
pkg_check_modules(HostLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 sqlite3 libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
