#pragma once

#include <QString>

#include <optional>

namespace qav {

/// Where passwords are kept. A store that fails has simply not stored anything.
class Secrets {
public:
    virtual ~Secrets() = default;

    virtual std::optional<QString> read(const QString& name) = 0;
    /// An empty secret removes the entry.
    virtual void write(const QString& name, const QString& secret) = 0;
};

/// The desktop's keyring. It never falls back to a plain file.
class Keyring final : public Secrets {
public:
    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& secret) override;
};

} // namespace qav
