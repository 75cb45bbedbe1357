#pragma once

#include "EventCenter/DrawRecordDlg.h"
#include "EventCenter/EventCenterWidget.h"
#include "common/ACSTableOperateItemWidget.h"
#include "kit/CFloatDialog.h"
#include "kit/ComboBoxes.h"
#include "kit/QPageComponent.h"
#include "models/GroupTreeCtrl.h"
#include "models/QorTableView.h"
#include "persons/DeptComboBox.h"
#include "support/Gestures.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

/// Works the event center as an operator would.
class EventPageDriver
{
public:
    using PanelWork = std::function<void(Plumwick::CFloatDialog*)>;

    explicit EventPageDriver(EventCenterWidget* page)
        : m_page(page)
    {
    }

    QTreeView* Table() const { return Child<VornComponent::QorTableView>(m_page)->GetView(); }
    QPageComponent* Pager() const { return Child<QPageComponent>(m_page); }
    QStringList Column(int column) const { return ColumnTexts(Table(), column); }

    /// Toggles a controller or a door of the filter tree.
    void ClickSource(const QString& name) const { ClickNode(m_page, name); }
    void ChooseCategory(const QString& text) const { Choose(Child<QComboBox>(m_page, "cmbAlarm"), text); }
    void ChooseEvent(const QString& text) const { Choose(Child<QComboBox>(m_page, "cmbEvent"), text); }
    void TypeCard(const QString& text) const { Type(Child<QLineEdit>(m_page, "lineEditCardNo"), text); }
    void TypeName(const QString& text) const { Type(Child<QLineEdit>(m_page, "lineEditPersonName"), text); }
    void ChooseDepartment(uint id) const { Child<DeptComboBox>(m_page)->SetDepartmentID(id, true); }
    /// Returns when the search has ended.
    void Search() const
    {
        StartSearch();
        AwaitSearch();
    }
    /// Returns at once: the search runs on a worker.
    void StartSearch() const { Click(m_page, "m_btnQuery"); }
    void AwaitSearch() const
    {
        WaitUntil([this] { return Child<QPushButton>(m_page, "m_btnQuery")->isEnabled(); }, "the end of the search");
    }

    /// Each of these returns when the page has been read.
    void NextPage() const
    {
        Click(Pager(), "btnNext");
        AwaitSearch();
    }
    void LastPage() const
    {
        Click(Pager(), "btnLast");
        AwaitSearch();
    }
    void SetPageSize(int rows) const
    {
        auto* sizes = Child<QComboBox>(Pager(), "cmbPageSize");
        Choose(sizes, sizes->itemText(sizes->findText(QString::number(rows), Qt::MatchContains)));
        AwaitSearch();
    }

    /// Opens the row's details with its button, works the panel, and returns when that has slid out again.
    void WithDetails(int row, const PanelWork& work) const
    {
        WithDialog<Plumwick::CFloatDialog>([&] { ClickRowControl(Table(), row, ACSTableOperateItemWidget::Detail); },
                                           work);
    }

    /// Returns when the export has ended.
    void Export(const QString& typedPath) const
    {
        WithDialog<QFileDialog>([&] { Click(m_page, "btnExport"); },
                                [&](QFileDialog* dialog) {
                                    Child<QLineEdit>(dialog, "fileNameEdit")->setText(typedPath);
                                    static_cast<QDialog*>(dialog)->accept();
                                });
    }

    /// Pulls the last three days from the controllers with these names, and returns when that has ended.
    void Draw(const QStringList& controllers) const
    {
        WithDialog<DrawRecordDlg>([&] { Click(m_page, "btnDraw"); },
                                  [&](DrawRecordDlg* dialog) {
                                      for (const QString& name : controllers)
                                          ClickNode(dialog, name);
                                      Click(dialog->GetButton(DrawRecordDlg::Ok));
                                  });
    }

private:
    static void ClickNode(const QWidget* parent, const QString& name)
    {
        QTreeView* tree = Child<VornComponent::GroupTreeCtrl>(parent, "wgtDevice")->GetView();
        ClickCheckBox(tree, IndexOf(tree, name));
    }

    EventCenterWidget* m_page;
};
