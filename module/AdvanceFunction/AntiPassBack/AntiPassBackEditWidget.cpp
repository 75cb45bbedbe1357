/*
 * Shows one anti-passback rule in a dialog, follows the operator's choice of controller and
 * readers, checks the input and hands the rule to the page for saving. m_rule is the working copy:
 * SetAntiPassBack() fills it, and the Read methods overwrite it when OK is clicked. The reader
 * tree, m_checkedReaders and the group cards hold the same selection and are kept in step, but
 * saving reads the cards. The dialog is hidden, not destroyed, so SetAntiPassBack() must run
 * before it is shown again.
 */
#include "AntiPassBackEditWidget.h"
#include "ui_AntiPassBackEditWidget.h"

#include "AdvanceFunction/CheckTree.h"
#include "AdvanceFunction/RuleFields.h"
#include "AdvanceFunction/RuleKind.h"
#include "AntiPassBackSaving.h"
#include "changes/GroupDownload.h"
#include "changes/Lookups.h"
#include "common/EmptyListNote.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"

#include <QPainter>

using GroupCards = CAntiPassbackGroupSelectWidget;

namespace {

constexpr QSize DialogSize(710, 655);
constexpr QPoint InCaptionPosition(50, 50);
constexpr QPoint OutCaptionPosition(200, 50);
constexpr uint32_t DefaultResetMinutes = 30;
constexpr size_t MinGroups = 2;

// What LoadController() stores in the tree items. ReaderNumberRole is the link between an item,
// m_readers and the cards; an item that is no reader has no number above 0.
enum Role { DeviceRole = Qt::UserRole + 1, DoorIndexRole, DoorNameRole, ReaderNumberRole, ReaderNameRole };

AcsAntiPassBack_t NewRule()
{
    AcsAntiPassBack_t rule;
    rule.bEnable = true;
    rule.nResetTime = DefaultResetMinutes;
    return rule;
}

/// What the greyed controllers in the picker say of themselves.
QHash<int64_t, QString> WhyFull(const QList<int64_t>& full)
{
    std::vector<int64_t> withSubControllers;
    Services::Expander().GetAllInExpandListDevice(withSubControllers);
    QHash<int64_t, QString> reasons;
    for (const int64_t deviceId : full) {
        // This decides the wording only. Which controllers are full has been settled by the
        // caller.
        const bool central = std::count(withSubControllers.begin(), withSubControllers.end(), deviceId) > 0;
        reasons.insert(deviceId,
                       (central ? AntiPassBackEditWidget::tr("%1 has three anti-passback rules, as many as it takes.")
                                : AntiPassBackEditWidget::tr("%1 has an anti-passback rule already, and takes one."))
                           .arg(DeviceName(deviceId)));
    }
    return reasons;
}

} // namespace

AntiPassBackEditWidget::AntiPassBackEditWidget(QWidget* parent)
    : KvDialog(parent, CloseButton)
    , m_ui(std::make_unique<Ui::AntiPassBackEditWidget>())
    , m_page(dynamic_cast<AntiPassBackSaving*>(parent))
{
    ApplyClassStyleSheet(this, staticMetaObject, SkinFolder::Rules, "RuleEditor.css");
    m_ui->setupUi(GetCentralWidget());
    setFixedSize(DialogSize);
    SetTitle(tr("Add Open Door Route"));
    m_ui->cmbController->SetTreeType(AcsComboBoxTreeCtrl::DeviceTree, AcsComboBoxTreeCtrl::AccessControllers);
    m_ui->m_pAddDoorGroup->SetGroups({});
    LimitRuleTexts(m_ui->EditName, m_ui->lineRemark);
    SetUpCheckTree(m_ui->treeWidgetController);
    m_treeNote = EmptyListNote::Over(m_ui->treeWidgetController);
    ShowPicture();

    using Editor = AntiPassBackEditWidget;
    connect(m_ui->cmbController, &AcsComboBoxTreeCtrl::SignalSeletedNode, this, &Editor::OnSelCboItem);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &Editor::OnOKBtnClicked);
    // Enter is OK, wherever the focus is.
    m_ui->btnOK->setDefault(true);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &Editor::OnBtnCancelClicked);
    // itemClicked comes from the operator's mouse, not from check marks set in code, so
    // CheckLeaves() and SetLeafChecked() do not lead back into the handler.
    connect(m_ui->treeWidgetController, &QTreeWidget::itemClicked, this, &Editor::OnClickControllerTreeItem);
    connect(m_ui->m_pAddDoorGroup, &GroupArea::SignalRemoveReaderItem, this, &Editor::OnRemoveReaderItem);
}

AntiPassBackEditWidget::~AntiPassBackEditWidget() = default;

void AntiPassBackEditWidget::ShowPicture()
{
    QPixmap picture = Plumwick::CommonFun::GetSkinPixmap(SkinFolder::Rules, "door_pic_antisubmarine.png");
    if (picture.isNull())
        return;

    QPainter painter(&picture);
    painter.setPen(IsLightSkin() ? QColor(74, 74, 74) : QColor(Qt::white));
    // The captions are drawn at run time so that they can be translated. Their positions are
    // pixels of the unscaled picture, so they must be drawn before it is scaled.
    painter.drawText(InCaptionPosition, tr("In Group"));
    painter.drawText(OutCaptionPosition, tr("Out Group"));
    // Painting has to end before the pixmap is read for scaling.
    painter.end();
    m_ui->lblAntipassBackPic->setPixmap(picture.scaled(m_ui->lblAntipassBackPic->size()));
}

void AntiPassBackEditWidget::SetAntiPassBack(const AcsAntiPassBack_t* rule, int operation)
{
    // Must come first, because IsAdding() reads it in nearly every step below.
    m_operation = operation;
    // A copy, so that cancelled or refused input does not reach the caller's record.
    m_rule = rule ? *rule : NewRule();
    m_storedName = m_rule.strName;
    m_controller = IsAdding() ? 0 : m_rule.nDeviceID;

    SetTitle(IsAdding() ? tr("Add Open Door Route") : tr("Edit Open Door Route"));
    m_ui->EditName->setText(m_rule.strName);
    m_ui->lineRemark->setPlainText(m_rule.strRemark);
    m_ui->spinResetTime->setValue(m_rule.nResetTime);
    FillTemplateCombo(m_ui->cmbTimeZone, m_rule.nTimeTemplateID);

    // A controller that is full matters for a new rule only: an edited rule has its place already,
    // and its controller cannot be changed.
    if (IsAdding()) {
        const QList<int64_t> full = FullControllers();
        m_ui->cmbController->SetExcludedIDs(full, WhyFull(full));
    }
    m_ui->cmbController->SetReadOnly(!IsAdding());
    m_ui->cmbController->SetShowText(m_rule.strDeviceName);
    // m_controller holds this ID already, so if the selection is signalled back, OnSelCboItem()
    // sees no change and does not load the controller again.
    m_ui->cmbController->SetSelectedID(m_controller);

    // The order matters: LoadController() empties the cards and fills m_readers, in which
    // LoadGroups() then looks up the readers of the rule.
    LoadController();
    LoadGroups();
}

void AntiPassBackEditWidget::MoveToCenter()
{
    const QWidget* page = parentWidget();
    if (!page)
        return;
    // A page of 1000 by 800 leaves 290 by 145, so the dialog starts 145 to the right and 72 down.
    // On a page smaller than the dialog the offsets are negative and it overhangs on both sides.
    const QSize spare = page->size() - DialogSize;
    setGeometry(QRect(page->mapToGlobal(QPoint(spare.width() / 2, spare.height() / 2)), DialogSize));
}

void AntiPassBackEditWidget::mousePressEvent(QMouseEvent* event)
{
    // A click elsewhere in the dialog closes the controller list.
    m_ui->cmbController->ShowPopup(false);
    KvDialog::mousePressEvent(event);
}

void AntiPassBackEditWidget::OnSelCboItem(int64_t iIndex)
{
    // exchange() stores the new ID and returns the old one. Choosing the same controller again
    // must not reload it, as that would throw away the readers already chosen.
    if (std::exchange(m_controller, iIndex) != iIndex && FindDevice(iIndex))
        LoadController();
}

void AntiPassBackEditWidget::LoadController()
{
    // Reader numbers mean something for one controller only, so cards, checks and known readers of
    // the previous one go together.
    m_ui->m_pAddDoorGroup->ClearAllReaders();
    m_checkedReaders.clear();
    m_readers.clear();

    const auto describe = [this](QTreeWidgetItem& item, const ControllerNode& node) {
        item.setData(0, DeviceRole, qlonglong{m_controller});
        item.setData(0, DoorIndexRole, node.doorIndex);
        item.setData(0, DoorNameRole, node.doorName);
        item.setData(0, ReaderNumberRole, node.readerNumber);
        // Doors stay out of m_readers, and so FollowReaderItem() passes over any item that is no
        // reader.
        if (node.readerNumber > 0) {
            item.setData(0, ReaderNameRole, node.name);
            m_readers[node.readerNumber] = {QString::number(node.doorIndex), node.doorName,
                                            QString::number(node.readerNumber), node.name};
        }
    };
    FillCheckTree(m_ui->treeWidgetController, OutlineController(m_controller, true), describe);
    ExplainEmptyTree();
}

void AntiPassBackEditWidget::ExplainEmptyTree()
{
    QString why;
    if (m_controller == 0)
        why = tr("Choose a controller first.");
    else if (m_ui->treeWidgetController->topLevelItemCount() == 0)
        why = tr("%1 is offline.").arg(DeviceName(m_controller));
    m_treeNote->ShowReason(why);
}

void AntiPassBackEditWidget::LoadGroups()
{
    const std::vector<AcsDoorGroup_t>& groups = m_rule.vecDoorGroup;
    // Groups are stored in pairs, in before out: four groups are read as 0 with 1, then 2 with 3.
    // The test of in + 1 keeps a last group without a partner from reading past the end.
    for (size_t in = 0; in + 1 < groups.size(); in += 2) {
        LoadGroup(GroupCards::InGroupName(), groups[in]);
        LoadGroup(GroupCards::OutGroupName(), groups[in + 1]);
    }
    // Loading has left the out card selected, so the in card is selected again for the operator's
    // first click.
    m_ui->m_pAddDoorGroup->SelectGroupCardByName(GroupCards::InGroupName());
    // The tree is checked last and in one go, from the readers that the cards have accepted.
    CheckLeaves(m_ui->treeWidgetController, ReaderNumberRole, m_checkedReaders);
}

void AntiPassBackEditWidget::LoadGroup(const QString& cardName, const AcsDoorGroup_t& group)
{
    // Only a reader that is in a card is checked: the cards are what gets saved.
    m_ui->m_pAddDoorGroup->SelectGroupCardByName(cardName);
    for (const int number : group.numbers) {
        // A reader that the tree does not have is passed over. Asking contains() first also keeps
        // operator[] from adding an empty entry to m_readers.
        if (m_readers.contains(number) && m_ui->m_pAddDoorGroup->AddReader(m_readers[number]))
            m_checkedReaders << number;
    }
}

void AntiPassBackEditWidget::OnClickControllerTreeItem(QTreeWidgetItem* pCurrentItem)
{
    if (!pCurrentItem)
        return;
    // The state has to be spread first: a click on a door changes its readers, and the loop then
    // compares the new state of each leaf.
    SpreadCheckState(pCurrentItem);
    for (QTreeWidgetItem* leaf : LeavesOf(pCurrentItem))
        FollowReaderItem(leaf);
}

void AntiPassBackEditWidget::FollowReaderItem(QTreeWidgetItem* item)
{
    const int number = item->data(0, ReaderNumberRole).toInt();
    // When the box and m_checkedReaders agree there is nothing to do, as after a click on the text
    // that leaves the box unchanged.
    if (!m_readers.contains(number) || IsChecked(item) == m_checkedReaders.contains(number))
        return;

    // From here on the box and the set differ. If the reader was in the set, the box has just been
    // cleared and the reader leaves its card; otherwise the box has just been checked and the
    // reader goes into the selected card.
    if (m_checkedReaders.remove(number))
        m_ui->m_pAddDoorGroup->RemoveReader(QString::number(number));
    else if (m_ui->m_pAddDoorGroup->AddReader(m_readers[number]))
        m_checkedReaders << number;
    else
        SetLeafChecked(item, false);
}

// The opposite way to FollowReaderItem(): the card has dropped the reader already, and the set and
// the tree follow.
void AntiPassBackEditWidget::OnRemoveReaderItem(const QString& strReaderCode)
{
    m_checkedReaders.remove(strReaderCode.toInt());
    CheckLeaves(m_ui->treeWidgetController, ReaderNumberRole, m_checkedReaders);
}

void AntiPassBackEditWidget::OnOKBtnClicked()
{
    // The first check that fails ends the chain, so the operator gets one message at a time and
    // the dialog stays open. CheckRoomOnController() has to come last, as it uses the template and
    // the controller that the earlier steps have put into m_rule.
    if (IsGroupDownloadRunning() || !ReadTemplate() || !ReadController() || !ReadName() || !ReadGroups()
        || !CheckRoomOnController())
        return;

    m_rule.nResetTime = m_ui->spinResetTime->value();
    m_rule.strRemark = m_ui->lineRemark->toPlainText();
    // Level 0 marks a door-by-door rule, the kind that RulesInForce keeps track of.
    m_rule.nDeviceLevel = 0;

    // The editor closes before the outcome is known; after a failure the operator has to open it
    // again.
    hide();
    if (!m_page)
        return;
    RunWithWaitDialog(
        this, &AntiPassBackEditWidget::SaveTask, this,
        tr("Saving the anti-passback rule %1 on %2...").arg(m_rule.strName, DeviceName(m_rule.nDeviceID)));
    // Runs after the wait, when SaveTask() has left its result in m_outcome.
    m_page->FinishSave(m_rule.nDeviceID, m_outcome);
}

bool AntiPassBackEditWidget::ReadTemplate()
{
    QComboBox* templates = m_ui->cmbTimeZone;
    if (templates->count() == 0) {
        ShowToast(tr("Please add timezone first!"));
        return false;
    }
    if (templates->currentIndex() < 0) {
        ShowFieldTip(templates, tr("Please select a timezone!"));
        return false;
    }
    m_rule.nTimeTemplateID = templates->currentData().toUInt();
    m_rule.strTimeTemplateName = templates->currentText();
    return true;
}

bool AntiPassBackEditWidget::ReadController()
{
    // m_controller is 0 while no selection has been signalled; the list is then asked directly.
    m_rule.nDeviceID = m_controller != 0 ? m_controller : m_ui->cmbController->GetSelectedID();
    if (m_rule.nDeviceID == 0)
        ShowNotice(this, tr("Please select device!"));
    return m_rule.nDeviceID != 0;
}

bool AntiPassBackEditWidget::ReadName()
{
    // Trimming comes before both tests, so a name of blanks counts as empty and "Gate " is
    // compared as "Gate".
    m_rule.strName = m_ui->EditName->text().trimmed();
    if (m_rule.strName.isEmpty()) {
        ShowFieldTip(m_ui->EditName, tr("Antipass name can't be null"));
        return false;
    }

    // An edited rule that keeps its name would find itself in the store and be refused as a
    // repeat.
    const bool isOwnName = !IsAdding() && m_rule.strName == m_storedName;
    if (!isOwnName && Services::Rules().GetAntiPassBackNameExist(m_rule.strName)) {
        ShowNotice(this, tr("Antipass name can't be repeat"));
        return false;
    }
    return true;
}

bool AntiPassBackEditWidget::ReadGroups()
{
    // An OK that was refused at a later step may have left its groups here. The order of the new
    // ones matters: LoadGroups() takes even positions as in groups and odd ones as out groups.
    m_rule.vecDoorGroup.clear();
    for (const QVector<DoorGroupItem_t>& readers : m_ui->m_pAddDoorGroup->GetGroups())
        m_rule.vecDoorGroup.push_back(MakeDoorGroup(m_rule.nID, readers));

    if (m_rule.vecDoorGroup.size() < MinGroups) {
        ShowNotice(this, tr("You must select two group at least!"));
        return false;
    }
    return true;
}

bool AntiPassBackEditWidget::CheckRoomOnController()
{
    if (Services::Data().IsDeviceTemplateFull(m_rule.nTimeTemplateID, m_rule.nDeviceID)) {
        ShowNotice(this, tr("The max timezone count of one device is 128!"));
        return false;
    }

    // The store keeps the index of a rule that is edited.
    m_rule.nCentralIndex = IsAdding() ? Services::Rules().GetNewCentalAntiPassBackIdx(m_rule.nDeviceID) : 0;
    // A negative index means that the controller has no place for another rule. An edited rule has
    // 0 and passes.
    if (m_rule.nCentralIndex < 0) {
        ShowNotice(this, tr("The device has much more antipass!"));
        return false;
    }
    return true;
}

void AntiPassBackEditWidget::SaveTask()
{
    // OnOKBtnClicked() has made sure of m_page before starting this task. The result goes into a
    // member, where FinishSave() gets it from.
    m_outcome = m_page->SaveAntiPassBack(&m_rule, m_operation);
}
