#include "tools/print/ui/print_job.h"

#include "platform/text_file.h"
#include "tools/print/ui/page_painter.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>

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

/// Gives the problem that ended the job, if one did.
std::optional<QString> paint_job(QPrinter& printer, const std::vector<Page>& pages)
{
    // Begun without a destination, a QPrinter stays "active" for good and refuses every new set-up.
    QPainter painter;
    if (leads_nowhere(printer) || !painter.begin(&printer))
        return pages.front().problem;
    for (const Page& page : pages) {
        if (&page != &pages.front() && !printer.newPage())
            return job_problem;
        paint_page(painter, page, printer.pageLayout());
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return job_problem;
    return std::nullopt;
}

/// Whether the PDF ends with the place of its cross-reference table, and the table stands there. The
/// printer does not notice a full disk: what it cut short, or a piece it lost, fails one or the other.
bool is_whole_pdf(const QByteArray& pdf)
{
    static const QRegularExpression end(R"(startxref\s+(\d+)\s+%%EOF\s*$)");
    const auto found = end.match(QString::fromLatin1(pdf.right(64)));
    return found.hasMatch() && pdf.mid(found.captured(1).toLongLong(), 4) == "xref";
}

/// What ended a job, and why.
struct Failure {
    QString problem;
    QString reason;
};

std::optional<Failure> print_to_printer(QPrinter& printer, const std::vector<Page>& pages)
{
    if (const auto problem = paint_job(printer, pages))
        return Failure{*problem, reason(printer)};
    return std::nullopt;
}

/// Prints into a file aside, so that the PDF of that name is replaced only by a whole one.
std::optional<Failure> print_to_pdf(QPrinter& printer, const std::vector<Page>& pages)
{
    const QString file = printer.outputFileName();
    QTemporaryFile aside(QDir::temp().filePath("XXXXXX-" + QFileInfo(file).fileName()));
    if (!aside.open())
        return Failure{pages.front().problem, reason(printer)};
    aside.close(); // the printer opens it anew
    printer.setOutputFileName(aside.fileName());
    const auto problem = paint_job(printer, pages);
    printer.setOutputFileName(file);
    if (problem)
        return Failure{*problem, reason(printer)};
    const auto pdf = read_file(aside.fileName());
    if (!pdf || !is_whole_pdf(*pdf))
        return Failure{job_problem, reason(printer)};
    if (const auto written = write_file(file, *pdf); !written)
        return Failure{pages.front().problem, written.error().text};
    return std::nullopt;
}

} // namespace

void print_pages(QPrinter& printer, const std::vector<Page>& pages, Messages& messages)
{
    if (pages.empty())
        return;
    const bool to_pdf = !printer.outputFileName().isEmpty() && printer.outputFormat() == QPrinter::PdfFormat;
    if (const auto failure = to_pdf ? print_to_pdf(printer, pages) : print_to_printer(printer, pages))
        messages.tell(failure->problem + QString("\n Err = %1\n Error: ").arg(int(ErrorNumber::other)) +
                      failure->reason);
}

} // namespace qav::print
