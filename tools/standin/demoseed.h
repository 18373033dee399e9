#pragma once

#include <QDateTime>
#include <QString>

class BusinessStore;
class PictureFolder;

// Fills a new database with the demo business and paints its pictures. Dates of
// appointments, purchases and photos are placed around the server's today.
class DemoSeed {
public:
    DemoSeed(const BusinessStore& store, const PictureFolder& pictures, const QDateTime& now,
             const QString& dominiopa);
    bool run(QString* error);

private:
    bool seedBusiness();
    bool seedClients();
    bool seedProfessionals();
    bool seedServices();
    bool seedAppointments();
    bool seedLoyalty();
    bool seedPhotos();
    bool seedVideos();
    bool paintPictures(QString* error);
    // The first day from `from` on which the professional gives service.
    QDate nextWorkingDay(qint64 professionalId, const QDate& from) const;
    bool book(qint64 clientId, qint64 professionalId, qint64 serviceId, const QDate& date,
              const QString& time);
    bool addPicture(const QString& name, qint64 ownerId);

    const BusinessStore& store_;
    const PictureFolder& pictures_;
    QDateTime now_;
    QDate today_;
    QString dominiopa_;
};
