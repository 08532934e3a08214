#include "UploadRecord.h"

#include "format/FieldTable.h"
#include "format/FormatJson.h"
#include "format/JsonString.h"
#include "format/Latin1.h"
#include "text/Latin1Text.h"
#include "transfer/NetworkPortName.h"
#include "transfer/PortMapping.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace {

// UTF-8 text as a JSON string, quotes included.
std::string Utf8JsonString(const std::string& utf8) {
    const QByteArray array =
        QJsonDocument(
            QJsonArray{QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))})
            .toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

std::string Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString() +
           (offset < 0 ? "-" : "+") +
           QStringLiteral("%1:%2")
               .arg(QString::number(minutes / 60).rightJustified(2, QLatin1Char('0')),
                    QString::number(minutes % 60).rightJustified(2, QLatin1Char('0')))
               .toStdString();
}

// A JSON string back as the 8-bit text it was written from; none for a character past 0xFF.
std::optional<std::string> Latin1Of(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    for (const QChar c : text)
        if (!IsLatin1(c))
            return std::nullopt;
    return ToLatin1Text(text);
}

} // namespace

std::string MessageDigest(const std::string& characters) {
    return QCryptographicHash::hash(
               QByteArrayView(characters.data(), static_cast<qsizetype>(characters.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string PortOpenedAs(const std::string& port) {
    try {
        if (IsNetworkPortName(port))
            return ParseNetworkPortName(port).Address();
        const std::string device = PortEntryDevice(port);
        return ChoosePort(port).byNumber ? device : PortDevicePath(device);
    } catch (const std::exception&) {
        return port;
    }
}

UploadRecord RecordOfUpload(const std::string& port, const std::string& format,
                            const FormatMessage& message, const std::string& outcome,
                            const std::string& version) {
    UploadRecord record;
    record.time = Now();
    record.port = port;
    record.opened = PortOpenedAs(port);
    record.format = format;
    record.sha256 = MessageDigest(message);
    DecodeFormat(message, record.values);
    record.outcome = outcome;
    record.version = version;
    return record;
}

std::vector<std::string> RecordColumns(const UploadRecord& record) {
    return {record.time,
            Latin1ToUtf8(record.port),
            Latin1ToUtf8(record.opened),
            record.format,
            record.outcome,
            record.sha256};
}

std::string RecordLine(const UploadRecord& record) {
    return "{\"time\": " + Utf8JsonString(record.time) + ", \"port\": " + JsonString(record.port) +
           ", \"opened\": " + JsonString(record.opened) +
           ", \"format\": " + Utf8JsonString(record.format) +
           ", \"sha256\": " + Utf8JsonString(record.sha256) +
           ", \"values\": " + FormatJson(record.values, JsonLayout::OneLine) +
           ", \"outcome\": " + Utf8JsonString(record.outcome) +
           ", \"version\": " + Utf8JsonString(record.version) + "}\n";
}

std::optional<UploadRecord> ReadRecordLine(std::string_view line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(line.data(), static_cast<qsizetype>(line.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    UploadRecord record;
    const auto port = Latin1Of(object.value(QLatin1String("port")));
    const auto opened = Latin1Of(object.value(QLatin1String("opened")));
    for (const char* key : {"time", "format", "sha256", "outcome", "version"})
        if (!object.value(QLatin1String(key)).isString())
            return std::nullopt;
    if (!port || !opened || !object.value(QLatin1String("values")).isObject())
        return std::nullopt;
    record.time = object.value(QLatin1String("time")).toString().toStdString();
    record.port = *port;
    record.opened = *opened;
    record.format = object.value(QLatin1String("format")).toString().toStdString();
    record.sha256 = object.value(QLatin1String("sha256")).toString().toStdString();
    record.outcome = object.value(QLatin1String("outcome")).toString().toStdString();
    record.version = object.value(QLatin1String("version")).toString().toStdString();
    const QJsonObject values = object.value(QLatin1String("values")).toObject();
    for (std::size_t row = 0; row < kFieldTable.size(); ++row) {
        const QJsonValue value = values.value(QString::fromStdString(FieldKey(row)));
        const FieldRow& field = kFieldTable[row];
        if (field.IsFlag()) {
            if (!value.isBool())
                return std::nullopt;
            record.values.*field.flag = value.toBool() ? 1 : 0;
        } else {
            const auto text = Latin1Of(value);
            if (!text)
                return std::nullopt;
            record.values.*field.text = *text;
        }
    }
    return record;
}
