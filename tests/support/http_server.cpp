/*
 * A small HTTP server on loopback that hands each complete request to a handler and sends back its
 * reply, optionally over TLS. It works through Qt signals, so an event loop has to run in its
 * thread while a client waits. A connection serves one request and is then closed, unless the
 * reply is one that never comes.
 */
#include "support/http_server.h"

#include <QSslServer>
#include <QTcpSocket>

namespace qav::test {
namespace {

/// Nothing until all of it has arrived.
std::optional<HttpRequest> parse_request(const QByteArray& received)
{
    // The blank line ends the head; before it arrives not even the length of the body is known.
    const qsizetype head_end = received.indexOf("\r\n\r\n");
    if (head_end < 0)
        return std::nullopt;
    QByteArrayList lines = received.left(head_end).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    HttpRequest request{
        .method = words.value(0), .target = words.value(1), .body = received.mid(head_end + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Names are lower-cased so that lookups need not care about the sender's spelling.
        // Trimming also removes the CR left over from splitting at LF.
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // A missing content-length reads as 0, so a GET is complete with its head.
    if (request.body.size() < request.headers.value("content-length").toInt())
        return std::nullopt;
    return request;
}

QByteArray bytes_of(const HttpReply& reply)
{
    // Promises 100 bytes more than are sent: a body of 20 is announced as 120, and the client sees
    // the connection close too early.
    const qsizetype missing = reply.delivery == HttpReply::Delivery::cut_short ? 100 : 0;
    QByteArrayList head = {"HTTP/1.1 " + QByteArray::number(reply.status) + " Status",
                           "Content-Type: text/xml; charset=UTF-8", "Connection: close",
                           "Content-Length: " + QByteArray::number(reply.body.size() + missing)};
    if (!reply.extra_header.isEmpty())
        head << reply.extra_header;
    return head.join("\r\n") + "\r\n\r\n" + reply.body;
}

std::unique_ptr<QTcpServer> make_server(const std::optional<QSslConfiguration>& tls)
{
    if (!tls)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(*tls);
    return server;
}

} // namespace

HttpServer::HttpServer(Handler handler, const std::optional<QSslConfiguration>& tls)
    : handler_(std::move(handler)), server_(make_server(tls))
{
    // No port is given, so the system picks a free one; it can be read for origin_ only once the
    // server listens.
    if (!server_->listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on loopback: %s", qPrintable(server_->errorString()));
    origin_ = QString("%1://127.0.0.1:%2").arg(tls ? "https" : "http").arg(server_->serverPort());
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable,
                     [this] { serve(server_->nextPendingConnection()); });
}

void HttpServer::serve(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // Peeking leaves the bytes in the socket, so a request arriving in pieces is parsed again
        // from its start each time more comes in.
        const auto request = parse_request(socket->peek(socket->bytesAvailable()));
        if (!request)
            return;
        // Takes the request out of the buffer, so that later data does not cause it to be answered
        // twice.
        socket->readAll();
        const HttpReply reply = handler_(*request);
        if (reply.delivery == HttpReply::Delivery::never)
            return;
        socket->write(bytes_of(reply));
        // Closes only after the reply written above has been sent.
        socket->disconnectFromHost();
    });
}

} // namespace qav::test
