// make_manual <markdown> <pdf>: typesets the user manual.

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Gives headings room above and below, and tables the full width with padding in their cells. It
// changes blocks and frames that already exist, so it has to run after setMarkdown, which replaces
// the whole content.
void add_air(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(18);
            format.setBottomMargin(6);
            cursor.setBlockFormat(format);
        }
    }
    // A text table is a kind of frame, so the tables at the top level are among the root frame's
    // children. Other frames fail the cast and keep their format.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            // The single entry constrains the first column alone. In a table of two columns the
            // second gets the remaining 60 %.
            format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 40)});
            format.setBorderCollapse(true);
            format.setCellPadding(4);
            // A header row is repeated at the top of each page that the table runs on to.
            format.setHeaderRowCount(1);
            format.setBottomMargin(8);
            table->setFormat(format);
        }
    }
}

} // namespace

// Reads the Markdown into a text document, adjusts its layout and prints it to the PDF.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QFile source(arguments.value(1));
    QFile target(arguments.value(2));
    // A missing argument gives an empty name, which cannot be opened, so wrong usage ends here
    // too. The source is tried first: opening the target empties it, and this way a mistyped
    // source leaves an existing PDF as it was.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        qCritical("Usage: make_manual <markdown file to read> <PDF file to write>");
        return EXIT_FAILURE;
    }

    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 10));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    add_air(document);

    QPdfWriter pdf(&target);
    pdf.setTitle("Qavmatic User Manual");
    pdf.setPageSize(QPageSize::A4);
    document.print(&pdf);
}
