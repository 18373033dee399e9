#pragma once

#include <QAbstractButton>
#include <QSvgRenderer>

namespace services {

// One icon of the social bar: a button drawn as its network's artwork,
// named by the network for screen readers.
class SocialIcon : public QAbstractButton {
    Q_OBJECT
public:
    SocialIcon(QWidget* parent, const QString& objectName, const QString& network,
               const QString& artwork);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer art_;
};

}  // namespace services
