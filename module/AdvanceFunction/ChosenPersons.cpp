/*
 * Looks up the record of each person id that the chooser reports as selected.
 */
#include "ChosenPersons.h"

#include "changes/Services.h"

std::vector<VornModel::_PERSON> ChosenPersons(OstrelUI::CPersonChooseUI* chooser)
{
    QVector<std::string> personIds;
    chooser->GetSelectedPersonIDs(personIds);

    std::vector<VornModel::_PERSON> persons;
    for (const std::string& personId : qAsConst(personIds)) {
        VornModel::_PERSON person;
        Services::Users().GetPersonByID(QString::fromStdString(personId), person);
        // A number of 0 marks a record that was not found.
        if (person.number != 0)
            persons.push_back(std::move(person));
    }
    return persons;
}
