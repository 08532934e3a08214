# The upload protocol: standard C++ only.
target_sources(pelorin_transfer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UploadMarkers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UploadMarkers.h
  ${CMAKE_CURRENT_LIST_DIR}/UploadOwner.h
  ${CMAKE_CURRENT_LIST_DIR}/UploadPause.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UploadPause.h
  ${CMAKE_CURRENT_LIST_DIR}/UploadPosition.h
  ${CMAKE_CURRENT_LIST_DIR}/UploadSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UploadSession.h
)
