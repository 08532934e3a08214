#include "ui/mainwindow/ProgramSettings.h"

#include "text/Latin1Text.h"
#include "transfer/LineSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

// The keys, one place for reading and writing.
constexpr const char* kUploadPort = "Send/Port";
constexpr const char* kFormatFolder = "Files/FormatFolder";
constexpr const char* kListenPort = "FrameCheck/Port";
constexpr const char* kListenLine = "FrameCheck/Line";
constexpr const char* kHeardFrame = "FrameCheck/Frame";
constexpr const char* kCaptureFolder = "FrameCheck/CaptureFolder";
constexpr const char* kRecordFile = "Record/File";

constexpr const char* kKeys[] = {kUploadPort, kFormatFolder,  kListenPort, kListenLine,
                                 kHeardFrame, kCaptureFolder, kRecordFile};

// The file is this program's alone: a key it never writes is damage, as garbage gives.
bool HoldsOtherKeys(const QSettings& settings) {
    const QStringList keys = settings.allKeys();
    return std::any_of(keys.begin(), keys.end(), [](const QString& key) {
        return std::none_of(std::begin(kKeys), std::end(kKeys),
                            [&key](const char* known) { return key == QLatin1String(known); });
    });
}

// A text value; a value of another kind is damage.
QString Text(QSettings& settings, const char* key, bool& damaged) {
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return {};
    if (value.typeId() != QMetaType::QString) {
        damaged = true;
        return {};
    }
    return value.toString();
}

} // namespace

std::unique_ptr<QSettings> OpenProgramSettings(const QString& programFolder) {
    const QString portable = QDir(programFolder).filePath(QLatin1String(kPortableSettingsName));
    if (QFileInfo(portable).isFile())
        return std::make_unique<QSettings>(portable, QSettings::IniFormat);
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Pelorin"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Pelorin"), QStringLiteral("pelorin"));
#endif
}

RememberedValues ReadRemembered(QSettings& settings, bool& damaged) {
    RememberedValues values;
    damaged = false;
    if (settings.status() != QSettings::NoError || HoldsOtherKeys(settings)) {
        damaged = true;
        return values;
    }
    values.uploadPort = Text(settings, kUploadPort, damaged);
    values.formatFolder = Text(settings, kFormatFolder, damaged);
    values.frameCheck.listenPort = Text(settings, kListenPort, damaged);
    values.frameCheck.captureFolder = Text(settings, kCaptureFolder, damaged);
    values.recordFile = Text(settings, kRecordFile, damaged);
    if (const QString line = Text(settings, kListenLine, damaged); !line.isEmpty()) {
        try {
            values.frameCheck.line = ParseLineSettings(ToLatin1Text(line));
        } catch (const std::exception&) {
            damaged = true;
        }
    }
    const QVariant frame = settings.value(QLatin1String(kHeardFrame));
    if (frame.typeId() == QMetaType::QByteArray)
        values.frameCheck.heardFrame = frame.toByteArray().toStdString();
    else if (frame.isValid())
        damaged = true;
    // Whatever else the file held is no value of this program's.
    if (damaged)
        return {};
    return values;
}

void WriteRemembered(QSettings& settings, const RememberedValues& values) {
    auto put = [&settings](const char* key, const QString& text) {
        if (text.isEmpty())
            settings.remove(QLatin1String(key));
        else
            settings.setValue(QLatin1String(key), text);
    };
    put(kUploadPort, values.uploadPort);
    put(kFormatFolder, values.formatFolder);
    put(kListenPort, values.frameCheck.listenPort);
    put(kCaptureFolder, values.frameCheck.captureFolder);
    put(kRecordFile, values.recordFile);
    settings.setValue(QLatin1String(kListenLine),
                      QString::fromStdString(LineSettingsText(values.frameCheck.line)));
    if (values.frameCheck.heardFrame)
        settings.setValue(QLatin1String(kHeardFrame),
                          QByteArray::fromStdString(*values.frameCheck.heardFrame));
    else
        settings.remove(QLatin1String(kHeardFrame));
    settings.sync();
}
