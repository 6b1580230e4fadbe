/*
 * Gives the import tests a ready selection, short ways to add ticked rows to it, and import calls
 * that go through the real dispatcher. A test fills the selection and options, calls import_trunk
 * or import_conventional with a model number, and reads the outcome from targets, programming and
 * messages. Those three keep their contents from one import to the next, and start_again() clears
 * only the targets and the messages shown.
 */
#pragma once

#include "directory/convert/dispatch.h"
#include "support/sandbox.h"

namespace qav::convert {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. The fields come in the same order as in the expected tables of the tests.
inline void PrintTo(const BandSegment& segment, std::ostream* out)
{
    *out << QStringList{segment.low, segment.high, segment.offset, segment.base, segment.spacing}.join(u' ');
}

/// A Motorola system "County Trunk" with one ticked site, and nothing else listed yet.
struct ConversionTest : test::SandboxTest {
    ConversionTest()
    {
        model.record_folder = directory.path();
        selection.system_name = options.directory_name = "County Trunk";
        selection.system = {.selected_sid = 1234, .type = "Motorola", .flavor = "Type II", .flavor_id = 2};
        selection.sites = {{.description = "North Tower 2", .checked = true}};
    }

    void import_trunk(int modelnumber) { run(modelnumber, BrowseType::trunk_systems); }
    void import_conventional(int modelnumber) { run(modelnumber, BrowseType::conventional); }

    /// Forgets all that earlier imports made and said.
    void start_again()
    {
        // Built from the model as it is now. The selection, options, programming and prepared
        // answers are kept, so a test must reset those itself.
        targets = Targets(model);
        messages.shown.clear();
    }

    // Use the returned reference before adding another row, since push_back can move the elements.
    // The same holds for the other functions that add a row.
    ListedTalkgroup& add_talkgroup(int id, const QString& alpha = "TG", const QString& group = "Fire")
    {
        selection.talkgroups.push_back({.decimal = id, .alpha = alpha, .group = group, .checked = true});
        return selection.talkgroups.back();
    }

    // The group fills the subcategory too, so a test sees the same name whichever of the two an
    // importer reads.
    ListedFrequency& add_frequency(const QString& mhz, const QString& description = "Ops",
                                   const QString& tone = {}, const QString& group = "Fire")
    {
        selection.frequencies.push_back({.frequency = mhz,
                                         .description = description,
                                         .tone = tone,
                                         .group = group,
                                         .subcategory = group,
                                         .checked = true});
        return selection.frequencies.back();
    }

    // The frequency belongs to the first site unless the test sets another index. The use "d"
    // marks a primary control channel and "a" an alternate one.
    ListedSiteFrequency& add_site_frequency(const QString& mhz, const QString& use = {}, int lcn = 0)
    {
        selection.site_frequencies.push_back({.frequency = mhz, .lcn = lcn, .use = use, .checked = true});
        return selection.site_frequencies.back();
    }

    /// 1 MHz, 2 MHz and so on, with the same LCNs.
    void add_site_frequencies(int count, const QString& use = {})
    {
        for (int number = 1; number <= count; ++number)
            add_site_frequency(QString::number(number), use, number);
    }

    /// The data cells, joined by "|".
    static QString row_text(const TextGrid& grid, int row)
    {
        QStringList cells;
        // Starts at 1 because column 0 is the row heading.
        for (int column = 1; column < grid.columns(); ++column)
            cells << grid.cell(row, column);
        return cells.join(u'|');
    }

    /// From row 1 to the last that has a text there.
    static QStringList column_texts(const TextGrid& grid, int column)
    {
        QStringList cells;
        for (int row = 1; row < grid.rows(); ++row)
            cells << grid.cell(row, column);
        // Only blanks at the end go; gaps stay as empty texts, so the size of the list is the
        // number of the last filled row.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        return cells;
    }

    TargetSettings model;
    ImportSelection selection;
    // Refers into the selection, so a change or a whole new value assigned here reaches the next
    // import. It must be declared after the selection.
    ImportOptions& options = selection.options;
    CountyLookup find_county;
    // Built from the model, which therefore has to be declared first.
    Targets targets{model};

private:
    void run(int modelnumber, BrowseType type)
    {
        // Changes the number but keeps the targets, so imports for several models can pile up in
        // one set of targets.
        model.modelnumber = modelnumber;
        selection.browse_type = type;
        import_for_other_model({model, selection, programming, messages, find_county}, targets);
    }
};

} // namespace qav::convert
