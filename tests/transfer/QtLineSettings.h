#pragma once

#include "transfer/LineSettings.h"

#include <QSerialPort>

// Gives the port the line's framing, without flow control. On a closed port this only records
// the values, which the open applies; on an open one false says the device refused them.
bool SetPortLine(QSerialPort& port, const LineSettings& settings);
