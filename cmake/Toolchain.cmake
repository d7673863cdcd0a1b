# Compiler, linker and the libraries that every target may use. The presets choose Clang: it keeps instantiated
# templates in the precompiled header, and so compiles a file of ours about four times as fast as GCC 12.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-braced-scalar-init -Wno-return-type-c-linkage
                    -Wno-deprecated-declarations # Raised inside the standard library's own algorithms.
                    -fPIC -fno-semantic-interposition -fvisibility-inlines-hidden "SHELL:-Xclang -fno-pch-timestamp")
# A module registers its QML types and resources when it is loaded, so none may be dropped as unused.
add_link_options(LINKER:--no-as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The base folder lets checkouts in other folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Quick3D Multimedia OpenGL Svg Test)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
