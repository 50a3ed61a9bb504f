list(APPEND VARN_DATA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MD5.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnBackupSigning.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SHA1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCamLocalized.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCryptoPackage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCryptoPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnDataFileKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnGameHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnGameSetting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnLocalized.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnTextTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnWorkingCrypto.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnWorkingPlatform.cpp
)
