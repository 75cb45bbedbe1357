#pragma once

/// What the first cell of a row in the chooser's tables knows of its person. All are texts.
namespace OstrelUI::PersonRole {
inline constexpr int Number = 756;
inline constexpr int Id = 757;
inline constexpr int Name = 758;
inline constexpr int DepartmentId = 759;
inline constexpr int DepartmentPath = 760;
} // namespace OstrelUI::PersonRole
