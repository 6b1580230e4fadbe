#pragma once

#include <QObject>

#include <functional>

namespace qav {

/// Has the desktop show a file. If it has no program for that, `on_failure` is called, possibly later, and
/// only while `context` lives.
void open_document(const QString& path, QObject& context, const std::function<void()>& on_failure);

} // namespace qav
