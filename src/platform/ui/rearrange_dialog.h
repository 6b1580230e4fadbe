#pragma once

#include "platform/rearrange.h"
#include "platform/ui/dialog.h"

#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QFormLayout;

namespace qav {

/// The base of the dialogs that copy, move or swap from one entry of a list to another. Apply works on the
/// tables themselves, so Cancel takes nothing back; Ok applies a choice that has not been applied yet.
class RearrangeDialog : public Dialog {
protected:
    RearrangeDialog(const QString& name, const QString& title, QWidget* parent);

    struct Choice {
        QString name;
        QString caption;
    };

    /// What both lists offer.
    virtual QStringList entries() const = 0;
    /// Called for two different entries. False if it was refused, which keeps the dialog open.
    virtual bool carry_out(Rearrangement how, int from, int to) = 0;

    /// For the constructor to call last: fills the lists, with nothing to apply yet.
    void start();
    void mark_pending();

    /// Rows below the two lists.
    QFormLayout& form() { return *form_; }
    /// Adds option buttons that decide what the lists offer, numbered from 0.
    QButtonGroup* add_scope(std::initializer_list<Choice> choices);

private:
    QButtonGroup* add_choices(QBoxLayout& layout, std::initializer_list<Choice> choices);
    void fill_lists(int from, int to);
    void clear_pending();
    bool apply();

    QFormLayout* form_;
    QComboBox* from_list_;
    QComboBox* to_list_;
    QButtonGroup* operation_;
    QPushButton* apply_button_;
    bool apply_pending_ = false;
};

} // namespace qav
