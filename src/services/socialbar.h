#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QWidget;

namespace services {

class SocialLinksSession;
struct SocialLinks;

// The social bar of the main menu: the caption `nasredes` and the five
// icons, children of the menu. It shows what the latest answer of
// `site.php` lists; each icon acts once per tap.
class SocialBar : public QObject {
    Q_OBJECT
public:
    // Where the bar lies in the menu's title band, in design units.
    static constexpr int kIconSide = 44;
    static constexpr int kIconGap = 3;
    static constexpr int kIconTop = 19;
    static constexpr int kBarLeft = 564;
    static constexpr int kBarWidth = 232;

    SocialBar(QWidget* menu, SocialLinksSession& session);

    // The menu's set-up: the caption hidden (step 1); the list emptied and
    // every icon hidden (step 4).
    void hideCaption();
    void clearIcons();
    // Judges the icons for one answer, in their order, then the caption.
    void show(const SocialLinks& links);

    // The left edge of the icon at `index` of a bar showing `count` icons.
    static int iconLeft(int count, int index);

    // The taps.
    void openVideos();
    void openBlog();
    void openTwitter();
    void openOrkut();
    void openFacebook();

    QLabel* nasredes = nullptr;
    QAbstractButton* youtube = nullptr;
    QAbstractButton* blog = nullptr;
    QAbstractButton* twiter = nullptr;
    QAbstractButton* orkut = nullptr;
    QAbstractButton* facebook = nullptr;
    // The names of the shown icons, in the bar's order.
    QStringList arruma;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readFirst();
    void judgeLink(QAbstractButton* icon, const QString& link, QString& kept);
    void place();

    SocialLinksSession& session_;
    // The links of the answer judged last.
    QString blogLink_, twiterLink_, orkutLink_, facebookLink_;
};

}  // namespace services
