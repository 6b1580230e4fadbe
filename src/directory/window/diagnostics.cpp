/*
 * Small helpers that check the model codes, delete the stored service description, and load or
 * save XML text. They report to the user through Messages. Leaving a file dialog without a choice
 * ends the command silently.
 */
#include "directory/window/diagnostics.h"

#include "platform/text_file.h"

#include <QDir>

namespace qav {
namespace {

// Gives, for example, "Load XML: 5 - " and the error's text.
void report(const QString& command, const Error& error, Messages& messages)
{
    messages.tell(command + QString::number(int(error.number)) + " - " + error.text, {}, Icon::critical);
}

} // namespace

// The checks are independent: 0 and 0 bring both messages, 0 and 1500 bring none.
void check_model_codes(int modelnumber, int modelnumber2, Messages& messages)
{
    if (modelnumber2 == 0)
        messages.tell("Please define modelnumber2.");
    if (modelnumber == 0 && modelnumber2 != 1500)
        messages.tell("Please define modelnumber.");
}

void delete_service_description(const ServiceSetup& setup, Messages& messages)
{
    messages.tell("deleting wsdl: " + QDir::toNativeSeparators(setup.wsdl_file()));
    if (QFile::exists(setup.wsdl_file()))
        QFile::remove(setup.wsdl_file());
    else
        messages.tell("file not found");
}

void load_xml_file(QString& xml_text, const ServiceSetup& setup, Platform& platform)
{
    const auto path = platform.file_dialogs.choose_to_open({.folder = setup.work_folder,
                                                            .filter = "XML|*.xml|WSDL|*.wsdl|Text|*.txt",
                                                            .title = "Load XML File"});
    if (!path)
        return;
    auto text = read_text_file(*path);
    // On a failed read xml_text keeps what it held.
    if (!text)
        return report("Load XML: ", text.error(), platform.messages);
    // A lone LF stays, and save_xml_file splits the text there.
    xml_text = text->remove("\r\n").remove(u'\r');
}

void save_xml_file(const QString& xml_text, const ServiceSetup& setup, Platform& platform)
{
    auto path = platform.file_dialogs.choose_to_save(
        {setup.work_folder, "XML|*.xml|Text|*.txt", "Text.xml", "Save XML File"});
    if (!path)
        return;
    // "Text" becomes "Text.xml", while "Text.txt" is left as it is.
    if (QFileInfo(*path).suffix().isEmpty())
        *path += ".xml";
    if (const Status written = write_lines(*path, xml_text.split(u'\n')); !written)
        report("Save XML: ", written.error(), platform.messages);
}

} // namespace qav
