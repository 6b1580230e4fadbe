#pragma once

#include "directory/client/service_setup.h"
#include "platform/result.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>
#include <memory>

namespace qav {

/// Whatever the server answered, an error page included.
struct HttpAnswer {
    int status = 0;
    QByteArray body;

    bool is_success() const { return status >= 200 && status < 300; }
};

/// Why there is no answer.
struct HttpFailure {
    QNetworkReply::NetworkError error;
    QString description;
};

using HttpResult = Result<HttpAnswer, HttpFailure>;

/// The failure of an answer that is larger than a file may be. It is not read to its end.
constexpr QNetworkReply::NetworkError too_large_answer = QNetworkReply::UnknownContentError;

struct SoapPost {
    QUrl url;
    QString soap_action;
    QByteArray envelope;
};

/// Carries requests that hold a password, one at a time. They go only over verified HTTPS or to a loopback
/// address, and no redirect takes them to another scheme, host or port.
class HttpClient {
public:
    /// These two wait in an event loop. The account is given only to a server that asks for one.
    HttpResult get(const QUrl& url, const DirLogin& login, Milliseconds limit);
    HttpResult post(const SoapPost& post, Milliseconds limit);

    /// Returns at once. `answered` is not called if the post fails, or another request comes first.
    void post_in_background(const SoapPost& post, std::function<void(const HttpAnswer&)> answered);

    /// Ends the request under way with OperationCanceledError.
    void abandon();

private:
    struct AbortAndDelete {
        void operator()(QNetworkReply* reply) const;
    };

    void send(const SoapPost& post);
    HttpResult await(Milliseconds limit);

    QNetworkAccessManager network_;
    std::unique_ptr<QNetworkReply, AbortAndDelete> reply_;
};

} // namespace qav
