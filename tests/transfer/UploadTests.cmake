pelorin_test(upload_tests
  ${CMAKE_CURRENT_LIST_DIR}/FakeSerialControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeSerialControl.h
  ${CMAKE_CURRENT_LIST_DIR}/UploadConversationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UploadPauseTest.cpp
)
target_link_libraries(upload_tests PRIVATE pelorin_transfer)
