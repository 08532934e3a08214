#include "StringTable.h"

namespace {

struct StringEntry {
    int id;
    const char* text;
};

const StringEntry kStrings[] = {
    // Two blanks after the first full stop belong to the text.
    {IDP_OLE_INIT_FAILED,
     "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {IDS_ABOUTBOX, "&About Pelorin..."},
    {IDP_SOCKETS_INIT_FAILED, "Windows sockets initialization failed."},
};

} // namespace

QString LoadResourceString(int id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}
