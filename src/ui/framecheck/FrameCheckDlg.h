#pragma once

#include "format/FieldTable.h"
#include "format/FormatFields.h"
#include "reading/FormatReading.h"
#include "ui/dialog/TemplateDialog.h"
#include "ui/framecheck/FrameCheckMemory.h"
#include "ui/framecheck/FramePointing.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class FrameListener;
class LearnPanel;
class FrameRuler;
class PortEntry;
class QComboBox;
class QLabel;
class QPushButton;
struct LineSettings;
class QLineEdit;
class QListWidget;
class QTableWidget;

// Asks for a capture file to open; an empty path when the user cancels.
using CapturePathChooser = std::function<QString(QWidget* owner)>;

// The real chooser: the platform's modal file dialog, owned by the given window, opened in the
// given folder (empty: the platform's choice).
QString ChooseCapturePath(QWidget* owner, const QString& folder = QString());

// Frame Check: one frame of the instrument's output read under a format, as a ruler of
// character cells, a table of what each group picks and the problems of the format and the
// frame; values are set by pointing at the frame's characters. The dialog works on its own copy
// of the format: OK leaves the changed values in Fields(), Cancel discards them. It starts from
// what an earlier opening left in its memory (the port and line last listened to, the last frame
// heard, the capture folder) and keeps it up to date, however it ends.
class CFrameCheckDlg : public TemplateDialog {
    Q_OBJECT

public:
    CFrameCheckDlg(const FormatFields& format, QWidget* parent, FrameCheckMemory memory = {});

    const FormatFields& Fields() const { return m_fields; }
    const FrameCheckMemory& Memory() const { return m_memory; }

    // Stands in for the file dialog of "Open capture...", e.g. in a test that gives the path.
    void SetCapturePathChooser(CapturePathChooser choosePath);

    QLineEdit* FrameEntry() const;
    FrameRuler* Ruler() const { return m_ruler; }
    QTableWidget* GroupTable() const { return m_groupTable; }
    QListWidget* ProblemList() const { return m_problems; }
    QLabel* StatusLine() const;
    PortEntry* ListenPort() const;
    QPushButton* ListenButton() const;
    QPushButton* HoldButton() const;
    QLabel* ListenStatus() const;
    bool IsListening() const;
    QPushButton* LearnButton() const;
    // Shown once Learn is pressed; nullptr before.
    LearnPanel* Learning() const { return m_learnPanel; }

    // The pointing commands, as their menus and buttons run them.
    void UseAs(FieldGroup group);
    void UseCodeFor(std::size_t row);
    void UseTextFor(std::size_t row);
    void TotalLengthFromFrame();

public slots:
    // Closing the dialog, however it closes, closes the instrument's port.
    void done(int result) override;

protected:
    // A new palette (the desktop's theme changed) colours the groups again from it.
    void changeEvent(QEvent* event) override;
    // Starts with the last frame heard, or else an example frame of the built-in format,
    // selected so that typing or pasting replaces it.
    bool OnInitDialog() override;
    // While learning, the panel follows the dialog's width.
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void OpenCapture();
    void Refresh();
    // Reads the format against the given text, or alone, and shows the reading.
    FormatReading ShowReading(const std::optional<std::string>& given);
    bool ShowCell(int line, int column, const QString& text, const std::optional<QColor>& tint);
    void ShowProblems(const QStringList& lines);
    void Apply(const PointedValues& values);
    void ShowSelection();
    // Whether there is a frame to point at and, with wanted 1, exactly one cell selected;
    // otherwise says what is missing.
    bool HasSelection(int wanted);
    void Say(const QString& text);
    void BuildListenRow();
    LineSettings ChosenLine() const;
    void ToggleListening();
    void ShowListening(bool listening);
    void ShowListenedFrame(const std::string& frame);
    // connected false: a network port whose connection could not be made.
    void ListeningEnded(const QString& message, bool connected);
    // The listen line, whose whole text is its tool tip: a hint may run past its width, and the
    // line then ends in an ellipsis.
    void ShowListenStatus(const QString& text);
    // Learn: from the capture last opened when not listening, else from the port as it listens.
    void ToggleLearning();
    void PlaceLearnPanel();
    int Pixels(int units) const;
    int InUnits(int pixels) const;
    void ShowLearnPanel();
    void StopLearning();
    void ApplyLearned(const std::vector<std::pair<std::size_t, std::string>>& values);
    // The format the ruler and table read with: the learned proposal while one is shown.
    const FormatFields& ShownFormat() const { return m_preview ? *m_preview : m_fields; }

    FormatFields m_fields;
    FrameCheckMemory m_memory;
    std::string m_frame;  // the frame the ruler shows, from its start marker
    QString m_waitingFor; // the port listened to until its first frame comes
    CapturePathChooser m_choosePath;
    FrameRuler* m_ruler = nullptr;
    QTableWidget* m_groupTable = nullptr;
    QListWidget* m_problems = nullptr;
    FrameListener* m_listener = nullptr;
    LearnPanel* m_learnPanel = nullptr;
    std::optional<FormatFields> m_preview;
    std::optional<std::string> m_capture; // the capture last opened, up to 1 MiB
    QString m_captureName;
    bool m_listeningToLearn = false; // Learn opened the port, and closes it when it stops
};
