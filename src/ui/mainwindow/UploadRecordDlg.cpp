#include "ui/mainwindow/UploadRecordDlg.h"

#include "record/RecordFile.h"
#include "ui/dialog/FileFailure.h"
#include "ui/mainwindow/UploadRecordLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <system_error>

namespace {

QString ChooseRecordFile(QWidget* owner, const QString& current) {
    QFileDialog dialog(owner, QCoreApplication::translate("CUploadRecordDlg", "Upload Record"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Each Send adds a line to the file; nothing in it is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!current.isEmpty())
        dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

CUploadRecordDlg::CUploadRecordDlg(QWidget* parent, const QString& recordFile,
                                   RecordFileChooser choose)
    : TemplateDialog(parent), m_recordFile(recordFile),
      m_choose(choose ? std::move(choose) : RecordFileChooser(ChooseRecordFile)) {
    setWindowTitle(tr("Upload Record"));
    BuildTemplate(*this, kUploadRecordWidth, kUploadRecordHeight, kUploadRecordLayout,
                  "CUploadRecordDlg", [this](const DialogItem& item, QWidget* parent) -> QWidget* {
                      return item.control == kRecordTableArea ? m_table = new QTableWidget(parent)
                                                              : nullptr;
                  });
    m_table->setColumnCount(static_cast<int>(kRecordColumns));
    m_table->setHorizontalHeaderLabels({tr("Time"), tr("Port"), tr("Device or server"),
                                        tr("Format file"), tr("Outcome"), tr("SHA-256")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(static_cast<QPushButton*>(Control(kChooseRecordButton)), &QPushButton::clicked, this,
            [this] {
                const QString chosen = m_choose(this, m_recordFile);
                if (chosen.isEmpty())
                    return;
                m_recordFile = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
                Show();
            });
    connect(static_cast<QPushButton*>(Control(kStopRecordButton)), &QPushButton::clicked, this,
            [this] {
                m_recordFile.clear();
                Show();
            });
    Show();
}

QLabel* CUploadRecordDlg::FileLine() const {
    return static_cast<QLabel*>(Control(kRecordFileLine));
}

void CUploadRecordDlg::Show() {
    m_table->setRowCount(0);
    Control(kStopRecordButton)->setEnabled(!m_recordFile.isEmpty());
    if (m_recordFile.isEmpty()) {
        FileLine()->setText(
            tr("No upload record is kept: Choose File picks the file each Send adds a line to."));
        return;
    }
    const QString shown = QDir::toNativeSeparators(m_recordFile);
    RecordRead read;
    const std::error_code error = ReadRecords(LocalPath(m_recordFile), read);
    if (error == std::errc::no_such_file_or_directory) {
        FileLine()->setText(tr("Each Send adds a line to %1, which holds none yet.").arg(shown));
        return;
    }
    if (error) {
        FileLine()->setText(tr("Cannot read %1: %2.").arg(shown, FileFailureReason(error)));
        return;
    }
    FileLine()->setText(
        read.damagedLines == 0
            ? tr("Each Send adds a line to %1.").arg(shown)
            : tr("Each Send adds a line to %1; %n of its lines are no upload records.", nullptr,
                 static_cast<int>(read.damagedLines))
                  .arg(shown));
    m_table->setRowCount(static_cast<int>(read.records.size()));
    int row = 0;
    for (auto record = read.records.rbegin(); record != read.records.rend(); ++record, ++row) {
        const std::vector<std::string> columns = RecordColumns(*record);
        for (std::size_t column = 0; column < columns.size(); ++column)
            m_table->setItem(row, static_cast<int>(column),
                             new QTableWidgetItem(QString::fromStdString(columns[column])));
    }
    m_table->resizeColumnsToContents();
}
