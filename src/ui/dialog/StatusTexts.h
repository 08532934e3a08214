#pragma once

#include <QString>
#include <QTime>

// The texts of the two windows' status lines. A port is named as the user gave it, a file by
// its name alone; times read HH:MM:SS.

// A network port's connection is being made (the Send Format dialog's upload, Frame Check's
// listening).
QString ConnectingStatus(const QString& port);

// The Send Format dialog, while an upload runs.
QString WakingStatus(const QString& port, int wakeCodesSent);
QString SendingStatus(int character, int characters);
QString ConfirmingStatus();
QString RefusedStatus(const QString& port);
// Added to the waking line once the display has been silent for a while.
QString NoAnswerStatus();
// Added to the waking line, in place of that, when the port sends what looks like a weighing
// instrument's frames.
QString InstrumentStatus(const QString& port);

// The main window, after a command has ended.
QString SentStatus(const QString& port, const QTime& at);
QString CancelledStatus(const QString& port, const QTime& at);
// Cancelled, or ended otherwise, before any character of the format went out.
QString CancelledBeforeSendingStatus(const QString& port, const QTime& at);
// Cancelled after the display answered "*" and before any character of the format went out.
QString RefusedUploadStatus(const QString& port, const QTime& at);
QString OpenedStatus(const QString& fileName, const QTime& at);
QString SavedStatus(const QString& fileName, const QTime& at);
// Added to an outcome that does not name the file the values came from: the file while the values
// in use are its own, else that they changed since it was opened or saved.
enum class SourceState { Same, ChangedSinceOpened, ChangedSinceSaved };
QString SourceStatus(const QString& fileName, SourceState state);
