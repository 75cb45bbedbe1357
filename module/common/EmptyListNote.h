#pragma once

#include <QLabel>

class QAbstractScrollArea;

/// The line that says why a list shows nothing. It lies over the list, under its last row, and lets clicks through.
///
/// Its name is "lblEmptyList": the style sheet of the page that shows it gives it its muted colour. A text too long
/// for the list is cut at its end and stands whole in the tooltip.
class EmptyListNote : public QLabel
{
    Q_OBJECT

public:
    /// Hidden until it is given a text. The list keeps it.
    explicit EmptyListNote(QAbstractScrollArea* list);

    /// An empty text hides the note.
    void SetText(const QString& text);
    QString Text() const { return m_text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QAbstractScrollArea* m_list;
    QWidget* m_viewport;
    QString m_text;
};
