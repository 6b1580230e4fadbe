#pragma once

#include "tables/frequency.h"

#include <QString>

#include <array>

namespace qav {

/// The fields of a channel, numbered as in the memory file. For the codes see codes.h.
enum class Field {
    number,    ///< as the memory file had it; never shown or sent
    frequency, ///< MHz, "0146.5200"
    tag,
    trunk,
    line_out,
    delay,
    spare,
    beep_alert,
    tone,
    lockout,
    attenuator,
    mode,
    step,
    comment,
};

constexpr int tag_length = 16;
constexpr int comment_length = 40;
/// The longest of the codes that fields hold: a tone as the scanner reports it, "012L".
constexpr int code_length = 4;

/// The most characters that a field holds. A file's longer value is cut to it as it is read.
constexpr int field_length(Field field)
{
    switch (field) {
    case Field::number: return 4; // "1000", the last of a memory file
    case Field::frequency: return frequency_length;
    case Field::tag: return tag_length;
    case Field::comment: return comment_length;
    default: return code_length;
    }
}

/// All but the number and the comment: what the grid, undo and sorting carry.
inline constexpr std::array data_fields = {
    Field::frequency,  Field::tag,  Field::trunk,   Field::line_out,   Field::delay, Field::spare,
    Field::beep_alert, Field::tone, Field::lockout, Field::attenuator, Field::mode,  Field::step};

/// One memory channel. Its fields stay text, because files carry odd text that must survive.
class Channel {
public:
    /// A channel with the given frequency text and `filler` in every later field.
    static Channel blank(const QString& frequency, const QString& filler = {});

    QString& operator[](Field field) { return fields_.at(std::size_t(field)); }
    const QString& operator[](Field field) const { return fields_.at(std::size_t(field)); }

    /// Whether it has a frequency: "Empty", "0000.0000" and "" are none.
    bool in_use() const;

    /// Takes over the other channel's `data_fields`.
    void copy_data(const Channel& other);

    bool operator==(const Channel&) const = default;

private:
    std::array<QString, std::size_t(Field::comment) + 1> fields_;
};

} // namespace qav
