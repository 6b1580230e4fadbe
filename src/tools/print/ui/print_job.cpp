#include "tools/print/ui/print_job.h"

#include "tools/print/ui/page_painter.h"

#include <QPainter>
#include <QPrinter>

namespace qav::print {
namespace {

constexpr auto job_problem = "Problem in printerroutine #1";

QString reason(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName() + " could not be written.";
    if (printer.printerName().isEmpty())
        return "There is no printer. Setup Printer can choose a PDF file instead.";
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

    QPainter painter;
    if (!painter.begin(&printer))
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
