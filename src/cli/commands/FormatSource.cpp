#include "cli/commands/FormatSource.h"

#include "cli/commands/ArgumentText.h"
#include "cli/terminal/CliTexts.h"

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
    const FormatFileText file = ReadFormatFile(ArgumentPath(choice.path));
    if (!file.HasText()) {
        loaded.error =
            Utf8(CliTexts::tr("cannot read the format file %1: %2")
                     .arg(QString::fromStdString(ShownPath(choice.path)), ErrorText(file.error)));
        return loaded;
    }
    if (!LooksLikeFormat(file.text))
        loaded.unlike = Utf8(CliTexts::tr("%1 does not look like a format file: it holds %n "
                                          "values where a format has %2",
                                          nullptr, static_cast<int>(ValueCount(file.text)))
                                 .arg(QString::fromStdString(ShownPath(choice.path)),
                                      QString::number(FormatValueCount())));
    DecodeFormat(file.text, loaded.fields);
    return loaded;
}
