#pragma once

#include "support/http_server.h"

#include <QStringList>

#include <map>
#include <vector>

namespace qav::test {

struct DirectoryRequest {
    QString operation; ///< "wsdl" for the service description
    QString method_namespace;
    QStringList parameters; ///< as in "sid=101" or "authInfo.version=9", in the order sent
    HttpRequest http;

    QString parameter(const QString& name) const;
};

/// The directory's web service on loopback, knowing the places of support/made_up_county.h and one account.
class DirectoryService {
public:
    static inline const QString username = "listener";
    static inline const QString password = "squelch";

    explicit DirectoryService(const std::optional<QSslConfiguration>& tls = std::nullopt);

    QString url() const { return server_.origin() + "/soap2/"; }
    /// Writes the address into the registry, where the program looks for it.
    void advertise() const;
    /// Refuses connections from now on.
    void stop() { server_.stop(); }

    /// Of all requests so far.
    QStringList operations() const;

    /// Lists every operation but the one named.
    static QByteArray description(const QString& without = {});

    // Replies for `scripted`.
    /// An answer element, `operation` + "Response", whose return value holds this XML; nil for a null text.
    static HttpReply answer(const QString& operation, const QString& content);
    static HttpReply fault(const QString& code, const QString& text);
    static HttpReply rubbish() { return {.body = "<html><p>Back soon"}; }
    static HttpReply stall() { return {.delivery = HttpReply::Delivery::never}; }

    /// Replies by operation, or "wsdl", which take the place of the proper ones until they are erased.
    std::map<QString, HttpReply> scripted;
    /// Called for each request before it is answered: the moment to act while the client waits.
    std::function<void(const DirectoryRequest&)> on_request;
    /// Whether the description is only given after HTTP authentication.
    bool description_needs_account = false;
    QString accepted_password = password;

    std::vector<DirectoryRequest> requests;

private:
    HttpReply handle(const HttpRequest& http);
    HttpReply describe(const HttpRequest& http) const;
    HttpReply perform(const DirectoryRequest& request) const;

    HttpServer server_;
};

} // namespace qav::test
