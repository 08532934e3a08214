#include "ui/framecheck/FrameRuler.h"

#include "reading/FrameText.h"
#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/PaletteTints.h"

#include <QCoreApplication>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kPadding = 4;
// A short frame spreads over the ruler, up to this many times its narrowest cell width.
constexpr int kMaxStretch = 3;

// The C1 controls, 0x80 to 0x9F, which Latin-1 gives no picture: a font draws nothing for them.
bool IsC1Control(unsigned char code) {
    return code >= 0x80 && code <= 0x9F;
}

// Names and codes are drawn smaller than the characters.
bool SmallCell(unsigned char code) {
    return ControlName(code) || IsC1Control(code);
}

QFont CellFont(const QFont& font, char byte) {
    if (!SmallCell(static_cast<unsigned char>(byte)))
        return font;
    QFont smaller = font;
    smaller.setPointSizeF(font.pointSizeF() * 0.75);
    return smaller;
}

// The ruler for assistive tools: a read-only text of one character a cell.
class FrameRulerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FrameRulerAccessible(FrameRuler* ruler)
        : QAccessibleWidget(ruler, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return FromLatin1Text(FrameEscapeForm(Ruler()->Frame()));
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Ruler()->SelectionLength() > 0) {
            *startOffset = Ruler()->SelectionFirst();
            *endOffset = Ruler()->SelectionFirst() + Ruler()->SelectionLength();
        }
    }
    int selectionCount() const override { return Ruler()->SelectionLength() > 0 ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {}
    void setSelection(int, int startOffset, int endOffset) override {
        Ruler()->Select(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Ruler()->CurrentCell(); }
    void setCursorPosition(int position) override { Ruler()->Select(position, 1); }
    QString text(int startOffset, int endOffset) const override {
        return AccessibleFrameText(Ruler()->Frame()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Ruler()->Frame().size()); }
    QRect characterRect(int offset) const override {
        const QRect cell = Ruler()->CellRect(offset);
        return QRect(Ruler()->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Ruler()->CellAt(Ruler()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Ruler()->Select(startIndex, endIndex - startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    FrameRuler* Ruler() const { return static_cast<FrameRuler*>(widget()); }
};

QAccessibleInterface* RulerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("FrameRuler") && object->isWidgetType())
        return new FrameRulerAccessible(static_cast<FrameRuler*>(object));
    return nullptr;
}

} // namespace

QString RulerCellText(unsigned char code) {
    if (const char* name = ControlName(code))
        return FromLatin1Text(name);
    if (IsC1Control(code))
        return QStringLiteral("x") +
               QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    return FromLatin1Text(ByteDisplay(code));
}

QString AccessibleFrameText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<int>(bytes.size()));
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += code < 0x20 ? QChar(0x2400 + code) : code == 0x7F ? QChar(0x2421) : QChar(code);
    }
    return text;
}

QString CellDescription(const std::string& bytes, int position) {
    if (position < 0 || position >= static_cast<int>(bytes.size()))
        return {};
    const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(position)]);
    return QCoreApplication::translate("FrameRuler", "Position %1: %2, code %3 (hex %4)")
        .arg(QString::number(position), Translated(CharacterNameText(byte)), QString::number(byte),
             QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

FrameRuler::FrameRuler(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(RulerFactory);
        return true;
    }();
    (void)accessible;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Frame ruler"));
    MeasureCells();
}

// A listener shows a new frame ten times a second, mostly the same length with a few characters
// changed: only the cells that changed are painted again, unless the cells' width changes.
void FrameRuler::SetFrame(const std::string& bytes) {
    if (bytes == m_bytes)
        return;
    const QString oldText = AccessibleFrameText(m_bytes);
    const std::string old = std::exchange(m_bytes, bytes);
    const int oldWidth = CellWidth();
    MeasureCells();
    const int count = static_cast<int>(m_bytes.size());
    const bool sameCells = old.size() == m_bytes.size() && CellWidth() == oldWidth;
    if (std::max(m_anchor, m_cursor) >= count)
        m_anchor = m_cursor = 0;
    QAccessibleTextUpdateEvent changed(this, 0, oldText, AccessibleFrameText(m_bytes));
    QAccessible::updateAccessibility(&changed);
    if (!sameCells) {
        SelectionMoved();
        return;
    }
    for (std::size_t cell = 0; cell < m_bytes.size(); ++cell)
        if (m_bytes[cell] != old[cell])
            update(CellRect(static_cast<int>(cell)));
    TellSelection();
}

void FrameRuler::SelectionMoved() {
    KeepCursorVisible();
    update();
    TellSelection();
}

void FrameRuler::TellSelection() {
    emit SelectionChanged();
    if (!m_bytes.empty()) {
        QAccessibleTextSelectionEvent selected(this, SelectionFirst(),
                                               SelectionFirst() + SelectionLength());
        selected.setCursorPosition(m_cursor);
        QAccessible::updateAccessibility(&selected);
    }
}

void FrameRuler::SetSpans(std::vector<RulerSpan> spans) {
    const auto same = [](const RulerSpan& a, const RulerSpan& b) {
        return a.name == b.name && a.first == b.first && a.last == b.last && a.colour == b.colour;
    };
    if (std::equal(spans.begin(), spans.end(), m_spans.begin(), m_spans.end(), same))
        return;
    m_spans = std::move(spans);
    update();
}

int FrameRuler::SelectionFirst() const {
    return std::min(m_anchor, m_cursor);
}

int FrameRuler::SelectionLength() const {
    return m_bytes.empty() ? 0 : std::abs(m_cursor - m_anchor) + 1;
}

void FrameRuler::Select(int first, int length) {
    const int count = static_cast<int>(m_bytes.size());
    if (count == 0)
        return;
    m_anchor = std::clamp(first, 0, count - 1);
    m_cursor = std::clamp(first + std::max(length, 1) - 1, 0, count - 1);
    SelectionMoved();
}

// Wide enough for the widest character shown and the highest position number.
void FrameRuler::MeasureCells() {
    const QFontMetrics plain = fontMetrics();
    const QFontMetrics control(CellFont(font(), '\n'));
    int narrowest = plain.horizontalAdvance(QString::number(m_bytes.size()));
    for (const char byte : m_bytes)
        narrowest = std::max(
            narrowest, (SmallCell(static_cast<unsigned char>(byte)) ? control : plain)
                           .horizontalAdvance(RulerCellText(static_cast<unsigned char>(byte))));
    m_narrowest = narrowest + kPadding;
}

int FrameRuler::CellWidth() const {
    const int count = std::max<int>(1, static_cast<int>(m_bytes.size()));
    return std::clamp(width() / count, m_narrowest, m_narrowest * kMaxStretch);
}

QRect FrameRuler::CellRect(int cell) const {
    const int line = fontMetrics().height();
    return {(cell - m_firstShown) * CellWidth(), line, CellWidth() - 1, line + kPadding};
}

FrameRuler::Colours FrameRuler::CellColours(int cell) const {
    QColor fill = palette().color(QPalette::Base);
    for (const RulerSpan& span : m_spans) {
        if (cell >= span.first && cell <= span.last) {
            fill = span.colour;
            break;
        }
    }
    return {fill, TextColourOn(fill, palette())};
}

int FrameRuler::VisibleCells() const {
    return std::max(1, width() / CellWidth());
}

QSize FrameRuler::sizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("<STX>")) * 20,
            fontMetrics().height() * 5};
}

int FrameRuler::CellAt(QPoint point) const {
    if (point.x() < 0)
        return -1;
    const int cell = m_firstShown + point.x() / CellWidth();
    return cell < static_cast<int>(m_bytes.size()) ? cell : -1;
}

void FrameRuler::MoveTo(int cell, bool extend) {
    const int count = static_cast<int>(m_bytes.size());
    if (count == 0)
        return;
    m_cursor = std::clamp(cell, 0, count - 1);
    if (!extend)
        m_anchor = m_cursor;
    SelectionMoved();
}

void FrameRuler::KeepCursorVisible() {
    const int shown = VisibleCells();
    // No blank cells past the frame's end while earlier cells are out of sight.
    m_firstShown = std::min(m_firstShown, std::max(0, static_cast<int>(m_bytes.size()) - shown));
    if (m_cursor < m_firstShown)
        m_firstShown = m_cursor;
    else if (m_cursor >= m_firstShown + shown)
        m_firstShown = m_cursor - shown + 1;
}

void FrameRuler::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        MeasureCells();
        update();
    }
    QWidget::changeEvent(event);
}

void FrameRuler::resizeEvent(QResizeEvent* event) {
    KeepCursorVisible();
    QWidget::resizeEvent(event);
}

void FrameRuler::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        MoveTo(m_cursor - 1, extend);
        return;
    case Qt::Key_Right:
        MoveTo(m_cursor + 1, extend);
        return;
    case Qt::Key_Home:
        MoveTo(0, extend);
        return;
    case Qt::Key_End:
        MoveTo(static_cast<int>(m_bytes.size()) - 1, extend);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FrameRuler::mousePressEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell >= 0)
        MoveTo(cell, event->modifiers() & Qt::ShiftModifier);
    QWidget::mousePressEvent(event);
}

void FrameRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || m_bytes.empty())
        return;
    // Dragging past either end of the ruler scrolls a frame that is wider than it.
    const int x = std::clamp(static_cast<int>(event->position().x()), -CellWidth(), width());
    MoveTo(m_firstShown + (x < 0 ? -1 : x / CellWidth()), true);
}

bool FrameRuler::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = CellAt(help->pos());
        QString text = CellDescription(m_bytes, cell);
        // A narrow span's name may not fit under its cells.
        for (const RulerSpan& span : m_spans) {
            if (cell >= span.first && cell <= span.last)
                text += QStringLiteral("\n") + span.name;
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void FrameRuler::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect area = event->rect();
    painter.fillRect(area, colours.window());
    const int line = fontMetrics().height();
    const int cellWidth = CellWidth();
    const int count = static_cast<int>(m_bytes.size());
    if (count == 0) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter,
                         tr("No frame: type or paste one above, or open a capture."));
        return;
    }

    // Rows: the position, the character, then one lane of span names per overlap depth.
    const int laneTop = CellRect(0).bottom() + 3;
    std::vector<std::vector<const RulerSpan*>> lanes;
    for (const RulerSpan& span : m_spans) {
        auto free = std::find_if(lanes.begin(), lanes.end(), [&span](const auto& lane) {
            return std::none_of(lane.begin(), lane.end(), [&span](const RulerSpan* other) {
                return span.first <= other->last && other->first <= span.last;
            });
        });
        if (free == lanes.end())
            free = lanes.insert(lanes.end(), std::vector<const RulerSpan*>{});
        free->push_back(&span);
    }

    const int last = std::min(count, m_firstShown + VisibleCells() + 1);
    // Only the cells that the area to paint touches: a changed character repaints its own.
    const int from = std::max(m_firstShown, m_firstShown + area.left() / cellWidth);
    const int to = std::min(last, m_firstShown + area.right() / cellWidth + 1);
    for (int cell = from; cell < to; ++cell) {
        const QRect box = CellRect(cell);
        const int x = box.x();
        const Colours cellColours = CellColours(cell);
        const bool selected =
            cell >= SelectionFirst() && cell < SelectionFirst() + SelectionLength();
        painter.fillRect(box, cellColours.fill);
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawRect(box);
        if (selected) {
            QPen pen(colours.color(QPalette::Highlight));
            pen.setWidth(2);
            painter.setPen(pen);
            painter.drawRect(box.adjusted(1, 1, -1, -1));
        }
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRect(x, 0, cellWidth, line), Qt::AlignCenter, QString::number(cell));
        const char byte = m_bytes[static_cast<std::size_t>(cell)];
        painter.setPen(cellColours.text);
        painter.setFont(CellFont(font(), byte));
        painter.drawText(box, Qt::AlignCenter, RulerCellText(static_cast<unsigned char>(byte)));
        painter.setFont(font());
    }
    if (hasFocus() && m_cursor >= m_firstShown && m_cursor < last) {
        const QRect box = CellRect(m_cursor);
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(box.adjusted(3, 3, -3, -3));
    }

    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        const int y = laneTop + static_cast<int>(lane) * (line + 2);
        if (y > area.bottom() || y + line < area.top())
            continue;
        for (const RulerSpan* span : lanes[lane]) {
            const int first = std::max(span->first, m_firstShown);
            const int end = std::min(span->last + 1, last);
            if (first >= end)
                continue;
            const QRect bar((first - m_firstShown) * cellWidth, y, (end - first) * cellWidth - 1,
                            line);
            painter.fillRect(bar, span->colour);
            painter.setPen(TextColourOn(span->colour, colours));
            painter.drawText(bar, Qt::AlignCenter,
                             fontMetrics().elidedText(span->name, Qt::ElideRight, bar.width()));
        }
    }
}
