#include "FormatSource.h"

#include "ArgumentText.h"

#include "files/FormatFile.h"
#include "format/DefaultFormat.h"
#include "format/FormatLikeness.h"
#include "format/FormatMessage.h"

LoadedFormat LoadFormat(const FormatChoice& choice) {
    LoadedFormat loaded;
    if (choice.builtIn) {
        loaded.fields.SetFromRecord(kDefaultFormat);
        return loaded;
    }
    const FormatFileText file = ReadFormatFile(choice.path);
    if (!file.HasText()) {
        loaded.error =
            "cannot read the format file " + ShownPath(choice.path) + ": " + file.error.message();
        return loaded;
    }
    if (!LooksLikeFormat(file.text))
        loaded.unlike = ShownPath(choice.path) + " does not look like a format file: it holds " +
                        std::to_string(ValueCount(file.text)) + " values where a format has " +
                        std::to_string(FormatValueCount());
    DecodeFormat(file.text, loaded.fields);
    return loaded;
}
