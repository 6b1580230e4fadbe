/*
 * Lays out the account, ZIP and place fields and links them to the directory browser. A choice
 * goes straight to the browser and is not kept here; display() later sets the fields from the
 * browser's state, so it has to be called after each change. Only the user name, password and ZIP
 * are held in the boxes themselves. The four browse views come from one table, which serves both
 * to build the radio buttons and to update them.
 */
#include "directory/window/ui/location_panel.h"

#include "directory/window/ui/choice_box.h"
#include "directory/window/ui/mouse_watch.h"
#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace qav {
namespace {

struct ViewOption {
    BrowseType view;
    const char* name;
    const char* caption;
};

// The numeric value of each view is its button's id in views_, so the values must differ.
constexpr ViewOption view_table[] = {
    {BrowseType::trunk_systems, "trunk_option", "Trunk Systems"},
    {BrowseType::conventional, "conventional_option", "Conventional Frequencies"},
    {BrowseType::agencies, "agencies_option", "Agencies"},
    {BrowseType::nationwide, "nationwide_option", "NationWide"},
};

// The buttons are disabled when nothing is chosen, but a double click on a caption still comes
// here, so an empty address is passed over.
void open_page(const QUrl& page)
{
    if (!page.isEmpty())
        QDesktopServices::openUrl(page);
}

QLabel* value_label(const QString& name, const QString& tool_tip)
{
    QLabel* label = plain_label(name);
    label->setToolTip(tool_tip);
    // A long city name must not widen the panel, so the text has no say in the width; the next
    // line keeps room for a date.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("00-00-0000 "));
    return label;
}

} // namespace

// The widgets start without a parent and become the panel's children when the grid takes them.
// systems_ is declared before system_caption_, which needs it as its buddy.
LocationPanel::LocationPanel(DirectoryBrowser& browser, const DirLogin& login, QString& zip_code)
    : browser_(browser), zip_code_(zip_code), user_(named<QLineEdit>("user_box", login.username)),
      password_(named<QLineEdit>("password_box", login.password)),
      zip_(named<QLineEdit>("zip_box", zip_code)), expiry_(value_label("expiry_label", "Expiration Date")),
      city_(value_label("city_label", "City Name")),
      latitude_(value_label("latitude_label", "City's Latitude")),
      longitude_(value_label("longitude_label", "City's Longitude")),
      countries_(new ChoiceBox("country_box", [this](int row) { browser_.choose_country(row); })),
      states_(new ChoiceBox("state_box", [this](int row) { browser_.choose_state(row); })),
      counties_(new ChoiceBox("county_box", [this](int row) { browser_.choose_county(row); })),
      systems_(new ChoiceBox("system_box", [this](int row) { browser_.choose_system(row); })),
      system_caption_(caption("system_caption", "Trunk Systems:", systems_)), views_(new QButtonGroup(this))
{
    const auto open_county_page = [this] { open_page(browser_.county_page()); };
    const auto open_system_page = [this] { open_page(browser_.system_page()); };
    QLabel* county_caption = caption("county_caption", "County:", counties_);
    county_page_ = button("county_page_button", "View", open_county_page);
    system_page_ = button("system_page_button", "View", open_system_page);
    county_page_->setToolTip("Open the county's web page");
    system_page_->setToolTip("Open the web page of the system or agency");
    on_mouse(*county_caption, QEvent::MouseButtonDblClick, Qt::LeftButton, open_county_page);
    on_mouse(*system_caption_, QEvent::MouseButtonDblClick, Qt::LeftButton, open_system_page);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(5);
    grid->setColumnMinimumWidth(0, system_caption_->sizeHint().width()); // its longer text
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 3);
    grid->setColumnStretch(5, 3);
    // The column was measured with the longer text, so display() can swap the two without moving
    // the grid.
    system_caption_->setText("Agency:");

    grid->addWidget(caption("user_caption", "UserName:", user_), 0, 0);
    grid->addWidget(user_, 0, 1);
    grid->addWidget(caption("password_caption", "PassWord:", password_), 0, 2);
    grid->addLayout(account_row(), 0, 3, 1, 4);
    grid->addWidget(caption("zip_caption", "ZipCode:", zip_), 1, 0);
    grid->addWidget(zip_, 1, 1);
    grid->addWidget(caption("city_caption", "City:"), 1, 2);
    grid->addLayout(zip_row(), 1, 3, 1, 4);
    grid->addWidget(caption("country_caption", "Country:", countries_), 2, 0);
    grid->addWidget(countries_, 2, 1);
    grid->addWidget(caption("state_caption", "State:", states_), 2, 2);
    grid->addWidget(states_, 2, 3);
    grid->addWidget(county_caption, 2, 4);
    grid->addWidget(counties_, 2, 5);
    grid->addWidget(county_page_, 2, 6);
    grid->addWidget(caption("view_caption", "Select:"), 3, 0);
    grid->addWidget(view_options(), 3, 1, 1, 6);
    grid->addWidget(system_caption_, 4, 0);
    grid->addWidget(systems_, 4, 1, 1, 5);
    grid->addWidget(system_page_, 4, 6);
}

// Each label made here reports a right click through one signal, whichever label it was.
QLabel* LocationPanel::caption(const QString& name, const QString& text, QWidget* buddy)
{
    auto* label = named<QLabel>(name, text);
    label->setBuddy(buddy);
    on_mouse(*label, QEvent::MouseButtonPress, Qt::RightButton, [this] { emit caption_right_clicked(); });
    return label;
}

QLayout* LocationPanel::account_row()
{
    password_->setEchoMode(QLineEdit::Password);
    connect(password_, &QLineEdit::returnPressed, this, &LocationPanel::log_in);

    auto* row = new QHBoxLayout;
    row->addWidget(password_, 3);
    row->addWidget(button("connect_button", "Connect", [this] { log_in(); }));
    row->addWidget(caption("expiry_caption", "Subscription expires on:"));
    row->addWidget(expiry_, 2);
    return row;
}

QLayout* LocationPanel::zip_row()
{
    zip_->setToolTip("United States ONLY!");
    // returnPressed comes only for text the validator accepts. Up to five digits or dots pass, and
    // so does an empty box, so look_up_zip() may get an empty text or fewer than five digits.
    zip_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]{0,5}"), zip_));
    connect(zip_, &QLineEdit::returnPressed, this, &LocationPanel::look_up_zip);
    on_mouse(*city_, QEvent::MouseButtonRelease, Qt::LeftButton, [this] { browser_.return_to_zip(); });

    auto* row = new QHBoxLayout;
    row->addWidget(city_, 2);
    row->addWidget(caption("latitude_caption", "Latitude:"));
    row->addWidget(latitude_, 1);
    row->addWidget(caption("longitude_caption", "Longitude:"));
    row->addWidget(longitude_, 1);
    return row;
}

QWidget* LocationPanel::view_options()
{
    auto* area = named<QWidget>("view_options");
    // Takes presses on the free space beside the options.
    on_mouse(*area, QEvent::MouseButtonPress, Qt::LeftButton, [this] { browser_.offer_nationwide(); });
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins({});
    for (const auto& [view, name, text] : view_table) {
        auto* option = named<QRadioButton>(name, text);
        views_->addButton(option, int(view));
        row->addWidget(option);
    }
    row->addStretch();
    // A click on the option already checked is reported too, and must not start the same choice
    // again. setChecked() in display() sends no idClicked, so showing a state does not come back
    // as a choice.
    connect(views_, &QButtonGroup::idClicked, this, [this](int id) {
        if (browser_.state().view != BrowseType(id))
            browser_.choose_view(BrowseType(id));
    });
    return area;
}

DirLogin LocationPanel::login() const
{
    return {user_->text(), password_->text()};
}

// Serves the button, the Return key and the window's timers. The signal does not tell how the
// log-in went, so a receiver must look at the browser's state.
void LocationPanel::log_in()
{
    zip_code_ = zip_->text();
    browser_.log_in(login());
    emit log_in_ended();
}

void LocationPanel::look_up_zip()
{
    // The ZIP is remembered here only once logged in; if the browser turns the text down, the box
    // is emptied.
    if (browser_.state().logged_in)
        zip_code_ = zip_->text();
    if (!browser_.look_up_zip(zip_->text()))
        zip_->clear();
}

void LocationPanel::display()
{
    const BrowserState& state = browser_.state();
    expiry_->setText(state.expiry_date);
    city_->setText(state.zip.city);
    latitude_->setText(state.zip.lat);
    longitude_->setText(state.zip.lon);

    countries_->display(state.countries);
    states_->display(state.states);
    counties_->display(state.counties);
    systems_->display(state.systems);
    county_page_->setEnabled(state.counties.id().has_value());
    system_page_->setEnabled(state.systems.id().has_value());
    // With no view chosen the caption stays as it was.
    if (state.view)
        system_caption_->setText(state.view == BrowseType::trunk_systems ? "Trunk Systems:" : "Agency:");

    views_->setExclusive(false); // or the last one set could not be unset
    for (const auto& option : view_table) {
        // button() finds a button for each entry only because view_options() added them all in the
        // constructor.
        views_->button(int(option.view))->setEnabled(state.views_offered[option.view]);
        views_->button(int(option.view))->setChecked(state.view == option.view);
    }
    views_->setExclusive(true);
}

} // namespace qav
