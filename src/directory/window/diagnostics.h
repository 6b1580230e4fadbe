#pragma once

#include "directory/client/service_setup.h"
#include "platform/platform.h"

// Aids for looking into the directory service. None of them touches the tables.
namespace qav {

/// Tells of a model code that the program has left at 0. Only sub-model 1500 belongs to model 0.
void check_model_codes(int modelnumber, int modelnumber2, Messages& messages);

/// Deletes the copy of the service description, which the next log-in writes anew.
void delete_service_description(const ServiceSetup& setup, Messages& messages);

/// Has the user choose a file, and reads it into `xml_text` without its CR and CR LF line ends.
void load_xml_file(QString& xml_text, const ServiceSetup& setup, Platform& platform);
void save_xml_file(const QString& xml_text, const ServiceSetup& setup, Platform& platform);

} // namespace qav
