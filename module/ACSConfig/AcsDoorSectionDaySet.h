#pragma once

#include "common/TimeSections.h"
#include "records/DeviceConfig.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QTimeEdit;

namespace Ui {
class AcsDoorSectionDaySet;
}

/// The four periods of one weekday, each with its own unlock method.
class AcsDoorSectionDaySet : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SectionCount = AcsDayTimeSection_t::MaxSections;

    explicit AcsDoorSectionDaySet(QWidget* parent = nullptr);
    ~AcsDoorSectionDaySet() override;

    void InitUnlockModes(bool withFace);
    void SetSection(const AcsDoorTimeSection_t& section, int index);
    /// Leaves the unlock method alone while the list has no current item.
    void GetSection(AcsDoorTimeSection_t& section, int index) const;

    /// The first period that is at fault gets the focus.
    bool CheckSections(QString& error);
    bool CheckSectionsWithPrompt();

private slots:
    void OnStateChanged(int state);

private:
    struct Row
    {
        QCheckBox* enable;
        QTimeEdit* begin;
        QTimeEdit* end;
        QComboBox* method;
    };

    static QString FaultOf(TimeSection section, const TimeScheme& earlier);
    void FollowEnableBoxes();

    std::unique_ptr<Ui::AcsDoorSectionDaySet> m_ui;
    std::array<Row, SectionCount> m_rows{};
};
