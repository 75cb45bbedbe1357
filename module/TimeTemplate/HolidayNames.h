#pragma once

#include <cstdint>
#include <string>

class QWidget;

/// What the holiday panel needs of the editor that owns it, and all that it sees of it.
class HolidayNames
{
public:
    /// Whether a holiday other than `exceptId` has the name.
    virtual bool IsExistHolidayName(const std::string& name, uint32_t exceptId) const = 0;
    /// The owner's widget, which owns the panel's messages.
    virtual QWidget* Page() = 0;

protected:
    ~HolidayNames() = default;
};
