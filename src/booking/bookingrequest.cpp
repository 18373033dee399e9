/*
 * Turns a booking into the name and value pairs of the request body, and a shown date into
 * year-first order.
 */
#include "booking/bookingrequest.h"

#include <QStringList>

namespace booking {

QString pegadata(const QString& shownDate) {
    const QStringList parts = shownDate.split(u'/');
    // value() gives an empty string for a part that is not there, so 25/03/2024 becomes 2024-03-25
    // while an empty date becomes two bare hyphens.
    return parts.value(2) + u'-' + parts.value(1) + u'-' + parts.value(0);
}

exchange::Values BookingRequest::values() const {
    return {{QStringLiteral("idcliente"), idcliente},
            {QStringLiteral("nome"), nome},
            {QStringLiteral("emailcliente"), emailcliente},
            {QStringLiteral("nomepro"), nomepro},
            {QStringLiteral("idfuncionario"), idfuncionario},
            {QStringLiteral("datapronta"), datapronta},
            {QStringLiteral("hora"), hora},
            {QStringLiteral("tipo"), tipo},
            {QStringLiteral("idproduto"), idproduto},
            {QStringLiteral("nomeproduto"), nomeproduto},
            {QStringLiteral("preco"), preco},
            {QStringLiteral("duracao"), duracao},
            {QStringLiteral("dominio"), dominio},
            {QStringLiteral("cliente"), cliente}};
}

}  // namespace booking
