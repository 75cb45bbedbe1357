/*
 * Works the department tree by mouse, context menu, inline editor and add dialog, while the host's
 * department store changes beside it. Each test starts from the same five departments in a Tree of
 * its own and compares the texts on show with what is expected. Tests that change departments
 * often compare them also with a second tree built afresh from the same users, so that a change
 * made on screen but not in the store, or the reverse, comes out. Refused store writes and changes
 * made while a menu, question or editor is open cover the paths where the two could drift apart.
 */
#include "PersonsDriver.h"
#include "kit/QoAddGroup.h"
#include "persons/DepTreeWidget.h"
#include "support/HostFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

using namespace PersonsDriver;
using OstrelUI::DepTreeWidget;
using Plumwick::QoAddGroup;

namespace {

const QString DeleteQuestion = "Are you sure to delete the department?";
// Parents come before their children, and a count includes all departments below: Company's 250 is
// Engineering's 200, Firmware's 50 among them, plus Sales' 50.
const QStringList AtFirst{"Company(250)", "Engineering(200)", "Firmware(50)", "Sales(50)", "Legal(0)"};

// Walks the model and not the view, so rows below a collapsed department are included. Each text
// is followed at once by those of its children.
QStringList TextsBelow(const QAbstractItemModel* model, const QModelIndex& parent = {})
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        texts << index.data().toString() << TextsBelow(model, index);
    }
    return texts;
}

struct Tree
{
    HostFixture host;
    DepTreeWidget widget;
    QTreeView* view = Departments(&widget);
    QSignalSpy chosen{&widget, &DepTreeWidget::sgnClickDepItem};
    QStringList offered;

    Tree()
    {
        widget.SetUserManager(&host->Users(), DepTreeWidget::NamesWithCounts);
        Show(&widget, {260, 475});
    }

    QStringList Texts() const { return TextsBelow(view->model()); }

    /// What a tree that is built now shows.
    QStringList Stored()
    {
        // Shares only the host with the tree under test, so nothing that tree keeps on screen can
        // leak into the answer.
        DepTreeWidget fresh;
        fresh.SetUserManager(&host->Users(), DepTreeWidget::NamesWithCounts);
        return TextsBelow(Departments(&fresh)->model());
    }

    /// Right-clicks the department, or the empty space for no text, and chooses the entry if the menu has it.
    void Menu(const QString& text, const QString& entry, const std::function<void()>& meanwhile = {})
    {
        offered.clear();
        // The timer is local to this call, so it can fire only while the click below is still
        // running, in the event loop of the open menu. It must be started before that click.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before anything else, since the callback or the chosen entry may run events
            // again and would bring the timer back here.
            poll.stop();
            if (meanwhile)
                meanwhile();
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == entry)
                    menu->setActiveAction(action);
            }
            // Return triggers the entry made active above. Escape closes a menu that lacks the
            // entry, which would otherwise hold up the click for good.
            QTest::keyClick(menu, offered.contains(entry) ? Qt::Key_Return : Qt::Key_Escape);
        });
        poll.start(1);
        if (text.isEmpty())
            PointAndClick(view, view->viewport()->rect().bottomRight(), Qt::RightButton);
        else
            ClickDepartment(view, text, Qt::RightButton);
    }

    void Add(const QString& parent, const std::function<void(QoAddGroup*)>& work)
    {
        // The menu call is passed in as the step that opens the dialog, so the work is done on the
        // dialog while that call has not yet returned.
        WithDialog<QoAddGroup>([&] { Menu(parent, "Add Department"); }, work);
    }

    void Rename(const QString& text, const QString& name, Qt::Key end = Qt::Key_Return)
    {
        Menu(text, "Edit Name");
        auto* editor = Child<QLineEdit>(view);
        Type(editor, name);
        QTest::keyClick(editor, end);
        // An item view deletes a closed editor only later, from the event loop. Without the wait,
        // the next search for a line edit could find the old one.
        if (!QTest::qWaitFor([this] { return !view->findChild<QLineEdit*>(); }))
            Fail("The editor stayed open");
    }
};

/// True when the dialog closed.
bool Enter(QoAddGroup* dialog, const QString& name, const QString& button = "btnSave")
{
    // False means a refusal, but also a successful save with "btnSaveAndNew", which keeps the
    // dialog open; callers tell them apart by the toasts or the tree.
    Type(Child<QLineEdit>(dialog), name);
    Click(dialog, button);
    return !dialog->isVisible();
}

} // namespace

class DepartmentTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheClientsPersonsAndDepartments()
    {
        Tree t;
        const QSignalSpy size(&t.widget, &DepTreeWidget::SignalUpdatePersonSize);
        QCOMPARE(t.Texts(), AtFirst);

        // Person 160 belongs to Firmware, so one deletion lowers three counts: its own and those
        // of the two departments above.
        QVERIFY(t.host->DeletePerson(TestSite::PersonId(160)));
        QTRY_COMPARE(t.Texts().mid(0, 3), QStringList({"Company(249)", "Engineering(199)", "Firmware(49)"}));
        QCOMPARE(size.last().first().toInt(), 249);

        // The name holds a placeholder of QString::arg(). A label built by chained arg() calls
        // would put the count into the name.
        t.host->Departments().RenameDepartment(TestSite::Sales, "Sales (%2)");
        t.host->Departments().RemoveDepartment(TestSite::Legal);
        t.host->Departments().AddDepartment(0, "Guests");
        QTRY_COMPARE(t.Texts().mid(3), QStringList({"Sales (%2)(50)", "Guests(0)"}));

        t.widget.SetUserManager(&t.host->Users(), DepTreeWidget::BareNames);
        QCOMPARE(t.Texts(), QStringList({"Company", "Engineering", "Firmware", "Sales (%2)", "Guests"}));
    }

    void searchesNamesAndNotCounts()
    {
        Tree t;
        // The search ignores case and outer spaces. The departments above a match stay, or the
        // match would have no place in the tree.
        Search(&t.widget, " FIRM ");
        QCOMPARE(t.Texts(), AtFirst.mid(0, 3));
        QVERIFY(t.view->isExpanded(IndexOf(t.view, "Engineering(200)")));
        // Three labels contain 50, as in "Company(250)", but no name does, so nothing may remain.
        Search(&t.widget, "50");
        QCOMPARE(t.Texts(), QStringList());
        Search(&t.widget, " ");
        QCOMPARE(t.Texts(), AtFirst);
    }

    void choosesOnlyRightOfTheIndentation()
    {
        Tree t;
        const QSignalSpy clicked(&t.widget, &DepTreeWidget::SignalClicked);
        const QModelIndex engineering = IndexOf(t.view, "Engineering(200)");
        const int y = t.view->visualRect(engineering).center().y();
        t.view->setAnimated(false);

        // On this second-level row a click at x 30 leaves the department expanded but not current,
        // and one at 10 makes it current. Neither is a choice; the click at 50 is.
        PointAndClick(t.view, {30, y});
        QVERIFY(t.view->isExpanded(engineering));
        QVERIFY(t.view->currentIndex() != engineering);
        PointAndClick(t.view, {10, y});
        QCOMPARE(t.view->currentIndex(), engineering);
        QCOMPARE(t.chosen.size() + clicked.size(), 0);

        PointAndClick(t.view, {50, y});
        QCOMPARE(t.chosen.size(), 1);
        QCOMPARE(t.chosen.first().first().toUInt(), TestSite::Engineering);
        QCOMPARE(clicked.size(), 1);
    }

    void addsBelowADepartment()
    {
        Tree t;
        t.Add("Engineering(200)", [&](QoAddGroup* dialog) {
            // Refused without a toast: the list taken after the next attempt holds only the
            // message for the duplicate.
            QVERIFY(!Enter(dialog, "  "));
            QVERIFY(!Enter(dialog, "FIRMWARE"));
            QCOMPARE(t.host.TakeToasts(), QStringList{"The department already exists."});
            t.host->RefuseStoreWrite(1);
            // The refused write must leave the dialog open and the tree unchanged, so the same
            // name can be saved on the next attempt.
            QVERIFY(!Enter(dialog, "Sales"));
            QCOMPARE(t.Texts(), AtFirst);

            // Company already has a Sales, but below the top a name has to be unique only among
            // its siblings.
            QVERIFY(!Enter(dialog, "Sales", "btnSaveAndNew"));
            QCOMPARE(Child<QLineEdit>(dialog)->text(), "");
            // The three symbols are dropped and do not count towards the limit: the 20 letters
            // from a to t remain.
            QVERIFY(Enter(dialog, "a/b;c*defghijklmnopqrstuvwxyz"));
        });
        QCOMPARE(t.Texts().mid(2, 4),
                 QStringList({"Firmware(50)", "Sales(0)", "abcdefghijklmnopqrst(0)", "Sales(50)"}));
        QCOMPARE(t.Stored(), t.Texts());
        QCOMPARE(t.view->currentIndex().data().toString(), "Engineering(200)");
    }

    void addsAtTheTopAndDownToTheFifthLevel()
    {
        Tree t;
        t.Add({}, [&](QoAddGroup* dialog) {
            // Refused although Firmware is on the third level: a name at the top must also differ
            // from those deeper down.
            QVERIFY(!Enter(dialog, "firmware"));
            QVERIFY(Enter(dialog, "L1"));
        });
        QCOMPARE(t.offered, QStringList{"Add Department"});
        QCOMPARE(t.view->model()->rowCount(), 2);

        // Adds L2 to L5, each below the last. L5 is on the fifth level, where the menu no longer
        // offers to add a department.
        for (int level = 1; level < 5; ++level)
            t.Add(QString("L%1(0)").arg(level),
                  [&](QoAddGroup* dialog) { Enter(dialog, QString("L%1").arg(level + 1)); });
        t.Menu("L5(0)", {});
        QCOMPARE(t.offered, QStringList({"Edit Name", "Del Department"}));
        QCOMPARE(t.Stored(), t.Texts());
    }

    void renames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("trimmed, without # and $") << " R&D #(1)$ "
                                                  << "R&D (1)";
        // Below the top, a department's own name in other letters is no duplicate. For Company the
        // same change is refused, as the refusals below show.
        QTest::newRow("its own name in capitals") << "SALES"
                                                  << "SALES";
        QTest::newRow("the name of a cousin") << "Firmware"
                                              << "Firmware";
        QTest::newRow("31 letters") << QString(40, 'x') << QString(31, 'x');
        // The character takes three bytes in UTF-8, so ten of them make 30 bytes and an eleventh
        // would make 33, past the limit of 31.
        QTest::newRow("31 bytes") << QString(20, QChar(0x5317)) << QString(10, QChar(0x5317));
    }

    void renames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        Tree t;
        const QSignalSpy updated(&t.widget, &DepTreeWidget::sgnUpdateDep);
        t.Rename("Sales(50)", typed);
        QCOMPARE(t.Texts().at(3), name + "(50)");
        QCOMPARE(t.Stored(), t.Texts());
        QCOMPARE(updated.size(), 1);
    }

    void refusesARenameAndTheClickAfterIt()
    {
        const struct
        {
            QString text;
            QString typed;
            QStringList toasts;
        } cases[] = {
            {"Sales(50)", "  ", {"Please input department."}},
            {"Sales(50)", "Sales", {}},
            {"Sales(50)", "LEGAL", {"The department already exists."}},
            {"Company(250)", "COMPANY", {"The one level department already exists."}},
            {"Company(250)", "firmware", {"The one level department already exists."}},
        };

        Tree t;
        for (const auto& refused : cases) {
            t.Rename(refused.text, refused.typed);
            QCOMPARE(t.host.TakeToasts(), refused.toasts);
            QCOMPARE(t.Texts(), AtFirst);
            // The first click after a refused rename must not choose a department. The spy is
            // never cleared, so a choice in any round fails the check.
            ClickDepartment(t.view, "Legal(0)");
            QCOMPARE(t.chosen.size(), 0);
        }
        QCOMPARE(t.Stored(), AtFirst);
    }

    void showsTheStoredNameAfterARenameThatCameToNothing()
    {
        Tree t;
        const QSignalSpy updated(&t.widget, &DepTreeWidget::sgnUpdateDep);
        t.host->RefuseStoreWrite(1);
        t.Rename("Sales(50)", "Retail");
        QCOMPARE(t.Texts(), AtFirst);
        t.Rename("Sales(50)", "Retail", Qt::Key_Escape);
        QCOMPARE(t.Texts(), AtFirst);

        // The store changes while the editor is open. The rebuilt tree must drop the half-typed
        // name and not save it.
        t.Menu("Sales(50)", "Edit Name");
        Type(Child<QLineEdit>(t.view), "Ret");
        t.host->Departments().RemoveDepartment(TestSite::Legal);
        QTRY_COMPARE(t.Texts(), AtFirst.mid(0, 4));
        QCOMPARE(t.Stored(), t.Texts());
        QCOMPARE(updated.size(), 0);
    }

    void deletesOnlyAnEmptyDepartmentAndOnlyWhenConfirmed()
    {
        Tree t;
        // The answer has to be arranged before the menu is used, because the question comes up
        // while Menu() is still running.
        t.host.ExpectPrompt(DeleteQuestion, HostFixture::Decline);
        t.Menu("Legal(0)", "Del Department");
        t.host.ExpectPrompt(DeleteQuestion);
        // The question comes first even for a department with persons; only after it is accepted
        // does the toast refuse.
        t.Menu("Sales(50)", "Del Department");
        QCOMPARE(t.host.TakeToasts(), QStringList{"Can't delete the department because there are persons."});
        t.host->RefuseStoreWrite(1);
        t.host.ExpectPrompt(DeleteQuestion);
        t.Menu("Legal(0)", "Del Department");
        QCOMPARE(t.Texts(), AtFirst);
        QCOMPARE(t.chosen.size(), 0);

        t.host.ExpectPrompt(DeleteQuestion);
        t.Menu("Legal(0)", "Del Department");
        QCOMPARE(t.Texts(), AtFirst.mid(0, 4));
        QCOMPARE(t.Stored(), t.Texts());
        QCOMPARE(t.chosen.size(), 1);
        // Once Legal is gone, its sibling above is chosen in its place and signalled.
        QCOMPARE(t.chosen.first().first().toUInt(), TestSite::Sales);
    }

    void survivesARebuildUnderTheMenuOrTheQuestion()
    {
        Tree t;
        // Legal disappears between the opening of the menu and the choice of the entry, so there
        // is nothing left to edit and no editor may open.
        t.Menu("Legal(0)", "Edit Name", [&] { t.host->Departments().RemoveDepartment(TestSite::Legal); });
        QVERIFY(!t.view->findChild<QLineEdit*>());

        t.host->Departments().AddDepartment(TestSite::Company, "Old");
        // The new top department changes the tree while the question is open, yet the deletion
        // must still hit Old and nothing else.
        t.host.ExpectPrompt(DeleteQuestion, HostFixture::Accept,
                            [&] { t.host->Departments().AddDepartment(0, "New"); });
        t.Menu("Old(0)", "Del Department");
        QCOMPARE(t.Texts(), AtFirst.mid(0, 4) << "New(0)");
    }

    void checkMarksSpreadDownAndUp()
    {
        Tree t;
        t.widget.EnablePersonShow(true);
        t.widget.SetCheckable(true);
        t.view->setAnimated(false);
        const auto toggle = [&](const char* text) { ClickCheckBox(t.view, IndexOf(t.view, text)); };
        const auto states = [&] {
            QString marks;
            // The state's number picks the character: 0 unchecked is a space, 1 partially checked
            // is "-", 2 checked is "x". The marks stand in the order of this list.
            for (const char* text : {"Company(250)", "Engineering(200)", "Firmware(50)", "Person 151", "Person 1"})
                marks += " -x"[IndexOf(t.view, text).data(Qt::CheckStateRole).toInt()];
            return marks;
        };

        // Everything below Engineering becomes checked, but Company only partially, because Sales
        // is still unchecked.
        toggle("Engineering(200)");
        QCOMPARE(states(), "-xxxx");
        toggle("Person 151");
        QCOMPARE(states(), "--- x");
        // A click on a partially checked department checks all of it, and Engineering above it
        // becomes full again.
        toggle("Firmware(50)");
        QCOMPARE(states(), "-xxxx");
        toggle("Person 151");
        toggle("Firmware(50)");
        QCOMPARE(states(), "--  x");

        // Turning the boxes off stops clicks from changing them but keeps the marks already set.
        t.widget.SetCheckable(false);
        toggle("Person 1");
        QCOMPARE(states(), "--  x");
    }
};

QTEST_MAIN(DepartmentTreeTest)
#include "DepartmentTreeTest.moc"
