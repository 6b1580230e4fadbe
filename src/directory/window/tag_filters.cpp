/*
 * Records a met tag twice, so that switch_all can restore from tag_seen what clear_met has wiped
 * from the marks. The check in is_named also keeps indexes inside tag_seen, which is one entry
 * shorter than marks_.
 */
#include "directory/window/tag_filters.h"

#include "directory/client/records.h"

namespace qav {

bool TagFilters::is_named(int tag)
{
    return tag > 0 && tag < no_tag && !dir_tag_name(tag).isEmpty();
}

void TagFilters::meet(int tag)
{
    if (is_named(tag)) {
        marks_[tag].met = true;
        tag_seen[tag] = 1;
    }
}

void TagFilters::switch_all(bool on)
{
    for (int tag = 1; tag < no_tag; ++tag)
        if (is_named(tag))
            marks_[tag] = {on, tag_seen[tag] == 1};
}

void TagFilters::clear_met()
{
    for (Marks& marks : marks_)
        marks.met = false;
}

} // namespace qav
