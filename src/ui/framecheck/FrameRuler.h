#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

// What a cell shows for a byte: a control character by its bare name ("LF"), a C1 control (0x80
// to 0x9F, which no font draws) by its code ("x85"), each in a smaller font, the cell's edges
// already setting it apart from the characters around it; any other byte as itself.
QString RulerCellText(unsigned char code);

// One group's place on the ruler.
struct RulerSpan {
    QString name;
    int first;
    int last; // may lie past the frame's end; only the cells that exist are coloured
    QColor colour;
};

// A frame as a row of character cells: each cell shows its position and its character, each
// span is coloured under its cells with its name, cells outside every span stay plain. One run of
// cells is selected: by mouse drag, or by the arrow keys (Shift extends, Home and End jump). A
// cell's codes and the spans it lies in show in its tool tip. Assistive tools read the frame as
// text, one character a cell (a control character as its picture, such as U+240A for LF), the
// selected cells as the text's selection and the current cell as its cursor; the description
// says what the selection is.
class FrameRuler : public QWidget {
    Q_OBJECT

public:
    explicit FrameRuler(QWidget* parent = nullptr);

    // A new frame keeps the selection where it still fits and clears it otherwise.
    void SetFrame(const std::string& bytes);
    void SetSpans(std::vector<RulerSpan> spans);
    const std::string& Frame() const { return m_bytes; }

    // The selected cells; a length of 0 when the frame is empty.
    int SelectionFirst() const;
    int SelectionLength() const;
    // Selects length cells from first (clamped to the frame).
    void Select(int first, int length);
    // The cell the keys move (the end of the selection the user moved last).
    int CurrentCell() const { return m_cursor; }

    // Where a cell's character stands, as the ruler is scrolled now.
    QRect CellRect(int cell) const;
    // What a cell is painted with: its span's colour (or the palette's base outside every span)
    // and text that reads on it.
    struct Colours {
        QColor fill;
        QColor text;
    };
    Colours CellColours(int cell) const;
    // The cell under a point of the ruler; -1 outside every cell.
    int CellAt(QPoint point) const;

    QSize sizeHint() const override;

signals:
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int CellWidth() const;
    // The narrowest cell that holds every character of the frame and the highest position.
    void MeasureCells();
    int VisibleCells() const;
    void MoveTo(int cell, bool extend);
    void KeepCursorVisible();
    // Shows the moved selection and tells the dialog and assistive tools about it.
    void SelectionMoved();
    // Tells the dialog and assistive tools where the selection is.
    void TellSelection();

    std::string m_bytes;
    std::vector<RulerSpan> m_spans;
    int m_anchor = 0;
    int m_cursor = 0;
    int m_firstShown = 0; // the leftmost cell shown, when the frame is wider than the ruler
    int m_narrowest = 0;  // as MeasureCells() found it for the frame and the font
};

// One cell in words, for a tool tip or a status line: "Position 4: 'M', code 77 (hex 4D)".
QString CellDescription(const std::string& bytes, int position);

// The frame as assistive tools read it: one character a byte, a control character as its
// picture (U+2400 to U+2421), so that a character's offset is its position.
QString AccessibleFrameText(const std::string& bytes);
