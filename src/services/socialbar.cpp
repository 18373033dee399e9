/*
 * Shows up to five network icons and a caption inside a menu, and opens the matching target on a
 * tap. `show` judges the links, keeps their addresses and collects the shown icons' names in
 * `arruma`; `place` then spreads that group by a table of positions. Taps go through the session,
 * to the videos or to the address kept last. An event filter on the menu renews the keyboard order
 * when the menu gets a new parent.
 */
#include "services/socialbar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

#include <array>

#include "app/controls.h"
#include "app/designarea.h"
#include "services/socialicon.h"
#include "services/sociallinks.h"
#include "services/sociallinkssession.h"

namespace services {

namespace {

// The icons' left edges for each number of shown icons, in the bar's
// order: any group of the same size sits at the same places, centred on
// the bar.
constexpr std::array<std::array<int, 5>, 5> kLefts = {{
    {658, 0, 0, 0, 0},
    {634, 681, 0, 0, 0},
    {611, 658, 705, 0, 0},
    {587, 634, 681, 728, 0},
    {564, 611, 658, 705, 752},
}};

QAbstractButton* icon(QWidget* menu, const QString& name, const QString& network) {
    auto* b =
        new SocialIcon(menu, name, network, QStringLiteral(":/artwork/social-%1.svg").arg(name));
    // This place is provisional: the icon stays hidden until `show`, and its real position depends
    // on how many icons appear.
    DesignArea::place(b, QRect(SocialBar::kBarLeft, SocialBar::kIconTop, SocialBar::kIconSide,
                               SocialBar::kIconSide));
    b->hide();
    return b;
}

// The menu's controls a Tab reaches, in the keyboard's order.
QList<QWidget*> keyboardWay(QWidget* menu) {
    QList<QWidget*> way;
    // The focus chain is a ring through the whole window, so the walk ends when it meets the menu
    // again. On the way it can pass widgets outside the menu, which the ancestor test leaves out.
    for (QWidget* w = menu->nextInFocusChain(); w != menu; w = w->nextInFocusChain()) {
        if (menu->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
            way.append(w);
        }
    }
    return way;
}

}  // namespace

// The menu is the parent object, so the bar is deleted with it and needs no other owner.
SocialBar::SocialBar(QWidget* menu, SocialLinksSession& session)
    : QObject(menu), session_(session) {
    nasredes = controls::label(menu, QStringLiteral("nasredes"), QStringLiteral("Nas redes"),
                               QRect(kBarLeft, 1, kBarWidth, 18), 13, Look::OnNavy);
    nasredes->setAlignment(Qt::AlignCenter);
    nasredes->hide();
    youtube = icon(menu, QStringLiteral("youtube"), QStringLiteral("YouTube"));
    blog = icon(menu, QStringLiteral("blog"), QStringLiteral("Blog"));
    twiter = icon(menu, QStringLiteral("twiter"), QStringLiteral("Twitter"));
    orkut = icon(menu, QStringLiteral("orkut"), QStringLiteral("Orkut"));
    facebook = icon(menu, QStringLiteral("facebook"), QStringLiteral("Facebook"));
    menu->installEventFilter(this);
    // One connection each for the menu's life: every tap acts once.
    connect(youtube, &QAbstractButton::clicked, this, &SocialBar::openVideos);
    connect(blog, &QAbstractButton::clicked, this, &SocialBar::openBlog);
    connect(twiter, &QAbstractButton::clicked, this, &SocialBar::openTwitter);
    connect(orkut, &QAbstractButton::clicked, this, &SocialBar::openOrkut);
    connect(facebook, &QAbstractButton::clicked, this, &SocialBar::openFacebook);
}

bool SocialBar::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard's way only holds once the menu is on the stage: a
    // window's own chain wraps round, so no order sticks in it.
    if (event->type() == QEvent::ParentChange && watched == parent()) {
        readFirst();
    }
    return QObject::eventFilter(watched, event);
}

// The bar lies in the title band, above the menu's buttons: it is read first.
void SocialBar::readFirst() {
    auto* menu = static_cast<QWidget*>(parent());
    // The chain starts from the last icon and skips all five, so the icons keep their order among
    // themselves and the other controls follow in the order they had. With controls A and B the
    // result is facebook, A, B. `keyboardWay` returns a finished list because `setTabOrder`
    // rewrites the ring it was read from.
    QWidget* previous = facebook;
    for (QWidget* w : keyboardWay(menu)) {
        if (w == youtube || w == blog || w == twiter || w == orkut || w == facebook) {
            continue;
        }
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void SocialBar::hideCaption() {
    nasredes->hide();
}

void SocialBar::clearIcons() {
    // The kept addresses are left as they are; the next `show` replaces them, and until then the
    // hidden icons cannot be tapped.
    arruma.clear();
    for (QAbstractButton* b : {facebook, orkut, blog, twiter, youtube}) {
        b->hide();
    }
}

void SocialBar::show(const SocialLinks& links) {
    // Emptied first, so a second `show` does not count an icon twice. The order of the steps below
    // is the order of the names, and so the order of the icons from left to right.
    arruma.clear();
    if (links.showsVideos()) {
        youtube->show();
        arruma.append(youtube->objectName());
    } else {
        youtube->hide();
    }
    judgeLink(blog, links.blog, blogLink_);
    judgeLink(twiter, links.twiter, twiterLink_);
    judgeLink(orkut, links.orkut, orkutLink_);
    judgeLink(facebook, links.chave, facebookLink_);
    nasredes->setVisible(links.showsCaption());
    if (links.showsCaption()) {
        place();
    }
}

void SocialBar::judgeLink(QAbstractButton* icon, const QString& link, QString& kept) {
    // Stored even when empty, so an address from an earlier `show` does not survive. The tap
    // handlers read the kept value at the moment of the tap.
    kept = link;
    const bool shown = !link.isEmpty();
    icon->setVisible(shown);
    icon->setEnabled(shown);
    if (shown) {
        arruma.append(icon->objectName());
    }
}

int SocialBar::iconLeft(int count, int index) {
    // A count or index outside the table gets the bar's left edge instead of reading past the
    // array. Within it, the second of three icons, count 3 and index 1, reads row 2, column 1:
    // 658.
    if (count < 1 || count > 5 || index < 0 || index >= count) {
        return kBarLeft;
    }
    return kLefts[size_t(count - 1)][size_t(index)];
}

void SocialBar::place() {
    QWidget* menu = nasredes->parentWidget();
    for (int i = 0; i < arruma.size(); ++i) {
        // The names lead back to the buttons, so an icon's object name must be unique among the
        // menu's direct children. With only youtube and facebook shown, the count is 2 and they go
        // to 634 and 681; a name that finds no button is passed over but still counts towards the
        // group's size.
        if (auto* b = menu->findChild<QAbstractButton*>(arruma.at(i), Qt::FindDirectChildrenOnly)) {
            DesignArea::place(
                b, QRect(iconLeft(int(arruma.size()), i), kIconTop, kIconSide, kIconSide));
        }
    }
}

void SocialBar::openVideos() {
    session_.goToVideos();
}

void SocialBar::openBlog() {
    session_.openExternal(blogLink_);
}

void SocialBar::openTwitter() {
    session_.openExternal(twiterLink_);
}

void SocialBar::openOrkut() {
    session_.openExternal(orkutLink_);
}

void SocialBar::openFacebook() {
    session_.openExternal(facebookLink_);
}

}  // namespace services
