#include "FormatSource.h"

#include "format/DefaultFormat.h"
#include "format/FormatFile.h"
#include "format/FormatMessage.h"

LoadedFormat LoadFormat(const FormatChoice& choice) {
    LoadedFormat loaded;
    if (choice.builtIn) {
        loaded.fields.SetFromRecord(kDefaultFormat);
        return loaded;
    }
    const FormatFileText file = ReadFormatFile(choice.path);
    if (!file.HasText()) {
        loaded.error = "cannot read the format file " + choice.path + ": " + file.error.message();
        return loaded;
    }
    DecodeFormat(file.text, loaded.fields);
    return loaded;
}
