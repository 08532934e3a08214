#include "StatusTexts.h"

#include "text/Latin1Text.h"
#include "transfer/InstrumentOutput.h"

namespace {

QString Clock(const QTime& at) {
    return at.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QString WakingStatus(const QString& port, int wakeCodesSent) {
    return QStringLiteral("Waking the display on %1 (%2 wake codes sent).")
        .arg(port, QString::number(wakeCodesSent));
}

QString SendingStatus(int character, int characters) {
    return QStringLiteral("Sending character %1 of %2")
        .arg(QString::number(character), QString::number(characters));
}

QString ConfirmingStatus() {
    return QStringLiteral("Waiting for the display to confirm");
}

QString RefusedStatus(const QString& port) {
    return QStringLiteral(
               "The display on %1 refused the upload (*): it will not take a format now.")
        .arg(port);
}

QString NoAnswerStatus() {
    return QStringLiteral(
        "No answer yet: check the cable, the port, and that the display is waiting for a format.");
}

QString InstrumentStatus(const QString& port) {
    return FromLatin1Text(InstrumentPortText(ToLatin1Text(port)));
}

QString SentStatus(const QString& port, const QTime& at) {
    return QStringLiteral("Sent to %1 at %2: the display confirmed the format.")
        .arg(port, Clock(at));
}

QString CancelledStatus(const QString& port, const QTime& at) {
    return QStringLiteral(
               "Upload to %1 cancelled at %2: the display may hold an incomplete format.")
        .arg(port, Clock(at));
}

QString CancelledBeforeSendingStatus(const QString& port, const QTime& at) {
    return QStringLiteral("Upload to %1 cancelled at %2 before the format was sent: the display's "
                          "format is unchanged.")
        .arg(port, Clock(at));
}

QString RefusedUploadStatus(const QString& port, const QTime& at) {
    return QStringLiteral("Upload to %1 refused by the display at %2 (*): it took no format.")
        .arg(port, Clock(at));
}

QString OpenedStatus(const QString& fileName, const QTime& at) {
    return QStringLiteral("Opened %1 at %2.").arg(fileName, Clock(at));
}

QString SavedStatus(const QString& fileName, const QTime& at) {
    return QStringLiteral("Saved %1 at %2.").arg(fileName, Clock(at));
}

QString SourceStatus(const QString& fileName) {
    return QStringLiteral("Values from %1.").arg(fileName);
}
