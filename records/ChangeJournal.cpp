#include "ChangeJournal.h"

// Defined here, so that the plugin and the client share one type for the cast that finds the journal.
IAcsChangeJournal::~IAcsChangeJournal() = default;
