#include "Edits.h"

#include "Skin.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>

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
    clear->setVisible(false);
    connect(this, &QLineEdit::textChanged, clear, [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
    connect(clear, &QAction::triggered, this, [this] {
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
    setTextMargins(0, 0, MarkWidth / 2, 0);
}

void CRequiredEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);

    QPainter painter(this);
    painter.setPen(KvGUI::GetSkinColor(isEnabled() ? "danger" : "disabled"));
    painter.drawText(QRect(width() - MarkWidth, 0, MarkWidth, height()), Qt::AlignCenter, "*");
}

CPasswordEdit::CPasswordEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setEchoMode(Password);
}

} // namespace Plumwick
