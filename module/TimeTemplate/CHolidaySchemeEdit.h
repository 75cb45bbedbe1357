#pragma once

#include "records/TimeTemplates.h"

#include <QWidget>

#include <memory>

class CDayItem;

namespace Ui {
class CHolidaySchemeEdit;
}

/// The sections that apply on every holiday of a template: one day bar with its ruler and its Setting button.
class CHolidaySchemeEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CHolidaySchemeEdit(QWidget* parent = nullptr);
    ~CHolidaySchemeEdit() override;

    void SetDayTimeSection(const AcsDayTimeSection_t& day);
    /// The day index is the caller's to set.
    void GetDayTimeSection(AcsDayTimeSection_t& day) const;
    void SetEditEnable(bool enable);

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnEditStart(QPoint point, bool bEraseMode);
    void OnEditing(QPoint point);
    void OnEditEnding();
    void OnBtnSetting();

private:
    void UpdateDayItemPos();

    std::unique_ptr<Ui::CHolidaySchemeEdit> m_ui;
    CDayItem* m_ruler = nullptr;
};
