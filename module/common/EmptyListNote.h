#pragma once

#include <QLabel>

class QAbstractScrollArea;

/// The line that says why a list shows nothing: in a layout of its own, or lying over the list under its last row.
///
/// Its name is "lblEmptyList": the style sheet of the page that shows it gives it its muted colour. A text too long
/// for its room is cut at its end and stands whole in the tooltip.
class EmptyListNote : public QLabel
{
    Q_OBJECT

public:
    /// Hidden until it is given a text.
    explicit EmptyListNote(QWidget* parent);
    /// The list keeps the note.
    static EmptyListNote* Over(QAbstractScrollArea* list);

    /// Shows why the list is empty; an empty reason hides the note. Not QLabel::setText, which would show a text
    /// that the note neither cuts to its room nor keeps for its tooltip.
    void ShowReason(const QString& reason);
    /// Whole, however the note is cut.
    QString Reason() const { return m_text; }
    /// text() stays QLabel's: what the note shows, cut to its room.
    void setText(const QString&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Place();
    void Elide();

    QAbstractScrollArea* m_list = nullptr; ///< Null in a layout.
    QWidget* m_viewport = nullptr;
    QString m_text;
};
