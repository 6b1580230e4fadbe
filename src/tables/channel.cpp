/*
 * Creates, tests and copies channels whose fields are all text.
 */
#include "tables/channel.h"

#include "platform/numbers.h"

namespace qav {

Channel Channel::blank(const QString& frequency, const QString& filler)
{
    Channel channel;
    channel.fields_.fill(filler);
    // The filler went into every field, so the number has to be emptied afterwards.
    channel[Field::number].clear();
    channel[Field::frequency] = frequency;
    return channel;
}

bool Channel::in_use() const
{
    return leading_number((*this)[Field::frequency]) > 0;
}

void Channel::copy_data(const Channel& other)
{
    for (const Field field : data_fields)
        (*this)[field] = other[field];
}

} // namespace qav
