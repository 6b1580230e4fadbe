#include "directory/window/diagnostics.h"

#include "platform/text_file.h"

#include <QDir>

namespace qav {
namespace {

void report(const QString& command, const Error& error, Messages& messages)
{
    messages.tell(command + QString::number(int(error.number)) + " - " + error.text, {}, Icon::critical);
}

} // namespace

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
    const auto path = platform.file_dialogs.choose_to_open(
        {setup.work_folder, "XML (*.xml)|*.xml|WSDL (*.wsdl)|*.wsdl|Text (*.txt)|*.txt"});
    if (!path)
        return;
    auto text = read_text_file(*path);
    if (!text)
        return report("Load XML: ", text.error(), platform.messages);
    xml_text = text->remove("\r\n").remove(u'\r');
}

void save_xml_file(const QString& xml_text, const ServiceSetup& setup, Platform& platform)
{
    auto path = platform.file_dialogs.choose_to_save(
        {setup.work_folder, "XML (*.xml)|*.xml|Text (*.txt)|*.txt", "Text.xml"});
    if (!path)
        return;
    if (QFileInfo(*path).suffix().isEmpty())
        *path += ".xml";
    if (const Status written = write_lines(*path, xml_text.split(u'\n')); !written)
        report("Save XML: ", written.error(), platform.messages);
}

} // namespace qav
