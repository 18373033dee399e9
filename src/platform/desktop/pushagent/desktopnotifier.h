#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace pushagent {

// The desktop's notification area (org.freedesktop.Notifications on the
// session bus): shows a push message with its sound, icon and count badge,
// and tells when the customer activates one.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    struct Resources {
        QStringList sounds, icons, badges;  // absolute paths
    };

    explicit DesktopNotifier(QObject* parent = nullptr);
    void show(const QVariantMap& message, const Resources& resources);
    int shownCount() const { return int(shown_.size()); }

signals:
    void activated(const QVariantMap& message);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QHash<uint, QVariantMap> shown_;
    bool bodyMarkup_ = false;
};

}  // namespace pushagent
