# Targets are made of whole folders, so that adding a file needs no edit here.

function(kitbloom_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The library kitbloom_<folder>, of every source in the folder. Further arguments are what it links.
function(kitbloom_library folder)
  kitbloom_sources(sources ${folder})
  add_library(kitbloom_${folder} STATIC ${sources})
  target_include_directories(kitbloom_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(kitbloom_${folder} PUBLIC ${ARGN})
endfunction()

# The program `name`, of every source in the folder. Further arguments are what it links.
function(kitbloom_program name folder)
  kitbloom_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
