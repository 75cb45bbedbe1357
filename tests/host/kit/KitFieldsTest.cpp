/*
 * Checks the kit's input fields, pager and navigation bar by typing, clicking and turning the
 * wheel as an operator would. Each test builds its own widget, acts on it, and then compares its
 * value or the signals it sent. Several tests set values in code as well, to show that this is not
 * reported as an operator's action.
 */
#include "kit/CNavigationBarCtrl.h"
#include "kit/ComboBoxes.h"
#include "kit/DateTimeEdits.h"
#include "kit/Edits.h"
#include "kit/KvDialog.h"
#include "kit/QPageComponent.h"
#include "kit/Skin.h"
#include "support/Gestures.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QToolButton>

using namespace KvGUI;
using Plumwick::QoComboBox;

class KitFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallSkin(); }

    void anEditableComboBoxOnlyLetsTheOperatorChoose()
    {
        QoComboBox combo;
        combo.addItems({"Normal", "Always open"});
        combo.setEditable(true);
        QSignalSpy presses(&combo, &QoComboBox::SignalMousePress);
        Show(&combo, {200, 26});

        QTest::keyClicks(&combo, "x");
        // A plain editable QComboBox adds the typed text to its list on Return. Here the list
        // keeps its two entries and the choice stays.
        QTest::keyClick(&combo, Qt::Key_Return);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentText(), "Normal");

        Click(combo.lineEdit());
        QCOMPARE(presses.size(), 1);
        QVERIFY(combo.view()->isVisible());
        combo.hidePopup();

        // With nothing to choose from, a click and F4 still announce themselves, which brings the
        // count from 1 to 3, but no empty list may open.
        combo.clear();
        Click(&combo);
        QTest::keyClick(&combo, Qt::Key_F4);
        QCOMPARE(presses.size(), 3);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void theWheelPassesOverASetting()
    {
        KvSpinBox number;
        KvComboBox list;
        list.addItems({"Normal", "Always open"});
        number.setValue(5);
        for (QWidget* field : std::initializer_list<QWidget*>{&number, &list}) {
            // One notch downwards, which would take a plain spin box from 5 to 4 and a plain list
            // to its next entry. Left unaccepted, the event can go on to scroll the page around
            // the field.
            QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(field, &wheel);
            QVERIFY(!wheel.isAccepted());
        }
        QCOMPARE(number.value(), 5);
        QCOMPARE(list.currentIndex(), 0);
    }

    void enterSearchesWithoutPressingTheDialogsButton()
    {
        KvCustomDialog dialog(KvCustomDialog::Ok, nullptr);
        auto* box = new KvSearchEdit(dialog.GetCentralWidget());
        QStringList searches;
        // The signal passes the keyword by reference, so the receiver takes the same type.
        connect(box, &KvSearchEdit::SignalSearchBtnClicked, [&](QString& keyword) { searches << keyword; });
        QSignalSpy ok(&dialog, &KvCustomDialog::SignalOkButtonClicked);
        Show(&dialog);

        Search(&dialog, "gate");
        Child<QAction>(box, "actClear")->trigger();
        Type(box, "door");
        box->ClearTextContent();
        // Enter and the clear action each start a search, the latter with an empty text. Typing
        // alone and ClearTextContent() start none, so "door" does not appear.
        QCOMPARE(searches, QStringList({"gate", ""}));
        // In a dialog, Enter normally presses the default button, so the search field has to keep
        // the key to itself.
        QCOMPARE(ok.size(), 0);
    }

    void datesAndTimesAreTypedWithOrWithoutSeparators_data()
    {
        QTest::addColumn<QString>("dateKeys");
        QTest::addColumn<QString>("timeKeys");
        QTest::newRow("digits") << "20270215"
                                << "083005";
        QTest::newRow("separators") << "2027-02-15"
                                    << "08:30:05";
        QTest::newRow("no leading zeros") << "2027-2-15"
                                          << "8:30:5";
    }

    void datesAndTimesAreTypedWithOrWithoutSeparators()
    {
        QFETCH(QString, dateKeys);
        QFETCH(QString, timeKeys);

        KvDateCalendar date;
        // Starts on the 31st because the typing then passes through a date that does not exist:
        // with the month at 2, day 31 is invalid until the 15 is typed.
        date.InitDate(QDate(2026, 1, 31).startOfDay());
        date.ChangeDisplayType(KvDateCalendar::DateOnly);
        Show(&date, {200, 26});
        QTest::keyClick(&date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&date, dateKeys);
        QCOMPARE(date.GetKvCalendar()->GetDateTime().date(), QDate(2027, 2, 15));

        KvTimeEdit time;
        Show(&time, {200, 26});
        // A click at the far left puts the cursor into the hours, so the keys fill the time from
        // its first part onwards.
        QTest::mouseClick(time.findChild<QLineEdit*>(), Qt::LeftButton, {}, {1, 5});
        QTest::keyClicks(&time, timeKeys);
        QTest::keyClick(&time, Qt::Key_Return);
        QCOMPARE(time.time(), QTime(8, 30, 5));
    }

    void theRangePickerTakesOnlyASoundRange()
    {
        const QDateTime start(QDate(2026, 3, 10), QTime(8, 0));
        KvDateTimeCalendar picker;
        picker.SetSelDate(start, start.addDays(1));
        picker.SetRestrcitDateRange(10);
        Show(&picker, {191, 26});
        Click(&picker, "btnRange");

        // With a limit of 10 days, an end before the start and one 11 days after it are refused,
        // while exactly 10 is allowed. The sound value comes last, so it is the one that the OK
        // button takes over below.
        for (const auto& [days, sound] : {std::pair{-1, false}, {11, false}, {10, true}}) {
            Child<QCalendarWidget>(&picker, "calRangeEnd")->setSelectedDate(start.date().addDays(days));
            QCOMPARE(Child(&picker, "btnRangeOk")->isEnabled(), sound);
        }

        QDateTime from;
        QDateTime to;
        // The end chosen in the popup must not count before OK is pressed, so the picker still
        // returns the old range.
        picker.DateTimeRange(from, to);
        QCOMPARE(to, start.addDays(1));
        Click(&picker, "btnRangeOk");
        picker.DateTimeRange(from, to);
        QCOMPARE(from, start);
        // Only the date was picked; the end keeps its time of 08:00.
        QCOMPARE(to, start.addDays(10));
    }

    void thePagerSignalsOnlyTheOperatorsMoves()
    {
        QPageComponent pager;
        QList<int> pages;
        connect(&pager, &QPageComponent::SignalOnPage, [&](int page) { pages << page; });
        QSignalSpy sizes(&pager, &QPageComponent::SignalOnPerPage);
        Show(&pager);
        QVERIFY(!Child(&pager, "btnNext")->isEnabled());

        pager.SetNumPerPage({20, 50}, false);
        // 101 entries at 20 a page make 6 pages, so next, last and previous report 2, 6 and 5.
        pager.SetCount(101);
        for (const char* button : {"btnNext", "btnLast", "btnPrevious"})
            Click(&pager, button);
        // Leaves 2 pages while the pager was on page 5, so the step back reports 2 and not 4. The
        // new count sends no signal itself: four clicks, four entries.
        pager.SetCount(40);
        Click(&pager, "btnPrevious");
        QCOMPARE(pages, QList<int>({2, 6, 5, 2}));

        Choose(Child<QComboBox>(&pager), "50");
        QCOMPARE(sizes.size(), 1);
        // All 40 entries fit on one page of 50, so the pager has to return to page 1.
        QCOMPARE(pager.GetCurPage(), 1);
        QCOMPARE(pager.GetTotalPage(), 1);
    }

    void theNavigationBarReportsClicksByIndex()
    {
        Plumwick::CNavigationBarCtrl bar;
        bar.AddItem(3, {}, "Event Center");
        QSignalSpy clicks(&bar, &Plumwick::CNavigationBarCtrl::SignalClickedItem);
        Show(&bar, {60, 400});

        bar.SetCurrentIndex(3);
        // No item has the index 7, so the call changes nothing and 3 stays current. Neither call
        // counts as a click, which is why one signal is expected at the end.
        bar.SetCurrentIndex(7);
        QCOMPARE(bar.GetCurrentIndex(), 3);
        Click(Child<QToolButton>(&bar));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0], 3);
    }
};

QTEST_MAIN(KitFieldsTest)
#include "KitFieldsTest.moc"
