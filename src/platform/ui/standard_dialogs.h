#pragma once

#include "platform/file_dialogs.h"
#include "platform/messages.h"

namespace qav {

/// Message boxes over the window in front.
class MessageBoxes final : public Messages {
public:
    Answer show(const Message& message) override;
    void beep() override;
};

/// The desktop's file dialogs, over the window in front.
class SystemFileDialogs final : public FileDialogs {
public:
    std::optional<QString> choose_to_open(const FileRequest& request) override;
    std::optional<QString> choose_to_save(const FileRequest& request) override;
    std::optional<QString> BrowseForFolder(const QString& title, const QString& start) override;
};

} // namespace qav
