#include "AboutDlg.h"

#include "PelorinVersion.h"
#include "ui/DialogUnits.h"
#include "ui/PelorinIcon.h"

#include <QLabel>
#include <QPushButton>

namespace {

enum class AboutItemKind { Icon, Text, OkButton };

struct AboutItem {
    AboutItemKind kind;
    const char* text;
    int x;
    int y;
    int width;
    int height;
};

// Dialog 100, in dialog units.
constexpr int kAboutWidth = 235;
constexpr int kAboutHeight = 55;
constexpr int kIconPixels = 32;

const AboutItem kAboutLayout[] = {
    {AboutItemKind::Icon, nullptr, 11, 17, 21, 20},
    {AboutItemKind::Text, "MV481 Smart Configuration Version 1.0", 40, 16, 135, 8},
    {AboutItemKind::Text, "Program version " PELORIN_VERSION, 40, 31, 119, 8},
    {AboutItemKind::OkButton, "OK", 178, 7, 50, 14},
};

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Pelorin"));
    const QIcon icon = PelorinIcon();
    setWindowIcon(icon);
    setFont(DialogFont());

    const DialogUnits units(font());
    setFixedSize(units.ToPixelsX(kAboutWidth), units.ToPixelsY(kAboutHeight));
    for (const AboutItem& item : kAboutLayout) {
        QWidget* widget = nullptr;
        switch (item.kind) {
        case AboutItemKind::Icon: {
            auto* picture = new QLabel(this);
            picture->setPixmap(icon.pixmap(kIconPixels, kIconPixels));
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = picture;
            break;
        }
        case AboutItemKind::Text: {
            // Plain text and no buddy: an ampersand shows as itself.
            auto* label = new QLabel(QString::fromLatin1(item.text), this);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case AboutItemKind::OkButton: {
            auto* ok = new QPushButton(QString::fromLatin1(item.text), this);
            ok->setDefault(true);
            connect(ok, &QPushButton::clicked, this, &QDialog::accept);
            widget = ok;
            break;
        }
        }
        widget->setGeometry(units.ToPixels(item.x, item.y, item.width, item.height));
    }
}
