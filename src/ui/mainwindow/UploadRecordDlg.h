#pragma once

#include "ui/dialog/TemplateDialog.h"

#include <QString>

#include <functional>

class QLabel;
class QTableWidget;

// Tools, Upload Record: which format went to which display. Shows the record file's lines newest
// first, with the columns of pelorin-cli record (time, port, device or server, format file,
// outcome, SHA-256 of the characters sent); Choose File picks the file each Send then appends
// to, Stop Recording keeps none.
class CUploadRecordDlg : public TemplateDialog {
    Q_OBJECT

public:
    // Asks for the record file; empty when the user cancels.
    using RecordFileChooser = std::function<QString(QWidget* owner, const QString& current)>;

    CUploadRecordDlg(QWidget* parent, const QString& recordFile, RecordFileChooser choose = {});

    // The record file chosen; empty when none is kept.
    const QString& RecordFile() const { return m_recordFile; }
    QTableWidget* Table() const { return m_table; }
    QLabel* FileLine() const;

private:
    void Show();

    QString m_recordFile;
    RecordFileChooser m_choose;
    QTableWidget* m_table = nullptr;
};
