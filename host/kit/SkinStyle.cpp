#include "SkinStyle.h"

#include "Skin.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace KvGUI {

namespace {

constexpr auto MirroredMargins = "kitMirroredMargins";

struct RoleColor
{
    QPalette::ColorRole role;
    const char* name;
};

constexpr RoleColor RoleColors[] = {
    {QPalette::Window, "window"},
    {QPalette::WindowText, "text"},
    {QPalette::Base, "panel"},
    {QPalette::AlternateBase, "stripe"},
    {QPalette::Text, "text"},
    {QPalette::PlaceholderText, "muted"},
    {QPalette::Button, "raised"},
    {QPalette::ButtonText, "text"},
    {QPalette::BrightText, "bright"},
    {QPalette::Highlight, "selection"},
    {QPalette::HighlightedText, "bright"},
    {QPalette::Link, "accentText"},
    {QPalette::ToolTipBase, "raised"},
    {QPalette::ToolTipText, "text"},
    {QPalette::Light, "border"},
    {QPalette::Midlight, "divider"},
    {QPalette::Mid, "divider"},
    {QPalette::Dark, "divider"},
    {QPalette::Shadow, "deep"},
};

/// Qt's layouts keep their left margin on the left in a mirrored layout, where it belongs on the right.
void MirrorMargins(QLayout* layout)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
    for (int index = 0; index < layout->count(); ++index) {
        if (QLayout* inner = layout->itemAt(index)->layout())
            MirrorMargins(inner);
    }
}

} // namespace

SkinStyle::SkinStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

void SkinStyle::polish(QWidget* widget)
{
    // Names come from operators and from controllers. A tooltip is a label too.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
    // A label aligns by the direction of its text, so in a mirrored layout an English one would keep to the left of
    // its room.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->isRightToLeft()
                                                     && !(label->alignment() & Qt::AlignAbsolute)
                                                     && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        label->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, label->alignment()));

    if (QLayout* layout = widget->layout();
        layout && widget->isRightToLeft() && !widget->property(MirroredMargins).toBool()) {
        widget->setProperty(MirroredMargins, true);
        MirrorMargins(layout);
    }

    // A combo box's own delegate ignores style sheets.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->itemDelegate()->inherits("QComboBoxDelegate"))
        combo->setItemDelegate(new QStyledItemDelegate(combo));

    // A tree that was expanded before now has measured its rows without the style sheets. This lays it out again.
    if (auto* tree = qobject_cast<QTreeView*>(widget))
        tree->setRootIndex(tree->rootIndex());

    QProxyStyle::polish(widget);
}

QPalette SkinStyle::standardPalette() const
{
    QPalette palette;
    for (const auto& [role, name] : RoleColors)
        palette.setColor(role, GetSkinColor(name));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, GetSkinColor("disabled"));
    return palette;
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_EtchDisabledText:
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // The sheets show the focus by a border's colour.
    if (element != PE_FrameFocusRect)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                             const QString& text, QPalette::ColorRole textRole) const
{
    if (painter->layoutDirection() != Qt::RightToLeft || text.isRightToLeft()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const auto horizontal = Qt::Alignment(flags) & Qt::AlignHorizontal_Mask;
    flags = (flags & ~int(Qt::AlignHorizontal_Mask)) | int(QStyle::visualAlignment(Qt::RightToLeft, horizontal))
            | Qt::AlignAbsolute;
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    painter->restore();
}

} // namespace KvGUI
