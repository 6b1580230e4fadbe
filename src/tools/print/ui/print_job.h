#pragma once

#include "platform/messages.h"
#include "tools/print/page.h"

class QPrinter;

namespace qav::print {

/// Prints the pages as one job. The first failure ends it, with one message.
void print_pages(QPrinter& printer, const std::vector<Page>& pages, Messages& messages);

} // namespace qav::print
