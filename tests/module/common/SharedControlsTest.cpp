/*
 * Checks controls and helpers that several pages share: how a table's columns divide its room, the
 * cell of buttons in a row, the switch on a card, the help window, prompts, and the limits on
 * typed text. The skin is installed once before the tests, and after that each test builds its own
 * widgets and leaves nothing for the next. Results are read from geometry, signals and text,
 * mostly after simulated clicks and keys.
 */
#include "common/ACSTableOperateItemWidget.h"
#include "common/CEnableButtonItem.h"
#include "common/ColumnRoom.h"
#include "common/HelpWidget.h"
#include "common/Prompts.h"
#include "common/Styling.h"
#include "common/Tables.h"
#include "common/TextLimits.h"
#include "kit/ItemViews.h"
#include "support/HostFixture.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>

using Cell = ACSTableOperateItemWidget;
using Plumwick::CommonFun::GetSkinPixmap;

class SharedControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KvGUI::InstallSkin(); }

    void columnsShareTheRoomOfTheirTable_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<std::vector<int>>("widths");
        // A check box of 40, then two texts of usual width 100 and 200 whose cells need 150 and 80 and whose titles
        // need 60 and 50, controls of 80 whose cells need more, and a hidden column that takes no room.
        QTest::newRow("the usual room") << 420 << std::vector<int>{40, 150, 150, 80};
        // The wanted widths are 40, 150, 200 and 80, where the first text takes the 150 of its
        // cells over its usual 100. That makes 470, and the 100 left over go 1 to 2, as 33 and 67.
        QTest::newRow("room to spare goes by the usual widths") << 570 << std::vector<int>{40, 183, 267, 80};
        // 100 short of the 470, all of it taken from the second text, which at 100 still holds its
        // cells of 80. The first would be cut at once, so it keeps 150.
        QTest::newRow("the cut text comes first") << 370 << std::vector<int>{40, 150, 100, 80};
        // 220 short: the second text gives 120 and the check box 20. The last 80 cut into the
        // cells in proportion to what lies above the titles, 90 and 30, so by 60 and 20.
        QTest::newRow("the check box gives up what it does not need") << 250 << std::vector<int>{20, 90, 60, 80};
        // The least widths add up to 210, more than the room of 200, and nothing shrinks below
        // them.
        QTest::newRow("the titles stay whole and the view scrolls") << 200 << std::vector<int>{20, 60, 50, 80};
    }

    void columnsShareTheRoomOfTheirTable()
    {
        QFETCH(int, room);
        QFETCH(std::vector<int>, widths);
        const std::vector<ColumnNeed> columns{{{40, ColumnShare::Fixed}, 20, 20},
                                              {{100}, 150, 60},
                                              {{200}, 80, 50},
                                              {{80, ColumnShare::Fixed}, 120, 70},
                                              {{300}, 500, 100, true}};
        std::vector<int> shared = ShareRoom(room, columns);
        // Drops the hidden column's entry, as the rows list the four visible ones. Had it taken
        // room, those four would come out narrower.
        shared.pop_back();
        QCOMPARE(shared, widths);
    }

    /// A time cut short reads as another time, so its column rather scrolls the view than cuts it.
    void aWholeColumnKeepsItsCellsWhereTheRestIsCut()
    {
        const std::vector<ColumnNeed> columns{{{150, ColumnShare::Whole}, 150, 40}, {{100}, 150, 60}};
        // The second column stops at its title's 60, so the two need 210 in a room of 180.
        QCOMPARE(ShareRoom(180, columns), (std::vector<int>{150, 60}));
        QCOMPARE(ShareRoom(260, columns), (std::vector<int>{150, 110}));
        // Both want 150, and the 100 to spare go by the usual widths 150 to 100, so 60 and 40.
        QCOMPARE(ShareRoom(400, columns), (std::vector<int>{210, 190}));
    }

    void aCellCentresEachControlOnceInTheOrderAdded()
    {
        Cell cell(nullptr);
        // Seven calls leave three controls: a repeated type adds nothing, nor does a number that
        // stands for no control.
        for (const int type : {3, 1, 1, 0, 10, -1, 2})
            cell.AddOperate(type);
        Show(&cell, {200, 30});

        QCOMPARE(cell.findChildren<QWidget*>().size(), 3);
        // GetButton gives null for the switch, which has a getter of its own, and for a button
        // never added.
        QVERIFY(!cell.GetButton(Cell::Switch) && !cell.GetButton(Cell::Up));
        const QRect first = cell.GetSwitch()->geometry();
        const QRect middle = cell.GetButton(Cell::Edit)->geometry();
        const QRect last = cell.GetButton(Cell::Delete)->geometry();
        // right() is the last pixel inside the rectangle, so a step of 5 is a gap of 4 pixels.
        QCOMPARE(middle.left(), first.right() + 5);
        QCOMPARE(last.left(), middle.right() + 5);
        // The tolerance allows for rounding to whole pixels.
        QVERIFY(qAbs((first | last).center().x() - cell.rect().center().x()) <= 2);
    }

    void eachButtonIsKnownByItsNameAndHasAPicture()
    {
        Cell cell(nullptr);
        for (const int type :
             {Cell::Edit, Cell::Delete, Cell::Person, Cell::Again, Cell::Detail, Cell::Up, Cell::Down}) {
            cell.AddOperate(type);
            QCOMPARE(Cell::GetOperateType(cell.GetButton(type)->objectName()), type);
            QCOMPARE(cell.GetButton(type)->sizeHint(), QSize(18, 18));
        }
        // The name is spelled this way in the lookup; one that it does not know gives None.
        QCOMPARE(Cell::GetOperateType("DataTime"), Cell::Date);
        QCOMPARE(Cell::GetOperateType("btndelete"), Cell::None);
    }

    void aControlFindsItsRowAfterRowsHaveMoved()
    {
        QStandardItemModel model(40, 2);
        KvGUI::KvTableView view;
        view.setModel(&model);
        int clickedRow = -1;
        for (int row = 0; row < model.rowCount(); ++row) {
            Cell* cell = Cell::CreateEditDeleteWidget(&view);
            QPushButton* button = cell->GetButton(Cell::Delete);
            // The row is looked up at the click and not captured here, since a captured number
            // would go stale once rows are removed. The button is captured by value because the
            // variable ends with each turn of the loop.
            connect(button, &QPushButton::clicked, [&, button] { clickedRow = RowOfCellControl(&view, button); });
            view.setIndexWidget(model.index(row, 1), cell);
        }
        Show(&view, {400, 200});

        // What was row 35 is now row 30, so a number remembered from the start would give 35.
        model.removeRows(0, 5);
        ClickRowControl(&view, 30, Cell::Delete);
        QCOMPARE(clickedRow, 30);
    }

    void aCardSwitchReportsAClickWithoutMoving()
    {
        const QPixmap off = GetSkinPixmap(SkinFolder::Rules, "switchoff.png");
        const QPixmap on = GetSkinPixmap(SkinFolder::Rules, "switchon.png");
        QGraphicsScene scene;
        auto* item = new CEnableButtonItem(off, on, scene.addRect(0, 0, 100, 100));
        QSignalSpy clicks(item, &CEnableButtonItem::SignalClicked);
        QGraphicsView view(&scene);
        Show(&view, {200, 200});
        const QImage before = view.viewport()->grab().toImage();

        // The click is only a request: state and picture stay until the owner of the switch calls
        // SetState.
        Click(item);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(!item->GetState());
        QCOMPARE(view.viewport()->grab().toImage(), before);

        item->SetState(true);
        // Equal cache keys mean the very same pixmap, with no need to compare pixels.
        QCOMPARE(item->pixmap().cacheKey(), on.cacheKey());
        // SetState does not count as a click, so an owner that answers a click with it sets off no
        // second one.
        QCOMPARE(clicks.size(), 1);
    }

    void theHelpTextLeavesRoomForTheButtonThatClosesIt()
    {
        HelpWidget help(nullptr);
        // 250 characters, to fill the window with text.
        help.SetText(QString("word ").repeated(50));
        help.show();
        QPushButton* ok = help.GetButton(HelpWidget::Ok);
        QCOMPARE(help.size(), QSize(400, 230));
        // Finds the topmost child at the button's corner, so this fails if the text lies over it.
        QCOMPARE(help.childAt(ok->geometry().topLeft()), ok);
        Click(ok);
        QVERIFY(!help.isVisible());
    }

    void aConfirmationGoesOnOnlyWithOk()
    {
        HostFixture host;
        QWidget page;
        // The answers are lined up beforehand, because Confirm does not return until its question
        // is answered.
        host.ExpectPrompt("Delete?", HostFixture::Decline);
        // The toast comes up while the question is still open and must not be lost.
        host.ExpectPrompt("Delete?", HostFixture::Accept, [] { ShowToast("Meanwhile"); });
        host.ExpectPrompt("Done");
        QVERIFY(!Confirm(&page, "Delete?"));
        QVERIFY(Confirm(&page, "Delete?"));
        ShowNotice(&page, "Done");
        QCOMPARE(host.TakeToasts(), QStringList{"Meanwhile"});
    }

    void aCutKeepsWholeCharactersAndTheCursor()
    {
        // In UTF-8 these take 1, 3, 3 and 4 bytes, 11 in all. A limit of 10 drops the last
        // character whole, leaving 7 bytes, and does not split it.
        QLineEdit line("a北门😀");
        line.setCursorPosition(1);
        CutToBytes(&line, 10);
        QCOMPARE(line.text(), "a北门");
        QCOMPARE(line.cursorPosition(), 1);

        QTextEdit remark;
        // Cutting changes the text and so calls this again from within. It ends because a text of
        // at most 4 bytes is left alone.
        connect(&remark, &QTextEdit::textChanged, [&] { CutToBytes(&remark, 4); });
        QTest::keyClicks(&remark, "abcdef");
        QCOMPARE(remark.toPlainText(), "abcd");
        // The cursor stays at the end after each cut; if it jumped to the start, the next key
        // would go in there.
        QCOMPARE(remark.textCursor().position(), 4);
    }

    void eachNameRuleDropsItsOwnCharacters()
    {
        const std::pair<NameRule, QString> cases[] = {{NameRule::NoApostrophe, "a;#$ 北"},
                                                      {NameRule::NoSemicolon, "a'#$ 北"},
                                                      {NameRule::DeviceText, "a\\:?<>|'; 北"}};
        for (const auto& [rule, kept] : cases) {
            QLineEdit field;
            field.setValidator(MakeNameValidator(rule, &field));
            field.show();
            // Typed key by key, so a refused character is left out and the rest still go in. The
            // device rule drops / * " # and $, but keeps both the apostrophe and the semicolon.
            Type(&field, "a\\/:*?\"<>|';#$ 北");
            QCOMPARE(field.text(), kept);
        }
    }
};

QTEST_MAIN(SharedControlsTest)
#include "SharedControlsTest.moc"
