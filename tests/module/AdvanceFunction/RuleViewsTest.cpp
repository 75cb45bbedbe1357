/*
 * Tests the inter-door lock page with its table, cards, pager and search, along with the text
 * wrapping. The made-up rules are numbered from 1, and rule 8 is called "Lock 8", so the expected
 * row, card or id follows from its position. Rules stored before a page is built are listed at
 * once, and those stored later after a refresh. A deleted card is released only when the test asks
 * for it, which lets its lifetime be checked step by step.
 */
#include "AdvanceFunction/InterDoorLock/InterDoorLockListWidget.h"
#include "AdvanceFunction/WrapText.h"
#include "RulePageDriver.h"
#include "common/EmptyListNote.h"
#include "common/HelpWidget.h"
#include "kit/Skin.h"
#include "support/HostFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

namespace {

std::vector<AcsMultiDoorLock_t> Locks(int count)
{
    std::vector<AcsMultiDoorLock_t> rules(count);
    uint32_t id = 0;
    for (AcsMultiDoorLock_t& rule : rules) {
        rule.id = ++id;
        rule.deviceId = TestSite::MainGate;
        rule.lockIndex = id;
        rule.name = QString("Lock %1").arg(id);
    }
    return rules;
}

void StoreLocks(HostFixture& host, int count)
{
    // Numbering starts at 1 on each call, so a second call with a count above 0 would repeat ids.
    // A count of 0 stores nothing.
    for (const AcsMultiDoorLock_t& rule : Locks(count))
        QCOMPARE(host->Rules().AddMultiDoorLock(rule), Tolvane::ResultOk);
}

/// The count, then the page of the pages.
QStringList PagerTexts(const QPageComponent* pager)
{
    return {Child<QLabel>(pager, "lblPagerCount")->text(), Child<QLabel>(pager, "lblPagerPage")->text()};
}

/// What the page says of an empty list; nothing while it shows rules.
QString Note(const QWidget* page)
{
    QStringList shown;
    for (const EmptyListNote* note : page->findChildren<EmptyListNote*>()) {
        // The notes of the table and of the cards both exist, and only the one in the shown view
        // counts. If two were visible, the joined text would fail the comparison.
        if (note->isVisibleTo(page))
            shown << note->text();
    }
    return shown.join('|');
}

void ReleaseDeferred()
{
    // Carries out the pending deleteLater requests of all objects now, which would otherwise wait
    // for an event loop to get to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

/// What the four rule tabs share, seen through the inter-door lock tab.
class RuleViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void wrapsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit"); // The width of this many of its characters.
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("fits, and is not trimmed") << " aaaa aaa " << 10 << " aaaa aaa ";
        // Ten characters reach to "aaa aaa aa", so the line breaks at the space before the last
        // word, and the line break takes the place of that space.
        QTest::newRow("at the last space") << "aaa aaa aaaaa" << 10 << "aaa aaa\naaaaa";
        // Without a space to break at, the 12 digits are cut at the limit into 10 and 2.
        QTest::newRow("digits, at the limit") << "000000000000" << 10 << "0000000000\n00";
        // Eight characters are "aaa 0aaa". The cut comes right there and not at the earlier space,
        // because a digit follows that space.
        QTest::newRow("a digit forgets the space") << "aaa 0aaaaaaa" << 8 << "aaa 0aaa\naaaa";
    }

    void wrapsText()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        const QFontMetrics metrics{QFont()};
        // The limit is measured in the font at hand, so the expected breaks do not depend on which
        // font the machine has.
        QTEST(WrapText(metrics, text, metrics.horizontalAdvance(text.left(limit))), "wrapped");
    }

    void laysOutAsManyCardsAsFit()
    {
        HostFixture host;
        InterDoorLockGraphicsView grid;
        Show(&grid, {600, 200});
        grid.SetData(Locks(25));
        // Data alone creates no cards; they appear once the scene rectangle is fixed.
        QVERIFY(grid.GetCards().empty());

        grid.SetFixedSceneRect(true);
        // Seven cards go in a row, so 21 are three full rows, and the last 4 of the 25 rules get
        // no card.
        QCOMPARE(grid.GetCards().size(), 21U);
        QCOMPARE(grid.GetCards()[0]->geometry(), QRectF(5, 8, 220, 220));
        // One card width of 220 and a gap of 5 further right than the first.
        QCOMPARE(grid.GetCards()[1]->pos(), QPointF(230, 8));
        // The eighth card starts the second row, 262 below the first: 8 and 262 make 270.
        QCOMPARE(grid.GetCards()[7]->pos(), QPointF(5, 270));
        QCOMPARE(grid.GetCards()[7]->GetTitle(), "Main Gate-Lock 8");

        // An empty list must clear the scene of everything, not just of the cards.
        grid.SetData({});
        QVERIFY(grid.scene()->items().isEmpty());
    }

    void theCardPageTakesItsColoursFromItsOwnSheet()
    {
        // Where a host keeps it: "InterDoorLock" with a capital L, unlike the rest of the kind's sheets.
        const QString sheet = "/Skin/DustyBlue/OstrelUI/AdvanceFunction/InterDoorLock/InterDoorLockCardView.css";
        // Checks first that the sheet lies beside the test program, so that a missing file is not
        // mistaken for wrong colours.
        QVERIFY(QFileInfo(QCoreApplication::applicationDirPath() + sheet).isFile());

        HostFixture host;
        InterDoorLockCardView cards;
        // Applies the style sheet without showing the widget; the colours are read only after
        // that.
        cards.ensurePolished();
        QCOMPARE(cards.Colors().divide, KvGUI::GetSkinColor("border"));
        QCOMPARE(cards.Colors().backgroundBottom, KvGUI::GetSkinColor("panel"));
    }

    void selectAllFollowsTheCardsAndLeadsThem()
    {
        HostFixture host;
        StoreLocks(host, 3);
        InterDoorLockListWidget page;
        Show(&page);
        const RulePageDriver rules(&page);
        rules.ShowCards();
        auto* all = Child<QCheckBox>(&page, "m_chAll");
        const auto* cards = Child<InterDoorLockCardView>(&page);
        using Ids = std::vector<uint32_t>;

        // A click on the card itself selects it but does not tick its box, so no id is checked.
        Click(rules.Card(0));
        QVERIFY(rules.Card(0)->isSelected());
        QCOMPARE(cards->GetCheckedIds(), Ids());

        rules.ClickBox(1);
        // The box above the list may follow the card a little later, so its state is waited for.
        QTRY_COMPARE(all->checkState(), Qt::PartiallyChecked);
        QCOMPARE(cards->GetCheckedIds(), Ids({2}));
        // The first click starts from the partial state and must tick everything; the next two
        // clear and tick again.
        for (const bool checked : {true, false, true}) {
            Click(all);
            host.Settle();
            QCOMPARE(all->checkState(), checked ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(cards->GetCheckedIds(), checked ? Ids({1, 2, 3}) : Ids());
        }

        // A refresh forgets the ticks, and the box above must not stay ticked over cards that are
        // not.
        page.RefreshCurrentPage();
        QCOMPARE(all->checkState(), Qt::Unchecked);
        QCOMPARE(cards->GetCheckedIds(), Ids());
    }

    void aCardOutlivesItsOwnClick()
    {
        HostFixture host;
        StoreLocks(host, 1);
        InterDoorLockListWidget page;
        Show(&page);
        const RulePageDriver rules(&page);
        rules.ShowCards();

        // A guarded pointer, which turns null once the card is destroyed.
        const QPointer<RuleCardBase> card = rules.Card(0);
        // The callback runs while the prompt is open, which is in the middle of the card's own
        // click. Declining keeps the rule, so it has a card again afterwards.
        host.ExpectPrompt("Are you sure to delete this MultiDoorLock?", HostFixture::Decline, [&] {
            // The new name makes the page rebuild its cards while the old card is still handling
            // the click.
            host->RenameDevice(TestSite::MainGate, "Gate");
            host.Settle();
            ReleaseDeferred();
            // The old card has left the scene but must still exist, even after deferred deletions
            // were carried out, as the click has yet to return through it.
            QVERIFY(card && !card->scene());
        });
        rules.ClickDelete(0);

        QCOMPARE(rules.Card(0)->GetTitle(), "Gate-Lock 1");
        // The click is over by now, so the old card may go, and must, or it would leak.
        ReleaseDeferred();
        QVERIFY(!card);
    }

    void pagesAndSearches()
    {
        HostFixture host;
        StoreLocks(host, 45);
        InterDoorLockListWidget page;
        Show(&page);
        const RulePageDriver rules(&page);
        auto* pager = Child<QPageComponent>(&page);
        auto* pageSize = Child<QComboBox>(pager, "cmbPageSize");
        QCOMPARE(rules.Count(), 20);

        Click(pager, "btnLast");
        // The 45 rules fill pages of 20, 20 and 5, so the last page begins with the 41st. If the
        // table were empty, value(0) would give an empty text and not crash.
        QCOMPARE(ColumnTexts(rules.Table(), 2).value(0), "Lock 41");
        Choose(pageSize, pageSize->itemText(1));
        QCOMPARE(rules.Count(), 45);

        rules.ShowCards();
        // The cards have a page size of their own, still 20 after the table was set to show all
        // 45.
        QCOMPARE(rules.Count(), 20);
        Click(pager, "btnNext");
        Search(&page, "Lock 4");
        // Matches "Lock 4" and "Lock 40" to "Lock 45", which makes 7. The search was started on
        // page 2 and must lead back to page 1.
        QCOMPARE(rules.Count(), 7);
        QCOMPARE(pager->GetCurPage(), 1);
        QCOMPARE(PagerTexts(pager), QStringList({"Total: 7", "1 / 1"}));
    }

    void aDeleteThatEmptiesTheLastPageShowsTheOneBefore()
    {
        HostFixture host;
        StoreLocks(host, 21);
        InterDoorLockListWidget page;
        Show(&page);
        const RulePageDriver rules(&page);
        auto* pager = Child<QPageComponent>(&page);

        Click(pager, "btnLast");
        QCOMPARE(PagerTexts(pager), QStringList({"Total: 21", "2 / 2"}));
        host.ExpectPrompt("Are you sure to delete this MultiDoorLock?");
        // Deletes the only rule of page 2, so the pager has to step back to page 1, now the last.
        rules.ClickDelete(0);
        QCOMPARE(PagerTexts(pager), QStringList({"Total: 20", "1 / 1"}));
        QCOMPARE(ColumnTexts(rules.Table(), 2).value(19), "Lock 20");
        // The rule must be gone from the store too, not just from the table.
        QVERIFY(!FindStoredRule<AcsMultiDoorLock_t>(21));

        // A later reload stays on the page that is shown.
        StoreLocks(host, 0);
        page.RefreshCurrentPage();
        QCOMPARE(pager->GetCurPage(), 1);
    }

    void anEmptyListSaysWhy_data()
    {
        QTest::addColumn<bool>("asCards");
        QTest::newRow("table") << false;
        QTest::newRow("cards") << true;
    }

    void anEmptyListSaysWhy()
    {
        QFETCH(bool, asCards);
        HostFixture host;
        InterDoorLockListWidget page;
        Show(&page);
        const RulePageDriver rules(&page);
        if (asCards)
            rules.ShowCards();
        auto* pager = Child<QPageComponent>(&page);
        QCOMPARE(Note(&page), "No rules yet. Add makes the first.");

        StoreLocks(host, 3);
        page.RefreshCurrentPage();
        QCOMPARE(Note(&page), QString());
        Search(&page, "Gate 9");
        QCOMPARE(Note(&page), "No rule matches \"Gate 9\".");
        // Even without a match the pager says page 1 of 1, never 0.
        QCOMPARE(PagerTexts(pager), QStringList({"Total: 0", "1 / 1"}));
        // 300 characters, too long for the note: it is cut and ends in an ellipsis, while the
        // tooltip keeps the whole text.
        const QString tooLong = QString("Gate ").repeated(60);
        Search(&page, tooLong);
        // Each view has its own note, so the search for it is confined to the view that is shown.
        const auto* shown = Child<EmptyListNote>(asCards ? Child(&page, "pageCard") : Child(&page, "pageList"));
        QVERIFY(shown->text().endsWith(QChar(0x2026)));
        QCOMPARE(shown->toolTip(), "No rule matches \"" + tooLong + "\".");

        // Clearing the search brings all 3 rules back and takes the note away.
        Search(&page, "");
        QCOMPARE(rules.Count(), 3);
        QCOMPARE(Note(&page), QString());
    }

    void explainsItself()
    {
        HostFixture host;
        InterDoorLockListWidget page;
        Show(&page);
        WithDialog<HelpWidget>([&] { Click(&page, "m_btnHelp"); },
                               [](HelpWidget* help) { QCOMPARE(help->windowTitle(), "Inter-door Lock"); });
    }
};

QTEST_MAIN(RuleViewsTest)
#include "RuleViewsTest.moc"
