#pragma once

#include "tablewin/sheet.h"

#include <QActionGroup>
#include <QTabBar>

class QMenu;

namespace qav {

/// The two ways to choose a bank: its tab, and its entry at the top of the View menu.
class BankTabs final : public QTabBar {
public:
    /// How the bank tabs are captioned, which depends on the command that last set the names.
    enum class Captions {
        lettered,            ///< "A: name"; the dummy bank's tab is left as it is
        lettered_with_dummy, ///< and "D: name" for the dummy bank
        numbered_with_dummy, ///< "1: name", and the name alone for the dummy bank
    };

    BankTabs(Sheet& sheet, QMenu& view_menu);

    void set_captions(Captions captions);

private:
    void follow_sheet();

    Sheet& sheet_;
    QActionGroup entries_{this};
    bool numbered_ = false;
    QString dummy_prefix_;
};

} // namespace qav
