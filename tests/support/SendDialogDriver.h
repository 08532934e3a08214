#pragma once

// Drives the Send Format dialog and its message boxes from inside their modal runs.

#include "support/ModalDriver.h"
#include "support/TypeOver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <ostream>

// The three ways a user cancels a dialog: its Cancel button, Escape, the caption's close button.
enum class CancelWay { Button, Escape, CloseButton };

inline const char* CancelWayName(CancelWay way) {
    switch (way) {
    case CancelWay::Button:
        return "Button";
    case CancelWay::Escape:
        return "Escape";
    case CancelWay::CloseButton:
        return "CloseButton";
    }
    return "";
}

inline void PrintTo(CancelWay way, std::ostream* os) {
    *os << CancelWayName(way);
}

inline void CancelDialogBy(CancelWay way, QDialog* dialog, QWidget* cancelButton) {
    switch (way) {
    case CancelWay::Button:
        QTest::mouseClick(cancelButton, Qt::LeftButton);
        break;
    case CancelWay::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case CancelWay::CloseButton:
        dialog->close();
        break;
    }
}
