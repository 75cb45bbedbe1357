#pragma once

#include <QPushButton>

#include <map>

class QHBoxLayout;

/// A table cell that centres a row of controls.
class QTableOperateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QTableOperateWidget(QWidget* parent);

    void AddWidget(QWidget* widget);

protected:
    bool event(QEvent* event) override;

private:
    QHBoxLayout* m_layout;
    int m_addedCount = 0;
};

/// The controls at the end of a table row. The page connects the ones that it asks for.
class ACSTableOperateItemWidget : public QTableOperateWidget
{
    Q_OBJECT

public:
    enum Type { None = 0, Edit, Delete, Switch, Person, Again, Detail, Up, Down, Date };

    explicit ACSTableOperateItemWidget(QWidget* parent);

    static ACSTableOperateItemWidget* CreateEditDeleteWidget(QWidget* parent);
    /// The type of the control with this object name. `extra` always becomes 0.
    static int GetOperateType(const QString& objectName, int& extra);
    static int GetOperateType(const QString& objectName);

    /// Appends the control, unless the cell has it or there is no such type.
    void AddOperate(int type);
    /// Null for Switch and Date, which are not image buttons.
    QPushButton* GetButton(int type) const;
    QWidget* GetWidget(int type) const;
    QPushButton* GetSwitch() const { return qobject_cast<QPushButton*>(GetWidget(Switch)); }

private:
    std::map<int, QWidget*> m_controls;
};
