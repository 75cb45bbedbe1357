/*
 * Works the department picker, a combo box whose popup is a department tree, by simulated clicks
 * and by its owner's calls. Each test builds its own Picker, which puts the box into a 400 by 400
 * window and records both change signals in one list. A test acts, takes the list, which also
 * empties it, and compares it with the box's text, tool tip and popup. Several checks count
 * pixels, so they depend on the geometry set in Picker.
 */
#include "PersonsDriver.h"
#include "changes/Lookups.h"
#include "kit/Skin.h"
#include "persons/DepTreeDlg.h"
#include "support/HostFixture.h"

#include <QLineEdit>
#include <QScreen>

using namespace PersonsDriver;

namespace {

struct Picker
{
    HostFixture host;
    QWidget window;
    // Declared after its parent window, so it is destroyed first and leaves the window's children;
    // otherwise the window would delete a member.
    DeptComboBox widget{&window};
    QComboBox* combo = Child<QComboBox>(&widget);
    QWidget* popup = Child<DepTreeDlg>(&widget);
    QTreeView* tree = Departments(&widget);
    QStringList signalled;

    Picker()
    {
        widget.setGeometry(50, 300, 150, 26);
        widget.SetUserManager(&host->Users(), false);
        // Both overloads write to one list, so a choice must arrive as the path and then the ID,
        // the order that ChoiceOf() gives.
        QObject::connect(&widget, qOverload<QString>(&DeptComboBox::SignalDepartChange),
                         [this](const QString& path) { signalled << path; });
        QObject::connect(&widget, qOverload<ulong>(&DeptComboBox::SignalDepartChange),
                         [this](ulong id) { signalled << QString::number(id); });
        Show(&window, {400, 400});
    }

    QStringList TakeSignals() { return std::exchange(signalled, {}); }
};

QStringList ChoiceOf(ulong departmentId)
{
    return {DepartmentName(departmentId), QString::number(departmentId)};
}

} // namespace

class DepartmentPickerTest : public QObject
{
    Q_OBJECT

private slots:
    void aClickOnANameChoosesAtEveryLevel()
    {
        Picker p;
        // At 600 pixels the whole path fits, so the box's text can equal the full name; at 150 a
        // long one is cut.
        p.widget.resize(600, 26);
        p.widget.SetUserManager(&p.host->Users(), false);
        ulong id = TestSite::Firmware;
        QMap<QString, ulong> departments{{"Company", TestSite::Company}, {"Sales", TestSite::Sales}, {"Firmware", id}};
        // Each new department goes below the one before, from Firmware down, which gives levels
        // four and five. The tree must show them although its manager was set earlier.
        for (const char* name : {"Boot loaders", "Secure boot and signing"})
            departments[name] = id = p.host->Departments().AddDepartment(id, name);

        for (const QString& name : departments.keys()) {
            PickDepartment(&p.window, name);
            QCOMPARE(p.TakeSignals(), ChoiceOf(departments[name]));
            QCOMPARE(p.combo->currentText(), DepartmentName(departments[name]));
            QVERIFY(!p.popup->isVisible());
        }
    }

    void ignoresClicksBesideTheArrowsAndTheRightButton()
    {
        Picker p;
        Click(p.combo);
        const int y = p.tree->visualRect(IndexOf(p.tree, "Company")).center().y();
        // The limit counts from the popup's left edge but PointAndClick() takes viewport
        // positions, so the offset is subtracted: x 30 in the popup does nothing, x 31 chooses.
        const int inset = p.tree->viewport()->mapTo(p.popup, {}).x();
        PointAndClick(p.tree, {30 - inset, y});
        ClickDepartment(p.tree, "Sales", Qt::RightButton);
        QCOMPARE(p.TakeSignals(), QStringList());
        QVERIFY(p.popup->isVisible());

        PointAndClick(p.tree, {31 - inset, y});
        QCOMPARE(p.TakeSignals(), ChoiceOf(TestSite::Company));

        Click(p.combo);
        // A click on the empty space chooses no department, which is signalled as an empty path
        // and ID 0.
        PointAndClick(p.tree, p.tree->viewport()->rect().bottomRight());
        QCOMPARE(p.TakeSignals(), QStringList({"", "0"}));
        QCOMPARE(p.combo->lineEdit()->toolTip(), "Pull down selection");
    }

    void isSetAndResetByItsOwner()
    {
        Picker p;
        p.widget.SetDepartmentID(TestSite::Legal, false);
        QCOMPARE(p.widget.GetDepartmentID(), TestSite::Legal);
        QCOMPARE(p.TakeSignals(), QStringList());

        QCursor::setPos(p.widget.mapToGlobal({10, 10}));
        p.widget.SetDepartmentID(TestSite::Firmware, true);
        QCOMPARE(p.TakeSignals(), ChoiceOf(TestSite::Firmware));

        p.widget.ShowPopup(true);
        // Unlike a click on the empty space, a reset clears the choice without any signal; it also
        // closes the open popup.
        p.widget.Reset();
        QCOMPARE(p.combo->currentText(), "");
        QCOMPARE(p.widget.GetDepartmentID(), 0U);
        QVERIFY(!p.popup->isVisible());
        QCOMPARE(p.TakeSignals(), QStringList());
    }

    void opensAboveTheBoxWhereTheScreenHasRoom()
    {
        Picker p;
        Click(p.combo);
        // With the box at y 300, the popup's top is at 300 + 26 - 240 = 86 in the window and its
        // bottom at 86 + 210 = 296, which leaves 4 pixels above the box.
        QCOMPARE(p.popup->geometry().topLeft(), p.widget.mapToGlobal({0, 26 - 240}));
        QCOMPARE(p.popup->height(), 210);
        QVERIFY(p.popup->width() >= 150);
        Click(p.combo);

        // Wider than the box when the names need it, and the box shows the end of a long path.
        const uint deep = p.host->Departments().AddDepartment(TestSite::Firmware, "Boot loaders");
        p.host->Departments().AddDepartment(deep, "Secure boot and signing");
        p.widget.SetUserManager(&p.host->Users(), false);
        p.widget.SetDepartmentID(deep, true);
        Click(p.combo);
        QVERIFY(p.popup->width() > p.widget.width());
        QVERIFY(p.combo->currentText().startsWith(QString(QChar(0x2026)) + '/'));
        QVERIFY(p.combo->currentText().endsWith("/Boot loaders"));
        QCOMPARE(p.combo->lineEdit()->toolTip(), DepartmentName(deep));
        Click(p.combo);
        QVERIFY(!p.popup->isVisible());

        // The same sum now gives 20 + 26 - 240 = -194, above the window's top, so only staying on
        // the screen is asked of the popup.
        p.widget.move(50, 20);
        Click(p.combo);
        QVERIFY(p.widget.screen()->availableGeometry().contains(p.popup->geometry()));
    }

    void framesTheTreeInTheSkinsColoursWithNoStripAbove()
    {
        Picker p;
        Click(p.combo);
        const QImage shot = p.popup->grab().toImage();
        QCOMPARE(shot.pixelColor(0, shot.height() / 2), KvGUI::GetSkinColor("border"));
        // The frame and the tree's own border, and then at once the first department.
        QVERIFY(p.tree->viewport()->mapTo(p.popup, QPoint()).y() <= 2);
        QCOMPARE(p.tree->visualRect(IndexOf(p.tree, "Company")).top(), 0);
    }
};

QTEST_MAIN(DepartmentPickerTest)
#include "DepartmentPickerTest.moc"
