#pragma once

#include <QString>

namespace qav {

/// The folder that holds the settings, data and trace files.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path) : path_(std::move(path)) {}

    /// The executable's folder; for an installed copy, or where that folder cannot be written to, the
    /// user's data folder.
    static ProgramFolder for_executable_in(const QString& folder);

    const QString& path() const { return path_; }

    /// The path of a file in the folder, such as "setup.ini" or "ports/COM1". Names that exist match
    /// whatever their case.
    QString file(const QString& name) const;

private:
    QString path_;
};

/// Where an installed copy, whose executable is in `folder`, keeps the files that came with it.
QString installed_data_folder(const QString& folder);

} // namespace qav
