#pragma once

#include "format/FormatFields.h"
#include "learn/LearnedFormat.h"
#include "learn/LearningStream.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

// What the learn panel asks of the Frame Check dialog.
struct LearnPanelHooks {
    // The proposal to show on the ruler and the table, or none to show the dialog's own format.
    std::function<void(const std::optional<FormatFields>& proposal)> preview;
    // A heard frame was chosen: show it, to be pointed at.
    std::function<void(const std::string& frame)> pointAt;
    // Apply: the chosen values (field table rows and their texts, a flag as "0" or "1").
    std::function<void(const std::vector<std::pair<std::size_t, std::string>>& values)> apply;
};

// Frame Check's Learn: a checklist of what the frames still have to show, the distinct frames
// heard (each once, with how many times and when last), and the proposal learned from them:
// each changed value with its old and new text, confidence and evidence, to be chosen and
// applied, and each value not learned with what to do. It learns again at most twice a second
// while bytes come.
class LearnPanel final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(LearnPanel)

public:
    LearnPanel(LearnPanelHooks hooks, QWidget* parent);

    // A new learning over the base format, from bytes that come with Received; `source` names
    // where they come from ("COM3", a capture's name).
    void Begin(const FormatFields& base, const QString& source);
    void Received(LearningStream::Time at, std::string_view bytes);
    // Learning stopped: the last bytes are learned from at once.
    void Finish();
    bool IsLearning() const { return m_learning; }
    // After Apply: the reading of every distinct frame heard under the format.
    void ShowReadings(const FormatFields& format);

    QListWidget* Checklist() const { return m_checklist; }
    QListWidget* HeardFrames() const { return m_heard; }
    QTreeWidget* ProposalTree() const { return m_proposalTree; }
    QPushButton* ApplyButton() const { return m_apply; }
    QLabel* Status() const { return m_status; }
    const std::optional<FormatProposal>& Proposal() const { return m_proposal; }

private:
    void Relearn();
    QString Outcome() const;
    void ShowChecklist();
    void ShowHeard(const std::optional<FormatFields>& readWith);
    void ShowProposal();
    void FitProposalColumns();
    void ApplyChosen();

    LearnPanelHooks m_hooks;
    FormatFields m_base;
    QString m_source;
    std::optional<LearningStream> m_stream;
    LearningStream::Time m_since{};
    std::optional<FormatProposal> m_proposal;
    bool m_learning = false;
    bool m_changed = false; // bytes came since the last learning
    QTimer m_relearn;
    QLabel* m_status;
    QListWidget* m_checklist;
    QListWidget* m_heard;
    QTreeWidget* m_proposalTree;
    QPushButton* m_apply;
};
