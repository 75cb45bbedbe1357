#include "DepartmentEditing.h"

// Defined here, so that the libraries that cast to it share one type.
VornModel::IDepartmentEditing::~IDepartmentEditing() = default;
