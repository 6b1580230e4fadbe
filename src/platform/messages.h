#pragma once

#include "platform/result.h"

#include <QString>

namespace qav {

enum class Icon { none, information, question, warning, critical };
enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class Answer { ok, cancel, yes, no };

struct Message {
    QString text;  ///< plain text; CR, LF and CR LF each break the line
    QString title; ///< empty for the program's name
    Icon icon = Icon::none;
    Buttons buttons = Buttons::ok;
};

/// How rules tell and ask the user. Each call returns when the user has answered.
class Messages {
public:
    virtual ~Messages() = default;

    virtual Answer show(const Message& message) = 0;
    virtual void beep() = 0;

    void tell(const QString& text, const QString& title = {}, Icon icon = Icon::none)
    {
        show({text, title, icon, Buttons::ok});
    }

    Answer ask(const QString& text, Buttons buttons, const QString& title = {}, Icon icon = Icon::none)
    {
        return show({text, title, icon, buttons});
    }

    /// Says which file could not be written and why, if so. Gives whether it was written.
    bool check_written(const Status& status)
    {
        if (!status)
            tell("The file could not be written.\n" + status.error().text, "Error", Icon::critical);
        return bool(status);
    }
};

} // namespace qav
