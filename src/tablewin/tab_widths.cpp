#include "tablewin/tab_widths.h"

#include "platform/numbers.h"
#include "platform/text_file.h"

namespace qav {
namespace {

constexpr auto width_file = "tabw785.ini";
constexpr int narrowest = 100;
constexpr int widest = 7000;

} // namespace

std::optional<TabWidths> read_tab_widths(const ProgramFolder& folder)
{
    const auto text = read_text_file(folder.file(width_file));
    if (!text)
        return std::nullopt;

    TextReader reader(*text);
    TabWidths widths;
    int width = narrowest;
    for (int column = 1; column <= data_cols; ++column) {
        if (const auto line = reader.line())
            width = std::clamp(leading_int(*line), narrowest, widest);
        widths[column] = width;
    }
    widths[hidden_column] = 0;
    return widths;
}

Status write_tab_widths(const ProgramFolder& folder, const TabWidths& widths)
{
    return write_numbers(folder.file(width_file), QList<int>(widths.begin() + 1, widths.end()));
}

} // namespace qav
