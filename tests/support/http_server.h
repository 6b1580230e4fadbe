#pragma once

#include <QHash>
#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>

namespace qav::test {

struct HttpRequest {
    QByteArray method;
    QByteArray target;
    QHash<QByteArray, QByteArray> headers; ///< by their names in lower case
    QByteArray body;
};

struct HttpReply {
    enum class Delivery { whole, cut_short, never };

    int status = 200;
    QByteArray body;
    QByteArray extra_header;
    Delivery delivery = Delivery::whole;
};

/// Just enough HTTP on a free loopback port. It answers while this thread handles events.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpServer(Handler handler, const std::optional<QSslConfiguration>& tls);

    /// As in "http://127.0.0.1:40123".
    const QString& origin() const { return origin_; }
    /// Refuses connections from now on.
    void stop() { server_->close(); }

private:
    void serve(QTcpSocket* socket);

    Handler handler_;
    std::unique_ptr<QTcpServer> server_;
    QString origin_;
};

} // namespace qav::test
