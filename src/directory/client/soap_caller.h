#pragma once

#include "directory/client/envelope.h"
#include "directory/client/http_client.h"
#include "directory/client/service_description.h"
#include "platform/messages.h"

namespace qav {

struct SoapCall {
    QString operation;
    SoapParameters parameters;
    QString namespace_suffix;
    bool report_unexpected = true;
};

/// What all requests have in common: the service description, the account, and the way there and back.
class SoapCaller {
public:
    SoapCaller(Messages& messages, ServiceSetup setup) : messages_(messages), setup_(std::move(setup)) {}

    const ServiceSetup& setup() const { return setup_; }

    /// Loads the service description, or tells the user why it could not.
    bool open(const DirLogin& login);

    /// The value that the operation returned, which is nil if the answer was another's. Nothing if it failed.
    std::optional<XmlElement> call(const SoapCall& call);

    /// Shows nothing, and passes on only the operation's own answer, or the text of a fault.
    void call_in_background(const SoapCall& call, std::function<void(const XmlElement&)> returned,
                            std::function<void(const QString&)> faulted);

    bool busy() const { return busy_; }
    void abandon();

private:
    bool load_description();
    SoapPost post_for(const SoapCall& call, const ServiceDescription::Operation& operation) const;
    std::optional<XmlElement> open_envelope(const HttpAnswer& answer) const;

    Messages& messages_;
    ServiceSetup setup_;
    AuthInfo auth_info_;
    ServiceDescription wsdl_;
    bool busy_ = false; ///< also while a message of the call is on the screen
    bool abandoned_ = false;
    HttpClient http_;
};

} // namespace qav
