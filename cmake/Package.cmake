# Builds the app package under ${VARN_PACKAGE_DIR}. Targets that derive files into the package add
# themselves to varn_package with add_dependencies(varn_package <target>) and order themselves after
# varn_package_copy.
add_custom_target(varn_package_copy ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/resources ${VARN_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/varn.json ${CMAKE_BINARY_DIR}/varn.json
    COMMENT "Copying the app package")
add_custom_target(varn_package ALL)
add_dependencies(varn_package varn_package_copy)

# Paths every test and tool of this build may use to find the package and the configuration.
set(VARN_PATH_DEFINITIONS
    VARN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VARN_BUILD_DIR="${CMAKE_BINARY_DIR}"
    VARN_PACKAGE_DIR="${VARN_PACKAGE_DIR}"
    VARN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
