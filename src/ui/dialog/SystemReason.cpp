#include "ui/dialog/SystemReason.h"

QString SystemReason(const QString& words) {
    QString reason = words.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}
