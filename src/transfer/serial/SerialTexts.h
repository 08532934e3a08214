#pragma once

#include "coretext/CoreText.h"

#include <string>

// The sentences that the serial controls and listening ports of every kind share, once. A
// device is named as the program names the port ("/dev/ttyS2", "COM3", "rfc2217://host:4001").
CoreText AlreadyOpenText(const std::string& device);
CoreText NoPortNameText();
CoreText ChoosingWhileOpenText(const std::string& device);
// A write the system refused, with its reason.
CoreText CannotSendText(const std::string& device, const CoreText& reason);
// Line settings the port would not take, with why.
CoreText LineSettingsRefusedText(const std::string& settings, const std::string& device,
                                 const CoreText& reason);
// The device went away (hung up, unplugged): to a listening port, and to an upload's control.
CoreText ListeningLostText(const std::string& device);
CoreText ControlLostText(const std::string& device);
