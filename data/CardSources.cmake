# Card record, card catalogue and mission rules of the data layer.
list(APPEND VARN_DATA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/VarnAllCardData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCampaignSetting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCardData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCardDataChanges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCardDataCopy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCardDataKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnCardDataLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarnLineList.cpp
)
