/*
 * Runs the window in which the user browses the RadioReference directory and imports what is
 * chosen into the open document. The browser holds the state: panels pass the user's choices to
 * it, and its on_changed callback leads to display(), which shows the new state. An import asks
 * the browser for a selection, prepares it, and writes it inside one document change. Timers log
 * in with the stored account and keep the session going. Closing goes through done(), which stops
 * the browser and then saves the settings.
 */
#include "directory/window/ui/import_window.h"

#include "directory/client/host.h"
#include "directory/window/diagnostics.h"
#include "directory/window/import/import_command.h"
#include "directory/window/ui/data_page.h"
#include "directory/window/ui/location_panel.h"
#include "directory/window/ui/option_pages.h"
#include "directory/window/ui/status_line.h"
#include "directory/window/ui/tag_filter_page.h"
#include "directory/window/ui/target_panel.h"
#include "directory/window/ui/trunk_info_page.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

namespace qav {
namespace {

/// Keeps a large page from setting the window's least size.
QWidget* scrolling(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

} // namespace

// Members are initialised in the order the class declares them, so the settings and the stored
// password are there before the browser and the location panel take them.
ImportWindow::ImportWindow(Document& document, Platform& platform, const Settings& program_settings,
                           ImportWindowMemory& memory, ServiceSetup setup)
    : Dialog("FrmImportRR", "RadioReference WebService - build 62", nullptr), document_(document),
      platform_(platform), program_settings_(program_settings), memory_(memory),
      settings_(ImportWindowSettings::read(screen()->virtualSize() * twips_per_pixel)),
      stored_password_(stored_directory_password(platform.secrets)),
      browser_(platform.messages, platform.clock, std::move(setup), settings_.country),
      location_(new LocationPanel(browser_, {settings_.user, stored_password_}, memory.zip_code)),
      target_(new TargetPanel(settings_.options, [this] { import(); })), status_(new StatusLine)
{
    setWindowFlags(Qt::Window);
    QDir().mkpath(SpecialFolderPath(SpecialFolder::documents) + "/My RR Scanner Data Files");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(location_);
    // tabs() creates the pages that display() writes to, so it has to run before the first
    // display() below.
    layout->addWidget(tabs(), 1);
    layout->addWidget(target_);
    auto* last_row = new QHBoxLayout;
    layout->addLayout(last_row);
    last_row->addWidget(status_, 1);
    last_row->addWidget(debug_box());
    last_row->addWidget(sweep_button());
    layout->setMenuBar(hidden_menus());

    target_->list_banks(document_.read());
    browser_.on_changed = [this] { display(); };
    display();
    set_up_log_in();

    // If the layout had to widen the window as it opens, the place would count without the title bar.
    const QRect& place = settings_.place;
    resize(QSize(from_twips(place.width()), from_twips(place.height())).expandedTo(minimumSizeHint()));
    move(from_twips(place.left()), from_twips(place.top()));
}

QTabWidget* ImportWindow::tabs()
{
    auto* tabs = named<QTabWidget>("tabs");
    QLabel* count = plain_label("count_label");
    count->setToolTip("Selected / all");
    tabs->setCornerWidget(count);
    data_page_ = new DataPage(*count);
    trunk_info_ = new TrunkInfoPage;
    tag_filters_ = new TagFilterPage(browser_);

    tabs->addTab(data_page_, "Data");
    tabs->addTab(alpha_tag_page(settings_.options), "Alpha Tag Options");
    tabs->addTab(trunk_options_page(settings_.options), "Trunk Options");
    // This scanner has no use for the others.
    const std::pair<QWidget*, const char*> hidden[] = {{trunk_info_, "Trunk Info"},
                                                       {scan_list_page(settings_.options), "ScanLists"},
                                                       {tag_filters_, "Service Tags"}};
    for (const auto& [page, caption] : hidden)
        tabs->setTabVisible(tabs->addTab(scrolling(page), caption), false);
    return tabs;
}

QTimer* ImportWindow::timer(const QString& name, Milliseconds interval, std::function<void()> tick)
{
    auto* timer = named<QTimer>(name, this);
    timer->setInterval(interval);
    // A single-shot timer has already stopped when it fires, so start() arms it for one more full
    // interval instead of losing the tick.
    connect(timer, &QTimer::timeout, this, [timer, tick = std::move(tick)] {
        // A modal dialog may be talking to the scanner, and would stand still for the length of a request.
        if (QApplication::activeModalWidget())
            timer->start();
        else
            tick();
    });
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    return timer;
}

void ImportWindow::set_up_log_in()
{
    // The first call comes 60 s after log-in and the next ones 20 s apart: at 60, 80, 100 s. The
    // interval stays at 20 s if a later log-in starts the timer again.
    keep_alive_timer_ = timer("keep_alive_timer", 60s, [this] {
        keep_alive_timer_->setInterval(20s);
        browser_.keep_alive();
    });
    QTimer* watchdog = timer("watchdog_timer", 30s, [this] {
        if (!browser_.state().logged_in)
            location_->log_in();
    });
    // Fires 2 s after it is started; the watchdog then tries once more at about 32 s if there is
    // still no log-in.
    QTimer* automatic = timer("log_in_timer", 2s, [this, watchdog] {
        // Started first, because log_in() emits log_in_ended before it returns and the handler
        // below stops the watchdog. Started afterwards, it would run on past a successful log-in.
        watchdog->start();
        location_->log_in();
    });
    watchdog->setSingleShot(true);
    automatic->setSingleShot(true);

    connect(location_, &LocationPanel::log_in_ended, this, [this, automatic, watchdog] {
        // A log-in may also end after the window has closed, when the timers must stay stopped.
        // One made by hand cancels the automatic ones too.
        if (browser_.state().logged_in && isVisible()) {
            automatic->stop();
            watchdog->stop();
            keep_alive_timer_->start();
        }
    });
    if (!settings_.user.isEmpty() && !stored_password_.isEmpty())
        automatic->start();
}

void ImportWindow::activated()
{
    check_model_codes(memory_.model.modelnumber, memory_.model.modelnumber2, platform_.messages);
    if (settings_.debug)
        platform_.messages.tell("Warning running debug mode!");
}

void ImportWindow::done(int result)
{
    browser_.stop();
    const DirLogin login = location_->login();
    settings_.user = login.username;
    settings_.country = browser_.state().countries.id().value_or(0);
    settings_.place = {pos() * twips_per_pixel, size() * twips_per_pixel};
    settings_.write(browser_.tag_filters);
    // A keyring that could not be read must not lose the password it has.
    if (login.password != stored_password_)
        store_directory_password(platform_.secrets, login.password);
    // Comes last because it hides the window and emits finished; the position and the fields are
    // read before that.
    Dialog::done(result);
}

void ImportWindow::display()
{
    const BrowserState& state = browser_.state();
    location_->display();
    data_page_->display(state.listing, state.browse_type == BrowseType::trunk_systems);
    trunk_info_->display(state);
    tag_filters_->display();
    status_->display(state);
    // The name belongs to the listing last prepared for import, so it goes when the browser shows
    // another. A weak pointer remembers that listing without keeping it alive.
    if (named_listing_.lock() != state.listing)
        target_->set_directory_name({});
    setCursor(browser_.running() ? Qt::WaitCursor : Qt::ArrowCursor);
}

void ImportWindow::import()
{
    if (browser_.running())
        return;
    Messages& messages = platform_.messages;
    if (browser_.nothing_chosen()) {
        messages.beep();
        messages.beep();
        return;
    }

    ImportSelection selection = browser_.selection(settings_.options);
    const bool ready = prepare_import(selection, messages);
    // Set before the check on ready, so the name appears even when the import goes no further.
    named_listing_ = browser_.state().listing;
    target_->set_directory_name(selection.options.directory_name);
    if (!ready)
        return;
    document_.change([&](Programming& programming) {
        import_for_model(selection, programming);
        target_->list_banks(programming);
    });
}

void ImportWindow::import_for_model(ImportSelection& selection, Programming& programming)
{
    if (imports_into_tables(memory_.model.modelnumber)) {
        const Bandplan plan = entry_bandplan(program_settings_.cfg_bandplan, programming);
        return import_into_tables(selection, programming, plan, platform_.messages);
    }

    // A copy, so that this session's work folder does not get into the remembered model.
    convert::TargetSettings model = memory_.model;
    model.record_folder = browser_.setup().work_folder;
    const auto find_county = [this](int ctid) { return browser_.find_county(ctid); };
    convert::import_for_other_model({model, selection, programming, platform_.messages, find_county},
                                    memory_.other_models);
}

// A change of activation is also reported when the window loses it, hence the test for being
// active.
void ImportWindow::changeEvent(QEvent* event)
{
    // Banks may have been renamed, or another file opened, in the main window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        target_->list_banks(document_.read());
    Dialog::changeEvent(event);
}

void ImportWindow::paintEvent(QPaintEvent*)
{
    // A tint rather than a colour, so that it suits a dark palette too.
    QLinearGradient band(0, 0, 0, 0.3 * height());
    // The band covers the top 30 %: in a window 600 pixels high it fades out at 180. Alpha 38 of
    // 255 is about 15 %.
    band.setColorAt(0, QColor(0, 255, 255, 38));
    band.setColorAt(1, QColor(0, 255, 255, 0));
    QPainter(this).fillRect(rect(), band);
}

// A press that a label ignores is passed up to the window as well, so the position decides. The
// empty space of the two panels counts as background, their controls do not.
bool ImportWindow::on_background(const QMouseEvent& event) const
{
    const QWidget* child = childAt(event.position().toPoint());
    return !child || child == location_ || child == target_;
}

void ImportWindow::mousePressEvent(QMouseEvent* event)
{
    // With the window at (100, 50), a press at (130, 60) stores (30, 10); a move to (230, 160)
    // then puts the window at (200, 150).
    if (event->button() == Qt::LeftButton && on_background(*event))
        drag_offset_ = event->globalPosition().toPoint() - pos();
}

void ImportWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_offset_)
        move(event->globalPosition().toPoint() - *drag_offset_);
}

void ImportWindow::mouseReleaseEvent(QMouseEvent*)
{
    drag_offset_.reset();
}

void ImportWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Starts the calls without a log-in. A running timer is left alone, since start() would begin
    // its interval anew.
    if (on_background(*event) && !keep_alive_timer_->isActive())
        keep_alive_timer_->start();
}

} // namespace qav
