/*
 * Finds the names that belong to the directory's numbers. There are three ways: by id in a list
 * that the service sent, by position in such a list, and by number in a table built in here. The
 * DirectoryData methods read whatever the last answers left in its lists, so their results change
 * with each new answer; the two free functions depend on no answer.
 */
#include "directory/client/records.h"

#include <algorithm>
#include <span>

namespace qav {
namespace {

struct Named {
    int number;
    const char* name;
};

// clang-format off
constexpr Named dir_tag_names[] = {
    {1, "Multi-Dispatch"}, {2, "Law Dispatch"}, {3, "Fire Dispatch"}, {4, "EMS Dispatch"},
    {6, "Multi-TAC"}, {7, "Law TAC"}, {8, "Fire-Tac"}, {9, "EMS-Tac"},
    {11, "Interop"}, {12, "Hospital"}, {13, "Ham"}, {14, "Public Works"},
    {15, "Aircraft"}, {16, "Federal"}, {17, "Business"}, {20, "Railroad"},
    {21, "Other"}, {22, "Multi-Talk"}, {23, "Law-Talk"}, {24, "Fire-Talk"},
    {25, "EMS-Talk"}, {26, "Transportation"}, {29, "Emergency Ops"}, {30, "Military"},
    {31, "Media"}, {32, "Schools"}, {33, "Security"}, {34, "Utilities"}, {37, "Corrections"},
    {208, "Custom 1"}, {209, "Custom 2"}, {210, "Custom 3"}, {211, "Custom 4"},
    {212, "Custom 5"}, {213, "Custom 6"}, {214, "Custom 7"}, {215, "Custom 8"},
    {216, "Racing Officials"}, {217, "Racing Teams"},
};

// 0 and 1 share a name, so a name does not lead back to one number.
constexpr Named trs_type_names[] = {
    {0, "Motorola"}, {1, "Motorola"}, {2, "Edacs"}, {3, "LTR"}, {4, "MPT-1327"}, {5, "TETRA"},
    {6, "Midland CMS"}, {7, "OpenSky"}, {8, "Project 25"}, {9, "iDEN"}, {10, "SmarTrunk"},
    {90, "Other"}, {91, "Unknown"},
};
// clang-format on

QString built_in_name(std::span<const Named> names, int number)
{
    // A search and not an index, as the numbers have gaps: tag 5 has no entry and gives an empty
    // name.
    const auto found = std::ranges::find(names, number, &Named::number);
    return found == names.end() ? QString() : found->name;
}

template <class Record>
QString name_by_id(const std::vector<Record>& list, int id, int Record::*key, QString Record::*name)
{
    // With a filled list, an unlisted id 7 gives "Unknown" and an unlisted 0 gives an empty name.
    // With an empty list even 0 is "Unknown".
    const auto found = std::ranges::find(list, id, key);
    if (found != list.end())
        return (*found).*name;
    return id == 0 && !list.empty() ? "" : "Unknown"; // 0 stands for no place at all
}

template <class Record>
QString name_by_position(const std::vector<Record>& list, int code, QString Record::*name)
{
    // In a list of three, code 3 reads entry 2, while 0 and 4 give an empty name. The number
    // inside the record is not consulted, so the lists must keep the order of the answer.
    return code >= 1 && code <= std::ssize(list) ? list[code - 1].*name : QString();
}

} // namespace

QString DirectoryData::StateNameById(int stid) const
{
    return name_by_id(dir_states, stid, &DirStateRef::stid, &DirStateRef::stateName);
}

QString DirectoryData::CountyNameById(int ctid) const
{
    return name_by_id(dir_state.countyList, ctid, &DirCountyRef::ctid, &DirCountyRef::countyName);
}

QString DirectoryData::mode_name(int code) const
{
    return name_by_position(dir_modes, code, &DirMode::modeName);
}

QString DirectoryData::type_name(int code) const
{
    return name_by_position(dir_trs_types, code, &DirTrsType::sTypeDescr);
}

QString DirectoryData::flavor_name(int code) const
{
    // The code counts through the whole list, whatever sType its entries have.
    return name_by_position(dir_trs_flavors, code, &DirTrsFlavor::sFlavorDescr);
}

QString DirectoryData::voice_name(int code) const
{
    return name_by_position(dir_trs_voices, code, &DirTrsVoice::sVoiceDescr);
}

QString dir_tag_name(int tagId)
{
    return built_in_name(dir_tag_names, tagId);
}

QString trs_type_name(int sType)
{
    return built_in_name(trs_type_names, sType);
}

} // namespace qav
