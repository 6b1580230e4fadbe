/*
 * Calls the directory's SOAP operations. open() has to succeed first: it loads the service
 * description, without which no operation is found and nothing is sent. A call then goes through
 * post_for to the HTTP client, and open_envelope unpacks what comes back. Waiting runs an event
 * loop, so other code may enter this object meanwhile; busy_ keeps a second open() out, and
 * abandoned_ tells the waiting one to drop its result quietly.
 */
#include "directory/client/soap_caller.h"

#include "directory/client/fault_log.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <QScopedValueRollback>

#include <tuple>

namespace qav {
namespace {

using namespace Qt::StringLiterals;

QString failure_text(const HttpFailure& failure)
{
    switch (failure.error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError: return "Error, Can not connect to server.";
    case QNetworkReply::TimeoutError: return "Unexpected HTTP TimeOut";
    case too_large_answer: return failure.description;
    default:
        // The description goes in last, so a percent sign in it is not taken for a placeholder.
        return QString("HTTP connect error: %1 - %2 Check your firewall!")
            .arg(int(failure.error))
            .arg(failure.description);
    }
}

bool is_fault(const XmlElement& element)
{
    return element.name == "Fault"_L1;
}

QString fault_text(const XmlElement& fault)
{
    return "FaultCode:   " + fault["faultcode"_L1].text + "\r\nFaultString: " + fault["faultstring"_L1].text;
}

/// The operation's SOAPAction goes into the request's header as written, where a line break would end it
/// and begin a header of the service description's choosing.
bool can_be_sent(const std::optional<ServiceDescription::Operation>& operation)
{
    return operation && std::ranges::none_of(operation->soap_action, is_control);
}

} // namespace

bool SoapCaller::open(const DirLogin& login)
{
    if (busy_)
        return false;
    // Reset on every way out, early returns included.
    const QScopedValueRollback working(busy_, true);
    abandoned_ = false;
    auth_info_ = {login, setup_.app_key};
    // Emptied before loading, so that after a failure no call goes out with the old description.
    wsdl_ = {};
    if (load_description())
        return true;
    // A more exact message may have been shown already; this one also covers a bad status and
    // unreadable XML, which load_description does not report itself.
    if (!abandoned_)
        messages_.tell("Error, can't load WSDL site, check firewall settings");
    return false;
}

bool SoapCaller::load_description()
{
    const QUrl url(setup_.service_url + "?wsdl&v=" + api_version);
    const HttpResult answer = http_.get(url, auth_info_.login, setup_.description_limit);
    // Tested before the answer, since an abandoned request looks like a failure and would be
    // reported as one.
    if (abandoned_)
        return false;
    if (!answer) {
        messages_.tell(failure_text(answer.error()));
        return false;
    }
    const auto document = answer->is_success() ? parse_xml(answer->body) : std::nullopt;
    if (!document)
        return false;
    const auto description = ParseWSDL(*document);
    if (!description) {
        const Error& error = description.error();
        messages_.tell(QString("ParseWSDL: %1 - %2").arg(int(error.number)).arg(error.text));
        return false;
    }
    wsdl_ = *description;
    std::ignore = write_file(setup_.wsdl_file(), answer->body + "\r\n"); // the copy is never read back
    return true;
}

std::optional<XmlElement> SoapCaller::call(const SoapCall& call)
{
    Q_ASSERT(!busy_);
    const QScopedValueRollback working(busy_, true);
    abandoned_ = false;
    const auto operation = wsdl_.FindOperation(call.operation);
    // An operation that the description lacks ends here too, without a message.
    if (!can_be_sent(operation))
        return std::nullopt;

    const HttpResult answer = http_.post(post_for(call, *operation), setup_.request_limit);
    // Of the transport failures only this one is shown; the others just give nothing.
    if (!answer && answer.error().error == too_large_answer && !abandoned_)
        messages_.tell(answer.error().description);
    auto content = answer && !abandoned_ ? open_envelope(*answer) : std::nullopt;
    if (!content)
        return std::nullopt;
    // Tested before the name, or a fault would be reported as an unexpected answer.
    if (is_fault(*content)) {
        messages_.tell(auth_info_.masked(fault_text(*content)));
        return std::nullopt;
    }
    if (content->name != operation->answer_element) {
        if (call.report_unexpected)
            messages_.tell("Unexpected Return:" + content->name + " - " + call.operation);
        // A default element is nil, which callers can tell from the nothing of a failed call.
        return XmlElement{};
    }
    // The answer element is a wrapper, and the returned value is its first child. An empty wrapper
    // counts as nil.
    return content->children.empty() ? XmlElement{} : std::move(content->children.front());
}

void SoapCaller::call_in_background(const SoapCall& call, std::function<void(const XmlElement&)> returned,
                                    std::function<void(const QString&)> faulted)
{
    const auto operation = wsdl_.FindOperation(call.operation);
    // The HTTP client holds one request, so posting now would end the call that is being waited
    // for.
    if (busy_ || !can_be_sent(operation))
        return;
    // Everything is captured by value, as this function returns long before the answer. http_ is
    // the last member and so is destroyed first; its reply, and this lambda with it, does not
    // outlive the members used here.
    http_.post_in_background(post_for(call, *operation), [=, this](const HttpAnswer& answer) {
        const auto content = open_envelope(answer);
        if (content && content->name == operation->answer_element)
            returned(content->first_child());
        else if (content && is_fault(*content) && faulted)
            faulted(auth_info_.masked(fault_text(*content)));
    });
}

void SoapCaller::abandon()
{
    // The flag is for a call that waits further up the stack. Aborting alone would not do, as the
    // answer may have arrived already.
    if (busy_)
        abandoned_ = true;
    http_.abandon();
}

SoapPost SoapCaller::post_for(const SoapCall& call, const ServiceDescription::Operation& operation) const
{
    return {QUrl(setup_.service_url + "index.php"), operation.soap_action,
            request_envelope(operation.request_element, wsdl_.target_namespace + call.namespace_suffix,
                             call.parameters, auth_info_)};
}

/// The answer element, or the fault, which is logged on the way.
std::optional<XmlElement> SoapCaller::open_envelope(const HttpAnswer& answer) const
{
    auto envelope = parse_xml(answer.body);
    if (!envelope)
        return std::nullopt;
    // Compared without prefix, so it does not matter which one the server uses for the envelope.
    const auto body = std::ranges::find(envelope->children, u"Body"_s, &XmlElement::name);
    if (body == envelope->children.end() || body->children.empty())
        return std::nullopt;

    XmlElement& content = body->children.front();
    // A fault counts with any status, as it usually comes with 500; other content needs a success
    // status. The log takes the whole envelope, so it must be written before the content is moved
    // out.
    if (is_fault(content))
        std::ignore = log_fault(setup_.fault_log(), *envelope, auth_info_); // the fault is the news
    else if (!answer.is_success())
        return std::nullopt;
    return std::move(content);
}

} // namespace qav
