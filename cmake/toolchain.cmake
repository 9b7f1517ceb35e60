# How everything is compiled and linked, and where it goes.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(KITBLOOM_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

# Without contraction every processor rounds alike, so a stored cut replays to the same pieces.
add_compile_options(-ffp-contract=off)

# Designated initialisers may leave fields at their defaults. g++ 12 sees overlaps and overflows that
# aren't there in inlined std::string and std::vector code.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
