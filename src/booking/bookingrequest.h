#pragma once

#include <QString>

#include "exchange/xmlexchange.h"

namespace booking {

// The booking box's date routine `pegadata`: a ShownDate DD/MM/YYYY split at
// "/" and joined as YYYY-MM-DD, the parts unchanged.
QString pegadata(const QString& shownDate);

// The body of the verify and the save step, root `geral`, its elements in
// this order.
struct BookingRequest {
    QString idcliente;
    QString nome;
    QString emailcliente;
    QString nomepro;
    QString idfuncionario;
    QString datapronta;  // BookingDate, YYYY-MM-DD
    QString hora;
    QString tipo;
    QString idproduto;
    QString nomeproduto;
    QString preco;
    QString duracao;
    QString dominio;
    QString cliente;

    exchange::Values values() const;
};

}  // namespace booking
