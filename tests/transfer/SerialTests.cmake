# The serial layer: its pure parts, and the QSerialPort control on real pseudo-terminals.
pelorin_qt_test(serial_tests
  ${CMAKE_CURRENT_LIST_DIR}/LineSettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenFailureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PortDeviceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PtyPeer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PtyPeer.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialControlTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransmitQueueTest.cpp)
target_link_libraries(serial_tests PRIVATE pelorin_transfer util)
