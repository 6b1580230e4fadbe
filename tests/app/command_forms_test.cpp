/*
 * Plants awkward texts and numbers in the places from which scanner commands are built and checks
 * that whatever is sent still has the form of a command. The fixture sets up six banks with
 * different trunk types, so that the trunk senders have data to work on. send covers the
 * communication path, talk the setting dialogs. Both leave their commands in the scanner's record,
 * which malformed takes and empties, so a check covers what was sent since the one before.
 */
#include "link/link_fixture.h"
#include "setdlg/bank_settings.h"
#include "setdlg/general_parameters.h"
#include "setdlg/search_limits.h"
#include "tablewin/direct_tune.h"

#include <QRegularExpression>

namespace qav::test {
namespace {

/// Every command that the program may send, in the forms of the scanner's remote protocol.
const QRegularExpression command_forms(QRegularExpression::anchoredPattern(QStringList{
    "", // the bare line end that resets the line after a silence
    "SI|VR|IDF|CDF|QUF|AC",
    R"(KEY(0[013-9]|1\d|2[01]|2[45])H?|KEY02 \d|KEY23 [A-J])",
    R"(MA\d{3})",
    R"(PM\d{3}[ T]\d{8})",
    R"(ST (5K|7\.5K|10K|12\.5K|25K|50K|100K|AUTO|6\.25K|20K))",
    R"((LO|AT|AR|DL|BT|TD|AF|LT|WA|EL|DS)[NF]|LTD)",
    R"(RM (FM|WFM|AM|NFM))",
    R"(CS(0\d\d|1[0-4]\d|15[0-4])L?)",
    R"(TB [A-J]|TBN ?[A-J])",
    R"(TR [A-J] [1-36-9])",
    R"(TR [A-J] [45] \d{8} \d{4} (000|3[89]\d|[4-6]\d\d|7[0-4]\d|75[0-8])( [1-3])?)",
    R"(CP [A-J] [AB] [12] \d{8} \d{8} \d{4} \d{4} \+)",
    R"(TC[NF] [A-J]( P[1-4])?)",
    R"(FB [A-J] [0-7]( (0\d|1[0-4])?)?)",
    R"(TG [A-J] [A-J]\d( [0-9A-Za-z-]{1,6})?)",
    R"(BA[NF] I [A-J] [A-J]\d)",
    R"(TA [BS] [A-J] [ -~]{0,16})",
    R"(PC [A-J](\d{1,3})?)",
    R"([SC]B [A-J]+)",
    R"((LL|LU)(\d{8})? [A-J])",
    R"(FP \d\d( \d{6})?)",
}
                                                                               .join(u'|')));

// The alternatives are anchored as one group, so the whole command has to match: CS154 passes,
// while CS155 or a good command followed by a carriage return and more text does not. \d takes
// ASCII digits only here, so full-width digits fail too.
bool has_a_form(const QString& command)
{
    return command_forms.match(command).hasMatch();
}

/// As files from other programs, imports and hand edits leave them.
const QStringList hostile_texts = {
    "",
    " ",
    "#My radio",
    "\x05"
    "146.52 7nd 145",
    QString::fromLatin1("\xff"
                        "0146.5200"),
    "12345.6",
    "0.00000001",
    "0146;5200",
    "1 2;4",
    "0406.25N",
    "120508",
    "-5",
    "999",
    "1e3",
    "nan",
    "99999999999999999999",
    "1\rAC",
    "12;AC",
    QString(200, u'7'),
    QString::fromUtf8("０４０６"),
};

// At the two ends of int a mere plus or minus 1 in a sender would overflow.
const int hostile_numbers[] = {
    -1, 0, 51, 1000, 99999, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

struct CommandForms : LinkTest {
    CommandForms()
    {
        settings.cfg_delid = 1;
        programming.channel(1) = Channel::blank("0162.5500", "0");
        programming.channel(2) = Channel::blank("0460.1250", "51");
        programming.bank_names[0] = "Police";
        // Bank n gets type code n + 1, so bank 0 has "1" and bank 5 has "6". The table of senders
        // below relies on this when it picks a bank for a kind of field.
        for (const int bank : {0, 1, 2, 3, 4, 5})
            programming.trunk_types[bank] = QString::number(bank + 1);
        programming.trunk_settings[0][TrunkSetting::control_channel] = "1";
        // Overwrites only as many cells as are given: eight for the fleet map in bank 1, three for
        // a base, step and offset.
        const auto set_row = [this](int bank, const QStringList& cells) {
            std::ranges::copy(cells, programming.trunk_config[bank][0].begin());
        };
        set_row(1, {"04", "04", "04", "04", "04", "04", "12", "12"});
        set_row(3, {"0406.2500", "012.5", "380"});
        set_row(4, {"0150.0000", "012.5", "380"});
        // Row 1 holds a regular ID, in the form with a dash for bank 1. The test puts its texts
        // into row 2, so a bad entry follows a good one.
        for (const int bank : {0, 1, 2, 3, 4, 5})
            programming.tg_table[bank][1].id = bank == 1 ? "200-12" : "1234";
        programming.search_ranges[0] = {"0144.0000", "0148.0000", "2", "4", "Ham"};
    }

    /// What has gone onto the line since the last call that has no command's form.
    QStringList malformed()
    {
        // Copied before the record is cleared. The commands that fit are then dropped, so a failed
        // comparison with the empty list prints just the offending ones.
        QStringList commands = scanner.commands();
        scanner.heard.clear();
        commands.removeIf(has_a_form);
        return commands;
    }

    /// As a setting dialog does it.
    void talk(const std::function<Status(SettingsLink&)>& talk)
    {
        link.reset(); // the communication dialog has closed
        SettingsLink line(platform, settings, run_state, {});
        ASSERT_TRUE(line.connect());
        // The status does not matter: a sender may refuse the text or send something tidied up, as
        // long as what reaches the line has a proper form.
        std::ignore = talk(line);
    }
};

TEST_F(CommandForms, NoSenderPutsAnythingButACommandOfItsFormOnTheLine)
{
    constexpr Selection trunk_data = {.trunk_ids = true, .trunk_settings = true};
    using Put = std::function<void(Programming&, const QString&)>;
    // Each helper returns what to send together with a function that plants a text in the matching
    // cell, so the loop below can treat all fields alike.
    const auto channel_field = [](Field field) -> std::pair<Selection, Put> {
        return {channels(1, 2),
                [field](Programming& tables, const QString& text) { tables.channel(1)[field] = text; }};
    };
    const auto trunk_cell = [&](int bank, int column) -> std::pair<Selection, Put> {
        // Captured by value, because the stored function outlives this call and its parameters.
        return {single_bank(bank, trunk_data), [=](Programming& tables, const QString& text) {
                    tables.trunk_config[bank][0][column] = text;
                }};
    };
    const auto trunk_setting = [&](int bank, TrunkSetting field) -> std::pair<Selection, Put> {
        return {single_bank(bank, trunk_data),
                [=](Programming& tables, const QString& text) { tables.trunk_settings[bank][field] = text; }};
    };
    const auto talkgroup = [&](int bank) -> std::pair<Selection, Put> {
        return {single_bank(bank, trunk_data),
                [=](Programming& tables, const QString& text) { tables.tg_table[bank][2].id = text; }};
    };
    const std::pair<const char*, std::pair<Selection, Put>> table_senders[] = {
        {"frequency", channel_field(Field::frequency)},
        {"trunk", channel_field(Field::trunk)},
        {"step", channel_field(Field::step)},
        {"lockout", channel_field(Field::lockout)},
        {"attenuator", channel_field(Field::attenuator)},
        {"line out", channel_field(Field::line_out)},
        {"delay", channel_field(Field::delay)},
        {"mode", channel_field(Field::mode)},
        {"tone", channel_field(Field::tone)},
        {"bank tag",
         {single_bank(0, {.trunk_settings = true}),
          [](Programming& tables, const QString& text) { tables.bank_names[0] = text; }}},
        {"trunk type",
         {single_bank(2, trunk_data),
          [](Programming& tables, const QString& text) { tables.trunk_types[2] = text; }}},
        {"control channel", trunk_setting(0, TrunkSetting::control_channel)},
        {"status bit", trunk_setting(0, TrunkSetting::status_bit)},
        {"end code", trunk_setting(2, TrunkSetting::end_code)},
        {"fleet map block", trunk_cell(1, 3)},
        {"UHF base", trunk_cell(3, base_column)},
        {"UHF step", trunk_cell(3, step_column)},
        {"VHF offset", trunk_cell(4, offset_column)},
        {"Type 2 ID", talkgroup(0)},
        {"Type 1 ID", talkgroup(1)},
        {"EDACS ID", talkgroup(5)},
    };
    const Programming clean = programming;
    for (const QString& text : hostile_texts) {
        for (const auto& [field, sender] : table_senders) {
            // Starts from the clean tables each time, so only one cell is bad and a failure can be
            // put down to the field named in the message.
            programming = clean;
            sender.second(programming, text);
            // With "Advanced Frequency Upload" the frequency is keyed in as well.
            for (const int keyed : {0, 1}) {
                // Set at the start of each pass, so the 1 left behind by the frequency sender does
                // not carry over to the next field.
                settings.cfg_9khz = keyed;
                send(sender.first);
                EXPECT_EQ(malformed(), QStringList()) << field << " " << qPrintable(text);
                if (std::string_view(field) != "frequency")
                    break;
            }
        }

        // Taken from clean, since programming still holds the text planted by the last sender
        // above.
        SearchRanges ranges = clean.search_ranges;
        ranges[0].start = text;
        talk([&](SettingsLink& link) { return send_search_limits(link, ranges); });
        // The text goes in twice, as the first field and as the last.
        talk([&](SettingsLink& link) { return search_preset(link, {text, "0148.0000", "FM", "5", text}); });
        BankNames names = clean.bank_names;
        names[0] = text;
        talk([&](SettingsLink& link) { return send_bank_tags(link, names); });
        GeneralParameters general;
        general.fips_codes[0] = text;
        talk([&](SettingsLink& link) { return send_general_parameters(link, general); });
        EXPECT_EQ(malformed(), QStringList()) << "a setting dialog: " << qPrintable(text);
    }

    // Priority channels and the directly tuned channel are numbers, which the texts above cannot
    // reach. Each number goes through the full upload, the settings link and direct tuning before
    // the record is checked.
    for (const int number : hostile_numbers) {
        programming = clean;
        programming.prio_channels[0] = number;
        send(single_bank(0, {.frequencies = true}));
        PriorityChannels channels = clean.prio_channels;
        channels[0] = number;
        talk([&](SettingsLink& link) { return send_priority_channels(link, channels); });
        direct_tune(number, ports, settings, run_state);
        EXPECT_EQ(malformed(), QStringList()) << number;
    }
}

} // namespace
} // namespace qav::test
