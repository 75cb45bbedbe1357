#pragma once

#include "kit/ComboBoxes.h"
#include "persons/DeptComboBox.h"
#include "support/Gestures.h"

#include <QScrollBar>
#include <QTreeView>

/// Works the person chooser and the department picker below a parent, as an operator would.
namespace PersonsDriver {

inline QTreeView* Listed(const QObject* parent)
{
    return Child<QTreeView>(parent, "tbvUnChoose");
}

inline QTreeView* Chosen(const QObject* parent)
{
    return Child<QTreeView>(parent, "tbvPersonSelect");
}

inline QTreeView* Departments(const QObject* parent)
{
    return Child<QTreeView>(parent, "treeDepartment");
}

/// Checks or unchecks the listed person with this ID.
inline void TogglePerson(const QObject* parent, const QString& personId)
{
    ClickCheckBox(Listed(parent), IndexOf(Listed(parent), personId, 1).siblingAtColumn(0));
}

inline void ToggleAll(const QObject* parent)
{
    ClickHeaderCheckBox(Listed(parent));
}

inline void RemovePerson(const QObject* parent, const QString& personId)
{
    Click(Chosen(parent), IndexOf(Chosen(parent), personId).siblingAtColumn(2));
}

inline void ScrollToEnd(const QObject* parent)
{
    Listed(parent)->doItemsLayout();
    Listed(parent)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
}

/// The department tree asks where the pointer is, so unlike Click() this takes the pointer along.
inline void PointAndClick(QTreeView* tree, QPoint position, Qt::MouseButton button = Qt::LeftButton)
{
    QCursor::setPos(tree->viewport()->mapToGlobal(position));
    QTest::mouseClick(tree->viewport(), button, {}, position);
}

/// Clicks the first letter of the department that shows this text.
inline void ClickDepartment(QTreeView* tree, const QString& text, Qt::MouseButton button = Qt::LeftButton)
{
    const QModelIndex index = IndexOf(tree, text);
    if (!index.isValid() || !tree->isVisible())
        return Fail("No department is shown as " + text);

    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.decorationSize = index.data(Qt::DecorationRole).value<QIcon>().actualSize({16, 16});
    option.text = text;
    tree->setAnimated(false);
    tree->scrollTo(index);
    option.rect = tree->visualRect(index);
    const int x = tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, tree).left();
    PointAndClick(tree, {x, option.rect.center().y()}, button);
}

inline void PickDepartment(const QObject* parent, const QString& name)
{
    const auto* picker = Child<DeptComboBox>(parent);
    Click(Child<Plumwick::QoComboBox>(picker));
    ClickDepartment(Departments(picker), name);
}

} // namespace PersonsDriver
