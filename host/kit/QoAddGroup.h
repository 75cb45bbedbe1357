#pragma once

#include "KvDialog.h"

class QLineEdit;

namespace Plumwick {

/// Asks for the name of a new group. It reports a name that is not blank, trimmed, and then stays as it is unless a
/// receiver takes the name by calling CanCloseDialog() from its slot.
class QoAddGroup : public KvGUI::KvDialog
{
    Q_OBJECT

public:
    enum LenCheckType { CountCharacters = 0 };

    explicit QoAddGroup(QWidget* parent = nullptr);

    void SetMaxLen(int length);
    /// The stand-in client knows only one way of counting.
    void SetLenCheckType(LenCheckType /*type*/) {}
    void SetNameRegExp(const QRegExp& pattern);
    /// What the operator is told when the name is blank.
    void SetToolTip(const QString& text) { m_blankNameTip = text; }
    void SetParentGroupID(qlonglong id) { m_parentId = id; }
    void EmptyEditLine();
    void CanCloseDialog() { m_nameTaken = true; }

signals:
    /// Once the name is taken the dialog closes.
    void SignalNewName(qlonglong iParentID, QString strName);
    /// Once the name is taken the dialog asks for another.
    void SignalSaveAndNew(qlonglong iParentID, QString strName);

private:
    /// True when the name was taken.
    bool OfferName(void (QoAddGroup::*signal)(qlonglong, QString));

    QLineEdit* m_name;
    QString m_blankNameTip;
    qlonglong m_parentId = -1;
    bool m_nameTaken = false;
};

} // namespace Plumwick
