#include "DeviceFacts.h"

// Defined here, so that the libraries that cast to it share one type.
IDeviceFacts::~IDeviceFacts() = default;
