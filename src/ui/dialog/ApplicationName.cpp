#include "ui/dialog/ApplicationName.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ApplicationName() {
    return ApplicationNameFromPath(QCoreApplication::applicationFilePath());
}

QString ApplicationNameFromPath(const QString& programPath) {
    return QFileInfo(programPath).completeBaseName();
}

QString ProgramTitle() {
    return QStringLiteral("MV481 Smart Configuration");
}
