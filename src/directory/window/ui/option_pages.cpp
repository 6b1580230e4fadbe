/*
 * Builds the tabs of import options from controls that write straight into the caller's
 * ImportOptions. A control is connected only after it has been filled, so building a page changes
 * no option. The handlers keep references, so the options must outlive the pages.
 */
#include "directory/window/ui/option_pages.h"

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace qav {
namespace {

constexpr int offset_lists = 5;
constexpr int rows_per_offset_list = 30;

template <class Button = QCheckBox>
Button* option_button(const QString& name, const QString& caption, bool& option)
{
    auto* control = named<Button>(name, caption);
    control->setChecked(option);
    QObject::connect(control, &Button::toggled, control, [&option](bool on) { option = on; });
    return control;
}

QWidget* page_of(std::initializer_list<QWidget*> controls)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch();
    return page;
}

QWidget* scan_list_boxes(ImportOptions& options)
{
    auto* boxes = new QWidget;
    auto* grid = new QGridLayout(boxes);
    grid->setContentsMargins({});
    QLabel* ticked = plain_label("scan_lists_label", options.scan_list_text());
    for (int list = 0; list < std::ssize(options.scan_lists); ++list) {
        const QString number = QString::number(list + 1);
        // option_button() connects first and Qt calls in the order of connection, so the label
        // below reads the option after it has changed.
        auto* box = option_button("scan_list_" + number, number, options.scan_lists[list]);
        QObject::connect(box, &QCheckBox::toggled, ticked,
                         [&options, ticked] { ticked->setText(options.scan_list_text()); });
        // Ten boxes to a row: list 13, shown as 14, goes to row 1, column 3. The text sits in row
        // 2, which leaves room for 20 boxes.
        grid->addWidget(box, list / 10, list % 10);
    }
    grid->addWidget(ticked, 2, 0, 1, 10);
    return boxes;
}

QWidget* list_offset_box(ImportOptions& options)
{
    auto* box = described<QComboBox>("list_offset_box", "First talkgroup list");
    for (int list = 0; list < offset_lists; ++list)
        box->addItem(QString("List %1").arg(list));
    // Connected after the items are in, as the first addItem() moves the index from -1 to 0 and
    // would overwrite the offset.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [&options](int list) {
        // List 2 gives an offset of 60. An emptied box reports -1, which max() turns into 0.
        options.list_offset = rows_per_offset_list * std::max(list, 0);
    });
    return box;
}

} // namespace

QWidget* alpha_tag_page(ImportOptions& options)
{
    return page_of({
        option_button("upper_case_box", "Convert To Upper Case", options.upper_case),
        option_button("alpha_tag_box", "Use short Alpha Tag (if available)", options.use_alpha_tag),
        option_button("keep_short_box", "Do not modify tags smaller than 16 characters",
                      options.keep_short_tags),
        option_button("remove_spaces_box", "Automatically Remove Spaces from Tags", options.remove_spaces),
    });
}

QWidget* trunk_options_page(ImportOptions& options)
{
    return page_of({
        option_button("primary_control_box", "Import Primary Control Channels", options.primary_control),
        option_button("alternate_control_box", "Import Alternate Control Channels",
                      options.alternate_control),
        option_button("all_control_box", "Import All Control Channels", options.all_control),
    });
}

QWidget* scan_list_page(ImportOptions& options)
{
    // This button has no setting of its own. Radio buttons in one page exclude each other, so
    // checking it unchecks the per-category option, whose handler then stores false.
    auto* all_together = named<QRadioButton>("same_lists_option", "Assign all frequencies to scanlist(s):");
    all_together->setChecked(!options.scan_list_per_category);
    return page_of({
        option_button("rename_lists_box", "Rename Scanlists", options.rename_scan_lists),
        all_together,
        scan_list_boxes(options),
        option_button<QRadioButton>("list_per_category_option", "Auto-assign scanlist number per category",
                                    options.scan_list_per_category),
        list_offset_box(options),
    });
}

} // namespace qav
