#include "ui/framecheck/FrameCheckDlg.h"

#include "capture/CaptureMarkers.h"
#include "files/FileStore.h"
#include "reading/FormatGroups.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"
#include "text/Latin1Text.h"
#include "transfer/ListenLineSettings.h"
#include "transfer/SerialControl.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/AccessKeys.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/dialog/FileFailure.h"
#include "ui/dialog/PaletteTints.h"
#include "ui/dialog/PixelGrid.h"
#include "ui/dialog/PortEntry.h"
#include "ui/dialog/SystemReason.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/framecheck/FrameListener.h"
#include "ui/framecheck/FramePointing.h"
#include "ui/framecheck/FrameRuler.h"
#include "ui/framecheck/LearnPanel.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The frame the built-in format fits: LF, status blank, range 1, gross, stable, a reserved
// blank, ten weight characters, "lb ", CR.
const std::string kExampleFrame = "\n 1G       5.025lb \r";

// A capture is one or a few frames; more than this is not a capture of an instrument's output.
constexpr std::size_t kCaptureLimit = 4096;

enum GroupColumn { kGroupColumn, kPositionsColumn, kPickedColumn, kReadingColumn, kColumnCount };

QString Capitalised(const CoreText& text) {
    QString shown = Translated(text);
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    return shown;
}

} // namespace

QString ChooseCapturePath(QWidget* owner, const QString& folder) {
    return QFileDialog::getOpenFileName(
        owner, QCoreApplication::translate("CFrameCheckDlg", "Open capture"), folder,
        QCoreApplication::translate("CFrameCheckDlg", "All files (*)"));
}

CFrameCheckDlg::CFrameCheckDlg(const FormatFields& format, QWidget* parent, FrameCheckMemory memory)
    : TemplateDialog(parent), m_fields(format), m_memory(std::move(memory)),
      m_choosePath(
          [this](QWidget* owner) { return ChooseCapturePath(owner, m_memory.captureFolder); }) {
    setWindowTitle(tr("Frame Check"));
    BuildTemplate(*this, kFrameCheckWidth, kFrameCheckHeight, kFrameCheckLayout, "CFrameCheckDlg",
                  [this](const DialogItem& item, QWidget* parent) -> QWidget* {
                      switch (item.control) {
                      case kFrameRulerArea:
                          return m_ruler = new FrameRuler(parent);
                      case kGroupTableArea:
                          return m_groupTable = new QTableWidget(parent);
                      case kProblemListArea:
                          return m_problems = new QListWidget(parent);
                      case kListenPort:
                          return new PortEntry(parent);
                      default:
                          return nullptr;
                      }
                  });

    m_groupTable->setColumnCount(kColumnCount);
    m_groupTable->setHorizontalHeaderLabels(
        {tr("Group"), tr("Positions"), tr("Picked"), tr("Reading")});
    m_groupTable->setRowCount(static_cast<int>(kReadingOrder.size()));
    m_groupTable->verticalHeader()->hide();
    // One line a group, so that all seven show without scrolling; lines and columns on the
    // device pixels' grid, so that the grid's lines are as thick at every scale.
    const int grid = PixelGridStep(devicePixelRatioF());
    const int line = m_groupTable->fontMetrics().height();
    int lineHeight = line + 4 - (line + 4) % grid;
    if (lineHeight < line + 2)
        lineHeight += grid;
    m_groupTable->verticalHeader()->setMinimumSectionSize(lineHeight);
    m_groupTable->verticalHeader()->setDefaultSectionSize(lineHeight);
    for (int column = kGroupColumn; column < kReadingColumn; ++column)
        m_groupTable->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    m_groupTable->horizontalHeader()->setStretchLastSection(true);
    m_groupTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop in the tab chain: Tab leaves the table, the arrow keys move inside it.
    m_groupTable->setTabKeyNavigation(false);
    // The area's height in dialog units rounds to about a row's height; the table takes exactly
    // its header, its lines and its frame, so no line is cut off and no scroll bar shows.
    m_groupTable->horizontalHeader()->setFixedHeight(
        UpToPixelGrid(m_groupTable->horizontalHeader()->sizeHint().height(), grid));
    m_groupTable->resize(m_groupTable->width(),
                         m_groupTable->horizontalHeader()->height() +
                             m_groupTable->rowCount() *
                                 m_groupTable->verticalHeader()->defaultSectionSize() +
                             2 * m_groupTable->frameWidth());
    m_groupTable->setAccessibleName(tr("Groups"));
    m_problems->setWordWrap(true);
    FrameEntry()->setPlaceholderText(tr("Type or paste a frame, e.g. <LF> 1G"));
    // Nothing typed or pasted is cut in silence at Qt's 32,767 characters: a frame past the
    // capture limit is cut as a capture file is, and said (Refresh).
    FrameEntry()->setMaxLength(std::numeric_limits<int>::max());

    BuildMenus();
    BuildListenRow();
    connect(static_cast<QPushButton*>(Control(kOpenCaptureButton)), &QPushButton::clicked, this,
            &CFrameCheckDlg::OpenCapture);
    connect(static_cast<QPushButton*>(Control(kTotalLengthButton)), &QPushButton::clicked, this,
            &CFrameCheckDlg::TotalLengthFromFrame);
    connect(FrameEntry(), &QLineEdit::textChanged, this, &CFrameCheckDlg::Refresh);
    connect(m_ruler, &FrameRuler::SelectionChanged, this, &CFrameCheckDlg::ShowSelection);
    Refresh();
}

namespace {

// A menu of commands, each caption with an access key of its own.
QMenu* CommandMenu(QWidget* owner,
                   const std::vector<std::pair<QString, std::function<void()>>>& items) {
    QStringList captions;
    for (const auto& item : items)
        captions << item.first;
    captions = WithAccessKeys(captions);
    auto* menu = new QMenu(owner);
    for (std::size_t i = 0; i < items.size(); ++i)
        QObject::connect(menu->addAction(captions[static_cast<int>(i)]), &QAction::triggered, owner,
                         items[i].second);
    return menu;
}

} // namespace

void CFrameCheckDlg::BuildMenus() {
    std::vector<std::pair<QString, std::function<void()>>> useAs, useCode, useText;
    for (const FieldGroup group : kReadingOrder)
        useAs.emplace_back(Translated(GroupCaptionText(group)), [this, group] { UseAs(group); });
    auto addCode = [this, &useCode](std::size_t row) {
        useCode.emplace_back(Translated(FieldNameText(row)), [this, row] { UseCodeFor(row); });
    };
    for (const FieldGroup group : kReadingOrder) {
        if (IsTwoStateGroup(group) || group == FieldGroup::Mode)
            std::for_each(RowsOf(group).values.begin(), RowsOf(group).values.end(), addCode);
    }
    addCode(RowOf(&FormatFields::startMarker));
    addCode(RowOf(&FormatFields::stopMarker));
    for (const std::size_t row : RowsOf(FieldGroup::Units).values)
        useText.emplace_back(Translated(FieldNameText(row)), [this, row] { UseTextFor(row); });
    static_cast<QPushButton*>(Control(kUseAsButton))->setMenu(CommandMenu(this, useAs));
    static_cast<QPushButton*>(Control(kUseCodeButton))->setMenu(CommandMenu(this, useCode));
    static_cast<QPushButton*>(Control(kUseTextButton))->setMenu(CommandMenu(this, useText));
}

void CFrameCheckDlg::BuildListenRow() {
    // The line last listened to in this run, or the instruments' usual 9600,n,8,1; each box
    // lists its table and the line picks the current item.
    const LineSettings& line = m_memory.line;
    auto* baud = static_cast<QComboBox*>(Control(kListenBaud));
    for (const int rate : kListenBaudRates)
        baud->addItem(QString::number(rate));
    baud->setCurrentText(QString::number(line.baudRate));
    auto* dataBits = static_cast<QComboBox*>(Control(kListenDataBits));
    for (const int bits : kListenDataBitCounts) {
        dataBits->addItem(QString::number(bits));
        if (bits == line.dataBits)
            dataBits->setCurrentIndex(dataBits->count() - 1);
    }
    auto* parity = static_cast<QComboBox*>(Control(kListenParity));
    for (const ListenParity& choice : kListenParities) {
        parity->addItem(QCoreApplication::translate("ListenLineSettings", choice.name));
        if (choice.parity == line.parity)
            parity->setCurrentIndex(parity->count() - 1);
    }
    auto* stopBits = static_cast<QComboBox*>(Control(kListenStopBits));
    for (const ListenStopBitCount& choice : kListenStopBitCounts) {
        stopBits->addItem(QString::fromLatin1(choice.text));
        if (choice.stopBits == line.stopBits)
            stopBits->setCurrentIndex(stopBits->count() - 1);
    }
    if (!m_memory.listenPort.isEmpty()) {
        const int entry = ListenPort()->findText(m_memory.listenPort,
                                                 Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (entry >= 0)
            ListenPort()->setCurrentIndex(entry);
        else
            ListenPort()->setEditText(m_memory.listenPort);
    }
    // The line-setting boxes stand without labels for want of room; each names itself on hover.
    for (const int control : {kListenBaud, kListenDataBits, kListenParity, kListenStopBits})
        Control(control)->setToolTip(Control(control)->accessibleName());
    HoldButton()->setCheckable(true);

    m_listener = new FrameListener(
        FrameListenerView{
            [this](const std::string& frame) { ShowListenedFrame(frame); },
            [this](const QString& status) { ShowListenStatus(status); },
            [this](const QString& message, bool connected) { ListeningEnded(message, connected); },
            [this](std::string_view bytes, CaptureSession::Time arrived) {
                if (m_learnPanel && m_learnPanel->IsLearning())
                    m_learnPanel->Received(arrived, bytes);
            }},
        this);
    connect(ListenButton(), &QPushButton::clicked, this, &CFrameCheckDlg::ToggleListening);
    connect(LearnButton(), &QPushButton::clicked, this, &CFrameCheckDlg::ToggleLearning);
    connect(HoldButton(), &QPushButton::toggled, this,
            [this](bool held) { m_listener->SetHeld(held); });
    ShowListening(false);
}

PortEntry* CFrameCheckDlg::ListenPort() const {
    return static_cast<PortEntry*>(Control(kListenPort));
}

QPushButton* CFrameCheckDlg::ListenButton() const {
    return static_cast<QPushButton*>(Control(kListenButton));
}

QPushButton* CFrameCheckDlg::HoldButton() const {
    return static_cast<QPushButton*>(Control(kHoldButton));
}

QPushButton* CFrameCheckDlg::LearnButton() const {
    return static_cast<QPushButton*>(Control(kLearnButton));
}

QLabel* CFrameCheckDlg::ListenStatus() const {
    return static_cast<QLabel*>(Control(kListenStatus));
}

bool CFrameCheckDlg::IsListening() const {
    return m_listener->IsListening();
}

LineSettings CFrameCheckDlg::ChosenLine() const {
    const auto text = [this](int control) {
        return static_cast<QComboBox*>(Control(control))->currentText().toStdString();
    };
    const int parity = static_cast<QComboBox*>(Control(kListenParity))->currentIndex();
    return ParseListenLineSettings(text(kListenBaud) + "," +
                                   kListenParities.at(std::max(parity, 0)).letter + "," +
                                   text(kListenDataBits) + "," + text(kListenStopBits));
}

void CFrameCheckDlg::ShowListenStatus(const QString& text) {
    // One line: a text longer than it ends in an ellipsis, not cut off unseen.
    QLabel* line = ListenStatus();
    line->setText(line->fontMetrics().elidedText(text, Qt::ElideRight, line->width()));
    line->setToolTip(text);
    line->setAccessibleDescription(text);
}

void CFrameCheckDlg::ToggleListening() {
    if (IsListening()) {
        m_listener->Stop();
        ShowListening(false);
        ShowListenStatus(tr("Stopped."));
        return;
    }
    const QString port = ListenPort()->currentText();
    const LineSettings line = ChosenLine();
    try {
        m_listener->Start(ToLatin1Text(port), line, CaptureMarkersOf(MarkersOf(m_fields)));
    } catch (const SerialError& failure) {
        QMessageBox::warning(this, ProgramTitle(), Translated(failure.Text()));
        return;
    }
    m_memory.listenPort = port;
    m_memory.line = line;
    // From here on Learn learns from the port, not from the capture opened before.
    m_capture.reset();
    ShowListening(true);
    // Until the instrument's first frame, the dialog shows no frame rather than the last one.
    m_waitingFor = port;
    FrameEntry()->clear();
    Refresh();
}

// While listening the frame comes from the port: the entry and the port's settings wait.
void CFrameCheckDlg::ShowListening(bool listening) {
    ListenButton()->setText(listening ? tr("&Stop") : tr("Li&sten"));
    for (const int control : {kListenPort, kListenBaud, kListenDataBits, kListenParity,
                              kListenStopBits, kOpenCaptureButton})
        Control(control)->setEnabled(!listening);
    FrameEntry()->setReadOnly(listening);
    HoldButton()->setEnabled(listening);
    if (!listening) {
        if (m_learnPanel && m_learnPanel->IsLearning() && !m_capture)
            StopLearning();
        HoldButton()->setChecked(false);
        if (!m_waitingFor.isEmpty()) {
            m_waitingFor.clear();
            Refresh();
        }
    }
}

void CFrameCheckDlg::ShowListenedFrame(const std::string& frame) {
    m_memory.heardFrame = frame;
    m_waitingFor.clear();
    FrameEntry()->setText(FromLatin1Text(FrameEscapeForm(frame)));
}

void CFrameCheckDlg::ListeningEnded(const QString& message, bool connected) {
    ShowListening(false);
    // A connection never made lost no port; the box says why it was not made.
    ShowListenStatus(connected ? tr("Stopped: the port was lost.") : tr("Stopped."));
    QMessageBox::warning(this, ProgramTitle(), message);
}

void CFrameCheckDlg::done(int result) {
    if (m_learnPanel)
        m_learnPanel->Finish();
    m_listener->Stop();
    ShowListening(false);
    TemplateDialog::done(result);
}

void CFrameCheckDlg::SetCapturePathChooser(CapturePathChooser choosePath) {
    m_choosePath = std::move(choosePath);
}

QLineEdit* CFrameCheckDlg::FrameEntry() const {
    return static_cast<QLineEdit*>(Control(kFrameEntry));
}

QLabel* CFrameCheckDlg::StatusLine() const {
    return static_cast<QLabel*>(Control(kFrameStatusLine));
}

bool CFrameCheckDlg::OnInitDialog() {
    FrameEntry()->setText(
        FromLatin1Text(FrameEscapeForm(m_memory.heardFrame.value_or(kExampleFrame))));
    FrameEntry()->selectAll();
    // The entry, not the Listen row that comes first in tab order.
    FrameEntry()->setFocus(Qt::OtherFocusReason);
    return false;
}

void CFrameCheckDlg::OpenCapture() {
    const QString path = m_choosePath(this);
    if (path.isEmpty())
        return;
    m_memory.captureFolder = QFileInfo(path).absolutePath();
    // Read as File, Open reads a format: a pipe, socket or device is refused by name before
    // anything could wait on it, and a file still growing is read as far as it goes. Learn reads
    // on, as far as it learns from; one byte past the entry's share tells a cut capture.
    std::string bytes;
    const std::size_t most = std::max<std::size_t>(LearningStream::kMostBytes, kCaptureLimit + 1);
    if (const std::error_code error = ReadFileHead(LocalPath(path), most, bytes)) {
        ReportFileFailure(this, tr("Cannot open the capture"), path, error);
        return;
    }
    const bool cut = bytes.size() > kCaptureLimit;
    m_capture = bytes.substr(0, LearningStream::kMostBytes);
    m_captureName = QFileInfo(path).fileName();
    bytes.resize(std::min<std::size_t>(bytes.size(), kCaptureLimit));
    FrameEntry()->setText(FromLatin1Text(FrameEscapeForm(bytes)));
    if (bytes.empty())
        Say(tr("The capture is empty."));
    else if (cut)
        Say(tr("Only the first %n bytes of the capture were read.", nullptr,
               static_cast<int>(kCaptureLimit)));
}

void CFrameCheckDlg::changeEvent(QEvent* event) {
    TemplateDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        Refresh();
}

void CFrameCheckDlg::Refresh() {
    auto* info = static_cast<QLabel*>(Control(kFrameInfo));
    const QString entry = FrameEntry()->text();
    const auto wide =
        std::find_if(entry.begin(), entry.end(), [](QChar c) { return !IsLatin1(c); });
    if (wide != entry.end()) {
        info->setText(tr("Character %1 of the entry, \"%2\", has no 8-bit form.")
                          .arg(QString::number(wide - entry.begin() + 1), QString(*wide)));
        ShowReading(std::nullopt);
        return;
    }
    const FrameTextParse parsed = ParseFrameText(ToLatin1Text(entry));
    if (!parsed.Ok()) {
        // The parser's sentence names the character, counted from 1.
        info->setText(Translated(parsed.error));
        ShowReading(std::nullopt);
        return;
    }
    if (parsed.bytes.size() > kCaptureLimit) {
        // The shortened text comes back here through textChanged and is read then.
        FrameEntry()->setText(FromLatin1Text(
            FrameEscapeForm(std::string_view(parsed.bytes).substr(0, kCaptureLimit))));
        Say(tr("Only the first %n bytes of the frame were kept.", nullptr,
               static_cast<int>(kCaptureLimit)));
        return;
    }
    if (entry.isEmpty()) {
        info->setText(m_waitingFor.isEmpty()
                          ? tr("No frame: only the format's own problems are shown.")
                          : tr("Waiting for the first frame from %1: nothing below comes from the "
                               "instrument yet; only the format's own problems are shown.")
                                .arg(m_waitingFor));
        ShowReading(std::nullopt);
        return;
    }
    const FormatReading reading = ShowReading(parsed.bytes);
    const FoundFrame& frame = *reading.frame;
    const std::size_t after = parsed.bytes.size() - frame.offset - frame.text.size();
    // The parts that hold, each added to what comes before it.
    QString text = tr("A frame of %n characters", nullptr, static_cast<int>(frame.text.size()));
    if (frame.readFromEnd)
        text = tr("%1, %2").arg(text, Translated(ReadFromEndText(frame)));
    if (frame.offset > 0 || after > 0)
        text = tr("%1; left out: %2 before it, %3 after it")
                   .arg(text, QString::number(frame.offset), QString::number(after));
    if (m_preview)
        text = tr("%1, read with the learned values (Apply keeps them)").arg(text);
    info->setText(text + QLatin1Char('.'));
}

FormatReading CFrameCheckDlg::ShowReading(const std::optional<std::string>& given) {
    const FormatFields& format = ShownFormat();
    const FormatReading reading =
        given ? ReadFormat(format, std::string_view(*given)) : ReadFormat(format, std::nullopt);
    m_frame = reading.frame ? reading.frame->text : std::string();

    std::vector<RulerSpan> spans;
    bool resize[kColumnCount] = {};
    for (int line = 0; line < static_cast<int>(reading.groups.size()); ++line) {
        const GroupReading& group = reading.groups[static_cast<std::size_t>(line)];
        const QColor colour = GroupTint(group.group, palette());
        QString positions = tr("not used");
        if (group.used) {
            const std::int64_t last = *group.index + *group.length - 1;
            positions = Capitalised(PositionsText(*group.index, last));
            // Positions far past any frame cannot be shown and need no span.
            if (*group.index < static_cast<std::int64_t>(m_frame.size()))
                spans.push_back({Translated(GroupCaptionText(group.group)),
                                 static_cast<int>(*group.index),
                                 static_cast<int>(std::min<std::int64_t>(
                                     last, static_cast<std::int64_t>(m_frame.size()) - 1)),
                                 colour});
        }
        const QString cells[kColumnCount] = {
            Translated(GroupCaptionText(group.group)), positions,
            group.text ? FromLatin1Text(FrameDisplayForm(*group.text)) : QString(),
            !group.reading ? QString()
            : group.group == FieldGroup::Weight
                ? FromLatin1Text(FrameDisplayForm(*group.reading))
                : Translated(ReadingContext(group.group, *group.reading), group.reading->c_str())};
        for (int column = 0; column < kColumnCount; ++column)
            resize[column] = ShowCell(line, column, cells[column],
                                      column == kGroupColumn && group.used ? std::optional(colour)
                                                                           : std::nullopt) ||
                             resize[column];
    }
    // Each column as wide as its widest text, on the pixel grid; the last takes the rest. Only a
    // column whose texts changed their width is measured again: laying text out is what a
    // redraw would spend most on.
    const int grid = PixelGridStep(devicePixelRatioF());
    for (int column = kGroupColumn; column < kReadingColumn; ++column) {
        if (!resize[column])
            continue;
        m_groupTable->resizeColumnToContents(column);
        m_groupTable->setColumnWidth(column,
                                     UpToPixelGrid(m_groupTable->columnWidth(column), grid));
    }
    m_ruler->SetSpans(std::move(spans));
    m_ruler->SetFrame(m_frame);

    // Until the instrument's first frame, the table and the problems say they are not its.
    const QString notYet =
        given || m_waitingFor.isEmpty()
            ? QString()
            : tr("Not from the instrument: no frame from %1 yet.").arg(m_waitingFor);
    m_groupTable->setToolTip(notYet);
    m_groupTable->setAccessibleDescription(notYet);
    QStringList lines;
    if (!notYet.isEmpty())
        lines << notYet;
    std::vector<Problem> problems = reading.problems;
    if (std::optional<Problem> lengths = m_listener->LengthsProblem(); lengths && given)
        problems.push_back(std::move(*lengths));
    for (const Problem& problem : problems)
        lines << (problem.subject.empty()
                      ? Translated(problem.message)
                      : tr("%1: %2").arg(Translated(problem.subject), Translated(problem.message)));
    if (problems.empty())
        lines << (given || m_waitingFor.isEmpty() ? tr("No problems.")
                                                  : tr("No problems in the format itself."));
    ShowProblems(lines);
    return reading;
}

// A cell keeps its item; only a changed text or tint is set. True when the text's width changed,
// so that its column may need another width.
bool CFrameCheckDlg::ShowCell(int line, int column, const QString& text,
                              const std::optional<QColor>& tint) {
    QTableWidgetItem* item = m_groupTable->item(line, column);
    if (!item) {
        item = new QTableWidgetItem;
        m_groupTable->setItem(line, column, item);
    }
    const QBrush background = tint ? QBrush(*tint) : QBrush();
    const QBrush foreground = tint ? QBrush(TextColourOn(*tint, palette())) : QBrush();
    if (item->background() != background)
        item->setBackground(background);
    if (item->foreground() != foreground)
        item->setForeground(foreground);
    if (item->text() == text)
        return false;
    const QFontMetrics metrics(m_groupTable->font());
    const bool wider = metrics.horizontalAdvance(item->text()) != metrics.horizontalAdvance(text);
    item->setText(text);
    return wider;
}

// The list is filled again only when its lines changed, which they seldom do between frames.
void CFrameCheckDlg::ShowProblems(const QStringList& lines) {
    bool same = m_problems->count() == lines.size();
    for (int i = 0; same && i < lines.size(); ++i)
        same = m_problems->item(i)->text() == lines[i];
    if (same)
        return;
    m_problems->clear();
    m_problems->addItems(lines);
}

void CFrameCheckDlg::ShowSelection() {
    const int length = m_ruler->SelectionLength();
    if (length == 0)
        Say(QString());
    else if (length == 1)
        Say(CellDescription(m_frame, m_ruler->SelectionFirst()));
    else
        Say(tr("Selected: %1 (%n characters)", nullptr, static_cast<int>(length))
                .arg(Translated(PositionsText(m_ruler->SelectionFirst(),
                                              m_ruler->SelectionFirst() + length - 1))));
}

void CFrameCheckDlg::Say(const QString& text) {
    StatusLine()->setText(text);
    StatusLine()->setAccessibleDescription(text);
    // Said as it changes: the ruler, which holds the focus while cells are selected, carries the
    // line as its description, and where the platform reads alerts out the line is one.
    m_ruler->setAccessibleDescription(text);
    if (!text.isEmpty()) {
        QAccessibleEvent said(StatusLine(), QAccessible::Alert);
        QAccessible::updateAccessibility(&said);
    }
}

bool CFrameCheckDlg::HasSelection(int wanted) {
    if (m_frame.empty()) {
        Say(tr("Not set: type, paste or open a frame first."));
        return false;
    }
    if (wanted == 1 && m_ruler->SelectionLength() != 1) {
        Say(tr("Not set: select one character to use its code."));
        return false;
    }
    return true;
}

void CFrameCheckDlg::Apply(const PointedValues& values) {
    // Pointing sets the dialog's own values, which the ruler then shows again.
    m_preview.reset();
    const PointingResult result = SetPointedValues(m_fields, values);
    if (result.set) {
        m_listener->SetMarkers(CaptureMarkersOf(MarkersOf(m_fields)));
        Refresh();
    }
    // After the refresh, which shows the selection in the status line.
    Say(result.message);
}

void CFrameCheckDlg::UseAs(FieldGroup group) {
    if (!HasSelection(0))
        return;
    const GroupRows& rows = RowsOf(group);
    Apply({{rows.index, std::to_string(m_ruler->SelectionFirst())},
           {rows.length, std::to_string(m_ruler->SelectionLength())}});
}

void CFrameCheckDlg::UseCodeFor(std::size_t row) {
    if (!HasSelection(1))
        return;
    const auto byte =
        static_cast<unsigned char>(m_frame[static_cast<std::size_t>(m_ruler->SelectionFirst())]);
    Apply({{row, std::to_string(byte)}});
}

void CFrameCheckDlg::UseTextFor(std::size_t row) {
    if (!HasSelection(0))
        return;
    const std::string text = m_frame.substr(static_cast<std::size_t>(m_ruler->SelectionFirst()),
                                            static_cast<std::size_t>(m_ruler->SelectionLength()));
    // The format message ends at a line break, so a unit text holding one would not be read back
    // whole; the boxes' typing rules cannot say so, as a line break cannot be typed.
    if (const std::size_t lineBreak = text.find_first_of("\r\n"); lineBreak != std::string::npos) {
        Say(tr("Not set: %1 cannot hold %2: a unit text with a line break would not read back "
               "whole from the format file.")
                .arg(Translated(FieldNameText(row)),
                     Translated(CharacterNameText(static_cast<unsigned char>(text[lineBreak])))));
        return;
    }
    Apply({{row, text}});
}

void CFrameCheckDlg::TotalLengthFromFrame() {
    if (!HasSelection(0))
        return;
    Apply({{RowOf(&FormatFields::totalLength), std::to_string(m_frame.size())}});
}

void CFrameCheckDlg::ShowLearnPanel() {
    if (m_learnPanel)
        return;
    m_learnPanel = new LearnPanel(
        LearnPanelHooks{[this](const std::optional<FormatFields>& proposal) {
                            m_preview = proposal;
                            Refresh();
                        },
                        [this](const std::string& frame) {
                            // A frame chosen from those heard stays while it is pointed at.
                            if (IsListening())
                                HoldButton()->setChecked(true);
                            FrameEntry()->setText(FromLatin1Text(FrameEscapeForm(frame)));
                        },
                        [this](const auto& values) { ApplyLearned(values); }},
        this);
    // As wide as the screen has room for, between the narrowest panel and the full one.
    int roomUnits = kFrameCheckWidth + kLearnPanelWidth;
    if (screen()) {
        const int decoration = frameGeometry().width() - width();
        roomUnits = InUnits(screen()->availableGeometry().width() - decoration);
    }
    setMinimumSize(Pixels(kFrameCheckWidth + kNarrowestLearnPanel), height());
    setMaximumSize(Pixels(kFrameCheckWidth + kLearnPanelWidth), height());
    resize(Pixels(kFrameCheckWidth + LearnPanelWidthFor(roomUnits)), height());
    PlaceLearnPanel();
    // Grown to the right, the dialog moves left as far as it must to stay on its screen.
    if (screen()) {
        const QRect room = screen()->availableGeometry();
        const int over = pos().x() + frameGeometry().width() - (room.x() + room.width());
        if (over > 0)
            move(std::max(room.x(), pos().x() - over), pos().y());
    }
    m_learnPanel->show();
}

// In the units the items were laid out in, measured on the Cancel button, which ends at 7 units
// from the dialog's right edge.
int CFrameCheckDlg::Pixels(int units) const {
    const QRect cancel = Control(kFrameCancelButton)->geometry();
    return (cancel.x() + cancel.width()) * units / (kFrameCheckWidth - 7);
}

int CFrameCheckDlg::InUnits(int pixels) const {
    const QRect cancel = Control(kFrameCancelButton)->geometry();
    return pixels * (kFrameCheckWidth - 7) / (cancel.x() + cancel.width());
}

// Right of the dialog's items, from the top row to the foot of Cancel, to 7 units from the edge.
void CFrameCheckDlg::PlaceLearnPanel() {
    const QRect cancel = Control(kFrameCancelButton)->geometry();
    const int top = Control(kListenPort)->y();
    const int left = Pixels(kFrameCheckWidth);
    m_learnPanel->setGeometry(left, top, width() - left - Pixels(7),
                              cancel.y() + cancel.height() - top);
}

void CFrameCheckDlg::resizeEvent(QResizeEvent* event) {
    TemplateDialog::resizeEvent(event);
    if (m_learnPanel)
        PlaceLearnPanel();
}

void CFrameCheckDlg::ToggleLearning() {
    if (m_learnPanel && m_learnPanel->IsLearning()) {
        StopLearning();
        return;
    }
    if (!IsListening() && m_capture) {
        ShowLearnPanel();
        m_learnPanel->Begin(m_fields, m_captureName);
        m_learnPanel->Received(std::chrono::steady_clock::now(), *m_capture);
        m_learnPanel->Finish();
        return;
    }
    if (!IsListening()) {
        ToggleListening();
        if (!IsListening())
            return;
        m_listeningToLearn = true;
    }
    ShowLearnPanel();
    m_learnPanel->Begin(m_fields, ListenPort()->currentText());
    LearnButton()->setText(tr("Stop lear&ning"));
}

void CFrameCheckDlg::StopLearning() {
    LearnButton()->setText(tr("Lear&n"));
    m_learnPanel->Finish();
    if (std::exchange(m_listeningToLearn, false) && IsListening()) {
        m_listener->Stop();
        ShowListening(false);
        ShowListenStatus(tr("Stopped."));
    }
}

void CFrameCheckDlg::ApplyLearned(const std::vector<std::pair<std::size_t, std::string>>& values) {
    for (const auto& [row, text] : values) {
        const FieldRow& field = kFieldTable[row];
        if (field.IsFlag())
            m_fields.*field.flag = text == "1" ? 1 : 0;
        else
            m_fields.*field.text = text;
    }
    m_preview.reset();
    m_listener->SetMarkers(CaptureMarkersOf(MarkersOf(m_fields)));
    Refresh();
    m_learnPanel->ShowReadings(m_fields);
    Say(tr("%n learned values applied: OK puts them into the main window's boxes.", nullptr,
           static_cast<int>(values.size())));
}
