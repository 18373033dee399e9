#pragma once

#include <QString>

namespace exchange {
class Answer;
}

namespace services {

// The answer of `site.php`: the video flag and the four links. Each value
// is the first element of its name among the rows; a missing one reads as
// the empty text (no icon).
struct SocialLinks {
    QString youtube;
    QString blog;
    QString twiter;
    QString orkut;
    QString chave;  // the Facebook page

    // Throws exchange::ReadFailure when the answer is unreadable.
    static SocialLinks read(const exchange::Answer& answer);

    bool showsVideos() const { return youtube == QStringLiteral("S"); }
    // The caption is hidden only for "N" with no link at all.
    bool showsCaption() const;
};

}  // namespace services
