#include "ui/dialog/StatusTexts.h"

#include "transfer/InstrumentOutput.h"

#include <QCoreApplication>

namespace {

QString Clock(const QTime& at) {
    return at.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QString ConnectingStatus(const QString& port) {
    return QCoreApplication::translate("StatusTexts", "Connecting to %1...").arg(port);
}

QString WakingStatus(const QString& port, int wakeCodesSent) {
    return QCoreApplication::translate("StatusTexts",
                                       "Waking the display on %1 (%n wake codes sent).", nullptr,
                                       wakeCodesSent)
        .arg(port);
}

QString SendingStatus(int character, int characters) {
    return QCoreApplication::translate("StatusTexts", "Sending character %1 of %2")
        .arg(QString::number(character), QString::number(characters));
}

QString ConfirmingStatus() {
    return QCoreApplication::translate("StatusTexts", "Waiting for the display to confirm");
}

QString RefusedStatus(const QString& port) {
    return QCoreApplication::translate(
               "StatusTexts",
               "The display on %1 refused the upload (*): it will not take a format now.")
        .arg(port);
}

QString NoAnswerStatus() {
    return QCoreApplication::translate(
        "StatusTexts",
        "No answer yet: check the cable, the port, and that the display is waiting for a format.");
}

QString InstrumentStatus(const QString& port) {
    return QCoreApplication::translate("InstrumentOutput", kInstrumentPortText).arg(port);
}

QString SentStatus(const QString& port, const QTime& at) {
    return QCoreApplication::translate("StatusTexts",
                                       "Sent to %1 at %2: the display confirmed the format.")
        .arg(port, Clock(at));
}

QString CancelledStatus(const QString& port, const QTime& at) {
    return QCoreApplication::translate(
               "StatusTexts",
               "Upload to %1 cancelled at %2: the display may hold an incomplete format.")
        .arg(port, Clock(at));
}

QString CancelledBeforeSendingStatus(const QString& port, const QTime& at) {
    return QCoreApplication::translate(
               "StatusTexts",
               "Upload to %1 cancelled at %2 before the format was sent: the display's "
               "format is unchanged.")
        .arg(port, Clock(at));
}

QString RefusedUploadStatus(const QString& port, const QTime& at) {
    return QCoreApplication::translate(
               "StatusTexts", "Upload to %1 refused by the display at %2 (*): it took no format.")
        .arg(port, Clock(at));
}

QString OpenedStatus(const QString& fileName, const QTime& at) {
    return QCoreApplication::translate("StatusTexts", "Opened %1 at %2.").arg(fileName, Clock(at));
}

QString SavedStatus(const QString& fileName, const QTime& at) {
    return QCoreApplication::translate("StatusTexts", "Saved %1 at %2.").arg(fileName, Clock(at));
}

QString SourceStatus(const QString& fileName, SourceState state) {
    switch (state) {
    case SourceState::ChangedSinceOpened:
        return QCoreApplication::translate("StatusTexts", "Values changed since %1 was opened.")
            .arg(fileName);
    case SourceState::ChangedSinceSaved:
        return QCoreApplication::translate("StatusTexts", "Values changed since %1 was saved.")
            .arg(fileName);
    case SourceState::Same:
        break;
    }
    return QCoreApplication::translate("StatusTexts", "Values from %1.").arg(fileName);
}
