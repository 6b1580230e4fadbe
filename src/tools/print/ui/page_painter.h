#pragma once

#include "tools/print/page.h"

class QPainter;
class QPageLayout;

namespace qav::print {

/// Paints a page, with the painter's origin at the corner of what the printer can reach. On paper that is
/// narrower than A4 or shorter than Letter it is reduced to fit.
void paint_page(QPainter& painter, const Page& page, const QPageLayout& paper);

} // namespace qav::print
