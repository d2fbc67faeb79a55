# Lays out the content as the game reads it: in resources/ beside the programs of the build folder, and in
# share/velmora/ once installed. The art is made by tools/atlas; everything else is used as it stands.

set(VELMORA_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)
set(VELMORA_INSTALL_DIR share/velmora)
file(MAKE_DIRECTORY ${VELMORA_RESOURCE_DIR})

file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/resources/*)
list(REMOVE_ITEM folders ${PROJECT_SOURCE_DIR}/resources/art)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${folder})
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK ${folder} ${VELMORA_RESOURCE_DIR}/${name} SYMBOLIC)
    install(DIRECTORY ${folder} DESTINATION ${VELMORA_INSTALL_DIR})
  endif()
endforeach()
