#pragma once

#include "kit/KvDialog.h"
#include "records/Rules.h"

#include <memory>

namespace Ui {
class FirstEnterEditWidget;
}

/// Adds or edits one first-card rule, and saves it itself. It closes only when the controller has taken the rule.
class FirstEnterEditWidget : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    explicit FirstEnterEditWidget(QWidget* parent);
    ~FirstEnterEditWidget() override;

    /// The mode is an OperatorRight_e. A rule to add needs nothing but its id; null stands for an empty rule.
    void SetFirstEnter(const AcsFirstEnterCard_t* rule, int mode);

signals:
    void SignalWaitRateValue(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    void OnCloseBtmClicked() override;

private slots:
    void OnOKBtnClicked();
    void OnBtnCancelClicked();
    void OnDownloadProgress(Tolvane::DownloadPersonProgress_t stuPersonDownProgress);
    void InitTimeZone();
    void OnSeletedDoorNode(int64_t UniqueID);

private:
    bool IsAdding() const { return m_mode == Tolvane::OperatorAdd; }
    void ShowRule();
    void OfferFreeDoors();
    AcsFirstEnterCard_t EnteredRule() const;
    /// What keeps the input from being saved; empty when nothing does.
    QString Objection(const AcsFirstEnterCard_t& rule, bool hasUsers) const;

    std::unique_ptr<Ui::FirstEnterEditWidget> m_ui;
    int m_mode = Tolvane::OperatorView;
    AcsFirstEnterCard_t m_rule;
    int64_t m_lastDoorId = 0; ///< The door by whose rights the chooser is filtered.
    int m_progress = 0;
};
