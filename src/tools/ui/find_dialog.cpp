/*
 * Steps through the matching channels one at a time: find_next() builds a search from the text box
 * and the two settings, starts it from `find_pos_` and keeps the number it finds for the next
 * press. A click on an option writes straight into the settings and, like a change of the text,
 * sets `find_pos_` back to 0, so that a new question starts from the beginning.
 */
#include "tools/ui/find_dialog.h"

#include "platform/ui/controls.h"
#include "tools/find_replace.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qav {
namespace {

QLabel* result_label(const QString& name, const QString& widest)
{
    auto* label = plain_label(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // Measured with the bold font, which must therefore be set first.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
    return label;
}

} // namespace

FindDialog::FindDialog(const Programming& programming, int cur_bank, Settings& settings, QWidget* parent)
    : Dialog("find", "Find Data", parent), programming_(programming), cur_bank_(cur_bank),
      settings_(settings), text_box_(described<QLineEdit>("text_box", "Text to find")),
      number_label_(result_label("number_label", "0000")), letter_label_(result_label("letter_label", "WW"))
{
    connect(text_box_, &QLineEdit::textChanged, this, [this] { find_pos_ = 0; });
    // Return begins again at the first match, whereas the button goes on from the last one.
    connect(text_box_, &QLineEdit::returnPressed, this, [this] {
        find_pos_ = 0;
        find_next();
    });

    auto* layout = new QGridLayout(this);
    auto* entry = new QHBoxLayout;
    entry->addWidget(text_box_);
    entry->addWidget(button("find_button", "Find >>", [this] { find_next(); }));
    layout->addLayout(entry, 0, 0, 1, 2);
    layout->addWidget(options("field", {"Frequency", "Comments"}, settings.cfg_findoptie0), 1, 0);
    layout->addWidget(options("scope", {"Current Bank", "All Banks"}, settings.cfg_findoptie1), 1, 1);
    layout->addLayout(result_line(), 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* FindDialog::options(const QString& name, const QStringList& captions, int& setting)
{
    auto* frame = new QGroupBox;
    auto* column = new QVBoxLayout(frame);
    for (const int value : {0, 1}) {
        auto* option = named<QRadioButton>(QString("%1_option_%2").arg(name).arg(value), captions[value]);
        column->addWidget(option);
        // Any setting but 1 counts as 0: a 5 would choose the first option.
        option->setChecked((setting == 1) == (value == 1));
        // The setting is captured by reference and must outlive the dialog. setChecked() does not
        // emit `clicked`, so only the user writes to it.
        connect(option, &QRadioButton::clicked, this, [this, &setting, value] {
            setting = value;
            find_pos_ = 0;
        });
    }
    return frame;
}

QLayout* FindDialog::result_line()
{
    auto* line = new QHBoxLayout;
    for (QLabel* label : {new QLabel("Channel #"), number_label_, new QLabel("in bank "), letter_label_,
                          new QLabel("contains this data.")})
        line->addWidget(label);
    line->addStretch();
    return line;
}

void FindDialog::find_next()
{
    // The labels keep the last result.
    if (text_box_->text().isEmpty())
        return;
    const ChannelSearch search{text_box_->text(),
                               settings_.cfg_findoptie0 == 1 ? Field::tag : Field::frequency,
                               settings_.cfg_findoptie1 == 1 ? std::nullopt : std::optional(cur_bank_)};
    const auto hit = find_channel(programming_, search, find_pos_);
    // When nothing more is found, both labels are cleared and the next press starts from the
    // beginning.
    find_pos_ = hit.value_or(0);
    number_label_->setText(hit ? QString::number(*hit) : QString());
    // A hit in a bank from `numbanks` on shows its number without a letter.
    letter_label_->setText(hit && bank_of(*hit) < numbanks ? bank_letter(bank_of(*hit)) : QString());
}

} // namespace qav
