#include "ui/dialog/PelorinIcon.h"

// The icon's resource file is linked from a static library, so it is registered by hand; the
// registration must stand outside any namespace.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(pelorin);
}

QIcon PelorinIcon() {
    static const bool registered = (RegisterIconResources(), true);
    (void)registered;
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/pelorin-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/pelorin-32.png"), QSize(32, 32));
    return icon;
}
