list(APPEND VARN_ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/config_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_utils_test.cpp
)
