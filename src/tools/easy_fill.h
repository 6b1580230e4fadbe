#pragma once

#include "tables/programming.h"

#include <map>
#include <optional>

namespace qav {

/// Channel numbers, which run on from bank to bank.
struct FillRange {
    int from = 1;
    int to = 0;

    bool operator==(const FillRange&) const = default;
};

FillRange whole_bank(int bank);

/// The selected rows of the bank, or all of it if the selection is a single row.
FillRange selected_range(int bank, int row, int far_row);

/// In rising order and within 1..1100.
FillRange corrected(FillRange range);

/// The text of a frequency step in kHz, brought within 5..10000.
QString corrected_step(const QString& khz);

/// What Easy Fill writes into each channel of a range. Fields that it does not name are left alone.
struct EasyFill {
    struct Frequencies {
        QString start_mhz;
        QString step_khz;
    };
    struct Tags {
        QString text;
        bool series = false; ///< count up the number that the text ends in
    };
    struct Tones {
        int first_code = 1;
        bool increase = false;
    };

    FillRange range;
    std::optional<Frequencies> frequencies;
    std::optional<Tags> tags;
    std::optional<Tones> tones;
    std::map<Field, QString> codes; ///< the same in every channel
};

/// Stops at the end of the dummy bank: the hidden banks behind it hold no channels.
void easy_fill(Programming& programming, const EasyFill& fill);

} // namespace qav
