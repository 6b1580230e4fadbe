/*
 * Lets the user edit the search ranges, or start a search from a preset. In the first dialog the
 * controls edit the strings of ranges_ in place, and show_ranges carries changes made by Read or
 * by a preset back to the controls. Ok passes ranges_ through store, which tidies the ranges that
 * were changed. The second dialog keeps nothing and just sends the selected preset.
 */
#include "setdlg/ui/search_dialogs.h"

#include "link/protocol.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "setdlg/ui/fields.h"
#include "tables/codes.h"
#include "tables/frequency.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <span>

namespace qav {
namespace {

QLineEdit* frequency_box(const QString& name, QString& frequency)
{
    // Nine characters hold a frequency written like "0144.0000". The filter judges single
    // characters, not whether they form a number.
    return text_box(name, frequency, 9, [](QChar c) { return is_digit(c) || c == u'.'; });
}

QComboBox* position_list(const QString& name, std::span<const char* const> items, QString& position)
{
    auto* list = named<QComboBox>(name);
    for (const char* item : items)
        list->addItem(item);
    // activated is emitted for the user's choice and not for setCurrentIndex, so show_ranges can
    // select an item without rewriting the stored position. Choosing the third item stores "2".
    QObject::connect(list, &QComboBox::activated, list,
                     [&position](int index) { position = QString::number(index); });
    return list;
}

QComboBox* preset_list(const std::vector<SearchPreset>& presets)
{
    auto* list = named<QComboBox>("preset_list");
    for (const SearchPreset& preset : presets)
        list->addItem(describe(preset));
    list->setPlaceholderText("(no presets in SEARCH.TXT)");
    list->setMinimumContentsLength(24);
    return list;
}

} // namespace

SearchRangesDialog::SearchRangesDialog(Programming& programming, const ScannerAccess& access, QWidget* parent)
    : ScannerDialog("sevent", "Search Events:", access, {select_channel(1), press_key(Key::search)}, parent),
      ranges_(programming.search_ranges)
{
    auto* contents = new QVBoxLayout;
    contents->addLayout(make_ranges(access.settings));
    contents->addSpacing(6);
    contents->addLayout(make_presets(access.platform.folder));
    // Needed for the lists above all: they are created without regard to the stored mode and step,
    // and get their selection here.
    show_ranges();

    const auto read = [this](SettingsLink& link) {
        // Reading replaces start and end; the user's mode, step and tag stay. The rows are shown
        // again after a failure too, since the banks read before it are kept.
        Status status = read_search_limits(link, ranges_);
        show_ranges();
        return status;
    };
    // Send covers the limits alone. Mode, step and tag go no further than the programming, where
    // Ok puts them.
    lay_out(
        contents, read, [this](SettingsLink& link) { return send_search_limits(link, ranges_); },
        [this, &programming] { store(programming.search_ranges); });
}

QLayout* SearchRangesDialog::make_ranges(const Settings& settings)
{
    const QStringList headings = {"Start (MHz)", "End (MHz)", "Mode", "Step", "Tag"};
    auto* grid = new QGridLayout;
    for (int column = 0; column < headings.size(); ++column)
        grid->addWidget(new QLabel(headings[column]), 0, column + 1);

    for (int bank = 0; bank < ranges_.size(); ++bank) {
        // The controls made below keep references to this range's strings, so ranges_ must outlive
        // them and its elements must stay in place.
        SearchRange& range = ranges_[bank];
        const auto name = [bank](const char* role) { return QString("%1_%2").arg(role).arg(bank); };
        // This reference is good until the next emplace_back, which may move the rows. The
        // controls are unaffected, as they refer to ranges_ and not to rows_.
        const RangeRow& row = rows_.emplace_back(
            RangeRow{frequency_box(name("start_box"), range.start), frequency_box(name("end_box"), range.end),
                     position_list(name("mode_list"), search_modes, range.mode),
                     position_list(name("step_list"), search_steps, range.step),
                     tag_box(name("tag_box"), range.tag, settings)});

        grid->addWidget(new QLabel(QString("%1:").arg(bank_letter(bank))), bank + 1, 0);
        for (int column = 0;
             QWidget * control : QWidgetList{row.start, row.end, row.mode, row.step, row.tag}) {
            // The heading is looked up before column is raised: the start box takes heading 0 but
            // goes into grid column 1, because column 0 holds the bank letter.
            control->setAccessibleName(QString("Range %1 %2").arg(bank_letter(bank), headings[column]));
            grid->addWidget(control, bank + 1, ++column);
        }
    }
    return grid;
}

QLayout* SearchRangesDialog::make_presets(const ProgramFolder& folder)
{
    const std::vector<SearchPreset> presets = read_search_txt(folder);
    QComboBox* list = preset_list(presets);
    list->setAccessibleName("Preset");
    auto* target_list = described<QComboBox>("target_list", "Range to put the preset into");
    for (int bank = 0; bank < ranges_.size(); ++bank)
        target_list->addItem(bank_letter(bank));
    // The lambda captures by value, so it owns a copy of the presets that lasts after this
    // function returns.
    auto* use_button = button("preset_button", "&Copy To:", [=, this] {
        // Replaces the whole range, including mode, step and tag. The strings are assigned in
        // place, so the references held by the controls stay valid.
        ranges_[target_list->currentIndex()] = range_of(presets.at(std::size_t(list->currentIndex())));
        show_ranges();
    });
    // With no presets the list's current index is -1, and at() in the handler would throw.
    use_button->setEnabled(!presets.empty());

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Preset:"));
    row->addWidget(list, 1);
    row->addWidget(use_button);
    row->addWidget(target_list);
    return row;
}

void SearchRangesDialog::show_ranges()
{
    for (int bank = 0; const RangeRow& row : rows_) {
        const SearchRange& range = ranges_[bank++];
        show_text(*row.start, range.start);
        show_text(*row.end, range.end);
        // A position past the last item, which position_of gives for a mode it does not find,
        // leaves the list with nothing selected.
        row.mode->setCurrentIndex(leading_int(range.mode));
        row.step->setCurrentIndex(leading_int(range.step));
        show_text(*row.tag, range.tag);
    }
}

void SearchRangesDialog::store(SearchRanges& stored) const
{
    for (int bank = 0; bank < ranges_.size(); ++bank) {
        SearchRange range = ranges_[bank];
        // Compared before any tidying, so a range nobody changed keeps its original text, however
        // oddly it is written.
        if (range == stored[bank])
            continue;
        // Changed limits are brought into the common format, and one that does not come to a
        // positive frequency is stored as empty.
        for (QString* limit : {&range.start, &range.end})
            *limit = to_hertz(*limit) > 0 ? format_frequency(to_hertz(*limit)) : QString();
        // Reduces the position to a plain number as text.
        for (QString* position : {&range.mode, &range.step})
            *position = QString::number(leading_int(*position));
        stored[bank] = range;
    }
}

SearchExtenderDialog::SearchExtenderDialog(const ScannerAccess& access, QWidget* parent)
    : ScannerDialog("sextend", "Search Range Extender:", access, {press_key(Key::scan), press_key(Key::scan)},
                    parent)
{
    const std::vector<SearchPreset> presets = read_search_txt(access.platform.folder);
    QComboBox* list = preset_list(presets);
    // The presets are captured by value because the exchange runs long after this constructor's
    // local has gone.
    const auto send = [presets, list](SettingsLink& link) -> Status {
        // The Send button stays enabled without presets, so this check has to come before the
        // index, which would be -1.
        if (presets.empty())
            return Error{"There is no preset to send."};
        return search_preset(link, presets.at(std::size_t(list->currentIndex())));
    };
    // There is nothing to read and nothing to store, so the dialog gets neither Read nor Ok, and
    // its Cancel button is labelled "Close".
    lay_out(in_columns({{"Search in bank J:", list}}, 1), nullptr, send, nullptr);
}

} // namespace qav
