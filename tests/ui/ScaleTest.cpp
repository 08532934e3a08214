// The windows at the scale factor the test runs under (QT_SCALE_FACTOR; CTest runs this at 1,
// 1.25, 1.5 and 2): nothing is cut, and the group table's lines are whole device pixels, all as
// thick, evenly spaced, its border drawn.
#include "format/DefaultFormat.h"
#include "ui/dialog/AccessKeys.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/mainwindow/PelorinDlg.h"
#include "ui/sendformat/SendFormatDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::string NameOf(const QWidget* widget) {
    const QString text = qobject_cast<const QAbstractButton*>(widget)
                             ? static_cast<const QAbstractButton*>(widget)->text()
                         : qobject_cast<const QLabel*>(widget)
                             ? static_cast<const QLabel*>(widget)->text()
                             : widget->accessibleName();
    return widget->metaObject()->className() + std::string(" ") + text.toStdString();
}

// Every control of the window lies inside it, and every caption fits its control.
void ExpectNothingCut(QWidget* window) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        SCOPED_TRACE(NameOf(child));
        EXPECT_TRUE(window->rect().contains(child->geometry()));
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width());
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            const int text =
                button->fontMetrics().horizontalAdvance(WithoutAccessKeys(button->text()));
            EXPECT_LE(text + 4, button->width());
        } else if (auto* check = qobject_cast<QCheckBox*>(child)) {
            EXPECT_LE(check->sizeHint().width(), check->width());
            EXPECT_LE(check->sizeHint().height(), check->height());
        }
    }
}

template <typename Window> void ShowAndWait(Window& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

TEST(Scale, NothingIsCutInAnyWindow) {
    CPelorinDlg main;
    ShowAndWait(main);
    ExpectNothingCut(&main);
    CSendFormatDlg send;
    ShowAndWait(send);
    ExpectNothingCut(&send);
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg check(format, nullptr);
    ShowAndWait(check);
    ExpectNothingCut(&check);

    // The table shows its seven lines and four columns whole, above the problems.
    QTableWidget* table = check.GroupTable();
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    const int last = table->rowCount() - 1;
    EXPECT_LE(table->rowViewportPosition(last) + table->rowHeight(last),
              table->viewport()->height());
    EXPECT_LT(table->geometry().bottom(), check.Control(kProblemsLabel)->geometry().top());
}

// Runs of pixels unlike the background along a line of the picture: where the lines cross it.
struct LineRun {
    int start;
    int length;
};

TEST(Scale, TheGroupTablesLinesAreEvenAndItsBorderWhole) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg check(format, nullptr);
    ShowAndWait(check);
    const QImage picture = check.grab().toImage();
    const double ratio = picture.devicePixelRatio();
    QTableWidget* table = check.GroupTable();
    const QRect area(table->mapTo(&check, QPoint(0, 0)), table->size());
    const auto device = [ratio](double logical) {
        return static_cast<int>(std::lround(logical * ratio));
    };

    // Down the blank right end of the Reading column, from below the header to the table's
    // bottom: each grid line, the bottom border last.
    const QPoint viewport = table->viewport()->mapTo(&check, QPoint(0, 0));
    const int x = device(viewport.x() + table->viewport()->width() - 4);
    const QRgb blank = picture.pixel(x, device(viewport.y() + 3));
    std::vector<LineRun> runs;
    for (int y = device(viewport.y()); y < device(area.bottom() + 1); ++y) {
        if (picture.pixel(x, y) == blank)
            continue;
        if (!runs.empty() && runs.back().start + runs.back().length == y)
            ++runs.back().length;
        else
            runs.push_back({y, 1});
    }
    ASSERT_GE(runs.size(), 7U);
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].length, runs[0].length);
        if (i + 2 < runs.size()) {
            EXPECT_EQ(runs[i + 1].start - runs[i].start, runs[1].start - runs[0].start);
        }
    }

    // The border is drawn on all four sides at the table's edges: scanning in from just outside,
    // across the line of a group not in use (no tint by the border) and down the blank end of
    // the Reading column, a line comes within one logical pixel of the edge before the blank.
    const int y = device(viewport.y() + table->rowViewportPosition(1) + table->rowHeight(1) / 2);
    const int edge = static_cast<int>(std::ceil(ratio)) + 1;
    const auto firstDrawn = [&](QPoint from, QPoint step) {
        const QRgb outside = picture.pixel(from);
        QPoint at = from;
        while (picture.pixel(at) == outside)
            at += step;
        EXPECT_NE(picture.pixel(at), blank); // a line, not the table's inside
        return at;
    };
    EXPECT_LE(firstDrawn({device(area.x()) - 2, y}, {1, 0}).x(), device(area.x()) + edge);
    EXPECT_GE(firstDrawn({device(area.x() + area.width()) + 2, y}, {-1, 0}).x(),
              device(area.x() + area.width()) - edge);
    EXPECT_GE(firstDrawn({x, device(area.y() + area.height()) + 2}, {0, -1}).y(),
              device(area.y() + area.height()) - edge);
}

} // namespace
