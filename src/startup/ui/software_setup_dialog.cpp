/*
 * Builds the tabs of the software setup over chosen_, a working copy of the settings. Each helper
 * makes a control, fills it from the member it is given and carries later changes back to that
 * member of the copy. Ok copies the whole of chosen_ over the settings, and Cancel drops it. The
 * trunk reset alone bypasses the copy and changes the programming at once. No file is written
 * here.
 */
#include "startup/ui/software_setup_dialog.h"

#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace qav {

SoftwareSetupDialog::SoftwareSetupDialog(Settings& settings, Programming& programming,
                                         FileDialogs& file_dialogs, QWidget* parent)
    : Dialog("softset", "Software Setup:", parent), settings_(settings), chosen_(settings),
      file_dialogs_(file_dialogs), tabs_(described<QTabWidget>("tabs", "Settings"))
{
    // Keeps all tabs in view instead of letting them scroll behind arrows.
    tabs_->setUsesScrollButtons(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);

    // The variable is reused for each tab: controls go to the page added last, from top to bottom
    // in the order of these lines.
    QBoxLayout* page = add_page("General", "General:");
    page->addWidget(box("shiftdir_box", "Reverse Channel Shift Option Buttons", &Settings::cfg_shiftdir));
    page->addWidget(box("loadlast_box", "Load last used file at startup", &Settings::cfg_loadlast));
    page->addWidget(box("zero_box", "Hide leading zero's of frequencies", &Settings::cfg_zero));
    page->addWidget(box("window_box", "Save Main Window Position and Size", &Settings::cfg_window));
    page->addWidget(box("tabwidth_box", "Save Width of Tabs", &Settings::cfg_tabwidth));
    // The position in the list is the number stored, so Left must stay 0, Center 1 and Right 2.
    page->addLayout(
        list("align_list", "Grid Text Alignment:", {"Left", "Center", "Right"}, &Settings::cfg_align));
    page->addWidget(box("linkbank_box", "Upload Active Bank settings", &Settings::cfg_linkbank));
    page->addWidget(new QLabel("Default Directory:"));
    page->addLayout(folder("open_dir", "Default directory", &Settings::open_dir));

    page = add_page("Bandplan", "Bandplan:");
    page->addWidget(box("check_box", "Do bandplan check before every upload", &Settings::cfg_option3));
    page->addWidget(box("round_box", "Round Frequencies according to bandplan.", &Settings::cfg_round));
    // Here too the order is fixed: read_bandplan_dat() takes 2 for the custom plan, and store()
    // takes 0 for none.
    page->addLayout(list("bandplan_list", "Bandplan Option:",
                         {"None", "BC898 Bandplan - US", "Custom Bandplan"}, &Settings::cfg_bandplan));
    page->addWidget(box("step_logic_box", "Enable Step Logic", &Settings::cfg_option12));

    page = add_page("Tags", "Tags:");
    page->addWidget(box("savenames_box", "Save memory bank tags in MEM file", &Settings::cfg_savenames));
    page->addWidget(box("cleartag_box", "Automatically clear bank tags when selecting File _ New",
                        &Settings::cfg_cleartag));
    page->addWidget(box("remtags_box", "Software remembers last used bank tags", &Settings::cfg_remtags));
    page->addWidget(box("easy_tag_box", "Show Easy Tag Dropdown List", &Settings::cfg_option9));
    page->addWidget(box("ffont_box", "Display Tags in Fixed Width Font", &Settings::cfg_ffont));

    page = add_page("Trunk", "Trunk:");
    page->addWidget(box("delid_box", "Delete Empty Trunk Id's during upload", &Settings::cfg_delid));
    // Clicking this takes effect without Ok, and Cancel does not undo it. It holds a reference to
    // the programming, which must therefore outlive the dialog.
    const auto reset_trunk_systems = [&programming] {
        std::fill_n(programming.trunk_types.begin(), numbanks, trunk_type_code(TrunkType::unknown));
    };
    page->addWidget(button("reset_trunk_button", "Reset Trunk systems", reset_trunk_systems), 0,
                    Qt::AlignLeft);

    page = add_page("Virtual Control", "Virtual Control:");
    page->addWidget(box("vstart_box", "Always start with Virtual Control", &Settings::cfg_vstart));
    page->addWidget(box("qview_box", "Virtual Control Always On Top", &Settings::cfg_qview));
    page->addWidget(box("vpos_box", "Store Virtual Control Window position", &Settings::cfg_vpos));
    page->addWidget(box("vcm_box", "Do not close editor when running Virtual Control", &Settings::cfg_vcm));

    page = add_page("Backup", "Create Backup of MEM files:");
    page->addWidget(box("backena_box", "Enable Automatic Backup every:", &Settings::cfg_backena));
    page->addLayout(backup_interval());
    page->addLayout(folder("back_dir", "Backup directory", &Settings::back_dir));

    auto* ok_button = button("ok_button", "Ok", [this] { store(); });
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    buttons->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    buttons->addWidget(ok_button);
    ok_button->setDefault(true);
}

// Returns the layout inside the group box, not that of the page around it, so what callers add
// appears under the heading. The top alignment keeps a short page from spreading its controls over
// the full height.
QBoxLayout* SoftwareSetupDialog::add_page(const QString& caption, const QString& heading)
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(heading);
    (new QVBoxLayout(page))->addWidget(frame);
    tabs_->addTab(page, caption);
    auto* layout = new QVBoxLayout(frame);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

QWidget* SoftwareSetupDialog::box(const QString& name, const QString& caption, Number setting)
{
    auto* box = named<QCheckBox>(name, caption);
    box->setChecked(chosen_.*setting == 1);
    // Brings the copy in line with what the box shows. A 5 from setup.ini appears unticked and
    // becomes 0 here; toggled would report it only after a click, and Ok would otherwise store the
    // 5.
    chosen_.*setting = box->isChecked();
    connect(box, &QCheckBox::toggled, this, [this, setting](bool on) { chosen_.*setting = on; });
    return box;
}

QLayout* SoftwareSetupDialog::list(const QString& name, const QString& caption, const QStringList& items,
                                   Number setting)
{
    auto* list = named<QComboBox>(name);
    list->addItems(items);
    // A value that only setup.ini can give has no item, and stays unless the user chooses one.
    list->setCurrentIndex(chosen_.*setting);
    // Connected only now, because filling the list selects item 0, and an index without an item
    // turns into -1. Either signal would overwrite the value in chosen_.
    connect(list, &QComboBox::currentIndexChanged, this,
            [this, setting](int index) { chosen_.*setting = index; });

    auto* label = new QLabel(caption);
    label->setBuddy(list);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(list);
    row->addStretch();
    return row;
}

// The path can be changed only through the button, since the field is read-only. Native separators
// are for display; chosen_ keeps the folder in the form the file dialog returned.
QLayout* SoftwareSetupDialog::folder(const QString& name, const QString& caption, QString Settings::*setting)
{
    auto* path = described<QLineEdit>(name + "_path", caption);
    path->setReadOnly(true);
    path->setText(QDir::toNativeSeparators(chosen_.*setting));
    auto* browse = button(name + "_button", "...", [this, path, setting] {
        // Starts from the folder chosen last, even if that was a moment ago in this dialog. An
        // empty result changes nothing.
        if (const auto folder = file_dialogs_.BrowseForFolder("Choose a folder:", chosen_.*setting)) {
            chosen_.*setting = *folder;
            path->setText(QDir::toNativeSeparators(*folder));
        }
    });
    browse->setAccessibleName("Choose: " + caption);

    auto* row = new QHBoxLayout;
    row->addWidget(path, 1);
    row->addWidget(browse);
    return row;
}

QLayout* SoftwareSetupDialog::backup_interval()
{
    auto* number = plain_label("minutes_label", "1");
    number->setMinimumWidth(fontMetrics().horizontalAdvance("000"));
    auto* unit = plain_label("unit_label", "minute.");
    auto* bar = described<QScrollBar>("minutes_bar", "Minutes between backups");
    bar->setOrientation(Qt::Horizontal);
    // Lets the bar take the keyboard focus by Tab as well as by a click, so the arrow keys can set
    // the minutes.
    bar->setFocusPolicy(Qt::StrongFocus);
    // Must come before the connection: the bar starts at 0, and the range moves it to 1, which
    // would otherwise replace the stored interval.
    bar->setRange(1, 99);
    connect(bar, &QScrollBar::valueChanged, this, [this, number, unit](int minutes) {
        chosen_.cfg_backupdelay = minutes;
        number->setNum(minutes);
        unit->setText(minutes == 1 ? "Minute." : "Minutes.");
    });
    // Unlike in list(), the signal is wanted here, as it fills both labels: 30 gives "30" and
    // "Minutes.". For 1 the bar does not move and no signal comes, so the labels start with the
    // texts for one minute.
    bar->setValue(chosen_.cfg_backupdelay);

    auto* row = new QHBoxLayout;
    row->addWidget(number);
    row->addWidget(bar, 1);
    row->addWidget(unit, 1);
    return row;
}

void SoftwareSetupDialog::store()
{
    // Without a band plan there is no step to round to, so rounding is switched off with it,
    // whatever its box shows.
    if (chosen_.cfg_bandplan == 0)
        chosen_.cfg_round = 0;
    // No control here stands for this one; Ok clears it even if setup.ini had it on.
    chosen_.cfg_textra = 0;
    // Copies members without a control as well, with the values they had when the dialog was
    // built. A change made to the settings elsewhere in the meantime would be lost.
    settings_ = chosen_;
    accept();
}

} // namespace qav
