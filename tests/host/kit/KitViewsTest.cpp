/*
 * Drives the kit's table, tree and card check box with synthetic mouse input and checks signals,
 * model state and painted pixels. In the table tests the source model feeds a proxy and the proxy
 * feeds the view, so clicks are aimed through proxy indexes while check states are read from the
 * source model. The skin is installed before the first test because icons and the accent colour
 * come from it. Header states that follow a change of rows are polled, as they may settle later in
 * the event loop.
 */
#include "common/Tables.h"
#include "kit/GraphicsItems.h"
#include "kit/ItemViews.h"
#include "kit/Skin.h"
#include "support/Gestures.h"

#include <QGraphicsView>
#include <QSignalSpy>

using namespace KvGUI;
using Role = struTreeViewData::KvItemDataRole;

namespace {

constexpr int PixmapColumn = 2;

struct Table
{
    Table()
    {
        SetCheckableHeaders(&model, {" ", "Name", "Operation"});
        for (int row = 0; row < 4; ++row) {
            auto* remove = new QStandardItem;
            remove->setData(CellPixmaps("OstrelUI/AdvanceFunction", "remove"), Role::PixmapRole);
            model.appendRow({MakeCheckItem(row), new QStandardItem(QString::number(row)), remove});
        }
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        // With edit triggers on, a double click could open an editor over an editable cell and
        // take the mouse events meant for the view.
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
        Show(&view, {600, 400});
    }

    // A header without a check state also reads as 0, which equals Qt::Unchecked.
    int HeaderState() const { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }

    // Members are destroyed in reverse order, so the view goes before the proxy it shows, and the
    // proxy before its source model.
    QStandardItemModel model;
    QListSortFilterProxyModel proxy;
    KvTableView view;
};

} // namespace

class KitViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallSkin(); }

    void theHeaderBoxWorksOnlyRowsThatCanBeChecked()
    {
        Table table;
        // Row 1 is disabled and row 2 loses its box, which leaves rows 0 and 3 for the header box.
        table.model.item(1)->setEnabled(false);
        table.model.item(2)->setCheckable(false);
        QSignalSpy clicks(&table.view, &KvBaseView::SignalHeaderCheckBoxClicked);

        ClickCheckBox(&table.view, table.proxy.index(0, 0));
        QTRY_COMPARE(table.HeaderState(), Qt::PartiallyChecked);
        QCOMPARE(clicks.size(), 0);

        // From the partial state a click ticks what can be ticked. The header then counts as fully
        // checked although rows 1 and 2 stay unticked.
        ClickHeaderCheckBox(&table.view);
        QCOMPARE(CheckedKeys(&table.model), std::vector<QVariant>({0, 3}));
        QCOMPARE(table.HeaderState(), Qt::Checked);

        ClickHeaderCheckBox(&table.view);
        QVERIFY(CheckedKeys(&table.model).empty());
        // QSignalSpy derives from QList<QVariantList>; the cast lets QCOMPARE compare the whole
        // record of clicks at once.
        QCOMPARE(static_cast<QList<QVariantList>&>(clicks), QList<QVariantList>({{true}, {false}}));
    }

    /// A ticked row is tinted, the selected one keeps the highlight, and the others their stripes.
    void aTickedRowIsTinted()
    {
        Table table;
        // Samples a pixel near the right edge at mid height, where the one-digit name leaves bare
        // background.
        const auto ground = [&](int row) {
            const QRect cell = table.view.visualRect(table.proxy.index(row, 1));
            const QImage image = table.view.viewport()->grab(cell).toImage();
            return image.pixelColor(image.width() - 3, image.height() / 2);
        };
        const QColor unticked = ground(2);
        const QColor other = ground(0);
        ClickCheckBox(&table.view, table.proxy.index(2, 0));
        QTRY_VERIFY(ground(2) != unticked);
        QCOMPARE(ground(0), other);
        // Row 2 is still ticked here, so finding the accent colour shows that the highlight wins
        // over the tint.
        table.view.setCurrentIndex(table.proxy.index(2, 1));
        QCOMPARE(ground(2), GetSkinColor("accent"));
    }

    void theHeaderBoxFollowsRowsThatComeAndGo()
    {
        Table table;
        ClickHeaderCheckBox(&table.view);
        table.model.appendRow(MakeCheckItem(4));
        QTRY_COMPARE(table.HeaderState(), Qt::PartiallyChecked);
        table.model.removeRow(4);
        QTRY_COMPARE(table.HeaderState(), Qt::Checked);
        // An empty table must read as unchecked, not as "every row is ticked".
        table.model.setRowCount(0);
        QTRY_COMPARE(table.HeaderState(), Qt::Unchecked);
    }

    void sectionWidthsComeFromTheModelButYieldToTheOperator()
    {
        Table table;
        table.model.setHeaderData(1, Qt::Horizontal, 222, Role::SectionWidthRole);
        QCOMPARE(table.view.columnWidth(1), 222);
        table.view.setColumnWidth(1, 150);
        // The click changes the header's check state in the model, and that update must not bring
        // back the model's width of 222.
        ClickHeaderCheckBox(&table.view);
        QCOMPARE(table.view.columnWidth(1), 150);
    }

    void aDoubleClickOnARemoveIconRemovesOneRow()
    {
        Table table;
        connect(&table.view, &KvBaseView::SignalPixmapClicked,
                [&](const QModelIndex& index) { table.model.removeRow(index.row()); });
        QWidget* viewport = table.view.viewport();
        // The point is computed once. After row 1 is removed the next row moves up beneath it, so
        // a second removal by the same double click would show in the final names.
        const QPoint icon = table.view.PixmapRect(table.proxy.index(1, PixmapColumn)).center();

        QTest::mouseClick(viewport, Qt::LeftButton, {}, icon + QPoint(60, 0));
        QTest::mouseClick(viewport, Qt::RightButton, {}, icon);
        QCOMPARE(table.model.rowCount(), 4);

        QTest::mouseClick(viewport, Qt::LeftButton, {}, icon);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, icon);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, icon);
        QCOMPARE(ColumnTexts(&table.view, 1), QStringList({"0", "2", "3"}));
    }

    void aDragReportsTheRowThatEndsUpHighlighted()
    {
        Table table;
        QSignalSpy clicks(&table.view, &KvBaseView::SignalClicked);
        QWidget* viewport = table.view.viewport();
        const QPoint end = table.view.visualRect(table.proxy.index(2, 1)).center();

        QTest::mousePress(viewport, Qt::LeftButton, {}, table.view.visualRect(table.proxy.index(0, 1)).center());
        // A move is caused by no button, so the held left button is passed separately as the
        // button state.
        QMouseEvent drag(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &drag);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toModelIndex().row(), 2);
    }

    void aTreeReportsClicksExceptOnItsArrows()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem("Company"));
        model.item(0)->appendRow(new QStandardItem("Sales"));
        KvTreeView tree;
        tree.setModel(&model);
        tree.expandAll();
        QSignalSpy clicks(&tree, &KvBaseView::SignalClicked);
        Show(&tree, {300, 300});
        const QModelIndex top = model.index(0, 0);
        QCOMPARE(tree.visualRect(top).height(), tree.sizeHintForRow(0));

        // This point lies on the arrow of the top row: the click collapses the branch and must be
        // absent from the recorded clicks.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {10, 10});
        QVERIFY(!tree.isExpanded(top));
        Click(&tree, top, Qt::RightButton);
        // With the branch collapsed one row is left at the top, so this click hits empty space and
        // is reported with an invalid index.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {100, 200});
        QCOMPARE(static_cast<QList<QVariantList>&>(clicks),
                 QList<QVariantList>({{top, int(Qt::RightButton)}, {QModelIndex(), int(Qt::LeftButton)}}));
    }

    void aCardsCheckBoxTakesTheClickForItself()
    {
        QGraphicsScene scene;
        QGraphicsRectItem* card = scene.addRect(0, 0, 100, 100);
        card->setFlag(QGraphicsItem::ItemIsSelectable);
        auto* box = new KvCheckBoxItem(card);
        QSignalSpy changes(box, &KvCheckBoxItem::SignalCheckStateChanged);
        QGraphicsView view(&scene);
        Show(&view, {300, 300});

        box->SetChecked(true);
        Click(box);
        QVERIFY(!box->IsChecked());
        // Qt passes a press that an item ignores on to the item below it, which would select the
        // card.
        QVERIFY(!card->isSelected());

        const QPoint inside = view.mapFromScene(box->sceneBoundingRect().center());
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inside);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inside + QPoint(50, 50));
        // The count covers the whole test: the state changes twice, by call and by click, yet one
        // signal is expected. The press released 50 pixels away adds none.
        QCOMPARE(changes.size(), 1);
    }
};

QTEST_MAIN(KitViewsTest)
#include "KitViewsTest.moc"
