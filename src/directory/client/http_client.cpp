/*
 * Runs one request at a time over a shared QNetworkAccessManager and turns the outcome into an
 * answer or a failure. A request passes is_confidential, gets its settings from request_for and
 * its size guard from limit_size, and result_of reads it at the end. The reply lives in reply_, so
 * starting a request ends the one before. The waiting calls take it out again through await, while
 * a background reply stays there until the next request.
 */
#include "directory/client/http_client.h"

#include "platform/text_file.h"

#include <QAuthenticator>
#include <QHostAddress>

namespace qav {
namespace {

bool is_confidential(const QUrl& url)
{
    // QHostAddress parses literal addresses and no names, so "localhost" needs its own test.
    const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && loopback);
}

HttpFailure refusal(const QUrl& url)
{
    return {QNetworkReply::ProtocolUnknownError,
            QString("%1 is not an https address.").arg(url.toDisplayString(QUrl::RemoveQuery))};
}

QNetworkRequest request_for(const QUrl& url)
{
    QNetworkRequest request(url);
    // Qt 6 by default also follows redirects to other hosts, as long as they do not leave https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // SOAP 1.1 is bound to HTTP/1.1, and with one request at a time HTTP/2 has nothing to offer.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

constexpr auto too_large_mark = "too_large";

/// Ends the reply once it brings more than a file may hold.
void limit_size(QNetworkReply* reply)
{
    // The total is -1 while the length is unknown, hence the larger of the two. A declared length
    // over the limit ends the reply before its body has arrived. The mark is set before abort(),
    // which signals the end at once.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (std::max(received, total) > largest_file && !reply->property(too_large_mark).toBool()) {
            reply->setProperty(too_large_mark, true);
            reply->abort();
        }
    });
}

HttpResult result_of(QNetworkReply& reply)
{
    // Comes first, as the abort would otherwise show up as a mere cancellation.
    if (reply.property(too_large_mark).toBool())
        return HttpFailure{too_large_answer,
                           QString("The answer from %1 is too large.").arg(reply.url().host())};
    // The errors from here upwards only restate the status, and a fault comes with status 500.
    const bool arrived_whole =
        reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 404 with its error page becomes an answer; a connection lost halfway is a failure even if
    // status 200 had come.
    if (!arrived_whole || !status.isValid())
        return HttpFailure{reply.error(), reply.errorString()};
    return HttpAnswer{status.toInt(), reply.readAll()};
}

} // namespace

HttpResult HttpClient::get(const QUrl& url, const DirLogin& login, Milliseconds limit)
{
    if (!is_confidential(url))
        return refusal(url);
    reply_.reset();
    network_.clearAccessCache(); // of the account that was given before
    reply_.reset(network_.get(request_for(url)));
    limit_size(reply_.get());
    // The signal is the manager's, so the reply as context ends the connection with the request.
    // Being single-shot, it offers a refused account no second time.
    QObject::connect(
        &network_, &QNetworkAccessManager::authenticationRequired, reply_.get(),
        [login](QNetworkReply*, QAuthenticator* authenticator) {
            authenticator->setUser(login.username);
            authenticator->setPassword(login.password);
        },
        Qt::SingleShotConnection);
    return await(limit);
}

HttpResult HttpClient::post(const SoapPost& post, Milliseconds limit)
{
    if (!is_confidential(post.url))
        return refusal(post.url);
    send(post);
    return await(limit);
}

void HttpClient::post_in_background(const SoapPost& post, std::function<void(const HttpAnswer&)> answered)
{
    if (!is_confidential(post.url))
        return;
    send(post);
    QNetworkReply* reply = reply_.get();
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answered = std::move(answered)] {
        if (const HttpResult result = result_of(*reply))
            answered(*result);
    });
}

void HttpClient::abandon()
{
    // The reply stays in reply_, because await may be polling it further up the stack.
    if (reply_)
        reply_->abort();
}

void HttpClient::send(const SoapPost& post)
{
    QNetworkRequest request = request_for(post.url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=UTF-8");
    request.setRawHeader("SOAPAction", '"' + post.soap_action.toUtf8() + '"');
    // Emptied first, so that the old request has ended before the new one starts.
    reply_.reset();
    reply_.reset(network_.post(request, post.envelope));
    limit_size(reply_.get());
}

HttpResult HttpClient::await(Milliseconds limit)
{
    const bool finished = SystemClock().wait_until([this] { return reply_->isFinished(); }, limit);
    // Taken out of reply_, so that leaving this function aborts a late reply and frees a finished
    // one.
    const auto reply = std::move(reply_);
    if (!finished)
        return HttpFailure{QNetworkReply::TimeoutError};
    return result_of(*reply);
}

void HttpClient::AbortAndDelete::operator()(QNetworkReply* reply) const
{
    reply->abort(); // or it would signal its end when already half destroyed
    delete reply;
}

} // namespace qav
