/*
 * Bundles status, content type and body into one value, with factory functions that pair each kind
 * of answer with its header.
 */
#pragma once

#include <QByteArray>
#include <QHttpServerResponder>

// What the server sends back for one request.
struct HttpReply {
    QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;

    static HttpReply xml(const QByteArray& body, QHttpServerResponder::StatusCode status =
                                                     QHttpServerResponder::StatusCode::Ok) {
        return HttpReply{status, "text/xml; charset=utf-8", body};
    }
    // Takes decoded text and encodes it here, so the bytes agree with the declared charset; xml()
    // and text() send their bytes unchanged and rely on the caller for UTF-8.
    static HttpReply html(const QString& page, QHttpServerResponder::StatusCode status =
                                                   QHttpServerResponder::StatusCode::Ok) {
        return HttpReply{status, "text/html; charset=utf-8", page.toUtf8()};
    }
    static HttpReply text(const QByteArray& body, QHttpServerResponder::StatusCode status =
                                                      QHttpServerResponder::StatusCode::Ok) {
        return HttpReply{status, "text/plain; charset=utf-8", body};
    }
    static HttpReply notFound() {
        return text("404 não encontrado\n", QHttpServerResponder::StatusCode::NotFound);
    }
};
