#include "tools/print/ui/print_job.h"

#include "tools/print/ui/page_painter.h"

#include <QPainter>
#include <QPrinter>

namespace qav::print {
namespace {

constexpr auto job_problem = "Problem in printerroutine #1";

bool leads_nowhere(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() && printer.printerName().isEmpty();
}

QString reason(const QPrinter& printer)
{
    if (leads_nowhere(printer))
        return "There is no printer. Setup Printer can choose a PDF file instead.";
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName() + " could not be written.";
    return "The printer " + printer.printerName() + " did not take the job.";
}

} // namespace

void print_pages(QPrinter& printer, const std::vector<Page>& pages, Messages& messages)
{
    if (pages.empty())
        return;
    const auto report = [&](const QString& problem) {
        messages.tell(problem + QString("\n Err = %1\n Error: ").arg(int(ErrorNumber::other)) +
                      reason(printer));
    };

    // Begun without a destination, a QPrinter stays "active" for good and refuses every new set-up.
    QPainter painter;
    if (leads_nowhere(printer) || !painter.begin(&printer))
        return report(pages.front().problem);
    for (const Page& page : pages) {
        if (&page != &pages.front() && !printer.newPage())
            return report(job_problem);
        paint_page(painter, page, printer.pageLayout());
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        report(job_problem);
}

} // namespace qav::print
