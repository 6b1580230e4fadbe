#pragma once

#include "platform/program_folder.h"
#include "platform/text_file.h"

namespace qav {

/// A file in the program folder that tells afterwards what a transfer did. It starts empty. A transfer
/// matters more than its trace, so one that cannot be written is done without.
class Trace {
public:
    Trace(const ProgramFolder& folder, const QString& name) : path_(folder.file(name))
    {
        std::ignore = write_file(path_, {});
    }

    void write(const QString& line) const { std::ignore = append_lines(path_, {line}); }

private:
    QString path_;
};

} // namespace qav
