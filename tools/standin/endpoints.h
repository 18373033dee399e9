#pragma once

#include <QByteArray>
#include <QHash>
#include <QHttpServerRequest>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <optional>

#include "bookingrules.h"
#include "httpreply.h"
#include "schedule.h"

class BusinessStore;
class MultipartForm;
class PictureFolder;
class ServerClock;
class XmlRequest;
struct StandinOptions;

// The business server's scripts: each reads its request body as the app writes
// it and answers in the shape the app reads.
class Endpoints {
public:
    struct Request {
        QHttpServerRequest::Method method = QHttpServerRequest::Method::Unknown;
        QByteArray body;
        QByteArray contentType;
        QUrlQuery query;
        QString remoteAddress;
        const MultipartForm* form = nullptr;  // set for a multipart body that could be read
    };

    static constexpr qsizetype kMaxXmlBody = 64 * 1024;

    Endpoints(const BusinessStore& store, const ServerClock& clock, const PictureFolder& pictures,
              const StandinOptions& options);

    // A path on the business server's host (its folder already taken off); nothing
    // when the path is none of this host's scripts or pictures.
    std::optional<HttpReply> business(const QString& path, const Request& request) const;
    // A path on the fixed web domain itself (the push registration).
    std::optional<HttpReply> fixedDomain(const QString& path, const Request& request) const;
    // config.txt of the business's web host.
    HttpReply configText() const;

private:
    using Handler = HttpReply (Endpoints::*)(const XmlRequest&, const Request&) const;
    struct Script {
        QString root;  // "root", "geral", or empty for a body that is not read
        QStringList elements;
        Handler handler = nullptr;
    };

    HttpReply runScript(const QString& name, const Script& script, const Request& request) const;
    HttpReply picture(const QString& name, bool enlarged, const Request& request) const;

    HttpReply loggin(const XmlRequest& body, const Request& request) const;
    HttpReply enviasenha(const XmlRequest& body, const Request& request) const;
    HttpReply profissional(const XmlRequest& body, const Request& request) const;
    HttpReply horarios(const XmlRequest& body, const Request& request) const;
    HttpReply horaatual(const XmlRequest& body, const Request& request) const;
    HttpReply parametrosdia(const XmlRequest& body, const Request& request) const;
    HttpReply listaservicos(const XmlRequest& body, const Request& request) const;
    HttpReply verificasessao(const XmlRequest& body, const Request& request) const;
    HttpReply verificaaagendamento(const XmlRequest& body, const Request& request) const;
    HttpReply gravaagendamento(const XmlRequest& body, const Request& request) const;
    HttpReply cancelaagenda(const XmlRequest& body, const Request& request) const;
    HttpReply removeagendamento(const XmlRequest& body, const Request& request) const;
    HttpReply registraidgcm(const XmlRequest& body, const Request& request) const;
    HttpReply cadastro(const XmlRequest& body, const Request& request) const;
    HttpReply atualizacadastro(const XmlRequest& body, const Request& request) const;
    HttpReply consultapontos(const XmlRequest& body, const Request& request) const;
    HttpReply consultafidelidade(const XmlRequest& body, const Request& request) const;
    HttpReply consultaparametros(const XmlRequest& body, const Request& request) const;
    HttpReply videos(const XmlRequest& body, const Request& request) const;
    HttpReply fotosanteriores(const XmlRequest& body, const Request& request) const;
    HttpReply upload(const Request& request) const;
    HttpReply site(const Request& request) const;

    static BookingRules::Attempt attemptOf(const XmlRequest& body);

    const BusinessStore& store_;
    const ServerClock& clock_;
    const PictureFolder& pictures_;
    const StandinOptions& options_;
    Schedule schedule_;
    BookingRules rules_;
    QHash<QString, Script> scripts_;  // by path
};
