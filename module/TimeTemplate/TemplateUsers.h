#pragma once

#include <QStringList>

#include <cstdint>

/// What keeps a template from being deleted: the doors and the rules that the store holds with it, each named as the
/// operator finds it on its page.
QStringList UsersOfTemplate(uint32_t templateId);

/// The notice that a template in use cannot be deleted, followed by what uses it.
QString InUseNotice(const QString& notice, uint32_t templateId, const QString& name);
