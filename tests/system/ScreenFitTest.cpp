/*
 * Drives the main window through its screens as an operator would and fails on each text or widget
 * that does not fit. `Walk` sets up a demo host, a layout direction and a page of a given size,
 * then lets a `Tour` click its way from screen to screen. At each stop `Look` waits until the
 * window is at rest, checks its size and place, and adds what `ScreenFindings` reports to one
 * list. That list is turned into failures at the end of the tour, so a finding on one screen does
 * not keep the later ones from being inspected. A separate test feeds `ScreenFindings` a window of
 * deliberate faults and compares the answers in order.
 */
#include "ScreenFit.h"

#include "AdvanceFunction/RuleListPage.h"
#include "common/ACSTableOperateItemWidget.h"
#include "common/AcsComboBoxTreeCtrl.h"
#include "kit/CNavigationBarCtrl.h"
#include "kit/ComboBoxes.h"
#include "kit/Edits.h"
#include "kit/ItemViews.h"
#include "kit/KvDialog.h"
#include "kit/WaitingWidget.h"
#include "models/GroupTreeCtrl.h"
#include "models/QorTableView.h"
#include "persons/DepTreeDlg.h"
#include "persons/DeptComboBox.h"
#include "shell/OstrelMainWidget.h"
#include "support/HostFixture.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

namespace {

// The values 0 to 3 are positions: `Go` uses them to index the tool buttons of the navigation bar,
// so the order here must match the order in which `findChildren` returns those buttons. Inside
// `Tour` the methods of the same names hide the enumerators, which is why they are written there
// as `Entry::Doors` and so on.
enum Entry { TimeTemplates, Rules, Doors, Events };

// Serves twice: as a page size for the walks, and in `Look` as the least screen that a dialog may
// count on.
constexpr QSize UsualScreen(1366, 768);

/// Below "Engineering" on the demo site.
constexpr uint Firmware = 4;

/// Calls `open`, which must run a modal dialog, and works that dialog, which is closed afterwards.
void WithModal(const std::function<void()>& open, const std::function<void(QDialog*)>& work)
{
    Detail::WithDialog(QDialog::staticMetaObject, open, work);
}

/// Every screen of the demo site, one after the other, and what the inspection found on each.
class Tour
{
public:
    explicit Tour(OstrelMainWidget* page)
        : m_page(page)
    {
    }

    QStringList Findings() const { return m_findings; }

    // Inspects one window under the name `screen`, which begins each finding and names the
    // picture. Without a `window` it inspects the page itself, and the checks of size and place
    // are then skipped, as they measure a dialog or popup against the page. Findings are gathered
    // and do not end the tour.
    void Look(const QString& screen, const QWidget* window = nullptr)
    {
        window = window ? window : m_page;
        // A panel slides in.
        const auto moving = [window]() -> const QWidget* {
            // A visible direct child that is not wholly inside the window counts as still moving.
            // Deeper descendants are left out, since the contents of a scrolled area may rightly
            // reach beyond the window.
            for (const QWidget* part : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!part->isHidden() && !window->rect().contains(part->geometry()))
                    return part;
            }
            return nullptr;
        };
        // The condition is polled with the event loop running, so that animations go on. Measuring
        // before the window is at rest would report positions that the operator sees for a moment
        // only.
        if (!QTest::qWaitFor([&] { return !moving(); }))
            Fail(QStringLiteral("%1 never came to rest: %2 stays at %3,%4")
                     .arg(screen, moving()->objectName())
                     .arg(moving()->x())
                     .arg(moving()->y()));
        // An editor must fit on the screen of its window, which is at least the smallest one that the program is
        // made for.
        const QSize screenSize = UsualScreen.expandedTo(m_page->size());
        // Only the size counts here, as both rectangles start at 0,0; the place is checked below.
        // `frameSize` includes the title bar and borders. With a page of 1920x1080 the limit is
        // 1920x1080, while a page smaller than 1366x768 both ways still leaves a dialog 1366x768.
        if (window != m_page && !QRect(QPoint(), screenSize).contains(QRect(QPoint(), window->frameSize())))
            m_findings << QStringLiteral("%1: is larger than a screen of %2x%3")
                              .arg(screen)
                              .arg(screenSize.width())
                              .arg(screenSize.height());
        // The page stands for the screen: at the smallest size it is all that the screen has to offer. A dialog
        // stands centred on it, unless it has had to move to stay on the screen.
        if (window != m_page) {
            // Both frames are in global coordinates and can be compared directly. The findings
            // give the place relative to the corner of the page, so they do not depend on where
            // the page stands on the desktop.
            const QRect area = m_page->frameGeometry();
            const QRect place = window->frameGeometry();
            if (!area.contains(place))
                m_findings << QStringLiteral("%1: lies outside the screen's available area, at %2,%3 %4x%5")
                                  .arg(screen)
                                  .arg(place.x() - area.x())
                                  .arg(place.y() - area.y())
                                  .arg(place.width())
                                  .arg(place.height());
            // Off the middle only across where it touches an edge, which it has been moved against.
            const QPoint offset = place.center() - area.center();
            // One pixel of offset is allowed, because halving an odd difference rounds. Take a
            // page 1366 wide at x 0, whose centre is 682: a dialog 400 wide at x 500 has its
            // centre at 699 and is 17 off, which is a finding. At x 0 it is 483 off, but its left
            // edge meets that of the page, so it passes.
            const bool offAcross = qAbs(offset.x()) > 1 && place.left() != area.left() && place.right() != area.right();
            const bool offDown = qAbs(offset.y()) > 1 && place.top() != area.top() && place.bottom() != area.bottom();
            // Being off in one direction is enough. Other windows, such as the popup of a picker,
            // belong beside their control and are not held to the middle.
            if (qobject_cast<const KvGUI::KvDialog*>(window) && (offAcross || offDown))
                m_findings << QStringLiteral("%1: stands %2,%3 away from the middle of its window")
                                  .arg(screen)
                                  .arg(offset.x())
                                  .arg(offset.y());
        }
        for (const QString& finding : ScreenFindings(window))
            m_findings << screen + ": " + finding;
        // OSTREL_SCREENS names a folder for a picture of each screen, to look at by eye.
        if (const QString folder = qEnvironmentVariable("OSTREL_SCREENS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            // The size and the direction go into the file name so that the walks do not overwrite
            // each other's pictures: the screen "door" becomes "1920x1080 door.png" in one walk
            // and "1920x1080 reverse door.png" in its mirror.
            QString size = QStringLiteral("%1x%2").arg(m_page->width()).arg(m_page->height());
            if (m_page->isRightToLeft())
                size += " reverse";
            // With the panels and dialogs that stand over it, as the operator sees them.
            QPixmap picture = const_cast<QWidget*>(window)->grab();
            // `grab` renders a widget with its child widgets but leaves out children that are
            // windows of their own, so these are painted on top one by one.
            QPainter painter(&picture);
            for (QWidget* over : window->findChildren<QWidget*>()) {
                // The geometry of a window is global, whereas the painter works from the corner of
                // the picture, so the global position of that corner is subtracted.
                if (over->isWindow() && over->isVisible())
                    painter.drawPixmap(over->geometry().topLeft() - window->mapToGlobal(QPoint()), over->grab());
            }
            // The painter must be done with the pixmap before it is saved.
            painter.end();
            picture.save(QDir(folder).filePath(size + " " + screen + ".png"));
        }
    }

    // `at` requires the bar to have more than `entry` tool buttons.
    void Go(Entry entry) { Click(Child<Plumwick::CNavigationBarCtrl>(m_page)->findChildren<QToolButton*>().at(entry)); }

    // Shows a template at rest and in edit, then its period dialog and its holidays, and last the
    // form for a new one. The edit has to be under way for the steps that follow it, and it is
    // left by Cancel before a new template is begun.
    void TimeTemplates()
    {
        Go(Entry::TimeTemplates);
        QTreeView* list = Child<QTreeView>(m_page, "m_listTimeZone");
        Click(list, IndexOf(list, "Office Hours", 1));
        Look("time template");
        ClickRowControl(list, IndexOf(list, "Office Hours", 1).row(), ACSTableOperateItemWidget::Edit);
        Look("time template in edit");
        WithModal([&] { Click(m_page, "m_pBtnSet1"); }, [&](QDialog* dialog) { Look("period set-up", dialog); });

        QTabBar* tabs = Child<QTabWidget>(m_page, "tabPlan")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        Look("holidays of a template");
        QWidget* holidays = Child(m_page, "m_tabHolidayPlanWidget");
        WithModal([&] { Click(holidays, "m_btnAdd"); },
                  [&](QDialog* panel) {
                      Look("new holiday", panel);
                      // Names no window, so this inspects the page while the panel is still open
                      // over it. It must come before `reject`.
                      Look("holidays beside a new holiday");
                      panel->reject();
                  });
        WithModal(
            [&] {
                ClickRowControl(Child<QTreeView>(holidays, "m_listAllHolidayPlan"), 0,
                                ACSTableOperateItemWidget::Detail);
            },
            [&](QDialog* panel) {
                Look("holiday details", panel);
                panel->reject();
            });
        Click(m_page, "m_btnCancel");
        QWidget* templates = Child(m_page, "pPlanTempletListWidget");
        // More than one button may bear the name "m_btnAdd". Those inside the holiday tab add
        // holidays, so they are passed over and what remains is the button for a new template.
        for (QPushButton* add : templates->findChildren<QPushButton*>("m_btnAdd")) {
            if (!holidays->isAncestorOf(add))
                Click(add);
        }
        Look("new time template");
        Click(m_page, "m_btnCancel");
    }

    // Takes each tab through its cards, table, help, editor for a new rule and editor for an
    // existing one. The text of the tab goes into the screen names, which keeps the findings of
    // the tabs apart.
    void Rules()
    {
        Go(Entry::Rules);
        auto* tabs = Child<QTabWidget>(m_page, "tabAdvance");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
            auto* rules = qobject_cast<RuleListPageBase*>(tabs->widget(tab));
            const QString kind = tabs->tabText(tab);
            Click(rules, "m_btnCard");
            Look(kind + " cards");
            // The table comes after the cards and stays on show, because the edit step below
            // clicks a control in one of its rows.
            Click(rules, "m_btnList");
            Look(kind + " table");
            WithModal([&] { Click(rules, "m_btnHelp"); }, [&](QDialog* help) { Look(kind + " help", help); });
            WithModal([&] { Click(Child(rules, "wgtTitle"), "m_btnAdd"); },
                      [&](QDialog* editor) {
                          Look("new " + kind, editor);
                          Picker(editor, "new " + kind);
                          // Not each kind of rule has a department box in its editor, so a null
                          // result just skips this part, as `Picker` does for its own control.
                          if (auto* departments = editor->findChild<DeptComboBox*>())
                              Departments(departments, "new " + kind);
                      });
            QTreeView* table = Child<KvGUI::KvTableView>(Child(rules, "pageList"));
            // Needs at least one rule of each kind in the demo site, as it works on row 0.
            WithModal([&] { ClickRowControl(table, 0, ACSTableOperateItemWidget::Edit); },
                      [&](QDialog* editor) { Look(kind + " in edit", editor); });
            // The button for user groups is looked up on the second tab only.
            if (tab == 1)
                UserGroups(rules);
        }
    }

    void UserGroups(QWidget* rules)
    {
        WithModal([&] { Click(rules, "btnUserGroup"); },
                  [&](QDialog* manager) {
                      Look("user groups", manager);
                      ClickRowControl(Child<QTreeView>(manager, "m_pUserGroupTablelist"), 0,
                                      ACSTableOperateItemWidget::Edit);
                      Look("user group in edit", manager);
                      // Leaves the edit of the existing group before the form for a new one is
                      // opened in the same dialog.
                      Click(manager, "m_btnCancel");
                      Click(manager, "m_btnAdd");
                      Look("new user group", manager);
                  });
    }

    // Inspects a door as it is loaded, then with its switches on, and then the dialog of periods.
    // Cancel is clicked at the end, and the overlay must be gone before the tour moves on to the
    // next screen.
    void Doors()
    {
        Go(Entry::Doors);
        QTreeView* tree = Child<VornComponent::GroupTreeCtrl>(Child(m_page, "pACSConfigWidget"))->GetView();
        Click(tree, IndexOf(tree, "Front Door"));
        WaitForOverlay();
        Look("door");
        // Each switch of the form shows fields of its own.
        for (QPushButton* toggle : Child(m_page, "pACSConfigWidget")->findChildren<QPushButton*>()) {
            // A switch is recognised as a checkable button without a text. Those already on are
            // skipped, since a click would turn them off. Visibility is tested when a button's
            // turn comes, so one that an earlier click has revealed is still switched on if it
            // stands later in the list.
            if (toggle->isCheckable() && toggle->text().isEmpty() && toggle->isVisible() && toggle->isEnabled()
                && !toggle->isChecked())
                Click(toggle);
        }
        Look("door with every switch on");
        Choose(Child<QComboBox>(m_page, "m_cmdOpenMode"), "By period");
        Click(m_page, "btnOpenModeCheck");
        // This dialog is looked for after `Click` has returned, so it is not worked through
        // `WithModal`; its visibility tells it from other dialogs that the page may keep hidden.
        for (QDialog* periods : m_page->findChildren<QDialog*>()) {
            if (periods->isVisible()) {
                Look("unlock methods by period", periods);
                periods->reject();
            }
        }
        Click(Child(m_page, "pACSConfigWidget"), "btnCancel");
        WaitForOverlay();
    }

    void Events()
    {
        Go(Entry::Events);
        Look("event center");
        auto* departments = Child<DeptComboBox>(Child(m_page, "pEventCenterWidget"));
        Departments(departments, "event center");
        {
            // The search is inspected while `held` lives. The block ends before the wait below, as
            // that wait needs the search to finish.
            const HeldWorkers held;
            Click(m_page, "m_btnQuery");
            Look("events being searched");
        }
        // The query button being enabled again is taken as the sign that the search is over. The
        // details further down need its result, since they are opened from row 0 of the table.
        WaitUntil([this] { return Child<QPushButton>(m_page, "m_btnQuery")->isEnabled(); }, "the end of the search");
        Look("events found");
        WithModal([&] { Click(m_page, "btnDraw"); }, [&](QDialog* dialog) { Look("record extraction", dialog); });
        QTreeView* table = Child<VornComponent::QorTableView>(Child(m_page, "pEventCenterWidget"))->GetView();
        WithModal([&] { ClickRowControl(table, 0, ACSTableOperateItemWidget::Detail); },
                  [&](QDialog* panel) {
                      Look("event details", panel);
                      Look("events beside their details");
                      panel->reject();
                  });
    }

private:
    /// Opens the door or device picker of an editor, where it has one.
    void Picker(QDialog* editor, const QString& screen)
    {
        auto* picker = editor->findChild<AcsComboBoxTreeCtrl*>();
        if (!picker)
            return;
        // Direct children only, so that a combo box nested deeper in the control is not clicked by
        // mistake.
        auto* combo = picker->findChild<Plumwick::QoComboBox*>(QString(), Qt::FindDirectChildrenOnly);
        Click(combo);
        // The tree sits inside the popup, so its `window()` is the popup, which is then inspected
        // as a window of its own.
        QWidget* popup = Child<VornComponent::GroupTreeCtrl>(picker)->window();
        Look(screen + " picker", popup);
        popup->hide();
    }

    /// Opens the popup, and then picks a department below another one.
    void Departments(DeptComboBox* box, const QString& screen)
    {
        // The click goes to the combo box inside the control, as an operator's would. The popup is
        // closed before the department is set, so that the second look shows the box with its new
        // text and nothing over it.
        Click(Child<QComboBox>(box));
        Look(screen + " departments", Child<DepTreeDlg>(box));
        box->ShowPopup(false);
        box->SetDepartmentID(Firmware, true);
        // For a box in an editor this is the editor. For one that sits in the page it is the page,
        // and `Look` then skips the checks meant for dialogs.
        Look(screen + " with a department", box->window());
    }

    void WaitForOverlay()
    {
        // The overlays are looked up anew at each poll, so one that is created during the wait
        // counts too. With no overlay at all the condition holds at once.
        const bool done = QTest::qWaitFor([this] {
            const auto overlays = m_page->findChildren<WaitingWidget*>();
            return std::none_of(overlays.begin(), overlays.end(),
                                [](QWidget* overlay) { return overlay->isVisible(); });
        });
        if (!done)
            Fail("The overlay is stuck");
    }

    // Not owned; the page must outlive the tour, as it does in `Walk`.
    OstrelMainWidget* m_page;
    QStringList m_findings;
};

} // namespace

// Six walks cover three window sizes in both layout directions. The remaining test checks the
// inspection itself, so that a walk without findings means something.
class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenFitsTheUsualSize() { Walk(UsualScreen); }
    void everyScreenFitsALargeScreen() { Walk(QSize(1920, 1080)); }

    /// The window's least size takes over from what is asked.
    void everyScreenFitsTheSmallestWindow() { Walk(QSize(1, 1)); }

    /// As with -reverse: every screen is a mirror, whose texts are laid out right to left.
    void everyScreenFitsTheUsualSizeRightToLeft() { Walk(UsualScreen, Qt::RightToLeft); }
    void everyScreenFitsALargeScreenRightToLeft() { Walk(QSize(1920, 1080), Qt::RightToLeft); }
    void everyScreenFitsTheSmallestWindowRightToLeft() { Walk(QSize(1, 1), Qt::RightToLeft); }

    /// A window of known faults, beside texts that fit or are elided with their whole text as the tooltip.
    void findsWhatIsCutOrOutOfPlace()
    {
        HostFixture host;
        // Declared before the window, so that it is destroyed after the tree view that shows it.
        QStandardItemModel model;
        QWidget window;
        window.setFixedSize(500, 200);
        // The window becomes the parent and so deletes the widgets made with `new`. Geometry is
        // set after the parent, since it is relative to it.
        const auto place = [&](QWidget* widget, QRect geometry) {
            widget->setParent(&window);
            widget->setGeometry(geometry);
        };
        const QString longText = "A text that is far too long for its room";
        place(new QLabel("Fits"), {0, 0, 100, 20});
        place(new QLabel(longText), {0, 20, 60, 20});
        auto* elided = new QLabel(QString("A text th") + QChar(0x2026));
        elided->setToolTip(longText);
        place(elided, {0, 40, 100, 20});
        place(new QLabel(QString("Cut") + QChar(0x2026)), {0, 60, 100, 20});
        place(new QPushButton(longText), {0, 80, 60, 24});
        place(new QLineEdit(longText), {0, 110, 60, 24});
        auto* combo = new QComboBox;
        combo->addItem(longText);
        place(combo, {0, 140, 60, 24});
        // Reaches from x 450 to 550 in a window 500 wide.
        place(new QPushButton("Out"), {450, 170, 100, 24});
        model.appendRow({new QStandardItem(longText), new QStandardItem("Short")});
        auto* table = new QTreeView;
        table->setModel(&model);
        place(table, {120, 0, 380, 120});
        // The first column is too narrow for its text, while the last one stretches over the rest
        // of the 380 pixels and holds just "Short". The cut cell is therefore expected twice: for
        // itself, and for the room that its neighbour could give.
        table->setColumnWidth(0, 60);
        // A title far to the right, out of sight until the table is scrolled sideways.
        QStandardItemModel wide(1, 8);
        wide.setHorizontalHeaderLabels({"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Direction"});
        auto* scrolled = new QTreeView;
        scrolled->setModel(&wide);
        // Lets the last column keep the 30 pixels set below, instead of a width worked out by the
        // header. The seven columns before it take 7 x 80 = 560 pixels, more than the 380 of the
        // view, so "Direction" starts out of sight.
        scrolled->header()->setStretchLastSection(false);
        place(scrolled, {120, 120, 380, 80});
        for (int column = 0; column < wide.columnCount(); ++column)
            scrolled->setColumnWidth(column, column + 1 < wide.columnCount() ? 80 : 30);
        Show(&window, window.size());
        // A field that a label covers, and a required one whose mark its text runs under.
        auto* covered = new QLineEdit;
        place(covered, {300, 120, 100, 24});
        auto* over = new QLabel("Over");
        // Spans x 310 to 349 and y 122 to 141, wholly within the field at 300 to 399 and 120 to
        // 143. As the later sibling it is stacked above the field.
        place(over, {310, 122, 40, 20});
        auto* required = new Plumwick::CRequiredEdit;
        place(required, {300, 150, 100, 24});
        // Takes away the margin that would keep the text clear of the mark.
        required->setTextMargins(0, 0, 0, 0);
        // Children added to a window that is already on show stay hidden until they are shown
        // themselves, and the inspection is about what is on show.
        for (QWidget* added : std::initializer_list<QWidget*>{covered, over, required})
            added->show();
        // A view of the kit's whose cells cut their texts without a tooltip.
        QStandardItemModel kitModel;
        // With a single column there is no neighbour with room to spare, so this view is expected
        // to give the finding for its cell and none for a column.
        kitModel.appendRow(new QStandardItem(longText));
        KvGUI::KvTableView kitView;
        kitView.setModel(&kitModel);
        kitView.setItemDelegate(new QStyledItemDelegate(&kitView));
        kitView.header()->hide();
        // The view lives on the stack although it has a parent. Being declared after the window,
        // it is destroyed first and takes itself off the window's list of children; the other way
        // round, the window would delete it.
        kitView.setParent(&window);
        kitView.setGeometry(0, 170, 100, 30);
        kitView.setColumnWidth(0, 60);
        kitView.show();

        // A control that Tab passes by, and a selected row that looks like its neighbours.
        auto* mouseOnly = new QPushButton("Mouse");
        mouseOnly->setFocusPolicy(Qt::NoFocus);
        place(mouseOnly, {440, 120, 60, 24});
        QStandardItemModel rows(3, 1);
        auto* faint = new QTreeView;
        faint->setModel(&rows);
        // The two colours have relative luminances of about 0.029 and 0.019, which gives (0.029 +
        // 0.05) / (0.019 + 0.05), or 1.14:1, below the 1.5:1 that is asked for.
        faint->setStyleSheet("QTreeView { background: #2a3038; } QTreeView::item:selected { background: #23262a; }");
        faint->setHeaderHidden(true);
        faint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        faint->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        place(faint, {440, 0, 60, 100});
        // The middle of three rows has a neighbour on either side, hence two findings. The
        // selection model exists only once the view has its model.
        faint->selectionModel()->select(rows.index(1, 0), QItemSelectionModel::Select);
        for (QWidget* added : std::initializer_list<QWidget*>{mouseOnly, faint})
            added->show();

        const QStringList findings = ScreenFindings(&window);
        // Compared position by position, so the order matters: mostly that in which the widgets
        // were added, with the two overlaps of fields last. A fault added above needs its entry at
        // the matching place.
        const QStringList expected{"needs",
                                   "is elided",
                                   "needs",
                                   "needs",
                                   "needs",
                                   "outside its window",
                                   "cell 0,0",
                                   "column 0 lacks",
                                   "column 7 \"Direction\"",
                                   "cell 0,0",
                                   "Tab cannot reach it",
                                   "its selected row 1 (#23262a) stands out from row 0 (#2a3038) by 1.14:1",
                                   "its selected row 1 (#23262a) stands out from row 2 (#2a3038) by 1.14:1",
                                   "lies over the field",
                                   "its mark lies over"};
        // Comes before the loop because it returns on a mismatch, which keeps the index within
        // both lists. The message shows the whole list of findings.
        QVERIFY2(findings.size() == expected.size(), qPrintable(findings.join('\n')));
        for (int index = 0; index < findings.size(); ++index)
            QVERIFY2(findings[index].contains(expected[index]), qPrintable(findings[index]));
    }

private:
    // Each walk has a host and a page of its own, so nothing that one tour has clicked carries
    // over to the next.
    static void Walk(QSize size, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        HostFixture host(QCoreApplication::applicationDirPath() + "/sites/demo.json");
        // The tour chooses "By period" by its text, so the language has to be fixed.
        host.UseEnglish();
        // After the translation, which would set the direction that it names.
        const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(direction);
        // The layout direction belongs to the whole application and would otherwise leak into the
        // next test, also when this one is left early. The guard is declared before the page, so
        // the page is already gone when the direction changes back.
        const auto restore = qScopeGuard([before] { QGuiApplication::setLayoutDirection(before); });
        OstrelMainWidget page;
        Show(&page, size);
        host.Settle();

        Tour tour(&page);
        tour.TimeTemplates();
        tour.Rules();
        tour.Doors();
        tour.Events();
        for (const QString& finding : tour.Findings())
            Fail(finding);
    }
};

// The test class is declared in a source file with `Q_OBJECT`, so the generated moc code has to be
// included at the end of that same file.
QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
