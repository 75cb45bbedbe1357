/*
 * Input fields for forms. In the search box, Enter and both icons lead to StartSearch(), which
 * sends the text out by signal. The required field keeps a strip free of text and paints its mark
 * there, so the margins and MarkRect() must agree on side and width.
 */
#include "Edits.h"

#include "Skin.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace KvGUI {

KvSearchEdit::KvSearchEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("Search"));

    QAction* search = addAction(GetKitPixmap("search.png"), TrailingPosition);
    search->setObjectName("actSearch");
    connect(search, &QAction::triggered, this, &KvSearchEdit::StartSearch);

    QAction* clear = addAction(GetKitPixmap("clear.png"), TrailingPosition);
    clear->setObjectName("actClear");
    // The box starts out empty and textChanged has not fired yet, so the icon is hidden by hand.
    clear->setVisible(false);
    connect(this, &QLineEdit::textChanged, clear, [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
    connect(clear, &QAction::triggered, this, [this] {
        // Emptied first, so that the search goes out with an empty keyword.
        ClearTextContent();
        StartSearch();
    });
}

void KvSearchEdit::ClearTextContent()
{
    clear();
}

void KvSearchEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        StartSearch();
    else
        QLineEdit::keyPressEvent(event);
}

void KvSearchEdit::StartSearch()
{
    QString keyword = text();
    emit SignalSearchBtnClicked(keyword);
}

void KvSpinBox::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // Scrolling through a form must not change its settings.
}

} // namespace KvGUI

namespace Plumwick {

namespace {
constexpr int MarkWidth = 16;
}

CRequiredEdit::CRequiredEdit(QWidget* parent)
    : QLineEdit(parent)
{
    KeepClearOfMark();
}

void CRequiredEdit::KeepClearOfMark()
{
    setTextMargins(isRightToLeft() ? MarkWidth : 0, 0, isRightToLeft() ? 0 : MarkWidth, 0);
}

QRect CRequiredEdit::MarkRect() const
{
    // The rectangle is given for left to right and mirrored when needed: in a field 200 wide the
    // mark starts at 184, or at 0 in a mirrored layout.
    return QStyle::visualRect(layoutDirection(), rect(), QRect(width() - MarkWidth, 0, MarkWidth, height()));
}

void CRequiredEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        KeepClearOfMark();
    QLineEdit::changeEvent(event);
}

void CRequiredEdit::paintEvent(QPaintEvent* event)
{
    // The base paints first, since its background would cover the mark.
    QLineEdit::paintEvent(event);
    if (isReadOnly())
        return; // Nothing is asked of a field that is only shown.

    QPainter painter(this);
    painter.setPen(KvGUI::GetSkinColor(isEnabled() ? "danger" : "disabled"));
    painter.drawText(MarkRect(), Qt::AlignCenter, "*");
}

CPasswordEdit::CPasswordEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setEchoMode(Password);
}

} // namespace Plumwick
