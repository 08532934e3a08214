#pragma once

#include <QString>

// Numbers of the program's string resources.
enum StringId {
    IDP_OLE_INIT_FAILED = 100,
    IDS_ABOUTBOX = 101,
    IDP_SOCKETS_INIT_FAILED = 103,
};

// The text of a string resource; empty for a number that has none.
QString LoadResourceString(int id);
