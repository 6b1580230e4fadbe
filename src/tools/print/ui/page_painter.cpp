/*
 * Draws one finished page with a painter. It works out how far to shrink the page for small paper,
 * scales the painter so that lengths can be given in twips, then paints head, rule and rows
 * downwards and the footer at its own height. Each line fits its cells into the space before the
 * next cell, so the page needs no measuring beforehand.
 */
#include "tools/print/ui/page_painter.h"

#include "platform/text.h"

#include <QPageLayout>
#include <QPainter>

#include <algorithm>

namespace qav::print {
namespace {

constexpr double twips_per_inch = 1440;
constexpr double twips_per_point = 20;

// Lines and columns have Arial's measures whichever font stands in for it, so that the page always fits.
constexpr int font_size = 165; // 8.25 points
constexpr int line_height = 190;
constexpr int column_width = 80;
constexpr int column_gap = 40;

constexpr int top_margin = 500;
constexpr int space_above_rule = 100;
constexpr int rule_thickness = 10;
constexpr int footer_inset = 3000;
// 595 by 792 points, the width of A4 and the height of Letter, so both are printed at full size.
constexpr QSizeF smallest_paper(11'900, 15'840);

QFont page_font()
{
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Set in pixels because paint_page scales the painter until one unit is a twip; a size in
    // points would depend on the device's resolution as well.
    font.setPixelSize(font_size);
    return font;
}

double left_of(const Cell& cell)
{
    return (cell.column - 1) * column_width;
}

/// A text that is too wide for its column is narrowed: nothing is cut off or overprinted.
void paint_line(QPainter& painter, const Line& line, double top, double right_edge)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (auto cell = line.begin(); cell != line.end(); ++cell) {
        const QString text = without_trailing_blanks(controls_to_blanks(cell->text));
        if (text.isEmpty())
            continue;
        // Between columns 7 and 21 the room is 1600 - 40 - 480 = 1080 twips; the last cell may run
        // to the right edge.
        const double limit = cell + 1 == line.end() ? right_edge : left_of(cell[1]) - column_gap;
        const double room = limit - left_of(*cell);
        const double width = metrics.horizontalAdvance(text);
        painter.save();
        painter.translate(left_of(*cell), top + font_size);
        // Scaled after the move, so the text keeps its left end, and in width only, so its height
        // stays.
        if (width > room)
            painter.scale(room / width, 1);
        painter.drawText(QPointF(), text);
        painter.restore();
    }
}

} // namespace

void paint_page(QPainter& painter, const Page& page, const QPageLayout& paper)
{
    const QSizeF sheet = paper.fullRect(QPageLayout::Point).size() * twips_per_point;
    // A sheet of 8400 by 11900 twips gives 8400 / 11900, about 0.71. The 1.0 keeps larger paper
    // from enlarging the page.
    const double reduction =
        std::min({1.0, sheet.width() / smallest_paper.width(), sheet.height() / smallest_paper.height()});
    const QSizeF size = sheet / reduction;
    const double right_edge =
        paper.paintRect(QPageLayout::Point).width() * twips_per_point / reduction - page.left_margin;

    painter.save();
    painter.scale(reduction * painter.device()->logicalDpiX() / twips_per_inch,
                  reduction * painter.device()->logicalDpiY() / twips_per_inch);
    // Moved after scaling, so the margins shrink with the page. From here x = 0 is the left
    // margin, which is why right_edge has it taken off.
    painter.translate(page.left_margin, top_margin);
    painter.setFont(page_font());
    painter.setPen(QPen(Qt::black, rule_thickness));

    double y = 0;
    const auto paint_lines = [&](const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            paint_line(painter, line, y, right_edge);
            y += line_height;
        }
    };
    paint_lines(page.head);
    y += space_above_rule;
    painter.drawLine(QLineF(0, y, std::min(size.width() - page.rule_inset, right_edge), y));
    paint_lines(page.rows);
    paint_line(painter, page.footer, size.height() - footer_inset, right_edge);
    painter.restore();
}

} // namespace qav::print
