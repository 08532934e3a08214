// Every entry box that holds text draws it inside the box. Under Wine, with a font whose
// Windows line metrics are far taller than its letters, entries once drew their text above the
// box, where it was cut off, while labels and buttons drew theirs; the values were there all the
// same, so only the pixels show it.
#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/mainwindow/PelorinDlg.h"
#include "ui/sendformat/SendFormatDlg.h"

#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

int Distance(QRgb a, const QColor& b) {
    return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue());
}

// The pixels inside the box's frame that are drawn in its text colour, or nearly: the frame
// and the background are not, so a box whose text lies elsewhere has none.
int TextPixels(QLineEdit* box) {
    box->clearFocus(); // the text cursor is drawn in the text colour too
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor text = box->palette().color(QPalette::Text);
    const QColor base = box->palette().color(QPalette::Base);
    const int near = Distance(base.rgb(), text) / 4;
    // The frame's width, in the image's pixels.
    const int frame =
        qCeil((box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 1) *
              image.devicePixelRatio());
    const QRect inside = image.rect().adjusted(frame, frame, -frame, -frame);
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += Distance(image.pixel(x, y), text) <= near;
    return count;
}

// Checks every visible box of the window that holds text; returns how many there were.
int ExpectEveryFilledEntryDrawsItsText(QWidget* window) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    int checked = 0;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QString text = box->text();
        const auto letters =
            std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
        if (!box->isVisible() || letters == 0)
            continue;
        ++checked;
        // The thinnest character, a "1" at eight points, still has a few solid pixels.
        EXPECT_GE(TextPixels(box), 3 * letters)
            << "the box " << box->accessibleName().toStdString() << " holding \""
            << box->text().toStdString() << "\" draws too little of it";
    }
    return checked;
}

FormatFields DefaultFields() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

} // namespace

TEST(EntryText, EveryFilledEntryOfTheWindowAndTheDialogsDrawsItsText) {
    const struct {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> open;
    } windows[] = {
        {"main window", [] { return std::make_unique<CPelorinDlg>(); }},
        {"Frame Check", [] { return std::make_unique<CFrameCheckDlg>(DefaultFields(), nullptr); }},
        {"Send Format", [] { return std::make_unique<CSendFormatDlg>(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        const std::unique_ptr<QWidget> window = w.open();
        // The main window's values, Frame Check's example frame, Send Format's offered port.
        EXPECT_GT(ExpectEveryFilledEntryDrawsItsText(window.get()), 0);
    }
}
