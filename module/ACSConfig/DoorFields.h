#pragma once

#include "TemplateLists.h"
#include "UnlockMethodFields.h"
#include "records/Devices.h"
#include "records/Doors.h"

class QAbstractButton;

/// The fields of the door form: it moves a door's record into them and back, and keeps them consistent while the
/// operator works. A field that the controller's family lacks is hidden, and its part of the record left alone.
class DoorFields : public QObject
{
    Q_OBJECT

public:
    /// The form must be set up, and outlive this.
    explicit DoorFields(Ui::ACSDoorSetParameter& ui);

    /// Shows what is known of the door before its controller has answered, with every unlock factor offered.
    void PrepareDoorForm(const ChannelInfo& door);
    /// What the controller reported, before its record is shown.
    void SetUnlockSupport(const UnlockSupport& support) { m_unlockMethod.SetSupport(support); }
    void ShowDoorConfig(const AcsDoorCfgData& record);
    /// All but the template indexes, which depend on places that are yet to be chosen.
    void ReadFormIntoConfig(AcsDoorCfgData& record) const;

    const UnlockMethodFields& Unlocking() const { return m_unlockMethod; }
    DoorTemplateChoices TemplateChoices() const { return m_templates.Choices(m_isQrv); }
    const VornModel::_AcsReaderInfo& Readers() const { return m_readers; }

private slots:
    void OnBtnClicked();
    void OnBtnSuperPasswordClicked();
    void OnBtnRemoteCheckClicked();
    void OnBtnHelpClick();
    void OnDoorStatusRadioClicked();
    void OnNameTextChanged();

private:
    void FillQrvLists();
    void ConnectFields();

    void FillInterlockList(const ChannelInfo& door);
    void LoadReaders(const ChannelInfo& door);
    void ShowReaders();
    void ShowAlarms(const AcsDoorCfgData& record);
    void ShowQrvFields(const AcsDoorCfgData& record);

    void ReadSwitches(AcsDoorCfgData& record) const;
    void ReadQrvFields(AcsDoorCfgData& record) const;

    void SwitchAlarms(bool on);
    void FollowAlarmBox(const QAbstractButton* clicked);
    std::array<QAbstractButton*, 3> AlarmBoxes() const;
    bool IsOffered(const QWidget* field) const;

    Ui::ACSDoorSetParameter& m_ui;
    TemplateLists m_templates;
    UnlockMethodFields m_unlockMethod;
    VornModel::_AcsReaderInfo m_readers;
    bool m_isQrv = false;
};
