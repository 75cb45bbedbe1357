#pragma once

#include "persons/CPersonChooseUI.h"

/// The records of the chosen persons, in the chooser's order. A person who has been deleted meanwhile is left out.
std::vector<VornModel::_PERSON> ChosenPersons(OstrelUI::CPersonChooseUI* chooser);

/// Starts the chooser afresh under a VornModel::PersonFilter, with the users of a rule or of a user group chosen.
template<class User>
void RestartChooser(OstrelUI::CPersonChooseUI* chooser, int64_t doorId, int filter, const std::vector<User>& users)
{
    QVector<std::string> personIds;
    for (const User& user : users)
        personIds << user.personId.toStdString();

    chooser->SetQueryFilter(doorId, filter);
    chooser->Reset();
    chooser->SetSelectedPersons(personIds);
}
