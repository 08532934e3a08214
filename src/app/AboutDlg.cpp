#include "AboutDlg.h"

#include "PelorinVersion.h"
#include "ui/dialog/PelorinIcon.h"

#include <QLabel>

#include <array>

namespace {

// Dialog 100, in dialog units. Its items carry no numbers of their own but OK's.
constexpr int kAboutWidth = 235;
constexpr int kAboutHeight = 55;
constexpr int kStaticItem = 65535;
// The product's name stays as it is; the version line is translated once built, as a marked
// text cannot hold the version.
constexpr const char* kVersionLine = "Program version " PELORIN_VERSION;

constexpr std::array kAboutLayout{
    DialogItem{DialogItemKind::Icon, kStaticItem, nullptr, 11, 17, 21, 20},
    DialogItem{DialogItemKind::Label, kStaticItem, "MV481 Smart Configuration Version 1.0", 40, 16,
               135, 8},
    DialogItem{DialogItemKind::Label, kStaticItem, kVersionLine, 40, 31, 119, 8},
    DialogItem{DialogItemKind::PushButton, kOkCommand, QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 178, 7,
               50, 14, true},
};

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : TemplateDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("About Pelorin"));
    setWindowIcon(PelorinIcon());
    BuildTemplate(*this, kAboutWidth, kAboutHeight, kAboutLayout, "CAboutDlg");
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text() == QLatin1String(kVersionLine))
            label->setText(tr("Program version %1").arg(QLatin1String(PELORIN_VERSION)));
    }
}
