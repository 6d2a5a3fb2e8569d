find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::SDL PkgConfig::GLES PkgConfig::BULLET glm::glm nlohmann_json::nlohmann_json SQLite::SQLite3
    ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# Copies an installed font into the `fonts` folder beside the programs.
function(quorrin_place_font file package)
    find_file(FONT_${file} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/quicksand truetype/droid)
    if(NOT FONT_${file})
        message(FATAL_ERROR "The font ${file} was not found; it comes with the package ${package}.")
    endif()
    configure_file(${FONT_${file}} ${PROJECT_BINARY_DIR}/fonts/${file} COPYONLY)
endfunction()
