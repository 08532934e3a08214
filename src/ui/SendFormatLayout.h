#pragma once

#include <array>
#include <cstddef>

enum class SendFormatItemKind { PushButton, PortEntry, Label, ProgressBar };

// One item of the Send Format dialog, in dialog units.
struct SendFormatItem {
    SendFormatItemKind kind;
    int id;
    const char* text; // nullptr: the item shows no text
    bool isDefault;
    int x;
    int y;
    int width;
    int height; // the port entry's includes its dropped list
};

// The dialog's client area, in dialog units.
inline constexpr int kSendFormatWidth = 178;
inline constexpr int kSendFormatHeight = 38;

inline constexpr int kStartButton = 1;
inline constexpr int kCancelButton = 2;
inline constexpr int kPortEntry = 1011;
inline constexpr int kProgressBar = 1013;

inline constexpr std::size_t kSendFormatItemCount = 5;

// Every item in template order, which is also the tab order of those that take the focus.
extern const std::array<SendFormatItem, kSendFormatItemCount> kSendFormatLayout;

// The port entry's list before the ports this machine has, in this order.
inline constexpr std::size_t kFixedPortCount = 10;
extern const std::array<const char*, kFixedPortCount> kFixedPorts;

// The entry chosen whenever a dialog opens.
inline constexpr const char* kInitialPort = "COM3";
