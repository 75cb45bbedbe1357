#include "RuleFields.h"

#include "changes/Lookups.h"
#include "common/TextLimits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace {

constexpr int MaxNameBytes = 20;
constexpr int MaxRemarkBytes = 300;

void OnEditChanged(QLineEdit* name)
{
    CutToBytes(name, MaxNameBytes);
}

void OnRemarkEditChanged(QTextEdit* remark)
{
    CutToBytes(remark, MaxRemarkBytes);
}

} // namespace

void LimitRuleTexts(QLineEdit* name, QTextEdit* remark)
{
    name->setValidator(MakeNameValidator(NameRule::NoSemicolon, name));
    QObject::connect(name, &QLineEdit::textChanged, name, [name] { OnEditChanged(name); });
    QObject::connect(remark, &QTextEdit::textChanged, remark, [remark] { OnRemarkEditChanged(remark); });
}

void FillTemplateCombo(QComboBox* combo, uint32_t chosenId)
{
    combo->clear();
    for (const VornLogic::AcsPlanTempletInfo_t& timeTemplate : AllTemplates())
        combo->addItem(QString::fromStdString(timeTemplate.name), timeTemplate.id);
    combo->setCurrentIndex(qMax(0, combo->findData(chosenId)));
}
