#include "ui/framecheck/LearnPanel.h"

#include "format/FieldTable.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"
#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kRelearnInterval{500};

enum ProposalColumn { kValueColumn, kChangeColumn, kConfidenceColumn, kEvidenceColumn };
constexpr int kRowRole = Qt::UserRole;

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// "12.340 kg, gross, motion on" and so on, or the first problem.
QString ReadingSummary(const FormatFields& format, const std::string& frame) {
    const FormatReading reading = ReadFormat(format, frame);
    if (!reading.problems.empty())
        return LearnPanel::tr("problem: %1").arg(Translated(reading.problems.front().message));
    QStringList parts;
    for (const GroupReading& group : reading.groups) {
        if (!group.used || !group.reading)
            continue;
        const QString caption = Translated(GroupCaptionText(group.group));
        if (group.group == FieldGroup::Weight)
            parts << LearnPanel::tr("weight %1")
                         .arg(FromLatin1Text(FrameDisplayForm(*group.reading)));
        else
            parts << LearnPanel::tr("%1 %2").arg(
                caption,
                Translated(ReadingContext(group.group, *group.reading), group.reading->c_str()));
    }
    return parts.join(QStringLiteral(", "));
}

QString ValueText(std::size_t row, const std::string& text) {
    if (kFieldTable[row].IsFlag())
        return text == "1" ? LearnPanel::tr("on") : LearnPanel::tr("off");
    return QLatin1Char('"') + FromLatin1Text(FrameDisplayForm(text)) + QLatin1Char('"');
}

} // namespace

LearnPanel::LearnPanel(LearnPanelHooks hooks, QWidget* parent)
    : QWidget(parent), m_hooks(std::move(hooks)), m_status(new QLabel(this)),
      m_checklist(new QListWidget(this)), m_heard(new QListWidget(this)),
      m_proposalTree(new QTreeWidget(this)), m_apply(new QPushButton(tr("Appl&y"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addWidget(Caption(tr("&What the frames still need:"), m_checklist, this));
    m_checklist->setAccessibleName(tr("What the frames still need"));
    m_checklist->setMaximumHeight(m_checklist->fontMetrics().height() * 6);
    layout->addWidget(m_checklist);
    layout->addWidget(Caption(tr("Frames hear&d:"), m_heard, this));
    m_heard->setAccessibleName(tr("Frames heard"));
    layout->addWidget(m_heard, 1);
    layout->addWidget(Caption(tr("Learned &values:"), m_proposalTree, this));
    m_proposalTree->setAccessibleName(tr("Learned values"));
    m_proposalTree->setHeaderLabels(
        {tr("Value"), tr("Old \u2192 new"), tr("Confidence"), tr("Evidence")});
    m_proposalTree->setRootIsDecorated(false);
    // Narrow on a small screen: the columns elide, each cell's whole text in its tool tip.
    m_proposalTree->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_proposalTree->header()->setStretchLastSection(true);
    m_proposalTree->setTextElideMode(Qt::ElideRight);
    layout->addWidget(m_proposalTree, 2);
    layout->addWidget(m_apply, 0, Qt::AlignRight);
    m_apply->setEnabled(false);

    m_relearn.setInterval(kRelearnInterval);
    connect(&m_relearn, &QTimer::timeout, this, [this] {
        if (m_changed)
            Relearn();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] { ApplyChosen(); });
    connect(m_heard, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_stream && row >= 0 && row < static_cast<int>(m_stream->Distinct().size()))
            m_hooks.pointAt(m_stream->Distinct()[static_cast<std::size_t>(row)].frame);
    });
}

void LearnPanel::Begin(const FormatFields& base, const QString& source) {
    m_base = base;
    m_source = source;
    m_stream.emplace();
    m_since = std::chrono::steady_clock::now();
    m_proposal.reset();
    m_learning = true;
    m_changed = false;
    m_status->setText(tr("Learning from %1: work the scale as the list below says.").arg(source));
    m_hooks.preview(std::nullopt);
    ShowChecklist();
    ShowHeard(std::nullopt);
    ShowProposal();
    m_relearn.start();
}

void LearnPanel::Received(LearningStream::Time at, std::string_view bytes) {
    if (!m_learning)
        return;
    m_changed = true;
    if (!m_stream->Feed(at, bytes)) {
        Finish();
        m_status->setText(tr("%1 1 MiB heard: learning stopped.").arg(m_status->text()));
    }
}

void LearnPanel::Finish() {
    if (!m_learning)
        return;
    m_learning = false;
    m_relearn.stop();
    Relearn();
    m_status->setText(Outcome());
}

// What the learning came to, said first: what no format can read, frames of two kinds, a format
// the frames confirm as it stands.
QString LearnPanel::Outcome() const {
    const int bytes = static_cast<int>(m_stream->Size());
    if (!m_proposal || !m_proposal->framesFound)
        return m_proposal && !m_proposal->noFrames.empty()
                   ? tr("No frames found in %n bytes from %1: %2.", nullptr, bytes)
                         .arg(m_source, Translated(m_proposal->noFrames))
                   : tr("No frames found in %n bytes from %1: check the line settings.", nullptr,
                        bytes)
                         .arg(m_source);
    QStringList said;
    for (const UndecidedValue& value : m_proposal->unreadable)
        said << Translated(value.reason);
    for (const CoreText& note : m_proposal->notes)
        said << Translated(note);
    if (m_proposal->WeightUnreadable())
        return said.join(QLatin1Char(' '));
    said << (m_proposal->format == m_base && m_proposal->unreadable.empty()
                 ? tr("The format reads every frame heard right; nothing to change.")
                 : tr("Learned from %n frames from %1. Choose the values to keep and press Apply.",
                      nullptr, static_cast<int>(m_proposal->stream.frames))
                       .arg(m_source));
    return said.join(QLatin1Char(' '));
}

void LearnPanel::Relearn() {
    m_changed = false;
    m_proposal = m_stream->Learn(m_base);
    if (m_learning)
        m_status->setText(tr("Learning from %1: %n frames so far.", nullptr,
                             static_cast<int>(m_proposal->stream.frames))
                              .arg(m_source));
    ShowChecklist();
    ShowHeard(std::nullopt);
    ShowProposal();
    m_hooks.preview(m_proposal->framesFound ? std::optional<FormatFields>(m_proposal->format)
                                            : std::nullopt);
}

void LearnPanel::ShowChecklist() {
    m_checklist->clear();
    if (!m_proposal)
        return;
    for (const StepProgress& step : m_proposal->steps) {
        QString text = QCoreApplication::translate("Learning", step.text);
        if (step.optional)
            text = tr("%1 (optional)").arg(text);
        auto* item = new QListWidgetItem(
            tr("%1: %n frames", nullptr, static_cast<int>(step.frames)).arg(text), m_checklist);
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(step.done ? Qt::Checked : Qt::Unchecked);
    }
}

void LearnPanel::ShowHeard(const std::optional<FormatFields>& readWith) {
    const int current = m_heard->currentRow();
    const QSignalBlocker quiet(m_heard);
    m_heard->clear();
    if (!m_stream)
        return;
    for (const DistinctFrames::Heard& heard : m_stream->Distinct()) {
        const double last = std::chrono::duration<double>(heard.last - m_since).count();
        QString text =
            tr("%1  \u00d7%2, last at %3 s")
                .arg(FromLatin1Text(FrameDisplayForm(heard.frame)), QString::number(heard.times),
                     QLocale().toString(std::max(last, 0.0), 'f', 1));
        if (readWith)
            text = tr("%1: %2").arg(text, ReadingSummary(*readWith, heard.frame));
        auto* item = new QListWidgetItem(text, m_heard);
        item->setToolTip(text);
    }
    if (current >= 0 && current < m_heard->count())
        m_heard->setCurrentRow(current);
}

namespace {

std::string TextOf(const FormatFields& format, std::size_t row) {
    const FieldRow& field = kFieldTable[row];
    return field.IsFlag() ? (format.*field.flag ? "1" : "0") : format.*field.text;
}

} // namespace

// Every value the proposal changes, checked: those decided with their evidence and confidence,
// and those it changed without learning them (a group left unused, a unit box fitted to a new
// Units Length) with the reason; then what it could not learn, for reading only.
void LearnPanel::ShowProposal() {
    m_proposalTree->clear();
    m_apply->setEnabled(false);
    if (!m_proposal || !m_proposal->framesFound)
        return;
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        const std::string before = TextOf(m_base, row);
        const std::string after = TextOf(m_proposal->format, row);
        if (before == after)
            continue;
        QString confidence = tr("not learned");
        QString evidence;
        for (const LearnedValue& value : m_proposal->decided)
            if (value.row == row) {
                confidence =
                    QCoreApplication::translate("Learning", ConfidenceText(value.confidence));
                evidence = Translated(value.evidence);
            }
        for (const UndecidedValue& value : m_proposal->undecided)
            if (evidence.isEmpty() &&
                std::find(value.rows.begin(), value.rows.end(), row) != value.rows.end())
                evidence = Translated(value.reason);
        auto* item = new QTreeWidgetItem(m_proposalTree);
        item->setText(kValueColumn, Translated(FieldNameText(row)));
        item->setText(kChangeColumn,
                      ValueText(row, before) + QStringLiteral(" \u2192 ") + ValueText(row, after));
        item->setText(kConfidenceColumn, confidence);
        item->setText(kEvidenceColumn, evidence);
        item->setData(kValueColumn, kRowRole, static_cast<qulonglong>(row));
        // What the frames barely show is for the technician to choose, not pre-ticked.
        const bool low = std::any_of(m_proposal->decided.begin(), m_proposal->decided.end(),
                                     [row](const LearnedValue& v) {
                                         return v.row == row && v.confidence == Confidence::Low;
                                     });
        item->setCheckState(kValueColumn, low ? Qt::Unchecked : Qt::Checked);
        m_apply->setEnabled(true);
    }
    // What no format can read first, then what the frames did not show; neither can be applied.
    const auto listUnlearned = [this](const std::vector<UndecidedValue>& values,
                                      const QString& why) {
        for (const UndecidedValue& value : values) {
            auto* item = new QTreeWidgetItem(m_proposalTree);
            item->setText(kValueColumn, Translated(value.subject));
            item->setText(kChangeColumn, why);
            item->setText(kEvidenceColumn, Translated(value.reason));
            item->setDisabled(true);
        }
    };
    listUnlearned(m_proposal->unreadable, tr("no format can read it"));
    listUnlearned(m_proposal->undecided, tr("not learned"));
    FitProposalColumns();
}

// Each cell's whole text in its tool tip and accessible description, since a narrow column
// elides it; the first columns as wide as their texts, at most a quarter of the view each.
void LearnPanel::FitProposalColumns() {
    for (int i = 0; i < m_proposalTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_proposalTree->topLevelItem(i);
        for (int column = 0; column < m_proposalTree->columnCount(); ++column) {
            item->setToolTip(column, item->text(column));
            item->setData(column, Qt::AccessibleDescriptionRole, item->text(column));
        }
    }
    const int most = m_proposalTree->viewport()->width() / 4;
    for (const int column : {kValueColumn, kChangeColumn, kConfidenceColumn}) {
        m_proposalTree->resizeColumnToContents(column);
        m_proposalTree->setColumnWidth(column, std::min(m_proposalTree->columnWidth(column), most));
    }
}

void LearnPanel::ApplyChosen() {
    if (!m_proposal)
        return;
    std::vector<std::pair<std::size_t, std::string>> chosen;
    for (int i = 0; i < m_proposalTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_proposalTree->topLevelItem(i);
        if (item->isDisabled() || item->checkState(kValueColumn) != Qt::Checked)
            continue;
        const auto row = static_cast<std::size_t>(item->data(kValueColumn, kRowRole).toULongLong());
        chosen.emplace_back(row, TextOf(m_proposal->format, row));
    }
    m_hooks.apply(chosen);
    m_hooks.preview(std::nullopt);
    m_status->setText(tr("Applied %n values: every frame heard is shown below as the new format "
                         "reads it.",
                         nullptr, static_cast<int>(chosen.size())));
}

void LearnPanel::ShowReadings(const FormatFields& format) {
    ShowHeard(format);
}
