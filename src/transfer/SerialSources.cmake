# The serial layer: port naming, line settings and the transmit model in standard C++, and the
# SerialControl on QSerialPort beside them.
target_sources(pelorin_transfer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AvailablePorts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvailablePorts.h
  ${CMAKE_CURRENT_LIST_DIR}/LineSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenFailure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenFailure.h
  ${CMAKE_CURRENT_LIST_DIR}/PortDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PortDevice.h
  ${CMAKE_CURRENT_LIST_DIR}/QtSerialControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtSerialControl.h
  ${CMAKE_CURRENT_LIST_DIR}/TransmitQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransmitQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/TtyDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TtyDriver.h)
target_link_libraries(pelorin_transfer PUBLIC Qt6::SerialPort)
