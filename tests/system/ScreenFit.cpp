#include "ScreenFit.h"

#include "kit/Edits.h"
#include "kit/GraphicsItems.h"
#include "kit/ItemViews.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr QChar Ellipsis(0x2026);

/// Room that a column must have to spare before a cut neighbour counts as cut where there is room.
constexpr int SpareSlack = 8;

/// Below this a selected row is hard to tell from the rows beside it.
constexpr double MinSelectionContrast = 1.5;

QString Squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s|&"))).remove(Ellipsis);
}

/// True when the tooltip holds the whole text, however it is wrapped. An elided text stands for what it shows.
bool Carries(const QString& toolTip, const QString& text)
{
    const QString whole = Squeezed(toolTip);
    const QString shown = Squeezed(text);
    if (shown.isEmpty() || whole.size() < shown.size() || (text.contains(Ellipsis) && whole.size() == shown.size()))
        return false;
    const QStringList pieces = text.split(Ellipsis);
    return std::all_of(pieces.begin(), pieces.end(),
                       [&](const QString& piece) { return whole.contains(Squeezed(piece)); });
}

QString Flat(QString text)
{
    return text.replace(QChar::LineSeparator, ' ').replace('\n', ' ');
}

class Inspection
{
public:
    explicit Inspection(const QWidget* window)
        : m_window(window)
    {
    }

    QStringList Run()
    {
        Visit(m_window);
        CheckOverlaps();
        return m_findings;
    }

private:
    /// Of a widget that is out of place, the widgets inside it are too; only the outermost is a finding.
    void Visit(const QWidget* widget, bool misplaced = false)
    {
        if (!widget->isVisible() || widget->visibleRegion().isEmpty())
            return;
        if (widget != m_window) {
            misplaced = misplaced || !CheckPlace(widget);
            CheckText(widget);
            CheckReach(widget);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view && !qobject_cast<const QHeaderView*>(view)) {
            CheckCells(view);
            CheckSelection(view);
        }
        if (const auto* view = qobject_cast<const QGraphicsView*>(widget))
            CheckItems(view);
        for (const QObject* child : widget->children()) {
            if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow())
                Visit(static_cast<const QWidget*>(child), misplaced);
        }
    }

    void Add(const QWidget* widget, const QString& what)
    {
        m_findings << QStringLiteral("%1 (%2): %3").arg(PathOf(widget), widget->metaObject()->className(), what);
    }

    QString PathOf(const QWidget* widget) const
    {
        QStringList names;
        for (const QWidget* step = widget; step; step = step->parentWidget()) {
            if (!step->objectName().isEmpty() || step == widget || step == m_window)
                names.prepend(step->objectName().isEmpty() ? step->metaObject()->className() : step->objectName());
            if (step == m_window)
                break;
        }
        return names.join('/');
    }

    /// Scrolled content may leave its viewport: that is what scrolling is for.
    static bool IsScrolled(const QWidget* widget)
    {
        for (const QWidget* step = widget->parentWidget(); step; step = step->parentWidget()) {
            const auto* area = qobject_cast<const QAbstractScrollArea*>(step->parentWidget());
            if (area && area->viewport() == step)
                return true;
        }
        return false;
    }

    /// False when the widget is out of place.
    bool CheckPlace(const QWidget* widget)
    {
        if (IsScrolled(widget))
            return true;
        const QRect place(widget->mapTo(m_window, QPoint()), widget->size());
        if (!m_window->rect().contains(place)) {
            Add(widget, QStringLiteral("lies outside its window, at %1,%2 %3x%4")
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height()));
            return false;
        }
        const QSize least = LeastSize(widget);
        if (widget->width() >= least.width() && widget->height() >= least.height())
            return true;
        Add(widget, QStringLiteral("is squeezed to %1x%2, below its least size %3x%4")
                        .arg(widget->width())
                        .arg(widget->height())
                        .arg(least.width())
                        .arg(least.height()));
        return false;
    }

    /// What a layout must give the widget, as Qt's layouts work it out; nothing for a widget that no layout places.
    static QSize LeastSize(const QWidget* widget)
    {
        const QLayout* layout = widget->parentWidget() ? widget->parentWidget()->layout() : nullptr;
        if (!layout || !InLayout(layout, widget))
            return {};
        const QSize hint = widget->sizeHint();
        const QSize least = widget->minimumSizeHint();
        const QSizePolicy policy = widget->sizePolicy();
        const auto along = [](QSizePolicy::Policy policy, int hint, int least, int set) {
            if (set > 0)
                return set;
            if (policy == QSizePolicy::Ignored)
                return 0;
            return (policy & QSizePolicy::ShrinkFlag) ? least : qMax(hint, least);
        };
        const QSize size(along(policy.horizontalPolicy(), hint.width(), least.width(), widget->minimumWidth()),
                         along(policy.verticalPolicy(), hint.height(), least.height(), widget->minimumHeight()));
        return size.boundedTo(widget->maximumSize());
    }

    static bool InLayout(const QLayout* layout, const QWidget* widget)
    {
        for (int index = 0; index < layout->count(); ++index) {
            QLayoutItem* item = layout->itemAt(index);
            if (item->widget() == widget)
                return true;
            if (item->layout() && InLayout(item->layout(), widget))
                return true;
        }
        return false;
    }

    void CheckText(const QWidget* widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            CheckButton(button);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            CheckEdit(edit);
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget); combo && !combo->isEditable())
            CheckCombo(combo);
    }

    void Judge(const QWidget* widget, const QString& text, int need, int room)
    {
        if (text.contains(Ellipsis) && !Carries(widget->toolTip(), text))
            Add(widget, QStringLiteral("\"%1\" is elided, and its tooltip lacks the whole text").arg(Flat(text)));
        else if (need > room && !Carries(widget->toolTip(), text))
            Add(widget, QStringLiteral("\"%1\" needs %2 px and has %3").arg(Flat(text)).arg(need).arg(room));
    }

    void CheckLabel(const QLabel* label)
    {
        const QString text = label->text();
        if (text.isEmpty() || label->pixmap() || label->movie())
            return;
        if (label->wordWrap())
            Judge(label, text, label->heightForWidth(label->width()), label->height());
        else
            Judge(label, text, label->sizeHint().width(), label->width());
    }

    void CheckButton(const QAbstractButton* button)
    {
        const QString text = QString(button->text()).remove('&');
        if (text.isEmpty())
            return;
        const auto* push = qobject_cast<const QPushButton*>(button);
        if (!push) {
            Judge(button, text, button->sizeHint().width(), button->width());
            return;
        }
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = text;
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        Judge(button, text, push->fontMetrics().horizontalAdvance(text) + icon, room.width());
    }

    void CheckEdit(const QLineEdit* edit)
    {
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
        if (text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
        // The icons of actions sit inside the frame, and the text keeps clear of them.
        for (const QObject* child : edit->children()) {
            const auto* icon = qobject_cast<const QWidget*>(child);
            if (!icon || !icon->isVisible() || !icon->geometry().intersects(room))
                continue;
            if (icon->geometry().center().x() < room.center().x())
                room.setLeft(icon->geometry().right() + 1);
            else
                room.setRight(icon->geometry().left() - 1);
        }
        Judge(edit, text, edit->fontMetrics().horizontalAdvance(text), room.width());
    }

    void CheckCombo(const QComboBox* combo)
    {
        const QString text = combo->currentText();
        if (text.isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = text;
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
        Judge(combo, text, combo->fontMetrics().horizontalAdvance(text) + icon, room.width() - 2);
    }

    struct ColumnUse
    {
        int need = 0;
        int width = 0;
    };

    void CheckCells(const QAbstractItemView* view)
    {
        std::map<int, ColumnUse> columns;
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const auto* tree = qobject_cast<const QTreeView*>(view);
        std::function<void(const QModelIndex&)> visitRows = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column)
                    CheckCell(view, model->index(row, column, parent), columns);
                const QModelIndex first = model->index(row, 0, parent);
                if (tree && tree->isExpanded(first))
                    visitRows(first);
            }
        };
        visitRows({});
        if (tree)
            CheckHeader(tree, columns);

        // A column that cuts its cells while another one has the room that it lacks is laid out wrongly.
        for (const auto& [column, use] : columns) {
            const int lack = use.need - use.width;
            if (lack <= 0)
                continue;
            for (const auto& [other, otherUse] : columns) {
                if (other != column && otherUse.width - otherUse.need >= lack + SpareSlack) {
                    Add(view, QStringLiteral("column %1 lacks %2 px while column %3 has %4 to spare")
                                  .arg(column)
                                  .arg(lack)
                                  .arg(other)
                                  .arg(otherUse.width - otherUse.need));
                    break;
                }
            }
        }
    }

    /// Every title, also of the columns that are scrolled out of sight: the operator scrolls to them.
    void CheckHeader(const QTreeView* tree, std::map<int, ColumnUse>& columns)
    {
        const QHeaderView* header = tree->header();
        if (header->isHidden())
            return;
        for (int section = 0; section < header->count(); ++section) {
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            if (header->isSectionHidden(section) || title.trimmed().isEmpty())
                continue;
            const int need = header->sectionSizeHint(section);
            const int room = header->sectionSize(section);
            const QString toolTip = header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
            if (need > room && !Carries(toolTip, title))
                Add(tree, QStringLiteral("the title of column %1 \"%2\" needs %3 px and has %4")
                              .arg(section)
                              .arg(Flat(title))
                              .arg(need)
                              .arg(room));
            // A column that is in sight must give its title room too.
            if (const auto use = columns.find(section); use != columns.end())
                use->second.need = qMax(use->second.need, need);
        }
    }

    void CheckCell(const QAbstractItemView* view, const QModelIndex& index, std::map<int, ColumnUse>& columns)
    {
        const QRect place = view->visualRect(index);
        if (place.isEmpty() || !place.intersects(view->viewport()->rect()))
            return;
        ColumnUse& use = columns[index.column()];
        use.width = place.width();
        if (const QWidget* cell = view->indexWidget(index)) {
            use.need = qMax(use.need, cell->minimumSizeHint().width());
            return;
        }
        const QString text = index.data().toString();
        if (text.isEmpty())
            return;
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.widget = view;
        option.rect = place;
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
        const int need = view->itemDelegate(index)->sizeHint(option, index).width();
        use.need = qMax(use.need, need);
        if (need <= place.width())
            return;
        if (!TipOfCell(view, place, text))
            Add(view, QStringLiteral("cell %1,%2 \"%3\" needs %4 px and has %5")
                          .arg(index.row())
                          .arg(index.column())
                          .arg(Flat(text))
                          .arg(need)
                          .arg(place.width()));
    }

    /// Asks the view for the tooltip at the cell, as the mouse resting on it would.
    static bool TipOfCell(const QAbstractItemView* view, const QRect& place, const QString& text)
    {
        QWidget* viewport = view->viewport();
        const QPoint at = place.center();
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QToolTip::hideText();
        QCoreApplication::sendEvent(viewport, &help);
        const bool carried = QToolTip::isVisible() && Carries(QToolTip::text(), text);
        QToolTip::hideText();
        return carried;
    }

    /// Controls that take no focus on purpose, by their object names or those of a widget around them: the operator
    /// reaches what they do by the mouse, or by a key of the window.
    static bool TakesNoFocusOnPurpose(const QWidget* widget)
    {
        static const QStringList names{
            // Esc stands for a title bar's close button.
            "btnDialogClose",
            // Of the list pages and their rule views: help, select all, add, delete and clear, the tables and grids.
            "m_btnHelp", "m_selectAll", "m_chAll", "m_btnAdd", "m_btnDel", "m_btnClear", "m_pTableView",
            "m_pGraphicsView", "m_pUserGroupTablelist", "m_btnFirst", "m_btnSecond", "m_listTimeZone",
            "m_listAllHolidayPlan", "m_listSelectHolidayPlan", "m_pBtnSet", "btnAll", "cbAll", "btnUserGroup",
            "m_pAntiPassbackTablelist",
            // Of the editors: the reader trees, the group tables, OK and Cancel; the person chooser's tables and Clear.
            "treeWidgetController", "pDeviceReaderTree", "btnOK", "btnCancel", "m_listAlUserGroup",
            "m_listSelectUserGroup", "tbvUnChoose", "tbvPersonSelect", "m_pBtnClean",
            // The pickers' trees, and the event center's Search, Export and Draw Record.
            "tvDataTree", "deptreeDepartment", "m_btnQuery", "btnExport", "btnDraw", "tabPersonInfo",
            // The fields of a holiday's details, which show and take nothing.
            "lineHolidayName", "lineEditDay", "m_pTimeCalendar"};
        static const QRegularExpression numbered(QStringLiteral("^(btn|m_pBtnSet|m_pBtnAdd|m_pBtnDel|cb)\\d$"));
        for (const QWidget* step = widget; step; step = step->parentWidget()) {
            if (names.contains(step->objectName()) || numbered.match(step->objectName()).hasMatch())
                return true;
            // A device tree would move its highlight by the keys without its owner hearing of it.
            if (step->inherits("VornComponent::GroupTreeCtrl"))
                return true;
        }
        return false;
    }

    /// An enabled control that Tab passes by can only be worked with the mouse.
    void CheckReach(const QWidget* widget)
    {
        const bool control =
            qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
            || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
            || (qobject_cast<const QAbstractItemView*>(widget) && !qobject_cast<const QHeaderView*>(widget));
        if (!control || !widget->isEnabled() || IsScrolled(widget))
            return;
        // The field of a combo box or a spin box is reached with it, and so is the button inside a field.
        for (const QWidget* step = widget->parentWidget(); step && step != m_window; step = step->parentWidget()) {
            if (qobject_cast<const QComboBox*>(step) || qobject_cast<const QAbstractSpinBox*>(step)
                || qobject_cast<const QLineEdit*>(step))
                return;
        }
        const QWidget* taker = widget->focusProxy() ? widget->focusProxy() : widget;
        if ((taker->focusPolicy() & Qt::TabFocus) == 0 && !TakesNoFocusOnPurpose(widget))
            Add(widget, QStringLiteral("Tab cannot reach it"));
    }

    /// sRGB to the luminance that contrast ratios are made of.
    static double Luminance(const QColor& colour)
    {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    }

    static double Contrast(const QColor& one, const QColor& other)
    {
        const double lighter = std::max(Luminance(one), Luminance(other));
        const double darker = std::min(Luminance(one), Luminance(other));
        return (lighter + 0.05) / (darker + 0.05);
    }

    /// The colour that most of the pixels of the band have: a row's background, beside which its texts are few.
    static QColor Ground(const QImage& image, const QRect& band)
    {
        std::map<QRgb, int> counts;
        const QRect inside = band.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[image.pixel(x, y)];
        }
        if (counts.empty())
            return {};
        return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
                          return one.second < other.second;
                      })->first);
    }

    /// A selected row must stand out from the rows beside it.
    void CheckSelection(const QAbstractItemView* view)
    {
        const QItemSelectionModel* selection = view->selectionModel();
        const QAbstractItemModel* model = view->model();
        // The event table's selection keeps the texts in the colours of their events, on a highlight of its own.
        if (!selection || !model || !selection->hasSelection() || model->columnCount() == 0
            || view->parentWidget()->objectName() == QLatin1String("pEventTablelist"))
            return;
        const QModelIndex chosen = selection->selectedIndexes().constFirst();
        const auto band = [&](int row) {
            const QRect cell = view->visualRect(model->index(row, chosen.column(), chosen.parent()));
            return QRect(0, cell.top(), view->viewport()->width(), cell.height());
        };
        const QRect chosenBand = band(chosen.row());
        if (!chosenBand.intersects(view->viewport()->rect()))
            return;
        const QImage image = const_cast<QWidget*>(view->viewport())->grab().toImage();
        const QColor chosenGround = Ground(image, chosenBand);
        for (const int row : {chosen.row() - 1, chosen.row() + 1}) {
            if (row < 0 || row >= model->rowCount(chosen.parent()) || selection->isRowSelected(row, chosen.parent()))
                continue;
            const QColor other = Ground(image, band(row));
            if (other.isValid() && Contrast(chosenGround, other) < MinSelectionContrast)
                Add(view, QStringLiteral("its selected row %1 (%2) stands out from row %3 (%4) by %5:1 only")
                              .arg(chosen.row())
                              .arg(chosenGround.name())
                              .arg(row)
                              .arg(other.name())
                              .arg(Contrast(chosenGround, other), 0, 'f', 2));
        }
    }

    /// A label that lies over a field hides what is typed there, or is hidden by it.
    void CheckOverlaps()
    {
        std::vector<std::pair<const QWidget*, QRect>> labels;
        std::vector<std::pair<const QWidget*, QRect>> fields;
        for (const QWidget* widget : m_window->findChildren<QWidget*>()) {
            if (widget->window() != m_window || !widget->isVisible() || widget->visibleRegion().isEmpty()
                || IsScrolled(widget))
                continue;
            const QRect place(widget->mapTo(m_window, QPoint()), widget->size());
            if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
                labels.emplace_back(widget, TextPlace(label).translated(place.topLeft()));
            else if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
                     || qobject_cast<const QAbstractSpinBox*>(widget))
                fields.emplace_back(widget, place);
        }
        for (const auto& [label, text] : labels) {
            for (const auto& [field, place] : fields) {
                if (text.intersects(place) && !field->isAncestorOf(label) && !label->isAncestorOf(field)
                    && !InsideOf(label, field))
                    Add(label, QStringLiteral("lies over the field %1").arg(PathOf(field)));
            }
        }
        for (const auto& [field, place] : fields) {
            if (const auto* required = qobject_cast<const Plumwick::CRequiredEdit*>(field))
                CheckMark(required);
        }
    }

    /// Where a label draws its text, within the label.
    static QRect TextPlace(const QLabel* label)
    {
        const QRect room = label->contentsRect();
        const QSize text = label->sizeHint().boundedTo(room.size());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room);
    }

    /// Of a combo box or a spin box, the edit inside is a part of the field.
    static bool InsideOf(const QWidget* widget, const QWidget* field)
    {
        for (const QWidget* step = widget; step; step = step->parentWidget()) {
            if (step == field)
                return true;
        }
        return false;
    }

    /// The mark of a required field must not lie over the room where its text goes.
    void CheckMark(const Plumwick::CRequiredEdit* edit)
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        room = room.marginsRemoved(edit->textMargins());
        if (room.intersects(edit->MarkRect()))
            Add(edit, QStringLiteral("its mark lies over the room of its text"));
    }

    void CheckItems(const QGraphicsView* view)
    {
        if (!view->scene())
            return;
        for (const QGraphicsItem* item : view->scene()->items()) {
            const auto* text = dynamic_cast<const KvGUI::KvSimpleTextItem*>(item);
            const bool shortened = text && (text->IsCut() || text->GetText().contains(Ellipsis));
            if (shortened && text->isVisible() && !Carries(text->toolTip(), text->GetText()))
                Add(view, QStringLiteral("the text \"%1\" of a %2 is cut, and its tooltip lacks the whole text")
                              .arg(Flat(text->GetText()),
                                   item->parentObject() ? item->parentObject()->metaObject()->className() : "scene"));
        }
    }

    const QWidget* m_window;
    QStringList m_findings;
};

} // namespace

QStringList ScreenFindings(const QWidget* window)
{
    return Inspection(window).Run();
}
