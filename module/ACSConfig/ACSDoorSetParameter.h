#pragma once

#include "DoorData.h"
#include "changes/DoorWriter.h"
#include "records/MessageBus.h"
#include "records/Notifications.h"

#include <QWidget>

class AcsDoorSectionMethodSet;
class DoorFields;
class WaitingWidget;

namespace Ui {
class ACSDoorSetParameter;
}

namespace OstrelUI {

/// The form of one door. It reads the door's record from the controller, has DoorFields show and collect it, and hands
/// it to DoorWriter. Nothing is ever sent that does not rest on a record which was read for the loaded door.
class ACSDoorSetParameter : public QWidget, public VornLogic::IVornLogicObserver
{
    Q_OBJECT

public:
    explicit ACSDoorSetParameter(QWidget* parent = nullptr);
    ~ACSDoorSetParameter() override;

    /// Drops what the operator has entered. An unknown door changes nothing.
    void LoadDoor(int64_t doorId);
    /// Once hidden, the form stays so whatever the controller answers, until a door is loaded.
    void ShowDoorForm(bool show);

    bool SupportsFaceUnlock() const;
    /// Takes over the periods of the unlock-by-period dialog, for the next save.
    void ApplyDoorSections();

    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* info) override;
    /// Runs on a thread of the bus.
    static int OnBusMessage(void* source, const HostBusMessage* message, void* userData);

signals:
    // The slot that receives one of these two owns its record.
    void sgnGetInfo(int iCfgType, int iUniqueID, int iChannel, RbSdk::IDevConfigEx* pCfgData, int retVal);
    void sgnSetInfo(int iUniqueID, int iChannel, RbSdk::IDevConfigEx* pCfgData, int retVal);
    void SignalDeleteDev(int64_t iDeviceId);
    void SignalAddDev(int64_t iDeviceId);

protected:
    void hideEvent(QHideEvent* event) override;

protected slots:
    void OnGetCfg(int iCfgType, int iUniqueID, int iChannel, RbSdk::IDevConfigEx* pCfgData, int retVal);
    void OnSetCfg(int iUniqueID, int iChannel, RbSdk::IDevConfigEx* pCfgData, int retVal);
    void OnClickOKBtn();
    void OnClickCancelBtn();
    void OnbtnOpenModeCheckClicked();
    void OnClearPassClicked();
    void OnDeleteDev(int64_t iDeviceId);
    void OnAddDev(int64_t iDeviceId);

private:
    void AlignLabelsWithTheirFields();
    struct Records
    {
        AcsDoorCfgData asRead;
        AcsDoorCfgData held; ///< With the periods that the operator has set since.
    };

    void ConnectSignals();
    void RequestDoorConfig();
    void OnReadUnanswered();
    void SetBodyVisible(bool visible);
    void UpdateOverlay();

    bool CheckInput();
    QString EnteredName() const;
    /// What the form asks the client to keep about the door.
    DoorChange::Kept EnteredKept() const;
    void WriteDoorConfig(const DoorTemplateChoices& templates, const TemplatePlaceMap& places);
    void OnWriteEnded(int64_t doorId, bool succeeded);
    void OnNotPutBack(int64_t deviceId);

    std::unique_ptr<Ui::ACSDoorSetParameter> m_ui;
    std::unique_ptr<DoorFields> m_fields;
    WaitingWidget* m_overlay = nullptr;
    AcsDoorSectionMethodSet* m_periodDialog = nullptr;

    ChannelInfo m_door;
    int64_t m_loadedCamera = VornModel::_BingIPCInfo::NoCamera; ///< As the client had it when the door was loaded.
    bool m_dismissed = true;
    std::optional<Records> m_records; ///< Always of m_door, and read since it was last loaded.
    QTimer m_readDeadline;            ///< Active while a read is awaited.
    DoorWriter m_writer;
    DoorReaderUpkeep m_readerUpkeep;
};

} // namespace OstrelUI
