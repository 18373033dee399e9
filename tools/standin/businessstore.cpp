#include "businessstore.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUuid>
#include <cstdio>

namespace {
// Executed in this order, and only for a file that open() has just created: a change here does not
// reach an existing file. The texts are read as Latin-1, so keep them plain ASCII.
const char* const kSchema[] = {
    "CREATE TABLE negocio (chave TEXT PRIMARY KEY, valor TEXT NOT NULL)",
    "CREATE TABLE cliente (id INTEGER PRIMARY KEY, nome TEXT NOT NULL,"
    " loggin TEXT NOT NULL UNIQUE, senha_sal BLOB NOT NULL, senha_hash BLOB NOT NULL,"
    " autorizado TEXT NOT NULL, nascimento TEXT NOT NULL DEFAULT '',"
    " email TEXT NOT NULL DEFAULT '', telres TEXT NOT NULL DEFAULT '',"
    " telcom TEXT NOT NULL DEFAULT '', cel TEXT NOT NULL DEFAULT '',"
    " endereco TEXT NOT NULL DEFAULT '', cep TEXT NOT NULL DEFAULT '',"
    " cidade TEXT NOT NULL DEFAULT '', estado TEXT NOT NULL DEFAULT '',"
    " imagem TEXT NOT NULL DEFAULT '', acessos INTEGER NOT NULL DEFAULT 0,"
    " ultimo_ip TEXT NOT NULL DEFAULT '', ultimo_acesso TEXT NOT NULL DEFAULT '')",
    // Weekday columns hold 'S' when the professional gives no service that day;
    // the hours are minutes of the day, the end and the pause end exclusive.
    "CREATE TABLE profissional (id INTEGER PRIMARY KEY, nome TEXT NOT NULL,"
    " formacao TEXT NOT NULL DEFAULT '', foto TEXT NOT NULL DEFAULT '',"
    " segunda TEXT NOT NULL, terca TEXT NOT NULL, quarta TEXT NOT NULL,"
    " quinta TEXT NOT NULL, sexta TEXT NOT NULL, sabado TEXT NOT NULL,"
    " domingo TEXT NOT NULL, abre INTEGER NOT NULL, fecha INTEGER NOT NULL,"
    " pausa_de INTEGER NOT NULL DEFAULT 0, pausa_ate INTEGER NOT NULL DEFAULT 0)",
    // Closed stretches on one date, or on every week's weekday (0 = Sunday).
    "CREATE TABLE bloqueio (id INTEGER PRIMARY KEY, idfuncionario INTEGER NOT NULL,"
    " data TEXT, diasemana INTEGER, de INTEGER NOT NULL, ate INTEGER NOT NULL,"
    " motivo TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE servico (id INTEGER PRIMARY KEY, nome TEXT NOT NULL,"
    " preco_centavos INTEGER NOT NULL, duracao INTEGER NOT NULL,"
    " descricao TEXT NOT NULL DEFAULT '', categoria TEXT NOT NULL DEFAULT '',"
    " sessao_pacote INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE profissional_servico (idfuncionario INTEGER NOT NULL,"
    " idproduto INTEGER NOT NULL, PRIMARY KEY (idfuncionario, idproduto))",
    "CREATE TABLE pacote (id INTEGER PRIMARY KEY, nome TEXT NOT NULL,"
    " idproduto_sessao INTEGER NOT NULL, sessoes INTEGER NOT NULL)",
    "CREATE TABLE cliente_pacote (idcliente INTEGER NOT NULL, idpacote INTEGER NOT NULL,"
    " contratado_em TEXT NOT NULL, PRIMARY KEY (idcliente, idpacote))",
    "CREATE TABLE agenda (id INTEGER PRIMARY KEY, idcliente INTEGER NOT NULL,"
    " idfuncionario INTEGER NOT NULL, idproduto INTEGER NOT NULL, data TEXT NOT NULL,"
    " hora TEXT NOT NULL, slots INTEGER NOT NULL, preco TEXT NOT NULL DEFAULT '',"
    " tipo TEXT NOT NULL DEFAULT '', criado_em TEXT NOT NULL)",
    "CREATE INDEX agenda_dia ON agenda (idfuncionario, data)",
    "CREATE TABLE compra (id INTEGER PRIMARY KEY, idcliente INTEGER NOT NULL,"
    " data TEXT NOT NULL, descricao TEXT NOT NULL, subtotal_centavos INTEGER NOT NULL,"
    " desconto_centavos INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE bonus (id INTEGER PRIMARY KEY, idcliente INTEGER NOT NULL,"
    " data TEXT NOT NULL, motivo TEXT NOT NULL, acrescimo INTEGER NOT NULL DEFAULT 0,"
    " desconto INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE foto (id INTEGER PRIMARY KEY, idcliente INTEGER NOT NULL,"
    " nomefoto TEXT NOT NULL, datafoto TEXT NOT NULL, idfuncionario INTEGER NOT NULL)",
    "CREATE TABLE video (id INTEGER PRIMARY KEY, titulo TEXT NOT NULL,"
    " link TEXT NOT NULL UNIQUE, descricao TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE dispositivo (deviceid TEXT PRIMARY KEY, registrado_em TEXT NOT NULL)",
    // Who owns each picture file; NULL: the business's own pictures.
    "CREATE TABLE arquivo (nome TEXT PRIMARY KEY, idcliente INTEGER)",
    "CREATE TABLE email_enviado (id INTEGER PRIMARY KEY, para TEXT NOT NULL,"
    " assunto TEXT NOT NULL, criado_em TEXT NOT NULL)",
};
}  // namespace

// Only chooses names; the file is not touched until open(). Qt keeps connections in one list for
// the whole process, keyed by name, so the random part lets several stores exist side by side.
BusinessStore::BusinessStore(const QString& filePath)
    : filePath_(filePath),
      connectionName_(QStringLiteral("standin-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

// Queries handed out by run() keep using the connection, so they must be gone before the store is.
BusinessStore::~BusinessStore() {
    {
        // The handle lives in its own block because Qt wants no copy of it left when the
        // connection is removed below. The false keeps a closed connection from being opened just
        // to be closed.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

// Looks the connection up by name on each call instead of keeping a handle as a member, which
// would still be alive when the destructor removes the connection.
QSqlDatabase BusinessStore::database() const {
    return QSqlDatabase::database(connectionName_, false);
}

bool BusinessStore::open(QString* error) {
    // Must be asked before db.open(), since SQLite creates a missing file and it would then always
    // seem to exist.
    created_ = !QFileInfo::exists(filePath_);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath_);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Commits go to a write-ahead log without waiting for the disk: a killed
    // server still keeps every commit, and a login's write no longer holds
    // up every other answer while the disk syncs.
    exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    // With the write-ahead log, NORMAL syncs at checkpoints instead of at each commit: a power cut
    // can cost the latest commits but does not corrupt the file. The journal settings come before
    // createSchema(), as SQLite does not change them inside a transaction.
    exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    if (created_ && !createSchema(error))
        return false;
    return true;
}

// SQLite also rolls back CREATE statements, so a statement that fails takes the tables made before
// it with it.
bool BusinessStore::createSchema(QString* error) const {
    begin();
    for (const char* statement : kSchema) {
        QSqlQuery query(database());
        if (!query.exec(QString::fromLatin1(statement))) {
            *error = query.lastError().text();
            rollback();
            return false;
        }
    }
    return commit();
}

// A query comes back even after an error, but it is not active and its next() returns false.
// Readers therefore see no rows, and writers must test isActive() or use exec(). The values must
// match the ? marks in number and order.
QSqlQuery BusinessStore::run(const QString& sql, const QVariantList& values) const {
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        std::fprintf(stderr, "standin: SQL error: %s\n", qPrintable(query.lastError().text()));
        return query;
    }
    for (int i = 0; i < values.size(); ++i) {
        // Many text columns are NOT NULL, so a customer without a work phone, given as QString(),
        // is stored with an empty text. To store NULL on purpose, pass an invalid QVariant.
        const QVariant& value = values.at(i);
        // A null QString would bind as SQL NULL; texts are never NULL here.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            query.bindValue(i, QStringLiteral(""));
        else
            query.bindValue(i, value);
    }
    if (!query.exec())
        std::fprintf(stderr, "standin: SQL error: %s\n", qPrintable(query.lastError().text()));
    return query;
}

bool BusinessStore::exec(const QString& sql, const QVariantList& values) const {
    return run(sql, values).isActive();
}

// No row and a failed statement look alike: both give an invalid variant, which converts to 0 or
// to a null string.
QVariant BusinessStore::scalar(const QString& sql, const QVariantList& values) const {
    QSqlQuery query = run(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

// SQLite does not nest transactions, so code called between begin() and commit() must not begin
// another.
bool BusinessStore::begin() const {
    return database().transaction();
}
bool BusinessStore::commit() const {
    return database().commit();
}
void BusinessStore::rollback() const {
    database().rollback();
}

// An unknown key gives a null string, not an error.
QString BusinessStore::setting(const QString& key) const {
    return scalar(QStringLiteral("SELECT valor FROM negocio WHERE chave = ?"), {key}).toString();
}

// The replacement relies on chave being the primary key: a second value for a key takes the place
// of the first instead of adding a row.
void BusinessStore::setSetting(const QString& key, const QString& value) const {
    exec(QStringLiteral("INSERT OR REPLACE INTO negocio (chave, valor) VALUES (?, ?)"),
         {key, value});
}
