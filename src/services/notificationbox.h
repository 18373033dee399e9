#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace services {

// The notification box `fundopromo`, which every screen has: the title the
// customer may edit, the text of a text-only or of a picture notification,
// the picture with its load's progress, and the close button. All texts are
// plain text.
class NotificationBox : public QWidget {
    Q_OBJECT
public:
    static inline const QRect kBoxRect{197, 5, 406, 470};
    static inline const QRect kPictureRect{5, 70, 395, 300};
    // Steps of the bar: hundredths of a percent, so 49.5 stays 49.5.
    static constexpr int kBarSteps = 10000;

    explicit NotificationBox(QWidget* parent = nullptr);

    QLineEdit* titulo = nullptr;
    QLabel* mensagemsimples = nullptr;
    QLabel* mensagem = nullptr;
    // The copy of the loaded picture, stretched over kPictureRect.
    QLabel* picture = nullptr;
    QProgressBar* barpromo = nullptr;
    QLabel* txtbarpromo = nullptr;
    QPushButton* gcmbtn = nullptr;

    // Puts `image` in the place of any earlier picture.
    void placePicture(const QImage& image);
    void removePicture();
    bool holdsPicture() const;

    // Shows the bar at `percent` of 100 with its text rounded half up; with
    // no total known the bar runs busy and the text stays empty.
    void showProgress(std::optional<double> percent);
    // Hides the bar and the text, and empties the text.
    void hideProgress();
    // The bar's value out of 100; nothing while it runs busy.
    std::optional<double> barValue() const;

    // "50%" for 49.5: rounded half up, "%" with no blank.
    static QString percentText(double percent);

signals:
    // The customer changed the title (the app's own filling does not count).
    void textEdited(const QString& text);
};

}  // namespace services
