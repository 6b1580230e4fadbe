#pragma once

#include "support/sandbox.h"
#include "tablewin/cell_values.h"
#include "tablewin/sheet_commands.h"
#include "tablewin/typing.h"

namespace qav::test {

/// The texts of a column's first rows, joined by commas.
inline QString column_texts(const CellGrid& grid, Field field, int rows)
{
    QStringList texts;
    for (int row = 1; row <= rows; ++row)
        texts << grid.text({row, column_of(field)});
    return texts.join(u',');
}

inline Cell cell(int row, Field field)
{
    return {row, column_of(field)};
}

/// The sheet and its rules, without a window.
struct SheetTest : SandboxTest {
    /// Puts clipboard text into the grid from the first cell on.
    void paste(const QString& text)
    {
        grid.select({1, 1});
        commands.paste_lines(text);
    }

    /// Gives a channel a frequency and one more field, as a file that was opened would.
    void load(int number, Field field, const QString& text)
    {
        document.change([&](Programming& tables) {
            tables.channel(number)[Field::frequency] = "0146.5200";
            tables.channel(number)[field] = text;
            document.replaced("loaded.mem", false);
        });
    }

    void select_rows(int from, int to, Field field = Field::frequency)
    {
        grid.select(cell(from, field), cell(to, field));
    }

    QString column(Field field, int rows) const { return column_texts(grid, field, rows); }
    QString stored(int number, Field field) { return document.read().channel(number)[field]; }

    Document document{programming};
    Sheet sheet{document, programming, settings};
    CellGrid& grid = sheet.grid();
    Typing typing{sheet, run_state};
    CellValues values{sheet};
    SheetCommands commands{sheet, messages};
};

} // namespace qav::test
